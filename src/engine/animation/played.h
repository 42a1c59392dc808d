// The animation states that a component's code plays, where no field of it shows them: the blows of
// an enemy's moves, the fall of a dropped chest. A component declares them beside its registration,
// with the animator that it plays them on, and a tool that proves content complete looks for each
// one there wherever the component stands.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/data/fields.h"

namespace piying::Registry {

// Empty where the component has none.
using AnimatorOf = std::function<Ref<Animator>(const Component&)>;

struct PlayedStates {
  AnimatorOf animator;
  std::vector<std::string> states;
  // Optional for code that plays them only where there is an animator.
  Need need = kRequired;
};

void AddPlayed(const std::type_info& type, PlayedStates played);
// Only those of `type` itself, not of its bases, in the order declared.
std::vector<PlayedStates> PlayedBy(const std::type_info& type);

// The Animator on the component's own object.
Ref<Animator> OwnAnimator(const Component& component);

// On the animator that a field of the component holds.
template <class C>
void AddClips(Ref<Animator> C::*field, std::vector<std::string> states, Need need = kRequired) {
  AddPlayed(typeid(C), {[field](const Component& component) {
                          return dynamic_cast<const C&>(component).*field;
                        },
                        std::move(states), need});
}

// On the animator that a function finds.
template <class C>
void AddClips(Ref<Animator> (*find)(const Component&), std::vector<std::string> states,
              Need need = kRequired) {
  AddPlayed(typeid(C), {find, std::move(states), need});
}

}  // namespace piying::Registry
