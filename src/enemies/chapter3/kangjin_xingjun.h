// 亢金星君, the star lord of thunder. He calls lightning down on the hero, leaves electric circles
// on the floor, throws thunder balls and volleys of needles, and closes in with his hammers. For
// his greatest moves he rises into the air at fixed points of his arena. At 70 % and 40 % of his
// health he changes phase once each, and his pool of moves grows.
#pragma once

#include "enemy/attack_state.h"
#include "enemy/boss.h"

namespace piying {

class C_亢金_雷枪;
class C_弹道;
class C_弹道_电疗针;

class EnemyAI_亢金星君 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;
  Enum_对话 _对话类型_见面() const override { return Enum_对话::亢金星君前置对话; }

  // Nothing lands while he is untouchable, not even on his poise.
  void BeAttack(AttackInfo& attackInfo) override;

  // A debug switch: every normal pick becomes this number.
  bool _开启固定出招 = false;
  int _固定出招序号 = 1;

  std::vector<Ref<Object>> _List_电疗针生成位置, _List_电疗针2生成位置, _List_电疗针转阶段生成位置;
  Ref<Object> Tsf_后跳雷球, Tsf_雷球, Tsf_召雷, Tsf_电之宝库, Tsf_雷枪, _Tsf_攻击位置_方;
  std::vector<Ref<Object>> _Tsf_三连1_大落雷, _Tsf_三连2_大落雷, _Tsf_三连3_大落雷, _Tsf_四角;

  Template<C_弹道_电疗针> _C_弹道_电疗针_Prefab;
  Template<C_弹道> _C_弹道_雷球_Prefab;
  Template<C_攻击判断> _C_小落雷_Prefab, _C_大落雷_Prefab, _C_电圈_Prefab;
  Template<C_亢金_雷枪> _C_亢金_雷枪;

  bool _无敌 = false;

 private:
  void F_添加状态() override;
};

// Each entry runs one chain of moves, each move a routine of its own on his parts, and then he
// stands. Leaving the state stops all of it; what he has already thrown stays in the world.
class EnemyState_亢金星君_攻击 final : public StateOf<EnemyAI_亢金星君, AttackState>,
                                       ChainWords<EnemyState_亢金星君_攻击> {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override;
  void OnEnter() override;
  void OnExit() override;
  void F_攻击() override;
  void F_更新攻击方向() override;

  // The spawns of his moves. Each strike, circle and ball hurts as its row says.
  void F_生成小落雷(Vec2 pos);
  void F_生成大落雷(Vec2 pos, bool _带音效);
  void F_生成电圈(Vec2 pos);
  void F_生成雷球(Vec2 pos, Vec2 dir);
  void F_生成电疗针_直接激发(Vec2 startPos);
  Ref<C_弹道_电疗针> F_生成电疗针_仅初始状态(Vec2 startPos);
  void F_生成一圈大落雷(Vec2 pos, float 距离, int 数量);
  void F_生成一圈小落雷(Vec2 pos, float 距离, int 数量);

  int _攻击序号 = 10;
  bool _转阶段_2 = true, _转阶段_3 = true;
  float _血量百分比_2 = 0.7f, _血量百分比_3 = 0.4f;
  std::vector<int> _出招序号表 = {1, 2, 3, 4};

 private:
  // The move number of this entry, or one of his phase changes, and the chain it runs.
  int Pick();
  Routine Cor_攻击();
  Chain<EnemyState_亢金星君_攻击> Moves(int number);

  Routine Cor_攻击_电疗针();
  Routine Cor_攻击_电疗针_2();
  Routine Cor_攻击_小落雷();
  Routine Cor_攻击_后跳雷球();
  Routine Cor_攻击_电场();
  Routine Cor_攻击_大落雷(float time);
  Routine Cor_攻击_雷球();
  Routine Cor_攻击_三连_1();
  Routine Cor_攻击_三连_2();
  Routine Cor_攻击_三连_3();
  Routine Cor_攻击_X();
  Routine Cor_攻击_三连_1_雷球();
  Routine Cor_攻击_飞踢();
  Routine Cor_攻击_龙尾();
  Routine Cor_三连大落雷();
  Routine Cor_生成电圈和四角落雷();

  Routine Cor_攻击_起飞_中心点();
  Routine Cor_攻击_起飞_远离玩家的左或右侧();
  Routine Cor_攻击_起飞_原地();
  Routine Cor_攻击_原地降落();
  Routine Cor_攻击_召雷();
  Routine Cor_攻击_雷枪();
  Routine Cor_攻击_自爆();
  Routine Cor_攻击_电之宝库();
  Routine Cor_特效攻击_连环环形落雷();
  Routine Cor_转阶段_龙舞();
  Routine Cor_转阶段_电疗针();
  Routine Cor_转阶段_电疗针_单个控制(Ref<C_弹道_电疗针> cgo, float 延迟发射);

  // Takes off towards `to`, at `speed` units a second but never in less than the take-off clip.
  Routine TakeOff(Vec2 to, float speed);
  // Beside the hero: on his other side, or on the boss's own, unless a wall is nearer.
  void TeleportBesideHero(bool farSide, float distance);
  void JumpBack(float speed);
  void FadeModel(float alpha, float seconds) const;
  void SetBodyEnabled(bool enabled) const;
  EnemyAI_亢金星君& Owner() const { return Self(); }

  MoveRow 电疗针, 小落雷, 雷球, 电场, 大落雷, 三连1, 三连2, 三连3, X, 自爆, 电圈, 飞踢;
  MoveRow 龙车, 二连爪, 龙爪, 龙尾, 龙息;
  float _EnterDrag = 0;
};

}  // namespace piying
