/*
 * Plays the hero's staff moves with posted button presses and checks the blows that reach a straw
 * man, the states he passes through and what stamina, beans and the gauge hold afterwards.
 * Expected damage and gauge gains come from DamageOf and Move by move number rather than as fixed
 * figures. Button calls and waits advance the game's frames, so the order of lines in a test is
 * its timeline, and a check placed after a press sees the game at least one frame later.
 */
#include "engine/drawing/particles.h"
#include "level/effects.h"
#include "support/hero_fixture.h"

namespace piying {
namespace {

using testing::ElementsAre;
using HeroStaff = HeroTest;

// The second tap comes during the first blow and is kept until 轻棍2 follows. The third is held back
// until 轻棍2 has begun, so that it asks for the third blow.
TEST_F(HeroStaff, EachBlowOfTheComboLandsOnceSparksAndFillsTheGauge) {
  Begin();
  const auto foe = StrawMan::Raise({3, 0});
  Tap(kLight);
  Tap(kLight);
  WaitFor(轻棍2);
  Tap(kLight);
  WaitUntil("the third blow", [&] { return foe->blows.size() == 3; });
  EXPECT_TRUE(WorldRoot().Find("impact"));
  RunFor(1);
  EXPECT_FALSE(WorldRoot().Find("impact"));

  EXPECT_THAT(states, ElementsAre(轻棍1, 轻棍2, 轻棍3, 正常移动));
  ASSERT_EQ(foe->blows.size(), 3);
  float gauge = 0;
  // The number runs 1002, 1003, 1004 beside the three blows. It is raised only in the gauge line,
  // after DamageOf has read it, so both lines speak of the same move.
  for (int move = 1002; const AttackInfo& blow : foe->blows) {
    EXPECT_FLOAT_EQ(blow.atk_生命, DamageOf(move));
    gauge += Move(move++)._棍势值;
  }
  EXPECT_EQ(foe->blows[2].atk_击退力度, 12);
  EXPECT_FLOAT_EQ(stats()._Curr蓄力(), gauge);
  EXPECT_EQ(TimesHeard("轻击"), 2);
}

TEST_F(HeroStaff, TheComboIsPickedUpAgainOnlyWithinItsWindow) {
  Begin();
  // Each pause comes before its press and counts from the return to 正常移动. A pause of 0.4 seconds
  // starts again at 轻棍1, one of 0.2 goes on to the next blow, and after 轻棍3 the row begins anew,
  // so the window closes somewhere between the two.
  const std::pair<float, Player_StateName_Type> presses[] = {
      {0, 轻棍1}, {0.4f, 轻棍1}, {0.2f, 轻棍2}, {0.2f, 轻棍3}, {0.2f, 轻棍1}};
  for (const auto& [pause, expected] : presses) {
    RunFor(pause);
    Tap(kLight);
    EXPECT_EQ(state(), expected);
    WaitFor(正常移动);
  }
}

TEST_F(HeroStaff, AnExhaustedBlowIsFeebleButStillFillsTheGauge) {
  Begin();
  const auto foe = StrawMan::Raise({3, 0});
  // Stamina is set to 1 on each call, so the second blow starts as exhausted as the first,
  // whatever was spent or regained in the second between them.
  const auto exhaustedBlow = [&] {
    stats()._Curr气力(1);
    Tap(kLight);
    RunFor(1);
    return foe->blows.back().atk_生命;
  };
  // The damage is that of move 1001, while the gauge gains what the ordinary first blow, 1002,
  // would give.
  EXPECT_FLOAT_EQ(exhaustedBlow(), DamageOf(1001));
  EXPECT_THAT(tips, ElementsAre("气力不足!"));
  EXPECT_FLOAT_EQ(stats()._Curr蓄力(), Move(1002)._棍势值);

  data()->F_添加_PlayerLevel_BuffVal(102);
  EXPECT_FLOAT_EQ(exhaustedBlow(), DamageOf(1001) * Bonus(102));
}

TEST_F(HeroStaff, RollingOutOfAHastenedBlowLeavesNothingBehind) {
  Begin();
  data()->F_添加_PlayerLevel_BuffVal(1201);
  Tap(kLight);
  EXPECT_GT(parts()._Ani->speed, 1);
  // The roll has to interrupt a staff that is already live; without this wait the later check that
  // it no longer runs would prove nothing.
  WaitUntil("the staff to be live", [] { return parts()._C_攻击判断->Running(); });
  Tap(kRoll);
  EXPECT_EQ(state(), 翻滚);
  EXPECT_EQ(parts()._Ani->speed, 1);
  EXPECT_FALSE(parts()._C_攻击判断->Running());
  // Calls the hit callback by hand, as a hit arriving late would. The roll must have detached it,
  // or the gauge would rise above 0.
  parts()._C_攻击判断->_攻击命中回调();
  EXPECT_EQ(stats()._Curr蓄力(), 0);
}

TEST_F(HeroStaff, TheSpinStopsArrowsAndKeepsHittingUntilStaminaRunsOut) {
  Begin();
  const auto foe = StrawMan::Raise({2, 0});
  Press(kSpin);
  // Read after the press, so that whatever the spin's first frame costs is left out and the
  // difference of 5 belongs to the stopped arrow.
  const float stamina = stats()._Curr气力();
  EXPECT_EQ(Strike(Ranged), 0);
  EXPECT_FLOAT_EQ(stats()._Curr气力(), stamina - 5);
  EXPECT_TRUE(FindInWorld<C_特效_火花>());
  EXPECT_FALSE(hero()->_开启反弹弹道());

  // A roll pressed during the spin must not end it: a second later he is still in 棍花.
  Tap(kRoll);
  RunFor(1);
  EXPECT_EQ(state(), 棍花);
  EXPECT_GE(foe->blows.size(), 3);

  Press(kRight);
  EXPECT_EQ(parts()._Ani->State(), "移动棍花_new2");
  Release(kRight);

  // With 4 left the spin ends within half a second, and the same kind of arrow that took nothing
  // before now takes 40.
  stats()._Curr气力(4);
  RunFor(0.5f);
  EXPECT_EQ(state(), 正常移动);
  EXPECT_EQ(Strike(Ranged), 40);
}

TEST_F(HeroStaff, AChargedBlowSpendsEveryBeanAndGrowsWithThem) {
  BeginAsVeteran();
  // Each round has its own foe and full stamina, because charging drains stamina and the blow
  // count must start from zero. Rounds 0 to 3 expect the damage of moves 1005 to 1008, and 强破坏力
  // with three beans alone.
  for (int beans = 0; beans <= 3; ++beans) {
    SCOPED_TRACE(beans);
    PlaceHero({0, 0});
    const auto foe = StrawMan::Raise({6, 0});
    stats()._Curr气力(stats()._Max气力());
    Press(kHeavy);
    WaitUntil("the beans", [&] { return stats()._Curr豆子() == beans; });
    Release(kHeavy);
    WaitFor(释放蓄力);
    EXPECT_EQ(stats()._Curr豆子(), 0);
    WaitFor(正常移动);

    ASSERT_EQ(foe->blows.size(), 1);
    EXPECT_FLOAT_EQ(foe->blows[0].atk_生命, DamageOf(1005 + beans));
    EXPECT_EQ(foe->blows[0].atk_强破坏力, beans == 3);
    foe->object().Destroy();
  }
  // A sound for each bean gained: none in the first round, then one, two and three, six in all.
  EXPECT_EQ(TimesHeard("蓄力加豆子"), 1 + 2 + 3);
}

TEST_F(HeroStaff, EvenATapOfTheHeavyButtonWindsUpForFourTenths) {
  Begin();
  Press(kHeavy);
  RunFor(0.1f);
  Release(kHeavy);
  // Counted in frames of a sixtieth: 1 for the press, 6, 1 for the release and 15 make 23, or 0.38
  // seconds, still winding up. Three more make 26, or 0.43, and the blow is released.
  RunFor(0.25f);
  EXPECT_EQ(state(), 蓄力);
  RunFor(0.05f);
  EXPECT_EQ(state(), 释放蓄力);
  EXPECT_EQ(stats()._释放豆子, 0);
  EXPECT_EQ(parts()._Ani->State(), "蓄力攻击0");
}

TEST_F(HeroStaff, AnEmptyStaminaBarForcesTheReleaseWhichNoOrdinaryBlowStops) {
  Begin();
  Press(kHeavy);
  // The button is never let go here, so it is the empty stamina bar that ends the charge.
  WaitFor(释放蓄力);
  EXPECT_LE(stats()._Curr气力(), 0);
  EXPECT_EQ(stats()._释放豆子, 1) << "a novice holds one bean, however long he charges";
  EXPECT_FLOAT_EQ(Strike(), 40 * HeroTable().蓄力状态承受伤害);
  EXPECT_EQ(state(), 释放蓄力);

  RunFor(0.3f);
  // An ordinary blow was weakened and left the release going; one with 强制受击 does its full 40 and
  // breaks it.
  EXPECT_EQ(Strike([](AttackInfo& blow) { blow.atk_强制受击 = true; }), 40);
  EXPECT_EQ(state(), 受击);
  RunFor(0.25f);
  EXPECT_LT(parts()._Rb2D->velocity.x, 0) << "the blow's second push must not come";
}

TEST_F(HeroStaff, ABrokenChargeLosesItsBeansUnlessASceneChangeBrokeIt) {
  BeginAsVeteran();
  // The roll and the blow cost both beans, the scene change none. Each ending comes before the
  // button is let go, so that it is the ending, and not the release, that stops the charge.
  const std::pair<std::function<void()>, int> endings[] = {
      {[&] { Tap(kRoll); }, 0}, {[] { Strike(); }, 0}, {[] { hero()->F_触发切换场景(); }, 2}};
  for (const auto& [end, beansLeft] : endings) {
    stats()._Curr豆子(2);
    Press(kHeavy);
    EXPECT_TRUE(hero()->object().Find("Charge/Two")->Active());
    end();
    EXPECT_EQ(stats()._Curr豆子(), beansLeft);
    EXPECT_FALSE(hero()->object().Find("Charge")->Active());
    Release(kHeavy);
    RunFor(1);
  }
}

TEST_F(HeroStaff, AParryRefundsTheBeanThatPaysForTheLunge) {
  Begin();
  const auto foe = StrawMan::Raise({3, 0});
  stats()._Curr豆子(1);
  Tap(kLight);
  Tap(kHeavy);
  WaitFor(破棍式);
  // The bean count goes from 1 to 0 for the stance, back to 1 for the parry and to 0 again for the
  // lunge. Without the refund 斩棍式 could not follow.
  EXPECT_EQ(stats()._Curr豆子(), 0);
  EXPECT_EQ(Strike(), 0);
  EXPECT_EQ(Strike(Ranged), 0);
  EXPECT_EQ(parts()._PS_识破特效->Count(), 1);

  Tap(kHeavy);
  WaitFor(正常移动);
  EXPECT_THAT(states, ElementsAre(轻棍1, 破棍式, 斩棍式, 正常移动));
  EXPECT_EQ(stats()._Curr豆子(), 0);
  EXPECT_FLOAT_EQ(foe->blows.back().atk_生命, DamageOf(1016));
  EXPECT_EQ(parts()._Rb2D->mass, kHeroMass);
}

TEST_F(HeroStaff, TheCounterStanceChainsOnlyIfItHitAndStopsNoUndodgeableBlow) {
  BeginAsVeteran();
  // Leaves him in 破棍式 with one bean of the two, enough to pay for a follow-up, so a chain that
  // fails to come is not for want of a bean.
  const auto takeStance = [&] {
    stats()._Curr豆子(2);
    Tap(kLight);
    WaitFor(正常移动);
    Tap(kHeavy);
    ASSERT_EQ(state(), 破棍式);
  };
  takeStance();
  Tap(kHeavy);
  RunFor(1);
  EXPECT_THAT(states, ElementsAre(轻棍1, 正常移动, 破棍式, 正常移动));
  EXPECT_EQ(stats()._Curr豆子(), 1);

  takeStance();
  Tap(kLight);
  // The tap takes 2 frames and this run 24, and the stance still holds; 6 frames later the kept
  // light press has become 轻棍1.
  RunFor(0.4f);
  EXPECT_EQ(state(), 破棍式);
  RunFor(0.1f);
  EXPECT_EQ(state(), 轻棍1) << "a light press cuts the stance's recovery short";
  WaitFor(正常移动);

  takeStance();
  EXPECT_EQ(Strike(Undodgeable), 40);
  EXPECT_EQ(parts()._Rb2D->mass, kHeroMass);
}

TEST_F(HeroStaff, OnlyTheFirstTwoBlowsLeadIntoTheCounterAndOnlyForAWhile) {
  Begin();
  const auto afterThird = [&] {
    Tap(kLight);
    Tap(kLight);
    WaitFor(轻棍2);
    Tap(kLight);
    WaitFor(正常移动);
  };
  // A single light blow fails to lead into the counter because 0.35 seconds have gone by, the
  // third blow even with no pause. A bean is granted each time, so its lack cannot be the cause.
  const std::pair<std::function<void()>, float> combos[] = {{[&] { Tap(kLight); }, 0.35f},
                                                            {afterThird, 0}};
  for (const auto& [combo, pause] : combos) {
    stats()._Curr豆子(1);
    combo();
    WaitFor(正常移动);
    RunFor(pause);
    Press(kHeavy);
    EXPECT_EQ(state(), 蓄力);
    // Ends the charge before the button goes up, so that no charged blow runs on into the next
    // round.
    hero()->F_触发切换场景();
    Release(kHeavy);
  }
}

TEST_F(HeroStaff, WhatAMoveDoesNotSetItTakesFromTheMoveBefore) {
  Begin();
  const auto foe = StrawMan::Raise({3, 0});
  // Forces a move without input, which leaves the order of moves to the test, and returns a copy
  // of the latest blow that landed.
  const auto lastBlow = [&](Player_StateName_Type move) {
    hero()->ChangeToState(move);
    WaitFor(正常移动);
    return foe->blows.back();
  };
  lastBlow(轻棍3);
  Press(kSpin);
  WaitUntil("the spin to land", [&] { return foe->blows.size() == 2; });
  Release(kSpin);
  // The push of 12 is left over from 轻棍3, since the spin sets none of its own.
  EXPECT_EQ(foe->blows.back().atk_击退力度, 12);

  stats()._释放豆子 = 3;
  // 破隐一击 carries 强破坏力 over from a release with three beans, and no longer carries it once 轻棍1 has
  // come between.
  EXPECT_TRUE(lastBlow(释放蓄力).atk_强破坏力);
  EXPECT_TRUE(lastBlow(破隐一击).atk_强破坏力);
  lastBlow(轻棍1);
  EXPECT_FALSE(lastBlow(破隐一击).atk_强破坏力);
}

TEST_F(HeroStaff, TheAmbushSlowsTimeButNeverRestartsAStoppedClock) {
  Begin();
  const auto foe = StrawMan::Raise({6, 0});
  hero()->ChangeToState(破隐一击);
  EXPECT_EQ(Clock::TimeScale(), 0.8f);
  WaitFor(正常移动);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(foe->blows.size(), 1);

  hero()->ChangeToState(破隐一击);
  // The clock is stopped in the middle of the ambush, as a pause would do. Leaving the move must
  // then keep the scale at 0 instead of putting it back to 1.
  Clock::SetTimeScale(0);
  EventArgs_切换地图_开始::Trigger();
  EXPECT_EQ(state(), 正常移动);
  EXPECT_EQ(Clock::TimeScale(), 0);
}

}  // namespace
}  // namespace piying
