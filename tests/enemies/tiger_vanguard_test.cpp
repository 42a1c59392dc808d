// 虎先锋: his guard swallows one blow and answers it, his own way of taking blows, and his choice
// of moves by distance.
#include <set>

#include "support/arena_fixture.h"

namespace piying {
namespace {

using testing::UnorderedElementsAre;

// Puts one boss three units from the arena's origin, forces him into a state or a named move, and
// reads back his clip, health and poise. Guard() leads into the guard tests and has to run before
// the blow under test, since what they check depends on the guard being open. Time moves on
// through Step, RunFor and the other running helpers, so values read straight after a hit show
// what the blow did by itself, and values read after a step show his answer.
class TigerVanguard : public ArenaTest {
 protected:
  TigerVanguard() {
    EnterArena(Sturdy());
    boss = SpawnBoss("chapter2/tiger_vanguard", {3, 0});
  }

  std::string Clip() const { return boss->Parts()._Ani->State(); }
  float Health() const { return boss->_Data()._Curr生命; }
  float Poise() const { return boss->_Data()._Curr僵直数值; }

  // Into the guard, until it is open.
  void Guard() {
    Provoke(*boss, "铜头铁臂");
    RunFor(0.25f);
  }

  Ref<EnemyAI_Boss> boss;
};

TEST_F(TigerVanguard, TheGuardSwallowsOneBlowAndAnswersWithTheQuickPunch) {
  Guard();
  const float health = Health();
  Hit(*boss, 100, 50);
  EXPECT_EQ(Health(), health);
  EXPECT_EQ(Poise(), 0);
  EXPECT_EQ(Clip(), "铜头铁臂");
  EXPECT_EQ(TimesHeard("弹反"), 0);

  // The answer is spread over frames: the blow alone changes neither clip nor sound, the first
  // step plays the sound, and the second starts the punch.
  Step();
  EXPECT_EQ(TimesHeard("弹反"), 1);
  EXPECT_EQ(Clip(), "铜头铁臂");
  Step();
  EXPECT_EQ(Clip(), "直拳_快");

  // The counter itself can be struck.
  Hit(*boss, 100);
  EXPECT_EQ(Health(), health - 100);
}

TEST_F(TigerVanguard, AGuardThatIsNeverStruckPunchesSlowlyAndStillSwallowsABlow) {
  Guard();
  RunUntilPlaying(*boss, "直拳");
  const float health = Health();
  Hit(*boss, 100);
  EXPECT_EQ(Health(), health);
  // Long enough for a counter to show, as a struck guard answers within two steps. The swallowed
  // blow must bring none here.
  RunFor(0.2f);
  EXPECT_EQ(TimesHeard("弹反"), 0);
  EXPECT_EQ(Clip(), "直拳");
  // Only one.
  Hit(*boss, 100);
  EXPECT_EQ(Health(), health - 100);
}

TEST_F(TigerVanguard, FreezingHimHoldsTheGuardOpen) {
  Guard();
  boss->F_定身(3);
  // 2.5 s stays inside the 3 s freeze, so the freeze is still holding the clip when it is read.
  RunFor(2.5f);
  EXPECT_EQ(Clip(), "铜头铁臂");
  boss->F_定身结束();
  RunFor(1.2f);
  EXPECT_NE(Clip(), "铜头铁臂");
}

TEST_F(TigerVanguard, FreezingHimInTheRoarsPunchHoldsItsLungeUntilHeIsFree) {
  boss->object().SetPosition({5, 0});
  Provoke(*boss, "虎啸");
  RunUntilPlaying(*boss, "直拳");
  RunFor(0.27f);
  ASSERT_GT(boss->Parts()._Rb2D->velocity.Length(), 40) << "the lunge has begun";
  boss->F_定身(1);
  RunFor(0.8f);
  EXPECT_LT(boss->Parts()._Rb2D->velocity.Length(), 1);
  boss->F_定身结束();
  Step(2);
  EXPECT_GT(boss->Parts()._Rb2D->velocity.Length(), 40) << "the rest of the lunge";
}

TEST_F(TigerVanguard, LeavingTheAttackDropsTheGuard) {
  Guard();
  Stagger(*boss);
  EXPECT_EQ(boss->_FSM.currStateName, 攻击) << "the guard swallows the stagger too";
  // The stagger above used up the guard, which takes one blow. Without raising it again, the last
  // hit would hurt him whether or not leaving the attack dropped it.
  Guard();
  boss->ChangeState(站立);
  const float health = Health();
  Hit(*boss, 100);
  EXPECT_EQ(Health(), health - 100);
}

// Every blow wears his poise, staggering or not, and a frozen tiger takes no extra damage.
TEST_F(TigerVanguard, EveryBlowWearsHisPoise) {
  boss->ChangeState(站立);
  Hit(*boss, 10);
  EXPECT_EQ(Poise(), 0) << "a blow with no poise damage";
  AttackInfo blow(10);
  blow.atk_僵直 = 30;
  blow.atk_Pos = {0, 0};
  boss->BeAttack(blow);
  // Poise counts upwards from 0 as damage gathers, so 30 is what he has taken, not what he has
  // left.
  EXPECT_EQ(Poise(), 30);

  boss->F_定身(2);
  const float health = Health();
  Hit(*boss, 10);
  EXPECT_EQ(Health(), health - 10);
}

TEST_F(TigerVanguard, PicksHisMoveByDistanceAndLine) {
  const auto openingsFrom = [&](Vec2 position) {
    std::set<std::string> openings;
    for (int attack = 0; attack < 200; ++attack) {
      boss->object().SetPosition(position);
      // Standing first makes the next change a fresh entry into the attack, with a new draw.
      boss->ChangeState(站立);
      boss->ChangeState(攻击);
      openings.insert(Clip());
    }
    return openings;
  };
  // Ten units belongs to the far set: 9.9 still draws the near moves. Three units off his line,
  // the volley drops out.
  EXPECT_THAT(openingsFrom({9.9f, 0}),
              UnorderedElementsAre("农夫三拳", "拔刀横扫", "拔刀三连", "铜头铁臂", "虎啸"));
  EXPECT_THAT(openingsFrom({10, 0}), UnorderedElementsAre("剑气三连", "跳砸", "突刺拔刀斩"));
  EXPECT_THAT(openingsFrom({10, 3}), UnorderedElementsAre("跳砸", "突刺拔刀斩"));
}

TEST_F(TigerVanguard, TheVolleyLeavesLowAndTheDashLeavesNothingBehind) {
  boss->object().SetPosition({12, 1});
  Provoke(*boss, "剑气三连");
  // Steeply below him as he lets fly.
  PlaceHero(boss->object().Position() + Vec2{-4, -4});
  RunFor(0.3f);
  bool found = false;
  for (const auto& shot : WorldRoot().GetAllInChildren<Body>()) {
    if (&shot->object() == &boss->object() || shot->velocity.Length() < 5) continue;
    const Vec2 v = shot->velocity.Normalized();
    // The hero is 4 across and 4 down, a slope of 1. A shot aimed straight at him would break the
    // 0.33 limit.
    EXPECT_LE(std::abs(v.y), 0.33f * std::abs(v.x) + 1e-3f);
    found = true;
  }
  EXPECT_TRUE(found);

  PlaceHero({0, 0});
  boss->object().SetPosition({12, 0});
  Provoke(*boss, "突刺拔刀斩");
  // The layers stop colliding during the dash, so the stagger cuts it short while there is
  // something to restore.
  WaitUntil("the pass-through", [] { return !Physics::LayersCollide(kEnemyLayer, kHeroLayer); });
  Stagger(*boss);
  Step();
  ExpectNothingLeftBehind(*boss);
}

}  // namespace
}  // namespace piying
