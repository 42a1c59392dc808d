// Components of many classes for the searches by kind: a class each for N, and a marked one that
// also has an interface, coming second so that finding it moves the pointer.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace piying::kinds {

class Marked {
 public:
  virtual ~Marked() = default;
};
template <int N>
class Kind : public Component {};
template <int N>
class MarkedKind final : public Kind<N>, public Marked {};

// Each kind plain on the root, and marked on the child, in turn.
template <int... N>
std::vector<Marked*> AddKinds(Object& root, Object& child, std::integer_sequence<int, N...>) {
  (root.Add<Kind<N>>(), ...);
  std::vector<Marked*> marked;
  (marked.push_back(child.Add<MarkedKind<N>>().Get()), ...);
  return marked;
}

}  // namespace piying::kinds
