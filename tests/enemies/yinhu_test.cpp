// 寅虎: his health floor, the rock stance and its counter, the stealth chain that a blow on him
// frozen sets off, and his chains of blows.
#include "enemies/chapter3/yinhu.h"

#include <set>

#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "level/effects.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

class Yinhu : public ArenaTest {
 protected:
  Yinhu() {
    EnterArena(Sturdy());
    boss = SpawnBoss<EnemyAI_寅虎>("chapter3/yinhu", {4, 0});
    // Little enough that no kill here levels the hero up.
    boss->_Data()._击杀经验值 = 1;
  }

  std::string Clip() const { return boss->Parts()._Ani->State(); }
  float Health() const { return boss->_Data()._Curr生命; }
  EnemyStateName_Type State() const { return boss->_FSM.currStateName; }
  static float Experience() { return hero()->_Data()->_Curr经验(); }
  bool Untouchable() const {
    return boss->_阵营() == kHeroFaction && boss->object().layer == kHeroLayer;
  }
  bool Touchable() const {
    return boss->_阵营() == kEnemyFaction && boss->object().layer == kEnemyLayer;
  }
  int Spawned(const std::string& name) const {
    int count = 0;
    for (const auto& effect : WorldRoot().GetAllInChildren<C_特效>())
      count += effect->object().name == name;
    return count;
  }
  // Each red-blade slash leaves one cut; counts those that a run of `seconds` leaves.
  int RedSlashesWithin(float seconds) {
    int slashes = 0;
    size_t before = 0;
    for (float t = 0; t < seconds; t += 1 / 60.f) {
      const size_t cuts = WorldRoot().GetAllInChildren<Enemy_寅虎下劈特效>().size();
      if (cuts > before) slashes += static_cast<int>(cuts - before);
      before = cuts;
      Step();
    }
    return slashes;
  }
  // Into the rock stance's counter, as a blow on the stance sends him.
  void Parry(int parriedBefore) {
    boss->_磐石能量 = parriedBefore;
    boss->_可以磐石 = true;
    Hit(*boss, 10);
  }

  Ref<EnemyAI_寅虎> boss;
};

TEST_F(Yinhu, NoBlowLeavesHimBelow99AndHeFallsAt100) {
  struct Case {
    float damage;
    float healthAfter;
    bool dies;
  };
  for (const Case& c : {Case{60, 99, true}, Case{49.5f, 100.5f, false}, Case{50, 100, true}}) {
    SCOPED_TRACE(c.damage);
    boss = SpawnBoss<EnemyAI_寅虎>("chapter3/yinhu", {4, 0});
    boss->_Data()._击杀经验值 = 1;
    boss->ChangeState(站立);
    boss->_Data()._Curr生命 = 150;
    const float experience = Experience();
    Hit(*boss, c.damage);
    EXPECT_FLOAT_EQ(Health(), c.healthAfter);
    EXPECT_EQ(State() == 死亡, c.dies);
    EXPECT_FLOAT_EQ(Experience() - experience, c.dies ? 1 : 0);
  }
}

// The killing blow on the rock stance used to leave the stance up, and each blow after it paid the
// kill again.
TEST_F(Yinhu, ADeadTigerIgnoresBlowsEvenInTheRockStance) {
  boss->ChangeState(站立);
  boss->_可以磐石 = true;
  boss->_Data()._Curr生命 = 120;
  const float experience = Experience();
  Hit(*boss, 100);
  ASSERT_EQ(State(), 死亡);
  EXPECT_FLOAT_EQ(Health(), 99);
  for (int blow = 0; blow < 3; ++blow) Hit(*boss, 100, 500);
  boss->F_定身(2);
  Hit(*boss, 100);
  EXPECT_FLOAT_EQ(Experience() - experience, 1);
  EXPECT_FLOAT_EQ(Health(), 99);
  EXPECT_EQ(State(), 死亡);
  RunFor(0.5f);
  EXPECT_EQ(boss->object().Find("Rock")->Get<Sprite>()->color.a, 0)
      << "no stony sheen on the fallen";
}

