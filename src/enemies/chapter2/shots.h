// How the chapter's shooters keep a shot low: it leaves at most about 18 degrees off the level.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace piying {

inline Vec2 FlattenShot(Vec2 direction) {
  constexpr float kSteepest = 0.33f;
  const float run = std::abs(direction.x);
  if (std::abs(direction.y) < kSteepest * run) return direction;
  return Vec2{direction.x, kSteepest * run * (direction.y < 0 ? -1.f : 1.f)}.Normalized();
}

}  // namespace piying
