/*
 * Runs a shooter who turns on the spot and looses arrows. Standing runs down a random interval
 * and, with an enemy in view, gives way to the attack. The attack lasts as long as its clip, while
 * a routine beside it times the shots, and then returns to standing.
 */
#include "enemy/archer.h"

#include "engine/core/clock.h"
#include "framework/timers.h"
#include "game/audio_manager.h"
#include "level/projectiles.h"

namespace piying {
namespace {

constexpr float kSecondsBetweenVolleys = 6;

}  // namespace

void EnemyAI_狼弓手::SetUp() {
  _FSM.Add<EnemyState_狼弓手_站立>(站立, _Data());
  _FSM.Add<EnemyState_狼弓手_攻击>(攻击, _Data());
  _FSM.Add<EnemyState_狼弓手_受击>(受击, _Data());
  _FSM.Add<EnemyState_狼弓手_死亡>(死亡, _Data());
  ChangeState(站立);
  _Data().F_隐藏();
  _Data().F_显示();
}

const std::vector<std::string> kArcherClips = {"站立", "攻击", "受击", "死亡前跳跃", "倒地"};

EnemyState_Base& EnemyState_狼弓手_站立::Init(Enemy_StateData_Base& data) {
  _1 = data._追击时间_x;
  _2 = data._追击时间_y;
  return EnemyState_Base::Init(data);
}

void EnemyState_狼弓手_站立::OnEnter() {
  Play("站立");
  _Timer = 0.2f;
  _攻击间隔 = Random::Range(_1, _2);
}

void EnemyState_狼弓手_站立::OnUpdate() {
  // Runs down during the opening 0.2 seconds too, though a shorter draw still waits them out.
  if (_攻击间隔 > 0) _攻击间隔 -= Clock::Delta();
  if (CountDown() > 0) return;
  if (!_Data->_视野范围有敌人()) return ChangeState(站立);
  Face(TargetIsRight());
  if (_攻击间隔 <= 0) ChangeState(攻击);
}

void EnemyState_狼弓手_攻击::OnEnter() {
  Play("攻击");
  Halt();
  _Timer = ClipLength("攻击");
  _Cor_攻击控制 = _Mono组件().Start(Cor_攻击控制());
}

void EnemyState_狼弓手_攻击::OnUpdate() {
  Face(TargetIsRight());
  if (CountDown() <= 0) ChangeState(站立);
}

// A volley's arrows leave at 0.6, 0.72 and 0.84 seconds; leaving the state stops the routine, so a
// shorter clip would lose the last of them.
Routine EnemyState_狼弓手_攻击::Cor_攻击控制() {
  if (!_Can三连 || !Chance(0.5f)) {
    co_await Wait(0.7f);
    F_发射弓箭();
    co_return;
  }
  _Can三连 = false;
  // Counts from the choice of a volley, not from its last arrow, and OnExit does not cancel it.
  Timers()->AddTimer(&object(), kSecondsBetweenVolleys, [this] { F_三连CD(); });
  for (const float pause : {0.6f, 0.12f, 0.12f}) {
    co_await Wait(pause);
    F_发射弓箭();
  }
}

void EnemyState_狼弓手_攻击::F_发射弓箭() const {
  Sound()->F_Play_SFX_弓狼射箭();
  const Vec2 from = _Mono组件()._SR_Model->object().Position();
  _Mono组件()._弓箭Prefab.InstantiateAt(from)->F_Init((Target() - from).Normalized(), _Data->_Atk);
}

}  // namespace piying