TEST_F(Yinhu, EveryBlowWearsHisPoiseAndALongStaggerFollows) {
  boss->ChangeState(站立);
  const float max = boss->_Data()._Max僵直数值;
  AttackInfo blow(10);
  blow.atk_僵直 = max;
  blow.atk_有僵直 = false;  // a blow that does not say it staggers still does
  boss->BeAttack(blow);
  EXPECT_EQ(State(), 受击);
  RunFor(2.8f);
  EXPECT_EQ(State(), 受击);
  RunFor(0.1f);
  EXPECT_NE(State(), 受击);
}

TEST_F(Yinhu, TheFirstHoldIsInTheRockStanceForThreeAndAHalfSeconds) {
  boss->ChangeState(追击);
  EXPECT_TRUE(boss->_可以磐石);
  RunFor(3.4f);
  EXPECT_EQ(State(), 追击);
  EXPECT_LT(boss->Parts()._Rb2D->velocity.Length(), 0.01f) << "he holds his ground";
  EXPECT_GT(boss->object().Find("Rock")->Get<Sprite>()->color.a, 0.9f) << "the stance shows";
  RunFor(0.15f);
  EXPECT_EQ(State(), 攻击);
  EXPECT_FALSE(boss->_可以磐石);

  // Later holds: in the stance about half of the time, and then 0.66 s longer.
  int inStance = 0;
  for (int hold = 0; hold < 200; ++hold) {
    boss->ChangeState(追击);
    inStance += boss->_可以磐石;
    const float timer = boss->_FSM.Find(追击)->_Timer;
    const float low = boss->_Data()._追击时间_x, high = boss->_Data()._追击时间_y;
    EXPECT_GE(timer, low + (boss->_可以磐石 ? 0.66f : 0) - 1e-4f);
    EXPECT_LE(timer, high + (boss->_可以磐石 ? 0.66f : 0) + 1e-4f);
    boss->_可以磐石 = false;
  }
  EXPECT_GT(inStance, 70);
  EXPECT_LT(inStance, 130);
}

TEST_F(Yinhu, TheRockStanceTakesAThirdOfABlowAndTurnsIt) {
  boss->ChangeState(追击);
  boss->_Data()._Curr僵直数值 = 50;
  const float health = Health();
  Hit(*boss, 100, 1000);
  EXPECT_FLOAT_EQ(Health(), health - 30);
  EXPECT_EQ(boss->_Data()._Curr僵直数值, 0);
  EXPECT_EQ(State(), 攻击);
  EXPECT_EQ(Clip(), "攻击_振刀");
  EXPECT_EQ(boss->Parts()._Rb2D->velocity.Length(), 0) << "no knock-back";
  EXPECT_EQ(Spawned("RockFlash"), 1);

  // A second blow inside the window is turned too, and counted.
  RunFor(0.3f);
  Hit(*boss, 100, 1000);
  EXPECT_FLOAT_EQ(Health(), health - 60);
  EXPECT_EQ(State(), 攻击);
  EXPECT_EQ(boss->_磐石能量, 2);
}

// One or two parried blows bring one chop, three or four two red slashes, five or six three, and
// after six he does not parry but charges and slashes at once.
TEST_F(Yinhu, TheCounterGrowsWithTheBlowsHeHasParried) {
  struct Case {
    int parriedBefore;
    bool parries;
    int rockFlashes;
    int redSlashes;
  };
  for (const Case& c : {Case{0, true, 1, 0}, Case{1, true, 0, 0}, Case{2, true, 1, 2},
                        Case{4, true, 1, 3}, Case{6, false, 0, 3}}) {
    SCOPED_TRACE(c.parriedBefore);
    boss->ChangeState(站立);
    RunFor(1);  // for the last case's effects to go
    const int flashes = Spawned("RockFlash");
    Parry(c.parriedBefore);
    EXPECT_EQ(Clip() == "攻击_振刀", c.parries);
    EXPECT_EQ(Spawned("RockFlash") - flashes, c.rockFlashes);
    EXPECT_EQ(Spawned("ChargeGlow") > 0, !c.parries);
    if (c.parries) {
      RunFor(0.66f);
      EXPECT_FALSE(boss->_可以磐石) << "the stance drops as the answer begins";
      EXPECT_EQ(boss->_磐石能量, 0);
    }
    if (c.redSlashes == 0) {
      EXPECT_EQ(Clip(), "攻击_下劈");
      RunFor(1.05f);
    } else {
      EXPECT_EQ(RedSlashesWithin(2.5f), c.redSlashes);
    }
    EXPECT_NE(State(), 攻击);
  }
}

