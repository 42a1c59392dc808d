// The close fighters' chase: it strikes after its drawn steps whether the hero is in reach or not,
// and gives up some steps after losing sight of him.
#include "enemies/chapter2/close_chase.h"

#include "support/arena_fixture.h"

namespace piying {
namespace {

class CloseChase : public ArenaTest {
 protected:
  CloseChase() { EnterArena(); }

  // Drives the chase by hand on a swordsman whose own mind is switched off, and counts the steps
  // it begins until it hands over to anything else. The hero goes out of sight after `seenSteps`.
  std::pair<EnemyStateName_Type, int> Chase(Vec2 from, float chaseFrom, float chaseTo,
                                            int seenSteps = 1000) {
    const auto enemy = SpawnEnemy("chapter1/wolf_swordsman", from);
    Step(2);  // for its sensors
    enemy->SetEnabled(false);
    enemy->_Data()._追击时间_x = chaseFrom;
    enemy->_Data()._追击时间_y = chaseTo;
    EnemyState_石苍苍_追击 chase;
    chase.Init(enemy->_Data());
    for (int steps = 1; steps < 100; ++steps) {
      chase.OnEnter();
      if (steps == seenSteps) PlaceHero({500, 0});
      enemy->_FSM.currStateName = 倒地;  // none of its own
      while (enemy->_FSM.currStateName == 倒地) {
        Step();
        chase.OnUpdate();
      }
      if (enemy->_FSM.currStateName != 追击) return {enemy->_FSM.currStateName, steps};
    }
    return {追击, 100};
  }
};

TEST_F(CloseChase, StrikesAfterItsStepsWhereverTheHeroIs) {
  // Equal bounds: _1 = _2 = 4, so the strike ends step 5; a lower bound of 0 gives at least 2.
  const struct {
    Vec2 from;
    float chaseFrom, chaseTo;
    int steps;
  } cases[] = {{{2, 0}, 1, 1, 5}, {{10, 0}, 1, 1, 5}, {{10, 0}, 0, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << " " << c.chaseFrom);
    EXPECT_EQ(Chase(c.from, c.chaseFrom, c.chaseTo), std::pair(攻击, c.steps));
  }
}

TEST_F(CloseChase, OutOfSightItGoesOnForSixteenStepsAndStands) {
  EXPECT_EQ(Chase({5, 0}, 20, 20, 1), std::pair(站立, 1 + 16));
}

}  // namespace
}  // namespace piying
