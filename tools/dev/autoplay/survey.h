// The autoplayer asks the world the same questions many times a frame: every foe, every boss,
// every shape that hurts, the levelling screen. The world changes only while it steps, so while a
// Survey lives the tree is walked once and each kind is picked out of that walk once; without one,
// every question walks the tree again. A survey of a tree that has not changed since the last walk
// takes that walk, and the kinds already picked out of it. The answers are those of the walks, in
// the same order.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace piying::dev {

class Survey {
 public:
  // For the part of a frame before the world steps; one at a time.
  Survey();
  ~Survey();
  Survey(const Survey&) = delete;
  Survey& operator=(const Survey&) = delete;

  // As WorldRoot().GetAllInChildren<T>().
  template <class T>
  static std::vector<Ref<T>> All() {
    std::vector<Ref<T>> found;
    for (Component* component : Kind(&IsA<T>)) found.push_back(dynamic_cast<T*>(component));
    return found;
  }
  // As FindInWorld<T>().
  template <class T>
  static Ref<T> First() {
    const std::vector<Component*>& kind = Kind(&IsA<T>);
    return kind.empty() ? nullptr : dynamic_cast<T*>(kind.front());
  }

 private:
  static const std::vector<Component*>& Kind(ComponentTest test);
};

}  // namespace piying::dev
