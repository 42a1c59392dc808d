/*
 * Flies an orb to a clone frame by frame, then turns the clone and stays attached to it.
 */
#include "level/turning_orb.h"

#include "engine/core/clock.h"
#include "level/clones.h"

namespace piying {
namespace {

constexpr float kArrival = 0.45f, kSpeed = 15;

}  // namespace

void C_策反Test::F_绑定猴子猴孙(Ref<EnemyAI_猴子猴孙> clone) {
  _策反目标_EnemyAI_猴子猴孙 = std::move(clone);
  _TargetPos = _策反目标_EnemyAI_猴子猴孙->_Tsf_策反特效Pos->Position();
}

void C_策反Test::OnFrame() {
  if (_完成移动) return;
  const Ref<EnemyAI_猴子猴孙> clone = _策反目标_EnemyAI_猴子猴孙;
  // If the clone goes, the last known spot remains the target, and the orb destroys itself on
  // arrival.
  if (clone) _TargetPos = clone->_Tsf_策反特效Pos->Position();
  const Vec2 way = _TargetPos - object().Position();
  if (way.Length() >= kArrival) {
    // At 60 frames a second a step is 15 / 60 = 0.25, short enough not to jump across the 0.45
    // arrival radius.
    return object().SetPosition(object().Position() + way.Normalized() * kSpeed * Clock::Delta());
  }
  if (!clone) return object().Destroy();
  clone->F_策反();
  object().SetParent(clone->_Tsf_策反特效Pos);
  object().SetLocalPosition({});
  _完成移动 = true;
}

}  // namespace piying
