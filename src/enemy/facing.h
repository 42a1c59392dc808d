// Left and right. A figure faces right while its x scale is positive.
#pragma once

#include "engine/scene/object.h"

namespace piying {

constexpr float Side(bool right) { return right ? 1.f : -1.f; }

// +1 or -1.
inline float Facing(const Object& figure) { return Side(figure.LocalScale().x > 0); }

// Keeps the figure's size.
inline void Face(Object& figure, bool right) {
  const float size = std::abs(figure.LocalScale().x);
  figure.SetLocalScale({Side(right) * size, size});
}

inline void FaceAtUnitSize(Object& figure, bool right) { figure.SetLocalScale({Side(right), 1}); }

// Straight left or right, away from a point; zero from directly above or below.
inline Vec2 AwayFrom(Vec2 point, const Object& figure) {
  return Vec2{figure.Position().x - point.x, 0}.Normalized();
}

}  // namespace piying
