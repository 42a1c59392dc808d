// 寅虎, the tiger of the third hour: a red blade, a rock stance that answers every blocked blow,
// and a stealth chain for whoever strikes him while he is frozen. He falls at 100 health.
#pragma once

#include "enemy/boss.h"

namespace piying {

class EnemyAI_寅虎 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  float _受击僵直时长() const override { return 2.85f; }
  Enum_对话 _对话类型_见面() const override { return Enum_对话::寅虎前置对话; }
  Enum_对话 _对话类型_死亡() const override { return Enum_对话::击败寅虎对话; }
  int _阵营() const override { return _m阵营; }
  void _阵营(int faction) override { _m阵营 = faction; }

  void BeAttack(AttackInfo& attackInfo) override;

  // The stealth chain has begun: a hit on the frozen tiger will not start another for a while.
  void F_触发隐身();
  void F_设置可以隐身() { _可以隐身 = true; }

  int _m阵营 = kEnemyFaction;
  bool _可以磐石 = false;
  // A blow landed on the rock stance, and the attack state owes it a counter.
  bool _触发磐石 = false;
  int _磐石能量 = 0;
  bool _非受击死亡状态_定身中被攻击 = false;
  Template<> _GO_蓄力特效_Prefab, _GO_磐石特效_Prefab, _GO_蓄力下劈特效_Prefab;
  bool _可以隐身 = true;

 private:
  void F_添加状态() override;
  void OnFrame() override;
  // Applies the health rule: no blow leaves him below 99, and 100 or less is the end. True if so.
  bool TakeDamage(float damage);
  void F_Ani_Play_寅虎挥刀();
  void F_Ani_Play_寅虎红刀();
  void F_Ani_Play_寅虎咆哮();
  void F_Ani_Play_寅虎隐身();
  void F_Ani_Play_弹反();

  Ref<Sprite> rockSheen_;
};

// Marks the cut that the red blade leaves on the ground.
class Enemy_寅虎下劈特效 final : public Component {};

}  // namespace piying
