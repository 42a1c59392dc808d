// 沙国王 on his pillars: out of reach up there, stunned when one breaks under him, and the pillars
// that both sides wear down.
#include "enemies/sand_arena.h"

namespace piying {
namespace {

class SandKing : public SandArena {
 protected:
  SandKing() : SandArena({{-6, -3}, {6, -3}}) {
    king = SpawnBoss<EnemyAI_沙国王>("chapter2/sand_king", {0, -2});
  }

  // Until it has hopped onto a pillar and stands there.
  void Climb() {
    WaitUntil("the king on a pillar", [&] {
      return king->_当前柱子 && king->_FSM.currStateName == 站立 && Clip(*king) == "趴";
    });
  }

  bool Collides() const { return king->Parts()._Co2D_自身碰撞器->Enabled(); }

  Ref<EnemyAI_沙国王> king;
};

TEST_F(SandKing, UpOnAPillarHeIsOutOfReachUntilItBreaks) {
  Climb();
  const Ref<Enemy_不济谷柱子> pillar = king->_当前柱子;
  EXPECT_FALSE(Collides());
  EXPECT_EQ(king->object().Position(), pillar->F_得到站立的位置());

  Break(*pillar);
  EXPECT_EQ(king->_FSM.currStateName, 受击);
  EXPECT_EQ(Clip(*king), "眩晕");
  EXPECT_TRUE(Collides());
  EXPECT_EQ(king->object().Position(), pillar->object().Position());
  EXPECT_EQ(pillar->_Ani->State(), "柱子_1");

  const float health = king->_Data()._Curr生命;
  Hit(*king, 50);
  EXPECT_EQ(king->_Data()._Curr生命, health - 50);
  RunFor(4.4f);
  EXPECT_EQ(Clip(*king), "眩晕");
  // Then up again, on the one that stands.
  Climb();
  EXPECT_NE(king->_当前柱子, pillar);
}

TEST_F(SandKing, APillarBrokenElsewhereIsOnlyStruckFromTheChoice) {
  Climb();
  const Ref<Enemy_不济谷柱子> other = pillars[0] == king->_当前柱子 ? pillars[1] : pillars[0];
  Break(*other);
  EXPECT_EQ(king->_FSM.currStateName, 站立);
  EXPECT_FALSE(Collides());
  // With his own the last, its fall leaves him to throw from the sand.
  Break(*king->_当前柱子);
  RunFor(4.6f);
  WaitUntil("a throw", [&] { return king->_FSM.currStateName == 攻击; });
  EXPECT_TRUE(Collides());
  EXPECT_EQ(Clip(*king), "攻击");
}

TEST_F(SandKing, APillarThatBreaksInMidHopBringsHimDown) {
  WaitUntil("the hop", [&] { return king->_FSM.currStateName == 追击; });
  RunFor(0.3f);
  Break(*king->_当前柱子);
  EXPECT_EQ(Clip(*king), "眩晕");
  EXPECT_EQ(king->Parts()._SR_Model->object().LocalPosition(), (Vec2{0, 0}));
  RunFor(1);
  EXPECT_EQ(king->Parts()._SR_Model->object().LocalPosition(), (Vec2{0, 0})) << "the hop went on";
}

TEST_F(SandKing, FreezingHimHoldsHisThrows) {
  king->ChangeState(攻击);
  king->F_定身(0.5f);
  RunFor(0.65f);
  EXPECT_EQ(TimesHeard("弓狼射箭"), 0);
  RunFor(0.6f);
  EXPECT_GE(TimesHeard("弓狼射箭"), 1);
}

TEST_F(SandKing, PillarsTakeBlowsFromBothSidesAndComeBackWhole) {
  Enemy_不济谷柱子& pillar = *pillars[0];
  EXPECT_EQ(pillar._阵营(), 3);
  pillar._阵营(1);
  EXPECT_EQ(pillar._阵营(), 3);
  TakeFaults();
  EXPECT_EQ(pillar._Max生命, 160) << "from its row";

  Break(pillar);
  Hit(pillar, 10);
  EXPECT_TRUE(pillar._Is死亡);
  pillar.F_显示();
  EXPECT_EQ(pillar._Ani->State(), "柱子_2");
  pillar.F_重置();
  EXPECT_FALSE(pillar._Is死亡);
  EXPECT_EQ(pillar._Curr生命, pillar._Max生命);
  EXPECT_EQ(pillar._Ani->State(), "柱子_2");
}

}  // namespace
}  // namespace piying
