// The cocooned grasshopper: what breaks the cocoon and what does not, its chain out of the silk,
// and a respawn wrapping it up again.
#include "enemies/chapter4/mengchong_jing.h"

#include "level/projectiles.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

class Grasshopper : public ArenaTest {
 protected:
  Grasshopper() { EnterArena(Sturdy()); }
};

TEST_F(Grasshopper, ABlowThatLeavesItAliveSplitsTheCocoonAndALethalOneKillsIt) {
  const auto wounded = SpawnEnemy("chapter4/mengchong_jing", {10, 0});
  RunFor(1);
  EXPECT_EQ(Clip(*wounded), "站立_茧");
  EXPECT_EQ(State(*wounded), 站立) << "a cocoon does not see the hero";
  Hit(*wounded, 1);
  EXPECT_EQ(State(*wounded), 攻击);
  EXPECT_EQ(Clip(*wounded), "攻击_破茧二连");

  // Breaking the poise as well only passes through the stagger.
  const auto staggered = SpawnEnemy("chapter4/mengchong_jing", {10, 3});
  Step();
  Hit(*staggered, 1, staggered->_Data()._Max僵直数值);
  EXPECT_EQ(State(*staggered), 攻击);
  EXPECT_EQ(staggered->Parts()._Rb2D->velocity.Length(), 0) << "the knock-back is stopped";

  const auto killed = SpawnEnemy("chapter4/mengchong_jing", {10, -3});
  Step();
  Kill(*killed);
  EXPECT_EQ(State(*killed), 死亡);
  RunFor(1);
  EXPECT_NE(Clip(*killed), "攻击_破茧二连");
}

TEST_F(Grasshopper, OutOfTheSilkItStrikesAtOnce) {
  const auto grasshopper = SpawnEnemy("chapter4/mengchong_jing", {2.5f, 0});
  Step();
  const float health = HeroHealth();
  Hit(*grasshopper, 1);
  ASSERT_EQ(Clip(*grasshopper), "攻击_破茧二连");
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 1.31f)) << "the break-out hurts";
}

TEST_F(Grasshopper, OneCocoonInFiveBreaksOutAtTheHeroWithinReachAndTheRestWaitForABlow) {
  int brokeOut = 0;
  constexpr int kCocoons = 100;
  for (int cocoon = 0; cocoon < kCocoons; ++cocoon) {
    const auto grasshopper = SpawnEnemy("chapter4/mengchong_jing", {2, 0});
    Step(3);
    if (State(*grasshopper) == 攻击) {
      EXPECT_EQ(Clip(*grasshopper), "攻击_破茧二连");
      ++brokeOut;
    }
    grasshopper->object().Destroy();
    Step();
  }
  EXPECT_GT(brokeOut, 8);
  EXPECT_LT(brokeOut, 35);
}

TEST_F(Grasshopper, ARespawnWrapsItUpAgainAndAnUnwrappedOneStartsWithAnOrdinaryChain) {
  const auto grasshopper = SpawnEnemy<EnemyAI_蜢虫精>("chapter4/mengchong_jing", {10, 0});
  Hit(*grasshopper, 1);
  ASSERT_EQ(Clip(*grasshopper), "攻击_破茧二连");
  ASSERT_TRUE(RunUntil([&] { return State(*grasshopper) != 攻击; }, 5));

  grasshopper->F_隐藏();
  grasshopper->F_重置();
  grasshopper->F_显示();
  Step();
  EXPECT_EQ(Clip(*grasshopper), "站立_茧");
  RunFor(2);
  EXPECT_EQ(State(*grasshopper), 站立) << "it sees nothing in its silk";

  // A template without the cocoon stands, sees and chases like any soldier, and opens with one of
  // its two ordinary chains.
  const auto unwrapped = Spawn<EnemyAI_蜢虫精>("templates/enemies/chapter4/mengchong_jing", {6, 0});
  unwrapped->_需要隐藏 = false;
  unwrapped->F_重置();
  unwrapped->F_显示();
  EXPECT_EQ(Clip(*unwrapped), "站立");
  ASSERT_TRUE(RunUntil([&] { return State(*unwrapped) == 攻击; }, 10));
  EXPECT_TRUE(Clip(*unwrapped) == "攻击_二连" || Clip(*unwrapped) == "攻击_突刺")
      << Clip(*unwrapped);
}

// A blow that ends the chain ends the move it is in: no lunge and no star come after it.
// Each move of its chain runs on its own: a stagger stops the chain, but the move in hand still
// makes its last lunge, and nothing follows it.
TEST_F(Grasshopper, StaggeredInItsChainItEndsTheMoveInHandAndNoMore) {
  const auto grasshopper = SpawnEnemy("chapter4/mengchong_jing", {4, 0});
  Hit(*grasshopper, 1);
  RunFor(0.62f);  // between the break-out's two lunges
  Stagger(*grasshopper);
  Step(2);
  float fastest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    fastest = std::max(fastest, grasshopper->Parts()._Rb2D->velocity.Length());
  }
  EXPECT_GT(fastest, 15) << "the break-out's last lunge";
  EXPECT_TRUE(WorldRoot().GetAllInChildren<C_弹道_弓箭>().empty()) << "and no shuriken";
}

}  // namespace
}  // namespace piying
