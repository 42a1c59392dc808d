// How enemies pace a fight: how long they stand, how many steps they chase, when they strike.
#include "enemy/archer.h"
#include "enemy/boss_states.h"
#include "enemy/swordsman.h"
#include "engine/core/clock.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

// Each test starts in the arena and places its own enemies. The helpers reach into an enemy's
// state machine: one counts entries into a state through its change event, the other fetches the
// concrete state object so that a test can set or read its numbers.
class Pacing : public ArenaTest {
 protected:
  Pacing() { EnterArena(Sturdy()); }

  // Counts the enemy's entries into a state from now on.
  std::shared_ptr<int> CountEntries(EnemyAI_Base& enemy, EnemyStateName_Type state) {
    // The count is shared between the handler and the test, so it stays valid whichever of them
    // lets go of it last.
    auto entries = std::make_shared<int>(0);
    enemy._FSM.OnStateChange.Add(&enemy,
                                 [entries, state](EnemyStateName_Type, EnemyStateName_Type now) {
                                   // The state being left is ignored, so going from a state
                                   // straight back into itself counts as a fresh entry. Entries
                                   // made before the handler was added are not counted.
                                   if (now == state) ++*entries;
                                 });
    return entries;
  }

  template <class State>
  static State& StateOf(EnemyAI_Base& enemy, EnemyStateName_Type name) {
    // A cast to a reference throws std::bad_cast when the state under this name has another type,
    // so a wrong pairing fails the test instead of handing back null.
    return dynamic_cast<State&>(*enemy._FSM.Find(name));
  }
};

// Both expected bounds are the time divided by the step length, rounded down, plus one. For the
// swordsman 1 / 0.33 = 3.03 gives 4 and 2 / 0.33 = 6.06 gives 7. An exact quotient gains the extra
// step too: 1 / 0.2 = 5 gives 6. Times of zero still give one step.
TEST_F(Pacing, ChaseTimesBecomeStepCounts) {
  struct Case {
    std::string enemy;
    float fastest, slowest;
    int fewest, mostPlusOne;
  };
  const Case cases[] = {
      {"chapter1/wolf_swordsman", 1, 2, 4, 7},  // steps of 0.33 s
      {"chapter1/wolf_swordsman", 0.6f, 1.4f, 2, 5},
      {"chapter1/guangzhi", 1, 2, 6, 11},  // steps of 0.2 s
      {"chapter1/guangzhi", 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy + " " + std::to_string(c.fastest));
    const auto enemy = SpawnEnemy(c.enemy, {30, 0});
    enemy->_Data()._追击时间_x = c.fastest;
    enemy->_Data()._追击时间_y = c.slowest;
    auto& chase = StateOf<ChaseState>(*enemy, 追击);
    chase.F_计算攻击欲望();
    EXPECT_EQ(chase._1, c.fewest);
    EXPECT_EQ(chase._2, c.mostPlusOne);
    EXPECT_GE(chase._判断X次后出手, c.fewest);
    // The upper bound is exclusive. With both times at zero the bounds are 1 and 1, an empty
    // range, so the limit is raised to 2 and the drawn count must be exactly 1.
    EXPECT_LT(chase._判断X次后出手, std::max(c.mostPlusOne, c.fewest + 1));
    enemy->object().Destroy();
    Step();
  }
}