TEST_F(Yinhu, AFrozenTigerStruckFadesIntoTheStealthChainOnceIn35Seconds) {
  boss->ChangeState(追击);  // in the rock stance as well: being frozen wins
  boss->F_定身(5);
  const float health = Health();
  Hit(*boss, 100);
  EXPECT_FLOAT_EQ(Health(), health - 100) << "the whole blow, not a third";
  EXPECT_FALSE(boss->_Is被定);
  EXPECT_EQ(State(), 攻击);
  EXPECT_EQ(Clip(), "攻击_叶影");
  EXPECT_FALSE(boss->_可以隐身);
  RunFor(0.5f);
  EXPECT_TRUE(Untouchable());
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer)) << "he passes through the hero";

  // A second frozen blow only hurts.
  boss->F_定身(5);
  Hit(*boss, 100);
  EXPECT_FLOAT_EQ(Health(), health - 200);
  EXPECT_TRUE(boss->_Is被定);
  boss->F_定身结束();

  RunFor(35);
  EXPECT_TRUE(boss->_可以隐身);
}

TEST_F(Yinhu, ThroughTheStealthChainHeIsUntouchableWheneverHeIsUnseen) {
  boss->F_定身(5);
  Hit(*boss, 10);
  const float modelAlpha = boss->Parts()._SR_Model->color.a;
  bool sawHidden = false, sawShown = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        const Sprite& shadow = *boss->Parts()._SR_影子;
        if (shadow.color.a < 0.01f) {
          sawHidden = true;
          EXPECT_TRUE(Untouchable()) << Clip();
        }
        if (Touchable()) sawShown = true;
        return State() != 攻击;
      },
      20));
  EXPECT_TRUE(sawHidden);
  EXPECT_TRUE(sawShown);
  EXPECT_EQ(modelAlpha, 1) << "the clips hide the body, not the sprite";
  Step(2);
  EXPECT_TRUE(Touchable());
  ExpectNothingLeftBehind(*boss);
}

// A stealth blow runs on after a stagger, but used to hide him again when it ended: a tiger in
// plain sight that no blow could touch.
TEST_F(Yinhu, AStaggerInTheStealthChainLeavesHimInReach) {
  boss->F_定身(5);
  Hit(*boss, 10);
  RunUntilPlaying(*boss, "攻击_影_下劈_影");
  RunFor(0.4f);
  ASSERT_TRUE(Touchable());
  Stagger(*boss);
  ASSERT_EQ(State(), 受击);
  RunFor(1.6f);
  EXPECT_EQ(State(), 受击);
  EXPECT_TRUE(Touchable());
  EXPECT_EQ(boss->Parts()._SR_影子->color.a, 1);
  const float health = Health();
  Hit(*boss, 10);
  EXPECT_FLOAT_EQ(Health(), health - 10);
}

TEST_F(Yinhu, AppearsBehindTheHeroButNotBeyondAWall) {
  const auto wall = Make(R"({ "layer": 11, "Collider": { "size": [1, 10] } })");
  wall->SetPosition({-2.5f, 0});
  boss->F_定身(5);
  Hit(*boss, 10);
  RunUntilPlaying(*boss, "攻击_影_下劈_影");
  const float x = boss->object().Position().x;
  EXPECT_LT(x, -1) << "on the far side of the hero";
  EXPECT_GE(x, -3) << "not through the wall";
}

TEST_F(Yinhu, TheDashGathersPushesWithDistance) {
  boss->object().SetPosition({20, 0});
  Provoke(*boss, "冲刺");
  EXPECT_NEAR(boss->Parts()._Rb2D->velocity.Length(), 42, 1.5f) << "11 pushes from 42";
}

struct Chain {
  std::string opening;
  Vec2 from;
  std::string then = {};  // the blow that follows, where two chains open alike
};

void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.opening << " " << chain.then; }

class YinhuChains : public Yinhu, public testing::WithParamInterface<Chain> {};

