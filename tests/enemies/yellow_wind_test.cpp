// 黄风大圣: the two thresholds and the stalk between phases, the moves each phase adds, the blow
// that plays out after a stagger, and his tornadoes, which stay in their own map.
#include <set>

#include "enemies/chapter2/yellow_wind_tornado.h"
#include "framework/events.h"
#include "level/hazards.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

using testing::UnorderedElementsAre;

// Drives the boss through his phases by his health: HitDownTo lands a blow just large enough to
// cross a threshold, which sends him into 飞升, and EndStalk cuts that short by standing him up.
// Enter comes first in each test, because the boss does not exist before it and the record of
// beaten bosses has to be ready when the arena opens. Openings are read as soon as the attack is
// entered, and harm is read from the hero's health. The tornado tests reuse the arena, most of
// them with the boss switched off.
constexpr int kBeetle = 20205;

class YellowWind : public ArenaTest {
 protected:
  void Enter(bool beetleBeaten = false) {
    PlayerItemDataInfo sturdy = Sturdy();
    if (beetleBeaten) sturdy._List_Boss已击败.push_back(kBeetle);
    EnterArena(sturdy);
    boss = SpawnBoss("chapter2/yellow_wind", {3, 0});
  }

  std::string Clip() const { return boss->Parts()._Ani->State(); }
  EnemyStateName_Type State() const { return boss->_FSM.currStateName; }
  float Health() const { return boss->_Data()._Curr生命; }
  float MaxHealth() const { return boss->_Data()._MaxHP; }
  // Down to just under that share of his health.
  void HitDownTo(float share, float stagger = 0) {
    // Leaves him one point under the mark. With a maximum of 1000 and full health, a share of 0.7
    // makes a blow of 301 and leaves 699.
    Hit(*boss, Health() - share * MaxHealth() + 1, stagger);
  }
  void EndStalk() {
    boss->ChangeState(站立);
    Step();
  }
  template <class T>
  static int Count() {
    return static_cast<int>(WorldRoot().GetAllInChildren<T>().size());
  }

  Ref<EnemyAI_Boss> boss;
};

TEST_F(YellowWind, CrossingSeventyPercentSinksHimIntoTheSandWhereNothingReachesHim) {
  Enter();
  HitDownTo(0.7f, 1000);
  ASSERT_EQ(State(), 飞升);
  EXPECT_EQ(boss->_Data()._Curr僵直数值, 0) << "the blow that crosses adds no stagger";

  const float health = Health();
  // Damage, poise damage and the freeze are all refused while he is under the sand. The health
  // sampled just above is compared again after he surfaces, so harm that came late would show
  // there too.
  Hit(*boss, 500, 500);
  boss->F_定身(3);
  EXPECT_EQ(Health(), health);
  EXPECT_FALSE(boss->_Is被定);
  RunFor(0.9f);
  EXPECT_LT(boss->Parts()._SR_Model->color.a, 0.05f);

  // However close the hero is, the strike waits three seconds.
  RunFor(1.9f);
  PlaceHero(boss->object().Position() + Vec2{-1.5f, 0});
  // 0.9 s, 1.9 s and three frames make about 2.85 s, just short of the three. The strike must then
  // start within the next half second.
  Step(3);
  EXPECT_EQ(Clip(), "移动");
  ASSERT_TRUE(RunUntil([&] { return Clip() == "大圣扎猴"; }, 0.5f));
  ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 1));
  Hit(*boss, 10);
  EXPECT_EQ(Health(), health - 10);
}

TEST_F(YellowWind, HisFootprintsAlternateAndAHeroWhoKeepsAwayMeetsHimWalkingOut) {
  Enter();
  HitDownTo(0.7f);
  // The sign of a print's vertical scale tells one foot from the other.
  const auto feet = [] {
    std::vector<float> scales;
    for (const auto& print : WorldRoot().Children()) {
      if (print->name == "sand_footprint") scales.push_back(print->LocalScale().y);
    }
    return scales;
  };
  EXPECT_THAT(feet(), testing::ElementsAre(-1)) << "the first print of the fight";
  bool struck = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Moved again on each check, so he stays six units off however the boss walks, and the
        // strike never gets its chance.
        PlaceHero(boss->object().Position() + Vec2{-6, 0});
        struck = struck || Clip() == "大圣扎猴";
        return State() != 飞升;
      },
      12));
  EXPECT_FALSE(struck);
  EXPECT_EQ(State(), 追击);
  // Those of the last 2.4 s are still there, one foot and then the other.
  const std::vector<float> left = feet();
  ASSERT_GE(left.size(), 5u);
  // Neighbours must be exact opposites, as in -1, 1, -1; two equal signs in a row would mean a
  // foot was repeated.
  for (size_t i = 1; i < left.size(); ++i) EXPECT_EQ(left[i], -left[i - 1]);
  RunFor(0.9f);
  EXPECT_GT(boss->Parts()._SR_Model->color.a, 0.95f);
}

// One blow from above 70 % to below 40 % crosses only the first; the next blow crosses the
// second, which a 蝜蝂 beaten beforehand takes the stalk from, and the stagger and push with it.
struct SecondThreshold {
  bool beetleBeaten;
  EnemyStateName_Type after;
};

