// The earthen jars that stand about the maps, to be broken for what they may hold.
#include "level/jar.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "level_fixture.h"
#include "player/hitbox.h"
#include "player/player_controller.h"
#include "player/player_data.h"

namespace piying {
namespace {

// The tests strike Near; Far stands ten units further on as the control that must stay untouched.
// LevelTest's constructor has already started the game on an empty stage, so the map can be shown
// from this fixture's own constructor.
class Jars : public LevelTest {
 protected:
  // Two jars in the map's enemy list, at the back of the floor.
  Jars() {
    ShowMap(R"({"name": "EnemyList", "children": [
      {"extends": "templates/level/jar", "name": "Near", "position": [10, -1]},
      {"extends": "templates/level/jar", "name": "Far", "position": [20, -1]}]})");
    near = map()->object().Find("EnemyList/Near")->Get<Enemy_罐子1>();
  }

  // A blade of either side laid over the jar for a frame.
  void StrikeWith(int faction) {
    const auto blade = Make(R"({"layer": 8, "Collider": {"size": [2, 2], "trigger": true},
      "C_攻击判断": {}})",
                            {.position = near->object().Position()});
    // The side is set before the first step, so no frame runs with the blade on any other side.
    blade->Get<C_攻击判断>()->_阵营 = faction;
    Step(2);
    blade->Destroy();
    // One more frame without the blade, so that a following strike starts from a clear jar.
    Step();
  }
  static float Experience() { return hero()->_Data()->_Curr经验(); }
  static int Level() { return hero()->_Data()->_Curr等级(); }

  Ref<Enemy_罐子1> near;
};

TEST_F(Jars, TheHerosStaffBreaksAJarOnceAndTheShardsGoAfterThreeSeconds) {
  // The jar stands at x 10, so the hero is 1.4 units to its left.
  StandAt({8.6f, -1.6f});
  Tap("keyboard/j");
  ASSERT_TRUE(RunUntil([&] { return near->_Is死亡; }, 1));
  EXPECT_FALSE(near->_Co2D->Enabled()) << "nothing left to strike, or to walk into";
  EXPECT_EQ(near->_Ani->State(), "破碎");
  EXPECT_FALSE(near->object().Find("Model")->Active());
  EXPECT_TRUE(near->object().Find("Shards")->Active());
  EXPECT_EQ(TimesHeard("罐子"), 1);

  AttackInfo again;
  // The collider is already off, so the blow is handed over directly. This tests the jar's own
  // refusal and not merely that nothing can touch it.
  near->BeAttack(again);
  RunFor(0.5f);
  EXPECT_EQ(TimesHeard("罐子"), 1) << "a broken jar takes no more blows";
  EXPECT_TRUE(near->object().Active());
  // With the half second above this makes 3.2 seconds since the break, just past the three the
  // shards may lie.
  RunFor(2.7f);
  EXPECT_FALSE(near->object().Active());
  EXPECT_TRUE(map()->object().Find("EnemyList/Far")->Active()) << "only the jar that was struck";
}

TEST_F(Jars, OnlyTheHerosSideBreaksThem) {
  StrikeWith(kEnemyFaction);
  EXPECT_FALSE(near->_Is死亡);
  StrikeWith(kHeroFaction);
  EXPECT_TRUE(near->_Is死亡);
  // Setting a side has no effect on a jar: it still reports the enemy's, which is what lets the
  // hero's blade break it.
  near->_阵营(kHeroFaction);
  EXPECT_EQ(near->_阵营(), kEnemyFaction);
}

TEST_F(Jars, AboutFourInTenPayFiveExperienceATenthOfASecondAfterTheBlow) {
  const auto wisp = near->object().Find("C_灵蕴");
  int paid = 0;
  constexpr int kJars = 100;
  for (int jar = 0; jar < kJars; ++jar) {
    // One jar serves for every round. Resetting it does not bring it back by itself; the showing
    // that follows does.
    near->F_重置();
    near->F_显示();
    const float before = Experience();
    const int level = Level();
    AttackInfo blow;
    near->BeAttack(blow);
    // The second blow falls before the payment is decided, so a jar that queued one payment for
    // each blow would pay 10 instead of 5.
    near->BeAttack(blow);
    ASSERT_FALSE(wisp->Active()) << "decided later, not in the blow";
    // The two waits, 0.05 and then 0.1 seconds, fall on either side of the tenth of a second at
    // which the jar decides.
    RunFor(0.05f);
    ASSERT_EQ(Experience(), before);
    RunFor(0.1f);
    const bool pays = wisp->Active();
    paid += pays;
    // A level gained takes its experience off; those jars are told by their wisps alone.
    if (Level() == level) {
      ASSERT_EQ(Experience() - before, pays ? 5 : 0) << "once, however often struck";
    }
  }
  // At four in ten, 100 jars give 40 on average with a standard deviation of about 4.9. The margin
  // of 15 is some three deviations, so 25 to 55 passes and chance alone rarely fails the test.
  EXPECT_NEAR(paid, 40, 15);
  EXPECT_EQ(TimesHeard("收集灵韵"), paid);
}

TEST_F(Jars, ABrokenJarStaysGoneUntilTheHeroRespawns) {
  StrikeWith(kHeroFaction);
  // Long enough for the shards' three seconds to run out, so the jar is already inactive when the
  // map is shown again.
  RunFor(3.5f);
  Revisit();
  EXPECT_FALSE(near->object().Active()) << "the map comes back without it";

  map()->F_重置();
  EXPECT_FALSE(near->object().Active()) << "only the next showing brings it back";
  Revisit();
  ASSERT_TRUE(near->object().Active());
  EXPECT_TRUE(near->object().Find("Model")->Active());
  EXPECT_FALSE(near->object().Find("Shards")->Active());
  StrikeWith(kHeroFaction);
  EXPECT_TRUE(near->_Is死亡) << "whole, and breakable again";
}

TEST_F(Jars, AJarResetWhileItsShardsStillLieStandsWholeAndStays) {
  StrikeWith(kHeroFaction);
  // One second into the three, so the jar's leaving is still pending when the reset comes.
  RunFor(1);
  map()->F_重置();
  Revisit();
  EXPECT_EQ(near->_Ani->State(), "Rest");
  EXPECT_TRUE(near->object().Find("Model")->Active());
  EXPECT_FALSE(near->object().Find("C_灵蕴")->Active());
  // Carries the clock to four seconds after the break, past the moment the pending leaving would
  // have switched the jar off.
  RunFor(3);
  EXPECT_TRUE(near->object().Active()) << "the broken jar's leaving is called off";
  EXPECT_TRUE(near->_Co2D->Enabled());
}

}  // namespace
}  // namespace piying
