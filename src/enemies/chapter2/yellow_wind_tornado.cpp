/*
 * Moves a tornado by easing its body towards a drawn direction times a drawn speed. OnCreate draws
 * the first leg and sets the lifetime going; OnStep counts the leg down, then draws the next. When
 * the lifetime runs out, F_停止龙卷风 switches the colliders off and leaves F_销毁 to a second delay.
 */
#include "enemies/chapter2/yellow_wind_tornado.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/drawing/particles.h"
#include "engine/scene/delay.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/game_manager.h"
#include "level/spawned.h"
#include "player/player_controller.h"

namespace piying {
namespace {

constexpr float kSteering = 10;
constexpr float kShortestLeg = 3, kLongestLeg = 5;
constexpr float kSmallestTurn = 20, kLargestTurn = 70;
constexpr float kSettlingSeconds = 5;

float DrawLeg() { return Random::Range(kShortestLeg, kLongestLeg); }

}  // namespace

void EnemyAI_黄风带圣_龙卷风::Describe(Fields& f) {
  f("_自身碰撞器", _自身碰撞器, kRequired);
  f("_伤害触发器", _伤害触发器, kRequired);
  f("_Rb2D", _Rb2D, kRequired);
  f("_移动速度1", _移动速度1);
  f("_移动速度2", _移动速度2);
  f("_C_攻击判断", _C_攻击判断, kRequired);
  f("_生命时间1", _生命时间1);
  f("_生命时间2", _生命时间2);
}

void EnemyAI_黄风带圣_龙卷风::Expose(Operations& operations) {
  operations("F_停止龙卷风", this, &EnemyAI_黄风带圣_龙卷风::F_停止龙卷风);
  operations("F_销毁", this, &EnemyAI_黄风带圣_龙卷风::F_销毁);
}

// It belongs to the arena it was raised in: a map switch takes it away, so that it cannot
// follow the hero into the next map.
void EnemyAI_黄风带圣_龙卷风::OnCreate() {
  GoWithTheMap(object());
  // The hero's body no longer blocks this one; the damage trigger is a separate collider.
  if (const auto hero = GameManager::Instance()->_PC()) {
    if (const auto body = hero->object().Get<Collider>()) Physics::IgnorePair(*_自身碰撞器, *body);
  }
  DrawSpeed();
  _MoveDir = Random::InsideUnitDisc();
  _Timer = DrawLeg();
  Delay::Call(Random::Range(_生命时间1, _生命时间2),
              {this, &EnemyAI_黄风带圣_龙卷风::F_停止龙卷风});
}

void EnemyAI_黄风带圣_龙卷风::OnStep() {
  const float delta = Clock::Delta();
  // Closes delta * 10 of the gap, a fifth in a 0.02 s step; the clamp prevents overshooting on
  // long steps.
  _Rb2D->velocity = Lerp(_Rb2D->velocity, _MoveDir * _Speed, Clamp01(delta * kSteering));
  if (_Timer > 0) {
    _Timer -= delta;
    return;
  }
  _Timer = DrawLeg();
  DrawSpeed();
  const float turn = Random::Range(kSmallestTurn, kLargestTurn);
  // Turning keeps the vector's length, as mirroring does, so a direction drawn at length 0.5
  // halves every later speed.
  _MoveDir = _MoveDir.Rotated(Random::Value() < 0.5f ? turn : -turn);
}

void EnemyAI_黄风带圣_龙卷风::OnCollisionEnter(const Collision& collision) {
  const Vec2 n = collision.normal;
  // Mirrors the direction, given a unit normal: (1, 0.5) against (-1, 0) becomes (-1, 0.5). The
  // leg's timer runs on.
  _MoveDir = _MoveDir - n * (2 * Dot(_MoveDir, n));
  DrawSpeed();
}

void EnemyAI_黄风带圣_龙卷风::F_停止龙卷风() {
  _自身碰撞器->SetEnabled(false);
  _伤害触发器->SetEnabled(false);
  // Only emission stops, so dust already in the air can fade before the object goes.
  for (const auto& dust : object().GetAllInChildren<Particles>(Search::Everything)) {
    dust->emitting = false;
  }
  Delay::Call(kSettlingSeconds, {this, &EnemyAI_黄风带圣_龙卷风::F_销毁});
}

void EnemyAI_黄风带圣_龙卷风::DrawSpeed() { _Speed = Random::Range(_移动速度1, _移动速度2); }

void RegisterYellowWindTornado() { Registry::Add<EnemyAI_黄风带圣_龙卷风>(); }

}  // namespace piying
