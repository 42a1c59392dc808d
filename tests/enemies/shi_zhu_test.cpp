// The rock spider: a rock until it has seen the hero, a wait before it moves, short dashes about
// him, and a body that hurts on touch.
#include <set>

#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

class RockSpider : public ArenaTest {
 protected:
  RockSpider() { EnterArena(Sturdy()); }
};

TEST_F(RockSpider, SeeingTheHeroAsItIsShownItStillWaitsOutItsTimeUnmasked) {
  const auto spider = SpawnEnemy("chapter4/shi_zhu", {4, 0});
  Step(2);
  // Shown again with its sensors already holding the hero.
  spider->ChangeState(站立);
  const Vec2 at = spider->object().Position();
  EXPECT_EQ(Clip(*spider), "站立");
  const float wait = spider->_FSM.Find(站立)->_Timer;
  EXPECT_GE(wait, spider->_Data()._站立时间_x);
  RunFor(wait - 0.05f);
  EXPECT_EQ(State(*spider), 站立);
  EXPECT_LT(Distance(spider->object().Position(), at), 0.01f);
  RunFor(0.1f);
  EXPECT_EQ(State(*spider), 追击);
}

TEST_F(RockSpider, OutOfSightItStaysARockAndDashesTheFrameTheHeroComesIntoView) {
  PlaceHero({-40, 0});
  const auto spider = SpawnEnemy("chapter4/shi_zhu", {4, 0});
  Step();
  EXPECT_EQ(Clip(*spider), "站立_石头");
  EXPECT_FALSE(spider->Parts()._C_攻击判断->object().Active()) << "a rock does not bite";
  RunFor(3);
  EXPECT_EQ(State(*spider), 站立);
  PlaceHero({0, 0});
  ASSERT_TRUE(RunUntil([&] { return State(*spider) == 追击; }, 0.2f));
  EXPECT_EQ(Clip(*spider), "移动");
}

TEST_F(RockSpider, ItOnlyEverDashesAboutTheHeroAndItsBodyHurts) {
  const auto spider = SpawnEnemy("chapter4/shi_zhu", {4, 0});
  const float health = HeroHealth();
  std::set<EnemyStateName_Type> states;
  Vec2 dashFrom = spider->object().Position();
  float longest = 0;
  int dashes = 0;
  EnemyStateName_Type last = State(*spider);
  for (int frame = 0; frame < 60 * 12; ++frame) {
    Step();
    states.insert(State(*spider));
    const float from = Distance(spider->object().Position(), dashFrom);
    // A new dash starts each 0.33 s: measure how far each went.
    if (State(*spider) == 追击 && (last != 追击 || frame % 20 == 0)) {
      longest = std::max(longest, from);
      dashFrom = spider->object().Position();
      ++dashes;
    }
    last = State(*spider);
    PlaceHero({0, 0});
  }
  EXPECT_EQ(states.count(攻击), 0u);
  EXPECT_GT(dashes, 10);
  EXPECT_LT(longest, 14 * 0.34f + 0.2f) << "about 4.6 at most";
  EXPECT_LT(HeroHealth(), health) << "it bites as it passes";
}

}  // namespace
}  // namespace piying
