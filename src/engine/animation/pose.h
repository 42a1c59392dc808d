// How a puppet is held.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace piying {

struct JointPose {
  // A shift from rest; for the end of a limb, where it reaches.
  Vec2 at;
  float angle = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
  // For a hand: how firmly it holds its limb's prop (0 or 1 in a written pose), and how far along.
  float holding = 0, hold = 0;
};

// One entry for each joint of a rig, in its order.
using Pose = std::vector<JointPose>;

enum class Turning { AsWritten, ShortestWay };

Pose Blend(const Pose& from, const Pose& to, float t, Turning turning = Turning::AsWritten);

}  // namespace piying
