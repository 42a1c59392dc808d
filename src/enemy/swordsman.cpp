/*
 * Drives the swordsman's standing, wandering and chasing. Standing leads to a chase on sight or to
 * a walk when its time is up; a chase is a string of short steps, each a fresh entry into the same
 * state. The counters that decide on attacking or giving up therefore live across entries.
 */
#include "enemy/swordsman.h"

#include "engine/core/clock.h"

namespace piying {
namespace {

constexpr float kMemorySeconds = 5;

}  // namespace

const std::vector<std::string> kSwordsmanClips = {"站立", "移动", "受击", "死亡前跳跃", "倒地"};

void EnemyAI_狼剑客::AddSwordsmanStates() {
  _FSM.Add<EnemyState_狼剑客_站立>(站立, _Data());
  _FSM.Add<EnemyState_狼剑客_散步>(散步, _Data());
  _FSM.Add<EnemyState_狼剑客_追击>(追击, _Data());
  _FSM.Add<EnemyState_狼剑客_攻击>(攻击, _Data());
  _FSM.Add<EnemyState_狼剑客_受击>(受击, _Data());
  _FSM.Add<EnemyState_狼剑客_死亡>(死亡, _Data());
}

void EnemyState_狼剑客_站立::OnEnter() {
  Play("站立");
  Halt();
  _Timer = Random::Range(_Data->_站立时间_x, _Data->_站立时间_y);
}

void EnemyState_狼剑客_站立::OnUpdate() {
  CountDown();
  if (_Data->_视野范围有敌人()) ChangeState(追击);
  if (_Timer <= 0) ChangeState(散步);
}

void EnemyState_狼剑客_散步::OnEnter() {
  Play("移动");
  _StartPos = Position();
  _targetPos = SpotToWanderTo();
  _Timer = Distance(_StartPos, _targetPos);  // counts the way that is left, not time
  _DirSpeed = (_targetPos - _StartPos).Normalized() * _Speed;
  Face(_DirSpeed.x > 0);
  MarkGoal(_targetPos);
}

void EnemyState_狼剑客_散步::OnUpdate() {
  // A walk of 6 units at speed 2 runs out after 3 seconds, even if something held him back on the
  // way.
  _Timer -= Clock::Delta() * _Speed;
  SetVelocity(_DirSpeed);
  if (_Data->_视野范围有敌人()) ChangeState(追击);
  if (_Timer < 0) ChangeState(站立);
}

void EnemyState_狼剑客_追击::OnEnter() {
  // Sight refills the memory to 5 seconds, and each step begun blind takes 0.33 off. After 15 such
  // steps 0.05 is left and he goes on; the 16th brings it below zero, and he stands when it ends.
  _脱离视野后追击Time = _Data->_视野范围有敌人() ? kMemorySeconds : _脱离视野后追击Time - _间隔;
  ++_累计追击判定次数;
  Play("移动");
  _StartPos = Position();
  _targetPos = StepGoal();
  Vec2 dir;
  _Mono().F_判断撞墙次数是否增加(_StartPos, _targetPos, dir);
  Face(dir.x > 0);
  _DirSpeed = dir * _Speed;
  MarkGoal(_targetPos);
  _Timer = _间隔;
}

void EnemyState_狼剑客_追击::OnUpdate() {
  Steer(_DirSpeed);
  if (CountDown() >= 0) return;
  if (_Data->_视野范围有敌人()) {
    // Steps count even out of attack range, but the count is tested, and reset, only within it. He
    // may thus strike after his first step in range.
    ChangeState(_Data->_攻击范围有敌人() && F_判断出手() ? 攻击 : 追击);
  } else {
    ChangeState(_脱离视野后追击Time > 0 ? 追击 : 站立);
  }
}

}  // namespace piying
