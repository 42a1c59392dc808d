/*
 * Keeps a list of played states for each component type. AddPlayed appends to it, so one type may
 * declare several, and PlayedBy returns a copy, empty for a type that declared none.
 */
#include "engine/animation/played.h"

#include <map>
#include <typeindex>

#include "engine/core/global.h"

namespace piying::Registry {
namespace {

Global<std::map<std::type_index, std::vector<PlayedStates>>> played;

}  // namespace

void AddPlayed(const std::type_info& type, PlayedStates states) {
  (*played)[type].push_back(std::move(states));
}

std::vector<PlayedStates> PlayedBy(const std::type_info& type) {
  const auto found = played->find(type);
  return found == played->end() ? std::vector<PlayedStates>{} : found->second;
}

Ref<Animator> OwnAnimator(const Component& component) { return component.object().Get<Animator>(); }

}  // namespace piying::Registry