class YellowWindThresholds : public YellowWind,
                             public testing::WithParamInterface<SecondThreshold> {};

TEST_P(YellowWindThresholds, TheSecondThreshold) {
  Enter(GetParam().beetleBeaten);
  // From full health this passes both marks at once, yet it starts one stalk. The second stays due
  // until another blow lands.
  HitDownTo(0.3f);
  ASSERT_EQ(State(), 飞升);
  EndStalk();
  ASSERT_EQ(State(), 站立);
  // Cleared so that any speed found after the blow could only be its push.
  boss->Parts()._Rb2D->velocity = {};
  // One point is enough, as he is already under 40 %. The large poise damage and the push are
  // there to be refused.
  AttackInfo blow(1);
  blow.atk_僵直 = 10000;
  blow.atk_击退力度 = 20;
  blow.atk_有僵直 = true;
  boss->BeAttack(blow);
  EXPECT_EQ(State(), GetParam().after);
  EXPECT_EQ(boss->_Data()._Curr僵直数值, 0);
  EXPECT_EQ(boss->Parts()._Rb2D->velocity.Length(), 0);

  EndStalk();
  Stagger(*boss);
  EXPECT_EQ(State(), 受击) << "past both thresholds, blows stagger as ever";
}

INSTANTIATE_TEST_SUITE_P(, YellowWindThresholds,
                         testing::Values(SecondThreshold{false, EnemyStateName_Type::飞升},
                                         SecondThreshold{true, EnemyStateName_Type::站立}));

TEST_F(YellowWind, AKillingBlowNeverStartsAStalk) {
  Enter();
  // Killed from full health he passes both thresholds on the way down, and death has to win over
  // the stalk.
  Kill(*boss);
  EXPECT_EQ(State(), 死亡);
}

// Each phase's first attack is its new move; after it, the move cools down and its roll plays
// 回首掏_1 instead.
TEST_F(YellowWind, EachPhaseAddsItsMovesAndOpensWithTheNewOne) {
  Enter();
  const auto attack = [&] {
    // Ends what the last attack still had running, so that hundreds of draws in a row do not go on
    // acting behind the new one.
    boss->Parts().StopAllRoutines();
    boss->ChangeState(站立);
    boss->ChangeState(攻击);
    return Clip();
  };
  const auto openings = [&] {
    std::set<std::string> seen;
    // No step is taken between draws, so the cooldowns stand still and all 300 are made under the
    // same conditions.
    for (int i = 0; i < 300; ++i) seen.insert(attack());
    return seen;
  };
  const std::set<std::string> later = {"前踏",     "横扫二连", "转身扫击_1", "转身扫击_2",
                                       "双持三连", "下砸_1",   "回首掏_1"};

  EXPECT_THAT(openings(), UnorderedElementsAre("前踏", "横扫二连", "转身扫击_1"));

  HitDownTo(0.7f);
  EndStalk();
  EXPECT_EQ(attack(), "召唤蝜蝂");
  ASSERT_TRUE(RunUntil([&] { return Count<C_黄风带圣_召唤蝜蝂>() == 1; }, 0.3f));
  EXPECT_EQ(TimesHeard("黄风呼啸"), 1) << "the wind he calls it with";
  EXPECT_EQ(openings(), later);
  // Ten seconds after it was chosen.
  RunFor(9.5f);
  EXPECT_EQ(openings(), later);
  // The summon took at most 0.3 s to appear, so the check above came no later than 9.8 s after the
  // choice, and this one comes no earlier than 10.1 s.
  RunFor(0.6f);
  EXPECT_TRUE(openings().contains("召唤蝜蝂"));

  HitDownTo(0.4f);
  EndStalk();
  // This summon shares its clip name with the first phase's. What tells them apart is the three
  // tornadoes counted below.
  EXPECT_EQ(attack(), "召唤蝜蝂");
  RunFor(1.2f);
  EXPECT_EQ(Count<EnemyAI_黄风带圣_龙卷风>(), 3);
  // The earlier summon was drawn again among the last 300 openings, barely more than a second ago,
  // so it is cooling down as well.
  EXPECT_EQ(openings(), later) << "both summons cool down";
}

TEST_F(YellowWind, ABlowBegunPlaysOutAfterAStaggerButNotAfterHisDeath) {
  Enter();
  Provoke(*boss, "前踏");
  Stagger(*boss);
  ASSERT_EQ(State(), 受击);
  EXPECT_TRUE(RunUntil([&] { return Count<C_地刺生成器>() > 0; }, 1)) << "its spikes still come";

  // Gives the first spikes time to go, so that the count after his death starts from none.
  RunFor(2);
  Provoke(*boss, "前踏");
  Kill(*boss);
  RunFor(1);
  // One second is the same span in which the staggered blow had to bring its spikes.
  EXPECT_EQ(Count<C_地刺生成器>(), 0);
}

// His later phases' moves, held to what the table of moves asks of every damaging move.
struct LaterMove {
  float phase;  // the share of his health that opens it
  std::string opening;
};

