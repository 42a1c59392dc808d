// What the close fighters of the snow monastery share in their attacks: every blow deals their
// whole attack, and a move is picked afresh each time they strike.
#pragma once

#include "enemy/attack_state.h"
#include "enemy/swordsman.h"

namespace piying {

class MonkAttack : public AttackState {
 public:
  // Comes to a halt, arms the blade with the full attack, and picks a move.
  void OnEnter() override {
    ArmFull();
    AttackState::OnEnter();
  }

 protected:
  void ArmFull() const { _Mono组件()._C_攻击判断->_伤害 = _Data->_Atk; }
  // Straight left or right, whichever way the last aim looked.
  void DashAcross(float speed) const { SetVelocity({Side(_攻击方向.x > 0) * speed, 0}); }
  // Up or down the floor, the target stored by the last aim is this far out of line.
  float DepthToStoredTarget() const { return std::abs(Position().y - _目标位置.y); }
  // A blade thrown out to come back: aimed once, and its flight is the clip's.
  Routine Boomerang(std::string clip) {
    F_更新攻击方向();
    Replay(clip);
    co_await Wait(ClipLength(clip));
  }
};

}  // namespace piying
