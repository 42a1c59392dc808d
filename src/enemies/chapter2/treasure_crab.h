// 宝箱蟹, the treasure crab: it sits among the chests looking like one, and the hero who opens it
// is charged. Killed, it counts as the chest it stood for.
#pragma once

#include "enemy/enemy_ai.h"
#include "level/usable.h"

namespace piying {

class EnemyState_宝箱蟹;

using Enemy_StateData_宝箱蟹 = Enemy_StateData_Base;

class EnemyAI_宝箱蟹 final : public EnemyAI_Base {
 public:
  // Neither the hero's side nor the enemies'.
  static constexpr int kFaction = 3;

  void Describe(Fields& f) override;
  int _阵营() const override { return kFaction; }
  void _阵营(int) override {}
  void F_显示() override;
  void BeAttack(AttackInfo& attackInfo) override;

  void F_朝向玩家();
  void F_反方向移动();
  // The sprite is drawn facing left, so a scale of +1 takes it leftwards.
  void F_面向移动方向();
  void F_开箱();
  // From the trigger around it, which is the hero's way of coming near.
  void F_触发进入(Collider& other);
  void F_触发离开(Collider& other);

  // The prompt and the interact key, which only the disguise offers.
  Offer _ItemUI_交互键;
  Vec2 _Dir;
  float _移动速度 = 5;
  int _宝箱蟹ID = 114514;

 protected:
  void SetUp() override;
  void AfterFrame() override;
  void OnDisable() override { _ItemUI_交互键.Withdraw(); }
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  // The state it is in, or null before its first.
  EnemyState_宝箱蟹* Current() const;

  // All its states, as their common kind, kept as they are added.
  std::vector<Ref<EnemyState_宝箱蟹>> _States;
};

// Put on the crab's trigger child; it passes the hero's comings and goings to the crab.
class C_宝箱蟹_感应 final : public Component {
 public:
  void Describe(Fields& f) override { f("_宝箱蟹", _宝箱蟹, kRequired); }

  Ref<EnemyAI_宝箱蟹> _宝箱蟹;

 private:
  void OnTriggerEnter(Collider& other) override { _宝箱蟹->F_触发进入(other); }
  void OnTriggerExit(Collider& other) override { _宝箱蟹->F_触发离开(other); }
};

class EnemyState_宝箱蟹 : public StateOf<EnemyAI_宝箱蟹> {
 public:
  virtual void F_碰撞进入(const Collision&) {}
  virtual void F_触发进入(Collider&) {}
  virtual void F_触发离开(Collider&) {}

 protected:
  EnemyAI_宝箱蟹& Crab() const { return Self(); }
};

}  // namespace piying
