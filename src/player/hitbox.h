// The hitbox of every weapon and hazard. It hits each target once, until the target has left or the
// hitbox is switched on again. Its trigger shapes lie on its own object or on its children.
#pragma once

#include "engine/scene/template.h"
#include "player/hit.h"

namespace piying {

class C_攻击判断 : public Component {
 public:
  void Describe(Fields& f) override;

  void F_清空_本次受击人员() { _Hsah_本次受击人员.clear(); }
  void F_对角色造成伤害(IBeAttack& Character);
  // Hurts everyone who is still inside once more, as a lingering hazard does.
  void F_对范围人员造成伤害();

  int _阵营 = 0;
  float _伤害 = 10;
  float _僵直伤害 = 10;
  float _击退力度 = 5;
  bool _是地面伤害 = false;
  bool _可以被闪避 = true;
  bool _是强破坏力 = false;
  bool _开启僵直效果 = true;
  // In the order they were hit.
  std::vector<Ref<IBeAttack>> _Hsah_本次受击人员;
  // Once for each new target, before the damage.
  Event<> _攻击命中回调;

 protected:
  void OnEnable() override { F_清空_本次受击人员(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  bool HearsChildColliders() const override { return true; }
  // The owner's position, for a hitbox that has one.
  Vec2 Source() const;
  void Spark(Vec2 feet) const;

  // If set, shown at the feet of each new target, facing the way the blow goes.
  Template<> impact_;
};

}  // namespace piying
