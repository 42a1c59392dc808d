/*
 * Puts the hero through a global pause, a ground-only blow met in mid-air and a forced change of
 * state after death, and checks what each may alter. Key taps and direct calls on hero() drive
 * him, and state(), position() and the recorded states show the result.
 */
#include "support/hero_fixture.h"

namespace piying {
namespace {

using testing::ElementsAre;
using HeroControl = HeroTest;

TEST_F(HeroControl, WhilePlayIsHeldTheComboWaitsAndOnlyTheWorldMovesHim) {
  Begin();
  Tap(kLight);
  WaitFor(正常移动);
  GameManager::_暂停游戏 = true;
  RunFor(1);
  Tap(kLight);
  EXPECT_EQ(Strike(), 0);
  hero()->F_打坐({3, 1});
  EXPECT_EQ(state(), 打坐);
  EXPECT_EQ(position(), (Vec2{3, 1}));

  GameManager::_暂停游戏 = false;
  hero()->ChangeToState(正常移动);
  Tap(kLight);
  EXPECT_EQ(state(), 轻棍2) << "the combo's window counts only while he may act";
}

TEST_F(HeroControl, ABlowThatMissesHimInTheAirDoesNotShieldHim) {
  Begin();
  Tap(kJump);
  EXPECT_EQ(Strike([](AttackInfo& blow) { blow.atk_Is地面 = true; }), 0);
  EXPECT_EQ(Strike(), 40);
}

TEST_F(HeroControl, OnceDeadHeStaysDeadWhateverChangesHisState) {
  Begin();
  int deaths = 0;
  EventArgs_Player_死亡::Subscribe(this, [&](auto&) { ++deaths; });
  hero()->F_杀死玩家();
  EXPECT_EQ(stats()._Curr生命(), -0.01f);
  hero()->ChangeToState(正常移动);
  Step();
  EXPECT_EQ(state(), 死亡);
  EXPECT_EQ(deaths, 0) << "only a killing blow tells the world";

  // He is dead already, so this adds no fourth entry: the three are the first death, the forced
  // walk and the relapse.
  hero()->F_杀死玩家();
  EXPECT_THAT(states, ElementsAre(死亡, 正常移动, 死亡));
}

}  // namespace
}  // namespace piying