// GoogleTest calls this to print the case when a test fails, in place of the raw bytes of the
// struct.
void PrintTo(const LaterMove& move, std::ostream* out) {
  *out << move.phase << ":" << move.opening;
}

class YellowWindLaterMoves : public YellowWind, public testing::WithParamInterface<LaterMove> {};

TEST_P(YellowWindLaterMoves, HurtEndAndLeaveNothingBehind) {
  Enter();
  boss->object().SetPosition({5, 0});
  for (const float phase : {0.7f, 0.4f}) {
    // A move of phase 0.7 crosses the first mark and stops here at 0.4. One of phase 0.4 would go
    // on through both, spending the first phase's summon on the way.
    if (phase < GetParam().phase) break;
    HitDownTo(phase);
    EndStalk();
    // The phase's first attack is always its summon.
    if (phase > GetParam().phase) boss->ChangeState(攻击);
  }
  boss->Parts().StopAllRoutines();
  // The stalk may have moved him, so he is set back at the distance the move is tested from.
  boss->object().SetPosition({5, 0});
  Provoke(*boss, GetParam().opening);
  const float health = HeroHealth();

  ASSERT_TRUE(RunUntil([&] { return State() != 攻击; }, 30)) << "it never ends";
  Step(2);
  ExpectNothingLeftBehind(*boss);
  // Switched off, he cannot start another attack whose harm would be credited to this move. What
  // he has already set loose gets five more seconds, and harm done during the move counts too,
  // since health was sampled before it played.
  boss->SetEnabled(false);
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 5)) << "it does not hurt";
}

INSTANTIATE_TEST_SUITE_P(, YellowWindLaterMoves,
                         testing::Values(LaterMove{0.7f, "召唤蝜蝂"}, LaterMove{0.7f, "双持三连"},
                                         LaterMove{0.7f, "下砸_1"}, LaterMove{0.7f, "回首掏_1"},
                                         LaterMove{0.7f, "转身扫击_2"}));

class Tornado : public YellowWind {
 protected:
  Ref<EnemyAI_黄风带圣_龙卷风> Raise(Vec2 at) {
    const auto tornado = Spawn<EnemyAI_黄风带圣_龙卷风>("templates/hazards/sand_tornado", at);
    tornado->F_Init(30);
    return tornado;
  }
};

TEST_F(Tornado, HurtsTheHeroItSweepsOverButLetsHisBodyThrough) {
  Enter();
  boss->SetEnabled(false);
  const auto tornado = Raise({0, 0});
  // Held still over the hero, so that it surely touches him and any shift in his position would be
  // its shove.
  tornado->_Speed = 0;
  const float health = HeroHealth();
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 1.5f));
  EXPECT_EQ(HeroHealth(), health - 30);
  EXPECT_LT(Distance(hero()->object().Position(), {0, 0}), 1) << "the whirl does not shove him";
}

TEST_F(Tornado, BouncesOffAWallAndKeepsItsPace) {
  Enter();
  boss->SetEnabled(false);
  Spawn("templates/level/wall", {14, 0});
  const auto tornado = Raise({8, 0});
  tornado->_MoveDir = {0.6f, 0};
  tornado->_Timer = 100;  // no turn meanwhile
  ASSERT_TRUE(RunUntil([&] { return tornado->_MoveDir.x < 0; }, 3)) << "it never met the wall";
  // The bounce turns the direction round but keeps its length: 0.6 comes back as -0.6, not as -1.
  EXPECT_NEAR(tornado->_MoveDir.x, -0.6f, 1e-3f);
  EXPECT_NEAR(tornado->_MoveDir.y, 0, 1e-3f);
  EXPECT_GE(tornado->_Speed, tornado->_移动速度1);
  EXPECT_LE(tornado->_Speed, tornado->_移动速度2);
  RunFor(1);
  EXPECT_LT(tornado->_Rb2D->velocity.x, 0);
}

TEST_F(Tornado, DiesDownHarmlessThenGoes) {
  Enter();
  boss->SetEnabled(false);
  const auto tornado = Raise({6, 0});
  tornado->_MoveDir = {1, 0};
  tornado->F_停止龙卷风();
  RunFor(0.5f);
  // Both colliders are off within half a second, long before the tornado itself is gone, so what
  // still drifts can neither block nor hurt.
  EXPECT_FALSE(tornado->_自身碰撞器->Enabled());
  EXPECT_FALSE(tornado->_伤害触发器->Enabled());
  EXPECT_GT(tornado->_Rb2D->velocity.Length(), 1) << "it still drifts";
  // Brings the time since the stop to 5.1 s, by which the object must be destroyed and the
  // reference empty.
  RunFor(4.6f);
  EXPECT_FALSE(tornado);
}

TEST_F(Tornado, GoesWithItsMap) {
  Enter();
  const auto tornado = Raise({8, 0});
  // The event alone is raised and no other map is loaded, so the tornado has to go by answering
  // it.
  EventArgs_切换地图_开始::Trigger();
  Step();
  EXPECT_FALSE(tornado);
}

}  // namespace
}  // namespace piying
