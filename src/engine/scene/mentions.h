// Ids that a component's own code names, where no field of it shows them: the dialogue a boss
// starts when it falls, the table row that a prop reads. A component declares them beside its
// registration, and a tool that proves every id is used somewhere learns them from the components
// that it finds in content.
#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/names.h"

namespace piying::Registry {

void AddMention(const std::type_info& type, const EnumTable& table, int value);
// Of every enumeration, in the order declared.
std::vector<std::pair<const EnumTable*, int>> AllMentionsOf(const std::type_info& type);

template <class Component, NamedEnum... E>
void AddMentions(E... members) {
  (AddMention(typeid(Component), TableOf(members), static_cast<int>(members)), ...);
}

// Only those of `type` itself, not of its bases.
template <NamedEnum E>
std::vector<E> MentionsOf(const std::type_info& type) {
  std::vector<E> members;
  for (const auto& [table, value] : AllMentionsOf(type)) {
    if (table == &TableOf(E{})) members.push_back(static_cast<E>(value));
  }
  return members;
}

}  // namespace piying::Registry