TEST_P(YinhuChains, HurtEndAndLeaveNothingBehind) {
  boss->object().SetPosition(GetParam().from);
  Provoke(*boss, GetParam().opening);
  for (int draw = 0; !GetParam().then.empty(); ++draw) {
    ASSERT_TRUE(RunUntil([&] { return Clip() != GetParam().opening; }, 1));
    if (Clip() == GetParam().then) break;
    ASSERT_LT(draw, 100) << "never followed by " << GetParam().then;
    boss->object().SetPosition(GetParam().from);
    Provoke(*boss, GetParam().opening);
  }
  const float health = HeroHealth();
  ASSERT_TRUE(RunUntil([&] { return State() != 攻击; }, 15)) << "it never ends";
  EXPECT_EQ(State(), 站立);
  Step(2);
  ExpectNothingLeftBehind(*boss);
  EXPECT_TRUE(Touchable());
  EXPECT_LT(HeroHealth(), health);
}

INSTANTIATE_TEST_SUITE_P(, YinhuChains,
                         testing::Values(Chain{"攻击_下劈", {4, 0}}, Chain{"冲刺", {8, 0}},
                                         Chain{"咆哮", {4, 0}}, Chain{"攻击_逆回旋", {6, 0}},
                                         Chain{"攻击前摇", {5, 0}, "攻击_旋风劈_1"},
                                         Chain{"攻击前摇", {5, 0}, "攻击_袈裟斩_1"}));

TEST_F(Yinhu, TheStealthChainHurtsAndEndsInPlainSight) {
  boss->F_定身(5);
  const float health = HeroHealth();
  Hit(*boss, 10);
  ASSERT_TRUE(RunUntil([&] { return State() != 攻击; }, 15));
  EXPECT_LT(HeroHealth(), health);
  Step(2);
  ExpectNothingLeftBehind(*boss);
  EXPECT_EQ(boss->Parts()._SR_影子->color.a, 1);
}

// The counter's answers, held to what the table of moves asks of every damaging move: the chop,
// the two red slashes and the three.
TEST_F(Yinhu, TheCountersAnswersHurtEndAndLeaveNothingBehind) {
  for (const int parriedBefore : {0, 2, 6}) {
    SCOPED_TRACE(parriedBefore);
    boss->SetEnabled(true);
    boss->ChangeState(站立);
    boss->object().SetPosition({4, 0});
    PlaceHero({0, 0});
    Step(2);
    const float health = HeroHealth();
    Parry(parriedBefore);
    ASSERT_TRUE(RunUntil([&] { return State() != 攻击; }, 10)) << "it never ends";
    Step(2);
    ExpectNothingLeftBehind(*boss);
    EXPECT_TRUE(Touchable());
    boss->SetEnabled(false);
    EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 5)) << "it does not hurt";
  }
}

// The stealth chain ends one of two ways, a whirl or the red slashes: each ending hurts, and he
// comes out of it in reach with nothing left open.
TEST_F(Yinhu, EachEndingOfTheStealthChainHurtsAndLeavesNothingBehind) {
  std::set<std::string> endings;
  for (int run = 0; run < 40 && endings.size() < 2; ++run) {
    boss->SetEnabled(true);
    boss->object().SetPosition({4, 0});
    PlaceHero({0, 0});
    Provoke(*boss, "攻击_叶影");
    std::string ending;
    float health = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (ending.empty() && (Clip() == "攻击_影_转_转" || Clip() == "攻击_影_蓄力")) {
            ending = Clip();
            health = HeroHealth();
          }
          return State() != 攻击;
        },
        15))
        << "it never ends";
    ASSERT_FALSE(ending.empty());
    SCOPED_TRACE(ending);
    endings.insert(ending);
    Step(2);
    ExpectNothingLeftBehind(*boss);
    EXPECT_TRUE(Touchable());
    boss->SetEnabled(false);
    EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 5)) << "it does not hurt";
  }
  EXPECT_EQ(endings, (std::set<std::string>{"攻击_影_转_转", "攻击_影_蓄力"}));
}

TEST_F(Yinhu, HisEffectsEndByThemselvesAndGoAtAMapSwitch) {
  Parry(6);
  ASSERT_GT(Spawned("ChargeGlow"), 0);
  RunFor(2.5f);
  const int cuts = Spawned("RedCut");
  RunFor(1);
  EXPECT_EQ(Spawned("ChargeGlow") + Spawned("RockFlash"), 0);
  EXPECT_LE(Spawned("RedCut"), cuts);
  Parry(0);
  RunFor(0.1f);
  EventArgs_切换地图_开始::Trigger();
  Step();
  EXPECT_EQ(Spawned("RockFlash"), 0);
}

}  // namespace
}  // namespace piying
