/*
 * Paces a boss by timers: each living state sets its pose and countdown on entry, then its update
 * only waits and names the next state. Death has no update; it marks the shared data, announces
 * the defeat and hands over to a routine that ends by destroying the object.
 */
#include "enemy/boss_states.h"

#include "enemy/boss.h"

namespace piying {
namespace {

// Nearer than this, a chasing boss bides its time.
constexpr float kCloseEnough = 6;

}  // namespace

EnemyState_Base& EnemyState_Boss_站立::Init(Enemy_StateData_Base& data) {
  EnemyState_Boss::Init(data);
  F_计算攻击欲望();
  return *this;
}

void EnemyState_Boss_站立::F_计算攻击欲望() {
  _1 = _Data->_站立时间_x;
  _2 = _Data->_站立时间_y;
}

void EnemyState_Boss_站立::OnEnter() {
  Play("站立");
  Halt();
  _Timer = Random::Range(_1, _2);
}

void EnemyState_Boss_站立::OnUpdate() {
  if (CountDown() <= 0) ChangeState(_Data->_视野范围有敌人() ? 追击 : 站立);
}

void EnemyState_Boss_追击::OnEnter() {
  ++_累计追击判定次数;
  _Timer = _间隔;
  FaceAtUnitSize(TargetIsRight());
  if (DistanceToTarget() < kCloseEnough) {
    Play("站立");
    // A boss that waits still runs out its interval, and OnUpdate steers by this value meanwhile,
    // so a direction left from an earlier step has to be cleared.
    _MoveDirSpeed = {};
    return;
  }
  Play("移动");
  const Vec2 goal = SpotBeforeTarget(3, 5);
  _MoveDirSpeed = (goal - Position()).Normalized() * _MoveSpeed;
  MarkGoal(goal);
}

void EnemyState_Boss_追击::OnUpdate() {
  if (CountDown() > 0) return Steer(_MoveDirSpeed);
  ChangeState(F_判断出手() ? 攻击 : 追击);
}

void EnemyState_Boss_受击::OnEnter() {
  Play("受击");
  FaceAtUnitSize(BlowCameFromRight());
  _Timer = _Mono()._受击僵直时长();
}

void EnemyState_Boss_受击::OnUpdate() {
  if (CountDown() <= 0) ChangeState(站立);
}

void EnemyState_Boss_死亡::OnEnter() {
  // From here OutOfPlay holds, so further blows, freezes and state changes are ignored while the
  // routine plays out.
  _Data->_Is死亡 = true;
  _Mono_Boss().AnnounceDefeat();
  _Mono().Start(Cor_死亡());
}

Routine EnemyState_Boss_死亡::Cor_死亡() {
  _Mono组件()._Co2D_自身碰撞器->SetEnabled(false);
  _Mono_Boss().F_删除血条();
  Play("受击");
  SetVelocity(AwayFrom(_Mono()._BeAttack_Pos, object()) * 10);
  FaceAtUnitSize(BlowCameFromRight());
  co_await Seconds(0.5f);

  Halt();
  Play("倒地");
  co_await Seconds(_死亡后等待时间);
  co_await Vanish();
}

Routine EnemyState_Boss_死亡::Vanish() {
  // Comes before the destruction because the handlers are given the object's position.
  _Mono_Boss().F_Action_Boss死亡_消失后();
  co_await _Mono组件().BlinkOut();
  co_await NextFrame();
  object().Destroy();
}

}  // namespace piying
