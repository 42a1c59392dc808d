// 小黄龙: the gate that spaces out his air chain, the chains he can be made to play, and what his
// dashes let through and leave behind.
#include "enemies/chapter4/xiao_huanglong.h"

#include "engine/drawing/trail.h"
#include "game/layers.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

constexpr char kAirOpening[] = "攻击_插刀磁暴_空中龙车_四连_1_起手";

class XiaoHuanglong : public ArenaTest {
 protected:
  XiaoHuanglong() {
    EnterArena(Sturdy(100000));
    boss = SpawnBoss<EnemyAI_小黄龙>("chapter4/xiao_huanglong", {10, 0});
    Step(2);  // for his sight to find the hero
  }

  EnemyState_小黄龙_攻击& Attack() const {
    return dynamic_cast<EnemyState_小黄龙_攻击&>(*boss->_FSM.Find(攻击));
  }
  std::string Clip() const { return boss->Parts()._Ani->State(); }
  EnemyStateName_Type State() const { return boss->_FSM.currStateName; }
  float X() const { return boss->object().Position().x; }
  void Fix(int entry) {
    boss->_开启固定出招 = true;
    boss->_固定出招序号 = entry;
  }
  bool Ribbons() const { return boss->_TR_拖尾_1->emitting && boss->_TR_拖尾_2->emitting; }
  // Attacks, and lists each clip as it starts, until he stands again.
  std::vector<std::string> Chain() {
    boss->ChangeState(攻击);
    std::vector<std::string> clips;
    float last = 0;
    for (int frame = 0; frame < 60 * 20 && State() == 攻击; ++frame) {
      const float time = boss->Parts()._Ani->Time();
      if (clips.empty() || Clip() != clips.back() || time < last) clips.push_back(Clip());
      last = time;
      Step();
    }
    return clips;
  }

  Ref<EnemyAI_小黄龙> boss;
};

TEST_F(XiaoHuanglong, ADrawnAirChainWaitsForThreeOthersBetweenAndIsReplacedMeanwhile) {
  Fix(9);
  std::vector<bool> aerial;
  for (int attack = 0; attack < 10; ++attack) {
    boss->ChangeState(攻击);
    Step();
    aerial.push_back(Clip() == kAirOpening);
    if (!aerial.back()) {
      EXPECT_EQ(Clip(), "攻击_地面龙车") << "the long chain in its place";
    }
    boss->ChangeState(站立);
  }
  EXPECT_EQ(aerial, (std::vector<bool>{false, false, false, false, true, false, false, false, true,
                                       false}));
  EXPECT_EQ(Attack()._x次攻击内不会重复出升空, 1);
}

TEST_F(XiaoHuanglong, FixedChainsPlayTheirMovesInOrder) {
  struct Case {
    int entry;
    std::vector<std::string> clips;
  };
  const Case cases[] = {
      {1, {"攻击_单手突刺_步进二连_转身后摆"}},
      {4, {"攻击_地面龙车", "攻击_地面龙车_接_反手横扫"}},
      {7, {"攻击_地面龙车", "攻击_地面龙车_接_双手旋风斩", "攻击_单手旋风斩_二连"}},
      {8, {"攻击_柄击"}},
      {10,
       {"攻击_地面龙车", "攻击_地面龙车_接_反手横扫", "攻击_黄龙钻", "攻击_地面龙车_接_双手旋风斩",
        "攻击_单手旋风斩_二连"}},
      {11, {"攻击_黄龙钻"}},
      // Past the end of the list he stands at once.
      {0, {}},
      {12, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Fix(c.entry);
    boss->ChangeState(站立);
    const int gate = Attack()._x次攻击内不会重复出升空;
    std::vector<std::string> clips = Chain();
    if (c.clips.empty()) {
      EXPECT_TRUE(clips.empty());
      EXPECT_EQ(State(), 站立);
    } else {
      EXPECT_EQ(clips, c.clips);
    }
    EXPECT_EQ(Attack()._x次攻击内不会重复出升空, gate - 1);
    ExpectNothingLeftBehind(*boss);
  }
}

TEST_F(XiaoHuanglong, TheAirChainHurtsThroughFourDashesAndComesDownWithNothingLeftOpen) {
  Fix(9);
  Attack()._x次攻击内不会重复出升空 = -1;
  const float health = HeroHealth();
  const std::vector<std::string> clips = Chain();
  const std::string rise = "攻击_插刀磁暴_空中龙车_四连_2_冲刺后升空",
                    dash = "攻击_插刀磁暴_空中龙车_四连_3_空中冲刺";
  EXPECT_EQ(clips, (std::vector<std::string>{kAirOpening, rise, dash, rise, dash, rise, dash, rise,
                                             "攻击_插刀磁暴_空中龙车_四连_4_结束拍地"}));
  EXPECT_LT(HeroHealth(), health);
  EXPECT_EQ(Attack()._x次攻击内不会重复出升空, 2);
  EXPECT_FALSE(boss->_冲刺中);
  ExpectNothingLeftBehind(*boss);
}

TEST_F(XiaoHuanglong, InTheAirHeGoesThroughHeroAndClonesAndNeitherWallsNorTheHeroBrakeHim) {
  Fix(9);
  Attack()._x次攻击内不会重复出升空 = -1;
  boss->ChangeState(攻击);
  Step();
  EXPECT_TRUE(boss->_冲刺中);
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHittableLayer));

  // A stagger undoes it all.
  Stagger(*boss);
  EXPECT_EQ(State(), 受击);
  EXPECT_FALSE(boss->_冲刺中);
  ExpectNothingLeftBehind(*boss);
}

// The ground dash goes two units past the hero at 65, and only the hero is passed through.
TEST_F(XiaoHuanglong, TheGroundDashRunsTwoUnitsPastTheHeroThroughHimButNotThroughClones) {
  Fix(4);
  boss->ChangeState(攻击);
  ASSERT_TRUE(RunUntil([&] { return boss->Parts()._Rb2D->drag == 0; }, 1));
  const float start = X();
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHittableLayer));
  EXPECT_NEAR(-boss->Parts()._Rb2D->velocity.x, 65, 0.01f);
  ASSERT_TRUE(RunUntil([&] { return boss->Parts()._Rb2D->drag != 0; }, 1));
  EXPECT_NEAR(X(), -2, 65 / 60.f) << "from " << start;
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
}

// A drill cut short leaves the ribbons on until a later drill ends; everything else is put back.
TEST_F(XiaoHuanglong, TheDrillPassesEveryoneAndAStaggerInItLeavesOnlyTheRibbons) {
  Fix(11);
  boss->ChangeState(攻击);
  ASSERT_TRUE(RunUntil([&] { return Ribbons(); }, 1));
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHittableLayer));
  Stagger(*boss);
  ExpectNothingLeftBehind(*boss);
  EXPECT_TRUE(Ribbons());

  boss->ChangeState(攻击);
  ASSERT_TRUE(RunUntil([&] { return State() != 攻击; }, 5));
  EXPECT_FALSE(Ribbons());
}

}  // namespace
}  // namespace piying
