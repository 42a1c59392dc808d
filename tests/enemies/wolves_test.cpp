// What sets the wolf archer and 广智 apart from other enemies.
#include <set>

#include "engine/core/clock.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

using testing::UnorderedElementsAre;

// Samples attacks that are partly drawn by chance, gathers what was seen in sets, and compares
// these with the full list expected. The archer's arrows are counted by their sound and his
// volleys timed by the clock, while 广智's openings are read from his clip as soon as the attack is
// entered. His combinations are then played to their end with a counter on his hitbox.
class Wolves : public ArenaTest {
 protected:
  Wolves() { EnterArena(Sturdy()); }

  // Until the attack under way is over.
  void FinishAttack(EnemyAI_Base& enemy) {
    WaitUntil("the attack to end", [&] { return enemy._FSM.currStateName != 攻击; });
  }
};

TEST_F(Wolves, TheArcherShootsWholeVolleysButNeverTwoWithinSixSeconds) {
  const auto archer = SpawnEnemy("chapter1/wolf_archer", {12, 0});
  std::set<int> sizes;
  // Six seconds before zero, so the first volley passes the gap check however early it comes.
  double lastVolley = -6;
  for (int attack = 0; attack < 16; ++attack) {
    PlaceHero({0, 0});
    RunUntilPlaying(*archer, "攻击");
    const double began = Clock::Now();
    // The count runs on through the test, so the difference gives this attack's arrows.
    const int before = TimesHeard("弓狼射箭");
    FinishAttack(*archer);
    const int arrows = TimesHeard("弓狼射箭") - before;
    sizes.insert(arrows);
    if (arrows == 3) {
      // Measured from start to start: volleys begun at 10 and 16.2 s are 6.2 apart. The exchange
      // stores the new start as it hands back the old one, and 5.99 leaves room for rounding.
      EXPECT_GE(began - std::exchange(lastVolley, began), 5.99);
    }
  }
  EXPECT_THAT(sizes, UnorderedElementsAre(1, 3));
}

TEST_F(Wolves, GuangzhiPicksHisMoveByDistanceAndLine) {
  const auto boss = SpawnEnemy("chapter1/guangzhi", {8, 0});
  const auto openingsFrom = [&](Vec2 position) {
    boss->object().SetPosition(position);
    std::set<std::string> openings;
    for (int attack = 0; attack < 100; ++attack) {
      boss->ChangeState(攻击);
      openings.insert(boss->Parts()._Ani->State());
    }
    return openings;
  };
  EXPECT_THAT(openingsFrom({4.9f, 0}), UnorderedElementsAre("横扫", "Boss_撑杆跳_起手"));
  // Five units already counts as far, and the throw needs him less than two units off the hero's
  // line: 1.9 allows it, 2 does not.
  EXPECT_THAT(openingsFrom({5, 1.9f}), UnorderedElementsAre("投掷武器_0", "突刺_0", "Boss_大风车"));
  EXPECT_THAT(openingsFrom({5, 2}), UnorderedElementsAre("突刺_0", "Boss_大风车"));
}

TEST_F(Wolves, EveryBlowOfGuangzhisCombinationsFindsAHeroWhoStandsStill) {
  const std::tuple<std::string, float, int> moves[] = {
      {"横扫", 4, 3}, {"Boss_撑杆跳_起手", 4, 4}, {"投掷武器_0", 7, 2}};
  for (const auto& [opening, distance, expected] : moves) {
    PlaceHero({0, 0});
    const auto boss = SpawnEnemy("chapter1/guangzhi", {distance, 0});
    int blows = 0;
    Provoke(*boss, opening);
    boss->Parts()._C_攻击判断->_攻击命中回调.Add(boss, [&] { ++blows; });
    FinishAttack(*boss);
    EXPECT_EQ(blows, expected) << opening;
    // The callback writes to this turn's counter, so its boss goes before the counter does.
    boss->object().Destroy();
    RunFor(2);
  }
}

}  // namespace
}  // namespace piying
