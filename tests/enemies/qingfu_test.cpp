// 青蝠: its turns at flying high, out of reach and over the hero, and the dive that brings it low;
// and the plane bat of the shooter, which only hovers and shoots, and falls when a special scene
// ends.
#include "enemies/chapter3/qingfu.h"

#include "engine/physics/physics.h"
#include "framework/events.h"
#include "level/projectiles.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"
#include "ui/widgets.h"

namespace piying {
namespace {

using enum EventArgs_特殊场景::Type_EventArgs_特殊场景;

// Covers two bats: one that switches between low and high flight as a timer passes a randomly
// drawn threshold, and a plane bat that hovers, shoots, and drops when a special scene ends. The
// height tests set the timer, threshold or height directly to get exact cases, and one also lets
// the bat's own states build the timer up. The two kinds are created differently: the plane bat
// comes straight from its template and needs Init called by hand. Darts are counted over the whole
// world, whoever shot them.
class Bats : public ArenaTest {
 protected:
  Bats() { EnterArena(Sturdy()); }

  Ref<EnemyAI_青蝠> Bat(Vec2 at) { return SpawnEnemy<EnemyAI_青蝠>("chapter3/qingfu", at); }
  // Made as the shooter makes them: its creation hook has already run Init.
  static Ref<EnemyAI_青蝠_飞机> PlaneBat(Vec2 at) {
    const auto bat = Spawn<EnemyAI_青蝠_飞机>("templates/enemies/chapter3/qingfu_plane", at);
    bat->Init();
    return bat;
  }
  static size_t Darts() { return WorldRoot().GetAllInChildren<C_弹道_弓箭>().size(); }
  static float Experience() { return hero()->_Data()->_Curr经验(); }
};

TEST_F(Bats, HeightChangesOnceEachTimeTheFlightPassesItsDrawnThreshold) {
  const auto bat = Bat({40, 0});
  EXPECT_FALSE(bat->_飞_高());
  EXPECT_GE(bat->_mMoveTimerVal, 4);
  EXPECT_LE(bat->_mMoveTimerVal, 8);

  // Replaces the random threshold with a known one, so the sums below are exact.
  bat->_mMoveTimerVal = 5;
  bat->_MoveTimer(5);
  EXPECT_FALSE(bat->_飞_高()) << "only past the threshold";
  // A long hover covers two thresholds, but changes height once and keeps the rest.
  bat->_MoveTimer(11);
  // The argument is the timer's new value, not an addition: 11 less the threshold of 5 leaves 6.
  // Even if the newly drawn threshold is below 6, the height does not change a second time within
  // this call.
  EXPECT_TRUE(bat->_飞_高());
  EXPECT_FLOAT_EQ(bat->_MoveTimer(), 6);
  EXPECT_GE(bat->_mMoveTimerVal, 4);
  EXPECT_LE(bat->_mMoveTimerVal, 8);

  // Its states gather the flight: hovering and wandering alone, out of the hero's sight.
  bat->F_重置();
  EXPECT_FALSE(bat->_飞_高());
  EXPECT_EQ(bat->_MoveTimer(), 0);
  bool rose = false;
  // Up to 20 s for a threshold of at most 8, checked once a second.
  for (int second = 0; second < 20 && !rose; ++second) {
    RunFor(1);
    rose = bat->_飞_高();
  }
  EXPECT_TRUE(rose);
  EXPECT_TRUE(RunUntil([&] { return bat->Parts()._Ani->State() == "飞_高"; }, 1)) << "and shows it";
  const Vec2 home = bat->_Data()._StartPos, there = bat->object().Position();
  EXPECT_LE(std::abs(there.x - home.x), 4.5f);
  EXPECT_LE(std::abs(there.y - home.y), 1.5f);
}

TEST_F(Bats, FlyingHighNoBlowTouchesItAndTheHeroPassesBeneath) {
  const auto bat = Bat({3, 0});
  // Frozen for longer than the test lasts, so any shift in its position comes from the hero
  // pushing it.
  bat->F_定身(30);
  bat->F_强制改变飞行状态(true);
  const float health = bat->_Data()._Curr生命;
  // The last argument is damage to its poise, so this blow tests the stagger as well as the
  // health.
  Hit(*bat, 50, 500);
  EXPECT_EQ(bat->_Data()._Curr生命, health);
  EXPECT_NE(bat->_FSM.currStateName, 受击);
  EXPECT_EQ(bat->Parts()._SR_Model->color, kWhite) << "not even a flash";
  EXPECT_FALSE(bat->_Data()._UI_HP->_可见性());

  const auto walkRight = [&](Vec2 from) {
    PlaceHero(from);
    Press("keyboard/d");
    RunFor(0.8f);
    Release("keyboard/d");
    return hero()->object().Position().x;
  };
  EXPECT_GT(walkRight({0, 0}), 5) << "over the hero";
  EXPECT_LT(Distance(bat->object().Position(), {3, 0}), 0.05f) << "without a touch";

  bat->F_强制改变飞行状态(false);
  // Only the push matters here, so the hero's final position is ignored.
  walkRight({0, 0});
  EXPECT_GT(Distance(bat->object().Position(), {3, 0}), 0.5f) << "low, it is in his way";
  Hit(*bat, 50);
  // The same bat under the same freeze now loses the full 50, so its height alone had protected
  // it.
  EXPECT_EQ(bat->_Data()._Curr生命, health - 50);
}

TEST_F(Bats, SwoopsLowDivesFromHighAndTheDiveLeavesItLow) {
  const auto bat = Bat({4, 0});
  struct Case {
    bool high;
    const char* clip;
  };
  for (const Case& attack : {Case{false, "攻击_1"}, Case{true, "攻击_2"}}) {
    bat->ChangeState(站立);
    bat->F_强制改变飞行状态(attack.high);
    // Keeps the timer from changing the height during the attack: even if it gained all of the 3 s
    // allowed below, 3.5 is still under the lowest threshold of 4. Being low after the dive is
    // therefore the dive's own doing.
    bat->_MoveTimer(0.5f);
    bat->ChangeState(攻击);
    EXPECT_EQ(bat->Parts()._Ani->State(), attack.clip);
    ASSERT_TRUE(RunUntil([&] { return bat->_FSM.currStateName != 攻击; }, 3));
    EXPECT_FALSE(bat->_飞_高()) << attack.clip;
    if (attack.high) {
      EXPECT_LT(bat->_MoveTimer(), 3) << "the dive starts the count afresh";
    }
    ExpectNothingLeftBehind(*bat);
  }
}

TEST_F(Bats, APlaneBatIsWholeFromTheStartAndItsBarWaitsForTheFirstBlow) {
  const auto bat = PlaneBat({6, 1});
  EXPECT_EQ(bat->_FSM.currStateName, 站立);
  // More than 1, so the one-point blow below cannot be lethal.
  EXPECT_GT(bat->_Data()._MaxHP, 1);
  EXPECT_EQ(bat->_Data()._Curr生命, bat->_Data()._MaxHP);
  EXPECT_FALSE(bat->_Data()._UI_HP->_可见性());
  Hit(*bat, 1);
  EXPECT_NE(bat->_FSM.currStateName, 死亡) << "one light blow does not kill it";
  EXPECT_TRUE(bat->_Data()._UI_HP->_可见性());
}

TEST_F(Bats, APlaneBatHoversThenShootsAtTheHeroAFractionIntoItsShot) {
  const auto bat = PlaneBat({8, 2});
  const auto& data = bat->_Data();
  float hovered = 0;
  // The 10 s cap ends the loop if the bat never leaves its hover.
  while (bat->_FSM.currStateName == 站立 && hovered < 10) {
    Step();
    hovered += 1 / 60.f;
  }
  // The hover must last between the two limits in its data, give or take 0.05 s, which is three
  // frames.
  EXPECT_GE(hovered, data._追击时间_x - 0.05f);
  EXPECT_LE(hovered, data._追击时间_y + 0.05f);
  EXPECT_EQ(bat->Parts()._Ani->State(), "远程攻击");

  RunFor(0.3f);
  EXPECT_LT(bat->object().LocalScale().x, 0) << "turned to the hero, on its left";
  EXPECT_EQ(Darts(), 0u);
  RunFor(0.1f);
  // With none at 0.3 s and one at 0.4 s, the shot must leave between the two.
  ASSERT_EQ(Darts(), 1u);
  const auto dart = WorldRoot().GetAllInChildren<C_弹道_弓箭>().front();
  EXPECT_LT(dart->_Dir.x, -0.9f) << "at the hero";
  EXPECT_TRUE(RunUntil([&] { return bat->_FSM.currStateName == 站立; }, 0.8f));

  // Staggered in its wind-up, it never shoots.
  ASSERT_TRUE(RunUntil([&] { return bat->_FSM.currStateName == 攻击; }, 5));
  // Darts from the first shot may still be in flight, so the count is compared with this one and
  // not with zero.
  const size_t before = Darts();
  Stagger(*bat);
  EXPECT_EQ(bat->_FSM.currStateName, 受击);
  RunFor(0.3f);
  EXPECT_EQ(Darts(), before);
}

TEST_F(Bats, TheEndOfAnySpecialSceneDropsEveryPlaneBatForNothing) {
  const auto a = PlaneBat({6, 1}), b = PlaneBat({8, -2});
  const float experience = Experience();
  EventArgs_特殊场景::Trigger(飞机大战, true);
  EXPECT_EQ(a->_FSM.currStateName, 站立);
  // The start of one scene left them standing, while the end of a different one drops them: what
  // counts is the end flag, not which scene it is.
  EventArgs_特殊场景::Trigger(滑沙, false);
  for (const auto& bat : {a, b}) {
    EXPECT_EQ(bat->_FSM.currStateName, 死亡);
    EXPECT_EQ(bat->Parts()._Ani->State(), "倒地");
  }
  Step();
  EXPECT_EQ(Experience(), experience);
  RunFor(1);
  // It started at a height of 1, so it has dropped by more than that within the second.
  EXPECT_LT(a->object().Position().y, 0) << "it falls";
  RunFor(4.1f);
  EXPECT_FALSE(a || b) << "and is gone";

  // The counter-check: a plane bat killed by a blow does give experience, so the unchanged total
  // above is due to the way those two died.
  const auto c = PlaneBat({6, 1});
  Kill(*c);
  EXPECT_EQ(c->_FSM.currStateName, 死亡);
  EXPECT_GT(Experience(), experience) << "struck down, it pays";
}

}  // namespace
}  // namespace piying
