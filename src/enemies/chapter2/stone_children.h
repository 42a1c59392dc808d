// 石双双 and 石苍苍, the stone children. Placed in a map they may lie disguised as stones until the
// hero comes by; called up by 石母 they drop in and hunt him at once, and tell her when they die.
#pragma once

#include "enemy/swordsman.h"
#include "level/projectiles.h"

namespace piying {

class EnemyAI_石双双;

// A summoned child always sees the hero, and it looks first to what is in its reach.
class Enemy_StateData_石双双 final : public Enemy_StateData_Base {
 public:
  explicit Enemy_StateData_石双双(EnemyAI_石双双& mono);

  bool _视野范围有敌人() override;
  bool _攻击范围有敌人() override;
  Vec2 _Pos_追击目标位置() override;

  const Ref<EnemyAI_石双双> _Mono_石双双;
};

// Kicks and head-butts, and sprays pebbles once when it is first brought to half health.
class EnemyAI_石双双 : public EnemyAI_狼剑客 {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_重置() override;
  void BeAttack(AttackInfo& attackInfo) override;
  // Makes a child of 石母 of one just made: it drops in, and `onDie` hears of its death.
  void F_召唤(const Handler<>& onDie);
  void F_On_Event_切换地图();

  Enemy_StateData_石双双& _Data_石双双() {
    return static_cast<Enemy_StateData_石双双&>(EnemyAI_狼剑客::_Data());
  }

  bool _设置_是伪装 = false;
  bool _是伪装 = false;
  bool _已经喷射 = false;
  bool _喷射中 = false;
  bool _Is召唤 = false;
  bool _解除伪装后直接攻击 = false;
  Template<C_弹道_弓箭> _喷射Prefab;
  Event<> _OnDie;

 protected:
  void SetUp() override;
  // The flags of a fresh life, which each kind sets its own way.
  virtual void ResetFlags();
  virtual void AddStates();
  std::unique_ptr<Enemy_StateData_Base> MakeData() override;

 private:
  void F_Ani_生成地_石双双();
};

// Rolls, head-butts and leaps; it chases in short steps and strikes when its count is up.
class EnemyAI_石苍苍 final : public EnemyAI_石双双 {
 public:
  void F_重置() override;

 protected:
  void ResetFlags() override;
  void AddStates() override;
};

}  // namespace piying
