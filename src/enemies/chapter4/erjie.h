// 二姐, the second spider sister, fought in her spider form. She never walks: she stands and faces
// the hero, then rushes in with chains of legs and fangs, hops, and lobs venom. 紫蛛儿 is built on
// her, and keeps her chase and her moves.
#pragma once

#include "enemy/attack_state.h"
#include "enemy/boss.h"
#include "enemy/boss_states.h"
#include "engine/scene/operations.h"
#include "level/hazards.h"

namespace piying {

class EnemyAI_蜘蛛二姐 : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  Template<C_蛇司药毒瓶> _蛇司药毒瓶;
  // Where the bottles leave her.
  Ref<Object> _Tsf_手;
  Template<> _GO_落地扬尘_Prefab;
  Ref<Object> _GO_蜘蛛旋转特效;
  // For trying a chain: the attack state then plays this one every time.
  bool _开启固定出招 = false;
  int _固定出招序号 = 1;

 protected:
  void F_添加状态() override;
};

// Stands where she is, turned to the hero, for a drawn number of steps; then attacks.
// What her states play; 紫蛛儿 plays them too. She waits for the hero rather than walk.
extern const std::vector<std::string> kErjieClips;

class EnemyState_蜘蛛二姐_追击 : public EnemyState_Boss_追击 {
 public:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override {}
};

// One chain of moves each time, drawn from a fixed list; some branch at random midway.
class EnemyState_蜘蛛二姐_攻击 : public StateOf<EnemyAI_蜘蛛二姐, AttackState>,
                                 ChainWords<EnemyState_蜘蛛二姐_攻击> {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override;
  void OnEnter() override;
  void OnExit() override;
  void F_攻击() override;

  // Throws one bottle at a spot around where she last aimed.
  void F_生成一个毒液();

  int _攻击序号 = 10;
  std::vector<int> _出招序号表{10, 11, 12, 20, 21, 30, 31, 40, 41, 50, 51};

 protected:
  // Draws a chain and plays it; then she stands.
  virtual Routine Cor_攻击();
  // One of her chains by its entry.
  Routine Cor_连招(int entry) { return PlayChain(Moves(entry), Runs::InChain); }

  Routine Cor_三连击_1();
  Routine Cor_三连击_2();
  Routine Cor_三连击_3();
  Routine Cor_前刺_1();
  Routine Cor_前刺_2();
  Routine Cor_大风车();
  Routine Cor_下砸_1();
  Routine Cor_下砸_2();
  Routine Cor_跳砸_1();
  Routine Cor_跳砸_2();
  Routine Cor_吐毒_1();
  Routine Cor_吐毒_2();
  Routine Cor_六连击_1_2();
  Routine Cor_六连击_3_4();

  EnemyAI_蜘蛛二姐& _Mono_蜘蛛二姐() const { return Self(); }
  // Starts a clip afresh, arms it and halts, turned to the hero.
  void Open(std::string_view clip, const MoveRow& row);

  MoveRow 毒液其他参数, 毒液其他参数2;
  MoveRow 三连击, 前刺, 下砸, 吐毒, 跳砸, 六连击, 大风车;
  float _EnterDrag = 0;

 private:
  static Chain<EnemyState_蜘蛛二姐_攻击> Moves(int entry);
};

}  // namespace piying
