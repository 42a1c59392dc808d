// 蜢虫精, the grasshopper spirit, waits wrapped in a silk cocoon that neither moves nor looks
// about. A blow that leaves it alive splits the cocoon, and so, for one cocoon in five, does the
// hero coming within its reach; it bursts out at once with a chain of its own. Hatched, it fights
// like any soldier of the ridge, and a respawn wraps it up again.
#pragma once

#include "enemy/swordsman.h"

namespace piying {

class EnemyAI_蜢虫精 final : public EnemyAI_狼剑客 {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;
  // A blow that leaves a cocoon alive splits it.
  void BeAttack(AttackInfo& attackInfo) override;
  void F_取消茧状态();
  void F_重置() override;

  // Whether it starts, and comes back after a respawn, as a cocoon.
  bool _需要隐藏 = true;
  bool _茧状态 = false;
  float _追击速度 = 6;
  bool _下次攻击_破茧攻击 = false;

 protected:
  void SetUp() override;
};

}  // namespace piying
