// Turning a picture that was drawn pointing right.
#pragma once

#include "engine/scene/object.h"

namespace piying {

// Both work in the world's directions, also below a mirrored or flattened parent.
inline Vec2 Heading(const Object& object) { return object.ToWorld().xAxis.Normalized(); }

inline void PointAlong(Object& object, Vec2 direction) {
  if (const auto parent = object.Parent())
    direction = parent->ToWorld().Inverse().Direction(direction);
  object.SetLocalRotation(direction.Angle());
}

}  // namespace piying
