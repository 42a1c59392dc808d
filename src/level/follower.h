// How the hero's allies and clones get about. Every few tenths of a second a follower plans a
// straight course; one that keeps finding a wall in its way fades over to the hero instead.
#pragma once

#include "engine/scene/object.h"

namespace piying {

class EnemyMono组件;

namespace Follower {

inline constexpr float kSpeed = 10;
// This many blocked courses in a row call for a warp.
inline constexpr int kBlockedCoursesBeforeWarp = 5;

struct Course {
  // Of length 1, or zero for a follower that is near enough.
  Vec2 heading;
  // A wall stands between it and the goal.
  bool blocked = false;
};

// Nearer than `ignoreWallsWithin`, no course counts as blocked.
Course Plan(Vec2 from, Vec2 goal, float nearEnough, float ignoreWallsWithin = 0);

// One frame's worth of easing towards heading x speed. True unless the heading is zero.
bool Steer(EnemyMono组件& parts, Vec2 heading, float speed);
// Faces the way that `x` points, keeping the figure's size. Zero changes nothing.
void Turn(Object& figure, bool& facesRight, float x);

// The depth to give a follower's model, standing at `follower`, so that it is drawn behind the hero
// wherever its figure would cover his; elsewhere 0, and it stands where its feet say. A figure
// covers his within `across` either side, and in front of him by less than `height`; a follower's
// is about their two widths side by side, and his own height.
float DepthBehindHero(Vec2 follower, Vec2 hero, float across = 3.5f, float height = 3.5f);

// Fades out, and back in at the hero's feet. `phantom` is set until the follower has arrived, and
// must last as long as `parts`.
void Warp(EnemyMono组件& parts, bool& phantom);

}  // namespace Follower
}  // namespace piying
