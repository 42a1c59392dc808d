// 狸侍长, the raccoon-dog chamberlain: a swordsman who walks a set path, hunts the hero with his
// whole group once any of them has seen him, and strikes in one of three combinations.
#pragma once

#include "enemy/attack_state.h"
#include "enemy/swordsman.h"

namespace piying {

class EnemyAI_狸侍长_相互通知;

// A path drawn in the level: its points are offsets from the path's own object.
class C_巡逻路径 final : public Component {
 public:
  void Describe(Fields& f) override { f("_Points", _Points); }
  // In the world.
  std::vector<Vec2> F_路径点() const;

  std::vector<Vec2> _Points;
};

class EnemyAI_狸侍长 final : public EnemyAI_狼剑客 {
 public:
  void Describe(Fields& f) override;

  // Where he heads: the hero himself while he hunts. Looking raises the alert.
  Vec2 _目标位置();
  bool _视野范围有敌人();
  void F_注册相互通知(const Ref<EnemyAI_狸侍长_相互通知>& 相互通知) { _相互通知 = 相互通知; }
  void F_重置() override;
  void F_隐藏() override;
  using EnemyAI_狼剑客::_连续移动撞墙次数;
  void _连续移动撞墙次数(float count) override;

  Ref<C_巡逻路径> _巡逻路径;
  Ref<EnemyAI_狸侍长_相互通知> _相互通知;
  Vec2 _巡逻目标位置;
  bool _死追玩家 = false;

 protected:
  void SetUp() override;

 private:
  void Reappear();
};

// Beside its members: once one of them sees the hero, all of them hunt him.
class EnemyAI_狸侍长_相互通知 final : public Component {
 public:
  void Describe(Fields& f) override { f("_相互通知列表", _相互通知列表); }
  void F_相互通知发现玩家();

  std::vector<Ref<EnemyAI_狸侍长>> _相互通知列表;

 private:
  void OnStart() override;
};

class EnemyState_狸侍长_散步 final : public StateOf<EnemyAI_狸侍长> {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override;
  void OnEnter() override;
  void OnUpdate() override;

  Vec2 _StartPos;
  float _Speed = 2;
  EnemyAI_狸侍长& _Mono_狸侍长() const { return Self(); }
  std::vector<Vec2> _巡逻路径;
  float _距离 = 0;
  int _当前巡逻路径目标点 = -1;
};

class EnemyState_狸侍长_追击 final : public StateOf<EnemyAI_狸侍长> {
 public:
  void OnEnter() override;
  void OnUpdate() override;

  Vec2 _StartPos;
  float _Speed = 3;
  Vec2 _DirSpeed;
  int _追击Count = 0, _攻击Count = 0;
  EnemyAI_狸侍长& _Mono_狸侍长() const { return Self(); }
};

class EnemyState_狸侍长_攻击 final : public StateOf<EnemyAI_狸侍长, AttackState> {
 public:
  void OnEnter() override;
  void F_攻击() override;
  void F_更新攻击方向() override;

  EnemyAI_狸侍长& _Mono_狸侍长() const { return Self(); }

 private:
  Routine Cor_突刺();
  Routine Cor_二连击();
  Routine Cor_三连击();
};

}  // namespace piying