// The check for a target comes first, but the timer has the last word.
TEST_F(Pacing, SightAndTheEndOfAPauseInOneFrameEndInThePause) {
  struct Case {
    std::string enemy;
    EnemyStateName_Type state;
    float timer;
    EnemyStateName_Type next;
  };
  // A timer of 0.001 is less than one frame, so a timer that counts down ends in the next step.
  // The frog needs a large value instead to be past its limit.
  const Case cases[] = {
      {"chapter1/wolf_swordsman", 站立, 0.001f, 散步},
      {"chapter1/wolf_swordsman", 散步, 0.001f, 站立},
      {"chapter1/small_frog", 站立, 100, 散步},  // its timer counts up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy + " " + NameOf(c.state));
    PlaceHero({0, 0});
    const auto enemy = SpawnEnemy(c.enemy, {40, 0});
    enemy->ChangeState(c.state);
    Step();
    ASSERT_EQ(enemy->_FSM.currStateName, c.state);
    // The counter is added after the state has settled, so it sees just the frame under test.
    // Until then the hero is 40 away; moving him to 4 away makes sight and the end of the timer
    // fall into the same step.
    const auto chases = CountEntries(*enemy, 追击);
    enemy->_FSM.currState->_Timer = c.timer;
    PlaceHero({36, 0});
    Step();
    // One entry into the chase proves that the target was noticed, although the state left
    // standing at the end of the frame is the one the timer chose.
    EXPECT_EQ(*chases, 1);
    EXPECT_EQ(enemy->_FSM.currStateName, c.next);
    enemy->object().Destroy();
    Step();
  }
}

// The swordsman is already in a step when the hero vanishes, and the counter is added after that
// entry. The sixteen counted steps and the one under way make 17 * 0.33 = 5.61 seconds.
TEST_F(Pacing, TheSwordsmanGoesOnSixteenStepsAfterLosingSight) {
  const auto wolf = SpawnEnemy("chapter1/wolf_swordsman", {10, 0});
  WaitUntil("the chase", [&] { return wolf->_FSM.currStateName == 追击; });
  // The flag alone takes the hero out of sight here; he does not move, so distance plays no part
  // in the chase ending.
  hero()->_Data()->_Is聚形散气 = true;
  const double lost = Clock::Now();
  const auto steps = CountEntries(*wolf, 追击);
  WaitUntil("it to give up", [&] { return wolf->_FSM.currStateName == 站立; });
  EXPECT_EQ(*steps, 16);
  EXPECT_NEAR(Clock::Now() - lost, 17 * 0.33, 0.1);
}

TEST_F(Pacing, ABossTooCloseToStepStillCountsTheStep) {
  const auto boss = SpawnEnemy<EnemyAI_Boss>("chapter1/guangzhi", {5.9f, 0});
  boss->_Data()._追击时间_x = boss->_Data()._追击时间_y = 0;
  // The count is drawn from the times when this method runs, so it must be called again after they
  // change. Zero times leave a single step, as in the table of the first test.
  StateOf<ChaseState>(*boss, 追击).F_计算攻击欲望();
  const auto steps = CountEntries(*boss, 追击);
  WaitUntil("the chase", [&] { return boss->_FSM.currStateName == 追击; });
  // The state machine is chasing while the animator still shows the standing clip, because the
  // boss has no room to walk.
  EXPECT_EQ(boss->Parts()._Ani->State(), "站立");
  WaitUntil(
      "the attack", [&] { return boss->_FSM.currStateName == 攻击; }, 1);
  // The entries are counted although the boss stays within 0.05 of where it spawned. If steps
  // without movement did not count, it would never get to its attack.
  EXPECT_EQ(*steps, 2);
  EXPECT_NEAR(boss->object().Position().x, 5.9f, 0.05f);
}

TEST_F(Pacing, ABossWaitsUnseenButNeverLosesTheHeroOnceSeen) {
  const auto boss = SpawnEnemy<EnemyAI_Boss>("chapter1/guangzhi", {60, 0});
  const auto chases = CountEntries(*boss, 追击);
  RunFor(4);
  EXPECT_EQ(*chases, 0);
  // The boss's target position is already the hero's while he is unseen, so a correct position
  // does not show that he has been sighted. The missing chases do.
  EXPECT_EQ(boss->_Data()._Pos_追击目标位置(), hero()->object().Position());

  PlaceHero({40, 0});
  Step(2);
  EXPECT_TRUE(boss->_Data()._视野范围有敌人());
  // This puts the hero 60 away again, the distance at which four seconds brought no chase. Having
  // been seen once, he must now stay in sight and be chased from there.
  PlaceHero({0, 0});
  Step(2);
  EXPECT_TRUE(boss->_Data()._视野范围有敌人());
  EXPECT_EQ(boss->_Data()._Pos_追击目标位置(), (Vec2{0, 0}));
  EXPECT_TRUE(RunUntil([&] { return *chases > 0; }, 4));
}

