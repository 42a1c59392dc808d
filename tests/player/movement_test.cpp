/*
 * Drives the hero by key presses and simulated time, then reads his velocity, state, clip and
 * health to check walking, rolling, dodging, jumping and stamina. Each test calls Begin() before
 * it touches him, since every later step needs a hero in the world. Strike() deals him a blow and
 * gives back the health it cost, so 40 means it landed and 0 that it did nothing.
 */
#include "player/player_effects.h"
#include "support/hero_fixture.h"

namespace piying {
namespace {

using testing::ElementsAre;
using HeroMoves = HeroTest;

TEST_F(HeroMoves, WalksAtOneSpeedWithUpCountingForHalf) {
  Begin();
  Press(kLeft);
  Press(kUp);
  RunFor(0.3f);
  // The two held keys share one speed: at 8.7 in all, a slope of one half gives about -7.8 across
  // and 3.9 up.
  const Vec2 velocity = parts()._Rb2D->velocity;
  EXPECT_NEAR(velocity.y / velocity.x, -0.5f, 0.01f);
  EXPECT_NEAR(velocity.Length(), 8.7f, 0.3f) << "10, less what drag takes";
  EXPECT_EQ(hero()->object().LocalScale().x, -1);
  EXPECT_EQ(parts()._Ani->State(), "跑步");

  Release(kLeft);
  RunFor(0.3f);
  EXPECT_NEAR(parts()._Rb2D->velocity.x, 0, 0.01f);
  EXPECT_NEAR(parts()._Rb2D->velocity.y, 8.7f, 0.3f) << "straight up, it is all the way up";
}

TEST_F(HeroMoves, RollsThroughEnemiesAndIsSolidAgainAfterwards) {
  Begin();
  StrawMan::Raise({2, 0});
  Tap(kRoll);
  WaitFor(正常移动);
  EXPECT_NEAR(position().x, HeroTable().翻滚速度 * 0.315f, 0.4f);

  Press(kLeft);
  // At walking speed 1.5 s would carry him far past x = 2, so ending to the right of it shows that
  // the straw man stops him again.
  RunFor(1.5f);
  EXPECT_GT(position().x, 2);
  EXPECT_EQ(Strike(), 40);
}

TEST_F(HeroMoves, OnlyADodgeableBlowEarlyInTheRollIsPerfectlyDodged) {
  Begin();
  // Neither case may count as perfect: the first blow can be dodged but comes late, the second
  // comes early but cannot be dodged.
  for (const auto& [after, dodgeable] : {std::pair{0.2f, true}, {0.05f, false}}) {
    Tap(kRoll);
    RunFor(after);
    EXPECT_EQ(Strike([&](AttackInfo& blow) { blow.atk_可以被闪避 = dodgeable; }), 0);
    EXPECT_EQ(state(), 翻滚);
    RunFor(0.5f);
  }

  Tap(kRoll);
  RunFor(0.1f);
  EXPECT_EQ(Strike(), 0);
  EXPECT_EQ(state(), 完美闪避);
  EXPECT_EQ(stats()._Curr豆子(), 1);
  EXPECT_FALSE(stats()._朝向右边);
  EXPECT_TRUE(FindInWorld<Player_完美闪避残影>());

  RunFor(0.4f);
  Tap(kLight);
  EXPECT_EQ(state(), 轻棍3) << "the answer is the combo's last blow";
  RunFor(2);
  EXPECT_FALSE(FindInWorld<Player_完美闪避残影>());
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
}

TEST_F(HeroMoves, GroundBlowsMissHimUntilTheBlowFromTheAirIsOver) {
  Begin();
  const auto ground = [](AttackInfo& blow) { blow.atk_Is地面 = true; };
  const auto foe = StrawMan::Raise({7, 0});
  // Read before the jump, so that the sum below covers both the jump's cost and the air blow's.
  const float stamina = stats()._Curr气力();
  Tap(kJump);
  EXPECT_EQ(Strike(ground), 0);
  Tap(kLight);
  EXPECT_EQ(Strike(ground), 0);
  EXPECT_FLOAT_EQ(stats()._Curr气力(), stamina - Move(1013)._气力消耗 - Move(1014)._气力消耗);
  WaitFor(正常移动);
  ASSERT_EQ(foe->blows.size(), 1);
  EXPECT_FLOAT_EQ(foe->blows[0].atk_生命, DamageOf(1014));
  EXPECT_EQ(Strike(ground), 40);
}

TEST_F(HeroMoves, ABlowFromTheAirThatIsCutShortDoesNotHauntTheNextJump) {
  Begin();
  Tap(kJump);
  hero()->F_轻攻击Down();
  Strike([](AttackInfo& blow) { blow.atk_强制受击 = true; });
  Step();
  EXPECT_EQ(parts()._Ani->State(), "受击");
  WaitFor(正常移动);
  Tap(kJump);
  EXPECT_EQ(parts()._Ani->State(), "跳跃");
}

TEST_F(HeroMoves, MovesAreRefusedWithoutStaminaWhichReturnsAfterAPause) {
  Begin();
  for (const char* key : {kRoll, kJump, kSpin, kHeavy}) {
    stats()._Curr气力(1);
    Tap(key);
    EXPECT_EQ(state(), 正常移动) << key;
    // Emptying the tips here makes each key answer for its own message.
    EXPECT_THAT(std::exchange(tips, {}), ElementsAre("气力不足!")) << key;
  }
  RunFor(HeroTable().气力_回转时间 - 0.1f);
  EXPECT_EQ(stats()._Curr气力(), 1);
  RunFor(3);
  EXPECT_EQ(stats()._Curr气力(), stats()._Max气力());
}

TEST_F(HeroMoves, NothingReachesHimWhileHeMayNotAct) {
  Begin();
  hero()->F_结束打飞机();
  Tap(kLight);
  EXPECT_EQ(Strike(), 0);
  EXPECT_THAT(states, ElementsAre());

  hero()->F_重置状态();
  hero()->F_注册交互事件();
  Tap(kJump);
  EXPECT_THAT(states, ElementsAre(正常移动, 跳跃));
}

}  // namespace
}  // namespace piying
