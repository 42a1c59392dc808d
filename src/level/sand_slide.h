// The sand slide: a trigger that sets the hero on his staff at the top of a dune, one at the bottom
// that lets him off, and the rocks in the way, each of which knocks back what runs into it once and
// breaks.
#pragma once

#include "enemy/map_object.h"
#include "engine/scene/template.h"
#include "player/hit.h"

namespace piying {

class C_触发器;

class C_划沙器 final : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<C_触发器> _入口, _出口;
  Ref<Object> _Tsf_Start;

 private:
  void OnStart() override;
  void F_进入(Collider& other);
  void F_离开(Collider& other);
};

class C_滑沙_障碍物 final : public Component, public IEnemy {
 public:
  void Describe(Fields& f) override;

  void F_隐藏() override;
  void F_显示() override;
  // Whole again at the next showing.
  void F_重置() override;

  Ref<Collider> _Co2D;
  Template<> _GO_死亡特效;
  // Hittable things of this side are let by.
  int _阵营 = 2;
  float _伤害 = 20;
  float _击退力度 = 20;
  std::vector<Ref<IBeAttack>> _Hsah_本次受击人员;
  bool _Is死亡 = false;
  // Once for each new target, before the hit.
  Event<> _攻击命中回调;

 private:
  void OnEnable() override { _Hsah_本次受击人员.clear(); }
  void OnTriggerEnter(Collider& other) override;
  void Show();
};

}  // namespace piying
