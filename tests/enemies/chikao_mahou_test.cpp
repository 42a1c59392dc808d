// 赤尻马猴: his three openings, the wings that come once below 55 % and the moves they bring, the
// moves that make him untouchable, the grab and what follows it, and the waves he holds in the air.
#include "enemies/chapter3/chikao_mahou.h"

#include <set>

#include "level/projectiles.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

using testing::UnorderedElementsAre;
using Wave = C_弹道_赤尻马猴_黑边血色剑气;

class ChikaoMahou : public ArenaTest {
 protected:
  void Enter(const std::string& fight, Vec2 at = {4, 0}) {
    EnterArena(Sturdy(100000));
    boss = SpawnBoss<EnemyAI_赤尻马猴>("chapter3/" + fight, at);
  }

  std::string Clip() const { return boss->Parts()._Ani->State(); }
  EnemyStateName_Type State() const { return boss->_FSM.currStateName; }
  float Health() const { return boss->_Data()._Curr生命; }
  float AuraAlpha() const { return boss->_SR_黑影特效->color.a; }
  bool AuraShown() const { return boss->_SR_黑影特效->object().Active(); }
  void HitDownTo(float share) { Hit(*boss, Health() - share * boss->_Data()._MaxHP + 1); }

  // The clip that each of many attacks opens with.
  std::set<std::string> Openings() {
    std::set<std::string> openings;
    for (int attack = 0; attack < 150; ++attack) {
      boss->Parts().StopAllRoutines();
      boss->ChangeState(站立);
      boss->object().SetPosition({4, 0});
      boss->ChangeState(攻击);
      openings.insert(Clip());
    }
    boss->Parts().StopAllRoutines();
    boss->ChangeState(站立);
    return openings;
  }

  static std::vector<Ref<Wave>> Waves() { return WorldRoot().GetAllInChildren<Wave>(); }
  static bool Flying(const Ref<Wave>& wave) { return wave->_RB2D->velocity.Length() > 1; }

  Ref<EnemyAI_赤尻马猴> boss;
};

TEST_F(ChikaoMahou, TheThirdFightOpensOutOfNothingIntoTheWings) {
  Enter("chikao_mahou_3");
  EXPECT_EQ(State(), 攻击);
  EXPECT_EQ(Clip(), "攻击_发生翼") << "whatever his health";
  EXPECT_EQ(boss->Parts()._SR_Model->color.a, 0);
  EXPECT_EQ(boss->Parts()._SR_影子->color.a, 0);
  RunFor(1);
  EXPECT_GT(boss->Parts()._SR_Model->color.a, 0.3f);
  EXPECT_LT(boss->Parts()._SR_Model->color.a, 0.95f);
  RunFor(1.1f);
  EXPECT_EQ(boss->Parts()._SR_Model->color.a, 1);
  EXPECT_TRUE(boss->_是生翼状态);
  EXPECT_FALSE(boss->_生成时候蓄力攻击);
  EXPECT_NEAR(AuraAlpha(), 0.8f, 1e-3f);
}

TEST_F(ChikaoMahou, TheSecondFightIsWingedFromTheStartAndNeverTransforms) {
  Enter("chikao_mahou_2");
  EXPECT_TRUE(AuraShown());
  EXPECT_NEAR(AuraAlpha(), 0.8f, 1e-3f);
  const Color blade = boss->_SR_刀光->color, winged = boss->_二阶段刀光颜色;
  EXPECT_EQ(std::tuple(blade.r, blade.g, blade.b), std::tuple(winged.r, winged.g, winged.b));
  HitDownTo(0.3f);
  EXPECT_THAT(Openings(), UnorderedElementsAre("攻击_飞天一击", "攻击_空中三连", "攻击_下劈_Pro",
                                               "攻击_三连", "攻击_大风车", "攻击_下劈"));
}

TEST_F(ChikaoMahou, BelowFiftyFivePercentTheNextAttackGrowsTheWingsOnce) {
  Enter("chikao_mahou_1");
  EXPECT_FALSE(AuraShown());
  EXPECT_THAT(Openings(),
              UnorderedElementsAre("攻击_下劈", "攻击_三连", "攻击_前掏", "攻击_大风车"));

  HitDownTo(0.56f);
  boss->ChangeState(攻击);
  EXPECT_NE(Clip(), "攻击_发生翼");
  boss->Parts().StopAllRoutines();
  boss->ChangeState(站立);
  HitDownTo(0.54f);
  boss->ChangeState(攻击);
  EXPECT_EQ(Clip(), "攻击_发生翼");
  RunFor(1.45f);
  EXPECT_TRUE(boss->_是生翼状态);
  EXPECT_NEAR(AuraAlpha(), 0.8f, 1e-3f);
  EXPECT_EQ(boss->_SR_刀光->color.r, boss->_二阶段刀光颜色.r);
  ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 2));
  EXPECT_TRUE(AuraShown());
  EXPECT_THAT(Openings(), UnorderedElementsAre("攻击_飞天一击", "攻击_空中三连", "攻击_下劈_Pro",
                                               "攻击_三连", "攻击_大风车", "攻击_下劈"));
}

