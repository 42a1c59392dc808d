/*
 * Runs the stagger, death and lunge that ordinary enemies share. Stagger and lunge set a clip and
 * a timer on entry and leave when it runs out; death has no update, as the coroutine behind F_死亡
 * finishes it.
 */
#include "enemy/grunt_states.h"

#include "enemy/enemy_ai.h"

namespace piying {

void GruntStagger::OnEnter() {
  Play("受击");
  SetVelocity({_Mono()._BeAttack_击退力度 * Side(Position().x > _Mono()._BeAttack_Pos.x), 0});
  Face(BlowCameFromRight());
  _Timer = 0.3f;
}

void GruntStagger::OnUpdate() {
  if (CountDown() <= 0) ChangeState(站立);
}

void GruntDeath::OnEnter() {
  MarkDead();
  _Mono组件().F_死亡(_Mono()._BeAttack_Pos);
}

void GruntDeath::MarkDead() const {
  _Data->_Is死亡 = true;
  _Data->F_设置UI血量(1, 1, false);
}

void GruntLunge::OnEnter() {
  is朝向右边 = TargetIsRight();
  _Cor_动作中向前力.Stop();
  _Cor_动作中向前力 = _Mono组件().Start(Cor_动作中向前力());
  Play("攻击");
  _Timer = ClipLength("攻击");
}

void GruntLunge::OnUpdate() {
  if (CountDown() <= 0) ChangeState(next_);
}

Routine GruntLunge::Cor_动作中向前力() {
  // The direction was fixed on entry, so a target who crosses over during the wind-up does not
  // turn the spring.
  Halt();
  co_await Wait(windUp_);
  SetVelocity({speed_ * Side(is朝向右边), 0});
  Face(is朝向右边);
}

}  // namespace piying
