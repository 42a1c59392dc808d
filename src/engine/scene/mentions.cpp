/*
 * Files pairs of table and value under a component's type, and hands back a copy of one type's
 * list in the order added.
 */
#include "engine/scene/mentions.h"

#include <map>
#include <typeindex>

#include "engine/core/global.h"

namespace piying::Registry {
namespace {

Global<std::map<std::type_index, std::vector<std::pair<const EnumTable*, int>>>> mentions;

}  // namespace

void AddMention(const std::type_info& type, const EnumTable& table, int value) {
  (*mentions)[type].emplace_back(&table, value);
}

std::vector<std::pair<const EnumTable*, int>> AllMentionsOf(const std::type_info& type) {
  // Looked up without operator[], so asking about an unknown type adds no entry.
  const auto found = mentions->find(type);
  return found == mentions->end() ? std::vector<std::pair<const EnumTable*, int>>{} : found->second;
}

}  // namespace piying::Registry
