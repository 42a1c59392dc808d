/*
 * Parses the text of an enumeration's declaration into a table that is searched in declaration
 * order, and shortens the compiler's type names for people to read.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/text.h"

namespace piying {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string_view entry : Split(declaration, ',')) {
    const auto sides = Split(entry, '=');
    if (Trim(entry).empty()) continue;
    // A given value restarts the count: "A, B = 5, C" yields 0, 5 and 6.
    if (sides.size() > 1) next = std::stoi(std::string(sides[1]));
    members.push_back({std::string(Trim(sides[0])), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  for (const Member& member : members) {
    if (member.value == value) return member.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::Find(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, so it is released with free. On failure it
  // returns null, and the raw name stands in.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // The search for "::" starts from the first '<', so scopes among template arguments are left
  // alone: "a::Box<b::C>" becomes "Box<b::C>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace piying