TEST_F(ChikaoMahou, AStaggeredTransformationTakesItsAuraAwayAndNeverComesBack) {
  Enter("chikao_mahou_1");
  HitDownTo(0.5f);
  boss->ChangeState(攻击);
  RunFor(0.8f);
  ASSERT_GT(AuraAlpha(), 0.3f);
  Stagger(*boss);
  ASSERT_EQ(State(), 受击);
  RunFor(0.6f);
  EXPECT_FALSE(AuraShown());
  EXPECT_FALSE(boss->_是生翼状态);
  EXPECT_NE(boss->_SR_刀光->color.r, boss->_二阶段刀光颜色.r);
  EXPECT_THAT(Openings(),
              UnorderedElementsAre("攻击_下劈", "攻击_三连", "攻击_前掏", "攻击_大风车"));
}

// From arming to the end of the glide, and from arming to the wave of the aerial triple.
struct Untouchable {
  std::string opening;
  float armed, free;  // seconds into the move
};

class ChikaoMahouUntouchable : public ChikaoMahou,
                               public testing::WithParamInterface<Untouchable> {};

TEST_P(ChikaoMahouUntouchable, NothingReachesHimAndHePassesThroughTheHero) {
  Enter("chikao_mahou_2", {8, 0});
  Provoke(*boss, GetParam().opening);
  RunFor(GetParam().armed + 0.05f);
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  const float health = Health();
  Hit(*boss, 100, 100000);
  EXPECT_EQ(Health(), health);
  EXPECT_EQ(boss->_Data()._Curr僵直数值, 0);
  EXPECT_EQ(State(), 攻击);

  RunFor(GetParam().free - GetParam().armed);
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  Hit(*boss, 100);
  EXPECT_EQ(Health(), health - 100);
}

INSTANTIATE_TEST_SUITE_P(, ChikaoMahouUntouchable,
                         testing::Values(Untouchable{"攻击_飞天一击", 1.65f, 2.85f},
                                         Untouchable{"攻击_空中三连", 0.4f, 2.8f}));

// The grab that catches the hero is followed by the kick off him; one that misses by a slide.
TEST_F(ChikaoMahou, TheGrabThatCatchesTheHeroEndsInTheKick) {
  Enter("chikao_mahou_1", {3, 0});
  Provoke(*boss, "攻击_前掏");
  ASSERT_TRUE(RunUntil([&] { return Clip() != "攻击_前掏"; }, 0.7f));
  EXPECT_EQ(Clip(), "攻击_后跳蹬");

  // Within the grab's reach of 15, but beyond its lunge.
  PlaceHero({0, 0});
  boss->object().SetPosition({14, 0});
  Provoke(*boss, "攻击_前掏");
  EXPECT_FALSE(RunUntil([&] { return Clip() != "攻击_前掏"; }, 0.95f)) << "the slide";
  EXPECT_GT(boss->Parts()._Rb2D->velocity.Length(), 5);
}

class ChikaoMahouWaves : public ChikaoMahou {
 protected:
  // Chain 9, up to its second hanging wave, with the hero too far off for a wave to burst on him.
  void HoldTwo() {
    Enter("chikao_mahou_2");
    PlaceHero({-40, 0});
    Provoke(*boss, "攻击_三连");
    WaitUntil(
        "two waves", [] { return Waves().size() == 2; }, 1.5f);
    for (const auto& wave : Waves()) ASSERT_FALSE(Flying(wave));
  }
};

TEST_F(ChikaoMahouWaves, TheThreeHeldWavesFlyTogetherEachTheWayItWasAimed) {
  HoldTwo();
  WaitUntil(
      "the third", [] { return Waves().size() == 3; }, 1);
  const auto waves = Waves();
  for (const auto& wave : waves) {
    ASSERT_TRUE(Flying(wave));
    EXPECT_NEAR(Distance(wave->_RB2D->velocity, wave->_Dir * wave->_speed), 0, 1e-3f);
  }
}