TEST_F(Pacing, AStaggeredBossTurnsToTheBlowAndStandsAfterItsStaggerTime) {
  const auto boss = SpawnEnemy<EnemyAI_Boss>("chapter1/guangzhi", {-8, 0});
  // A negative x scale faces the boss left, away from the blow, so the expected scale of 1 can
  // come about only by turning.
  boss->object().SetLocalScale({-1, 1});
  Stagger(*boss);
  EXPECT_EQ(boss->_FSM.currStateName, 受击);
  EXPECT_EQ(boss->object().LocalScale().x, 1) << "the blow came from its right";
  // The two runs bracket the end of the stagger: the first stops 0.05 seconds before it, the
  // second 0.05 seconds after it.
  RunFor(boss->_受击僵直时长() - 0.05f);
  EXPECT_EQ(boss->_FSM.currStateName, 受击);
  RunFor(0.1f);
  EXPECT_NE(boss->_FSM.currStateName, 受击);
}

TEST_F(Pacing, AnArcherInSightShootsOnTheBeatAndTurnsLeftWhenInDoubt) {
  const auto archer = SpawnEnemy("chapter1/wolf_archer", {0, 3});
  ASSERT_GT(archer->object().LocalScale().x, 0);
  auto& standing = StateOf<EnemyState_狼弓手_站立>(*archer, 站立);
  standing._1 = standing._2 = 1;
  // The state is entered again after its values are set, so that the pause measured below starts
  // now and with them.
  archer->ChangeState(站立);
  const double stood = Clock::Now();
  WaitUntil(
      "the first shot", [&] { return archer->_FSM.currStateName == 攻击; }, 2);
  EXPECT_NEAR(Clock::Now() - stood, 1, 0.03);
  // The scale was checked to be positive after spawning, so a negative one here means that the
  // archer turned before the shot.
  EXPECT_LT(archer->object().LocalScale().x, 0);

  WaitUntil(
      "it to stand", [&] { return archer->_FSM.currStateName == 站立; }, 2);
  // Timing a second pause shows that the beat holds from one shot to the next, and not just for
  // the first.
  const double again = Clock::Now();
  WaitUntil(
      "the second shot", [&] { return archer->_FSM.currStateName == 攻击; }, 2);
  EXPECT_NEAR(Clock::Now() - again, 1, 0.03);
}

TEST_F(Pacing, AnIdleArcherKeepsDrawingHisPauseAfresh) {
  const auto archer = SpawnEnemy("chapter1/wolf_archer", {40, 0});
  auto& standing = StateOf<EnemyState_狼弓手_站立>(*archer, 站立);
  standing._1 = standing._2 = 1;
  archer->ChangeState(站立);
  const auto shots = CountEntries(*archer, 攻击);
  // Three seconds cover about three pauses of one second, each of which must run out without a
  // shot while the hero is 40 away.
  RunFor(3);
  EXPECT_EQ(*shots, 0);

  PlaceHero({35, 0});
  const double seen = Clock::Now();
  WaitUntil(
      "the shot", [&] { return *shots > 0; }, 2);
  // Were an expired pause kept, the shot would come as soon as the hero is seen. The run of three
  // seconds ends close to a fresh draw, so nearly a whole second should remain; 0.75 leaves room
  // for drift.
  EXPECT_GT(Clock::Now() - seen, 0.75) << "a pause that ran out unseen does not count";
}

}  // namespace
}  // namespace piying
