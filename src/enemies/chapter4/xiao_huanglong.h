// 小黄龙, the young yellow dragon with the broad golden blade: lunging combos, dashes along the
// ground that go through the hero, spinning cuts, a drilling charge with two ribbons behind it, and
// now and then a chain of dashes through the air.
#pragma once

#include "enemy/attack_state.h"
#include "enemy/boss.h"

namespace piying {

class Trail;

class EnemyAI_小黄龙 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;
  Enum_对话 _对话类型_见面() const override { return Enum_对话::小黄龙BOSS战前置对话; }
  Enum_对话 _对话类型_死亡() const override { return Enum_对话::打败小黄龙四妹对话; }

  // Both ribbons of the drill charge.
  void F_拖尾(bool emitting);

  // For trying one chain over and over: it is played in place of a drawn one.
  bool _开启固定出招 = false;
  int _固定出招序号 = 1;
  Ref<Trail> _TR_拖尾_1, _TR_拖尾_2;
  // In the air chain: walls and the hero neither brake nor stop him.
  bool _冲刺中 = false;

 private:
  void F_添加状态() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
};

// Each attack is one chain of moves drawn from the list, and then he stands.
class EnemyState_小黄龙_攻击 final : public StateOf<EnemyAI_小黄龙, AttackState> {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override;
  void OnEnter() override;
  void OnExit() override;
  void F_攻击() override { Perform(Cor_攻击(), 站立); }

  int _攻击序号 = 10;
  std::vector<int> _出招序号表 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Below zero, a draw of the air chain plays it; every other chain brings it nearer.
  int _x次攻击内不会重复出升空 = 3;
  // A sixth of the last air dash: he flies half of it at full speed and coasts a third of it.
  float 剩余空中冲刺时间 = 0;

 private:
  Routine Cor_攻击();
  static Chain<EnemyState_小黄龙_攻击> Moves(int entry);
  // Into the air chain and out of it: walls and the hero neither brake nor stop him, and he goes
  // through the hero and his clones, until he comes down.
  Routine TakeOff();
  Routine Land();
  Routine Cor_单手突刺_步进二连_转身后摆();
  Routine Cor_横扫二连_反身低扫();
  Routine Cor_正手_反手横扫_上挑();
  Routine Cor_单手旋风斩_二连();
  Routine Cor_地面龙车();
  Routine Cor_地面龙车_接_反手横扫();
  Routine Cor_地面龙车_接_双手旋风斩();
  Routine Cor_丙击();
  Routine Cor_插刀磁暴_空中龙车_四连_1_起手();
  Routine Cor_插刀磁暴_空中龙车_四连_2_冲刺后升空(float 冲刺剩余时间);
  Routine Cor_插刀磁暴_空中龙车_四连_3_空中冲刺();
  Routine Cor_插刀磁暴_空中龙车_四连_4_结束拍地();
  Routine Cor_黄龙钻_起手();

  // Aims, and how far it is from here to `beyond` units past the target (short of it if negative).
  float AimPast(float beyond);
  // One turn of a spinning cut: each step bends a tenth of the way towards the fresh aim.
  Routine Spin(int steps, float speed, float slowing, float step);
  EnemyAI_小黄龙& _Mono_小黄龙() const { return Self(); }

  float _EnterDrag = 0;
  MoveRow 单手突刺, 步进二连, 转身后摆, 横扫二连, 反身低扫, 反手横扫, 上挑, 地面龙车, 单手旋风斩,
      双手旋风斩, 插刀磁暴, 空中龙车, 黄龙钻, 丙击;
};

}  // namespace piying