TEST_F(ChikaoMahouWaves, AStaggerBeforeTheReleaseTakesTheHeldWavesAway) {
  HoldTwo();
  Stagger(*boss);
  Step();
  EXPECT_TRUE(Waves().empty());
}

// One may have burst on the hero, or gone with its map, before the others are let go or taken.
TEST_F(ChikaoMahouWaves, AHeldWaveThatIsGoneIsPassedOver) {
  HoldTwo();
  Waves().front()->F_销毁();
  Step();
  WaitUntil(
      "the release", [] { return Waves().size() == 2; }, 1);
  for (const auto& wave : Waves()) EXPECT_TRUE(Flying(wave));
  RunFor(1);

  Provoke(*boss, "攻击_三连");
  WaitUntil(
      "two waves", [] { return Waves().size() == 2; }, 1.5f);
  Waves().back()->F_销毁();
  Step();
  Stagger(*boss);
  Step();
  EXPECT_TRUE(Waves().empty());
}

// Two in each whirl, any way at all, and so some slower than others.
TEST_F(ChikaoMahouWaves, TheWingedWhirlThrowsFourWavesAnyWay) {
  Enter("chikao_mahou_2");
  PlaceHero({-40, 0});
  Provoke(*boss, "攻击_大风车");
  RunFor(2.05f);
  const auto waves = Waves();
  ASSERT_EQ(waves.size(), 4u);
  std::set<float> speeds;
  for (const auto& wave : waves) speeds.insert(wave->_RB2D->velocity.Length());
  EXPECT_EQ(speeds.size(), 4u);
  for (const float speed : speeds) EXPECT_LE(speed, waves.front()->_speed + 1e-3f);
}

// From the point they are loosed from, ahead of him, not from where he stands.
TEST_F(ChikaoMahou, PhantomArrowsAimAtTheHeroFromWhereTheyAreLoosed) {
  Enter("chikao_mahou_2", {8, 0});
  PlaceHero({0, -2.5f});
  Provoke(*boss, "攻击_空中三连");
  RunFor(1.06f);
  const auto arrows = WorldRoot().GetAllInChildren<C_弹道_弓箭>();
  ASSERT_EQ(arrows.size(), 1u);
  const Vec2 aim = (Vec2{0, -2.5f} - boss->_Tsf_幻影攻击->Position()).Normalized();
  EXPECT_NEAR(Distance(arrows.front()->_RB2D->velocity.Normalized(), aim), 0, 0.01f);
}

struct Move {
  std::string fight, opening;
  Vec2 from;
};

void PrintTo(const Move& move, std::ostream* out) { *out << move.fight << ":" << move.opening; }

class ChikaoMahouMoves : public ChikaoMahou, public testing::WithParamInterface<Move> {};

TEST_P(ChikaoMahouMoves, HurtEndAndLeaveNothingBehind) {
  Enter(GetParam().fight, GetParam().from);
  // The third fight opens with his wings; his moves come once they have grown.
  ASSERT_TRUE(RunUntil([&] { return State() != 攻击; }, 5));
  boss->object().SetPosition(GetParam().from);
  Provoke(*boss, GetParam().opening);
  const float health = HeroHealth();
  ASSERT_TRUE(RunUntil([&] { return State() != 攻击; }, 12)) << "it never ends";
  Step(2);
  ExpectNothingLeftBehind(*boss);
  EXPECT_FALSE(boss->_无敌);
  boss->SetEnabled(false);
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 3)) << "it does not hurt";
}

INSTANTIATE_TEST_SUITE_P(, ChikaoMahouMoves,
                         testing::Values(Move{"chikao_mahou_1", "攻击_下劈", {4, 0}},
                                         Move{"chikao_mahou_1", "攻击_三连", {4, 0}},
                                         Move{"chikao_mahou_1", "攻击_前掏", {3, 0}},
                                         Move{"chikao_mahou_1", "攻击_大风车", {6, 0}},
                                         Move{"chikao_mahou_2", "攻击_飞天一击", {10, 0}},
                                         Move{"chikao_mahou_2", "攻击_空中三连", {8, 1}},
                                         Move{"chikao_mahou_2", "攻击_下劈_Pro", {6, 0}},
                                         Move{"chikao_mahou_2", "攻击_三连", {4, 0}},
                                         Move{"chikao_mahou_2", "攻击_大风车", {6, 0}},
                                         Move{"chikao_mahou_3", "攻击_空中三连", {8, 1}},
                                         Move{"chikao_mahou_3", "攻击_下劈_Pro", {6, 0}}));

}  // namespace
}  // namespace piying
