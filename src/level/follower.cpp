/*
 * Steers the hero's followers: Plan picks a heading, Steer applies it to the body a frame at a
 * time, and Warp moves a follower straight to the hero.
 */
#include "level/follower.h"

#include "enemy/enemy_parts.h"
#include "enemy/facing.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "game/game_manager.h"
#include "game/layers.h"

namespace piying::Follower {
namespace {

constexpr float kSteeringRate = 20;
// Just behind him, and before anything further back.
constexpr float kJustBehind = 0.01f;

}  // namespace

Course Plan(Vec2 from, Vec2 goal, float nearEnough, float ignoreWallsWithin) {
  const Vec2 direction = (goal - from).Normalized();
  const float distance = Distance(from, goal);
  return {.heading = distance > nearEnough ? direction : Vec2{},
          .blocked = distance >= ignoreWallsWithin &&
                     Physics::CastRay(from, direction, distance, MaskOf(kWallLayer))};
}

bool Steer(EnemyMono组件& parts, Vec2 heading, float speed) {
  Vec2& velocity = parts._Rb2D->velocity;
  // At 60 frames a second each frame closes a third of the gap; from 0.05 seconds a frame on, the
  // clamp closes the whole gap without overshooting.
  velocity = Lerp(velocity, heading * speed, Clamp01(Clock::Delta() * kSteeringRate));
  return heading != Vec2{};
}

void Turn(Object& figure, bool& facesRight, float x) {
  if (x == 0 || (x > 0) == facesRight) return;
  facesRight = x > 0;
  Face(figure, facesRight);
}

float DepthBehindHero(Vec2 follower, Vec2 hero, float across, float height) {
  const float inFront = hero.y - follower.y;
  // A follower at (0, 0) and a hero at (1, 2) give 2.01; with the hero at (1, 4) it is 0.
  const bool covers = std::abs(hero.x - follower.x) < across && inFront >= 0 && inFront < height;
  return covers ? inFront + kJustBehind : 0;
}

void Warp(EnemyMono组件& parts, bool& phantom) {
  const auto arrive = [&parts, &phantom] {
    phantom = false;
    // Read only after the fade, so the follower arrives where the hero is by then.
    parts.object().SetPosition(GameManager::Instance()->F_EnemyGetPlayerPos()->Position());
    FadeTo(parts._SR_Model, 1, 0.5f);
  };
  phantom = true;
  FadeTo(parts._SR_Model, 0, 0.75f).Then({&parts, arrive});
}

}  // namespace piying::Follower
