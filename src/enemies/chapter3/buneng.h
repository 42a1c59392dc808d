// 不能, the monk who fights with nothing in his hands. He strings kicks, knees, rolls and leaps
// into chains; below a little over half his health he stands his guard once, and from then on his
// chains are longer and end in punches.
#pragma once

#include "enemy/attack_state.h"
#include "enemy/boss.h"

namespace piying {

class EnemyAI_不能 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;
  Enum_对话 _对话类型_见面() const override { return Enum_对话::不能前置对话; }

  // The guard halves a blow and keeps him on his feet; while he is untouchable nothing lands.
  void BeAttack(AttackInfo& attackInfo) override;
  void F_定身(float 时间) override;

  bool _攻击架势 = false;
  bool _无敌 = false;
  // While set he cannot be frozen. Only a template sets it.
  bool _转阶段 = false;

 private:
  void F_添加状态() override;
};

// Each entry is one chain: an opening drawn from the pool, its follow-ups, and then standing.
class EnemyState_不能_攻击 final : public StateOf<EnemyAI_不能, AttackState>,
                                   ChainWords<EnemyState_不能_攻击> {
 public:
  void OnExit() override;
  void F_攻击() override;
  bool F_判断是否是远距离(float 距离);

  int _攻击序号 = 1;
  bool _可以转阶段_2 = true;
  float _血量百分比_2 = 0.55f;
  std::vector<int> _出招序号表 = {1, 2, 3, 4, 5, 6, 7};

 private:
  Routine Cor_连招();
  Chain<EnemyState_不能_攻击> Moves(int opening);
  Routine Cor_二连翻滚();
  Routine Cor_街舞();
  Routine Cor_翻滚跳踩();
  Routine Cor_攻击_回旋踢();
  Routine Cor_攻击_回旋踢_快();
  Routine Cor_攻击_膝顶();
  Routine Cor_攻击_冲拳();
  Routine Cor_攻击_上勾拳();
  Routine Cor_攻击_三连拳_1();
  Routine Cor_攻击_三连拳_2();
  Routine Cor_攻击_三连拳_3();
  Routine Cor_攻击_三连拳_4();
  Routine Cor_攻击_跳砸();
  Routine Cor_攻击架势(float time);
  Routine Cor_转阶段_攻击架势(float time);

  void Begin(std::string_view clip, const MoveRow& row);
  void Lunge(float a, float b) const;
  // Eases from the way it went last towards the fresh aim, at that speed.
  void SteeredStep(Vec2& d0, float speed) const;
  bool InPhase2() const { return !_可以转阶段_2; }
  // Whether a chain of the first three openings goes on with punches: only ever in phase 2.
  bool Crowned() const { return InPhase2() && Chance(0.66f); }
  EnemyAI_不能& _Mono_不能() const { return Self(); }

  const MoveRow 三连拳_1_2 = LoadMove(9001);
  const MoveRow 上勾拳 = LoadMove(9002);
  const MoveRow 二连掌_1 = LoadMove(9003);
  const MoveRow 二连掌_2 = LoadMove(9004);
  const MoveRow 二连翻滚 = LoadMove(9005);
  const MoveRow 冲拳 = LoadMove(9006);
  const MoveRow 回旋踢 = LoadMove(9007);
  const MoveRow 膝顶 = LoadMove(9008);
  const MoveRow 街舞 = LoadMove(9009);
  const MoveRow 跳砸 = LoadMove(9010);
  const MoveRow 攻击架势 = LoadMove(9011);
};

}  // namespace piying
