// Names at run time: of enumeration members, and of types.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Declares `enum class Name`, whose members can be listed, printed and read by name. A member's
// value, where given, is an integer literal.
#define PIYING_ENUM(Name, ...)                                       \
  enum class Name : int { __VA_ARGS__ };                             \
  [[maybe_unused]] inline const ::piying::EnumTable& TableOf(Name) { \
    static const ::piying::EnumTable table(#__VA_ARGS__);            \
    return table;                                                    \
  }                                                                  \
  static_assert(true)

namespace piying {

struct EnumTable {
  struct Member {
    std::string name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);
  std::string NameOf(int value) const;
  std::optional<int> Find(std::string_view name) const;

  std::vector<Member> members;
};

template <class E>
concept NamedEnum = requires(E member) {
  TableOf(member);
};

// A value without a name prints as its number.
template <NamedEnum E>
std::string NameOf(E member) {
  return TableOf(member).NameOf(static_cast<int>(member));
}

template <NamedEnum E>
std::vector<E> MembersOf() {
  std::vector<E> all;
  for (const auto& member : TableOf(E{}).members) all.push_back(static_cast<E>(member.value));
  return all;
}

// Without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace piying
