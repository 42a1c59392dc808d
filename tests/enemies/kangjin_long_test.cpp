// 亢金龙: blows that push but never stagger, the lightning that he unlocks at 56 %, his choice of
// the charge, where the charge starts and ends, and what leaving a move puts back.
#include "enemies/chapter3/kangjin_long.h"

#include <set>

#include "enemy/sensors.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

constexpr std::string_view kVanish = "身法_电花变小消失";

class KangjinLong : public ArenaTest {
 protected:
  KangjinLong() {
    EnterArena(Sturdy(100000));
    boss = SpawnBoss<EnemyAI_亢金龙>("chapter3/kangjin_long", {6, 0});
  }

  std::string Clip() const { return boss->Parts()._Ani->State(); }
  Enemy_StateData_Boss& Data() const { return boss->_Data(); }
  Vec2 Where() const { return boss->object().Position(); }
  void FinishMove() {
    ASSERT_TRUE(RunUntil([&] { return boss->_FSM.currStateName != 攻击; }, 10));
  }

  // The rings on the floor: of his hitboxes, only they hurt along the ground.
  int Rings() const {
    int rings = 0;
    for (const auto& hitbox : WorldRoot().GetAllInChildren<C_攻击判断>()) {
      if (hitbox->_是地面伤害 && hitbox != boss->Parts()._C_攻击判断) ++rings;
    }
    return rings;
  }
  int Balls() const { return static_cast<int>(WorldRoot().GetAllInChildren<C_弹道>().size()); }

  Ref<EnemyAI_亢金龙> boss;
};

TEST_F(KangjinLong, ABlowHurtsAndPushesHimBackButNeverStaggers) {
  boss->ChangeState(站立);
  const float health = Data()._Curr生命;
  Hit(*boss, 40, 100000);
  EXPECT_EQ(Data()._Curr生命, health - 40);
  EXPECT_EQ(boss->_FSM.currStateName, 站立);
  EXPECT_FLOAT_EQ(boss->Parts()._Rb2D->velocity.x, 6)
      << "0.6 of the knock-back, away from the hero";
  EXPECT_EQ(boss->Parts()._Rb2D->velocity.y, 0);

  // Nor does a frozen dragon take more.
  boss->F_定身(2);
  Hit(*boss, 40);
  EXPECT_EQ(Data()._Curr生命, health - 80);
}

TEST_F(KangjinLong, TheExtraLightningUnlocksAtFiftySixPercentAndStays) {
  const float threshold = Data()._MaxHP * EnemyAI_亢金龙::kUnlockShare;
  Data()._Curr生命 = threshold + 1;
  Hit(*boss, 0);
  EXPECT_FALSE(boss->_解锁特效攻击);
  Data()._Curr生命 = threshold;
  Hit(*boss, 0);
  EXPECT_TRUE(boss->_解锁特效攻击) << "exactly 56 % is enough";
  Data()._Curr生命 = Data()._MaxHP;
  Hit(*boss, 0);
  EXPECT_TRUE(boss->_解锁特效攻击);
}

TEST_F(KangjinLong, AKillingBlowPaysAndEndsHim) {
  const int level = record()._Player等级;
  const float experience = record()._Player经验;
  Data()._Curr生命 = 10;
  Hit(*boss, 10);
  EXPECT_EQ(boss->_FSM.currStateName, 死亡);
  EXPECT_TRUE(record()._Player等级 > level || record()._Player经验 > experience);
  EXPECT_TRUE(boss->_解锁特效攻击);
}

TEST_F(KangjinLong, ChargesAtAHeroFarAwayOrBehindAWall) {
  const auto opens = [&](Vec2 from) {
    std::set<std::string> openings;
    for (int attack = 0; attack < 40; ++attack) {
      boss->Parts().StopAllRoutines();
      boss->ChangeState(站立);
      boss->object().SetPosition(from);
      boss->ChangeState(攻击);
      openings.insert(Clip());
    }
    return openings;
  };
  EXPECT_EQ(opens({20.5f, 0}), std::set<std::string>{std::string(kVanish)});
  EXPECT_EQ(opens({6, 0}).size(), 5u) << "close by, any of his five moves";

  Spawn("templates/level/wall", {3, 0});
  EXPECT_EQ(opens({8, 0}), std::set<std::string>{std::string(kVanish)});
}

// The hero's side of x = 0 alone decides it: he comes in from beyond the hero on that side, runs
// back across, and comes out on that side again, 4 to 8 from the hero.
TEST_F(KangjinLong, TheChargeComesFromTheHerosOuterSideAndEndsThere) {
  for (const float heroX : {0.f, 5.f, -5.f}) {
    SCOPED_TRACE(heroX);
    const float side = heroX < 0 ? -1 : 1;
    PlaceHero({heroX, -1});
    boss->object().SetPosition({heroX - 6 * side, -1});
    Provoke(*boss, std::string(kVanish));
    ASSERT_TRUE(RunUntil([&] { return Clip() == "攻击_龙车"; }, 1.2f));
    const float beyond = (Where().x - heroX) * side;
    EXPECT_GE(beyond, 29);
    EXPECT_LE(beyond, 50);
    EXPECT_EQ(Clip(), "攻击_龙车");
    EXPECT_FLOAT_EQ(boss->Parts()._Rb2D->velocity.x, -35 * side);
    EXPECT_FALSE(boss->Parts()._Co2D_自身碰撞器->Enabled());

    ASSERT_TRUE(RunUntil([&] { return Clip() == "身法_小到大出现"; }, 4));
    // From wherever the charge has thrown the hero meanwhile.
    const Vec2 heroAt = hero()->object().Position();
    const float out = (Where().x - heroAt.x) * side;
    EXPECT_GE(out, 4 - 0.1f);
    EXPECT_LE(out, 8 + 0.1f);
    EXPECT_NEAR(Where().y, heroAt.y, 0.1f);
    FinishMove();
    EXPECT_TRUE(boss->Parts()._Co2D_自身碰撞器->Enabled());
    EXPECT_EQ(boss->Parts()._SR_Model->color.a, 1);
  }
}

// The hero stands between two walls, so that the charge cannot throw him out of reach of either.
TEST_F(KangjinLong, AWallOnThatSideStopsHisReturnShort) {
  Spawn("templates/level/wall", {-1, 0});
  Spawn("templates/level/wall", {7, 0});  // its face is 3 beyond the hero
  PlaceHero({2, 0});
  boss->object().SetPosition({-6, 0});
  Provoke(*boss, std::string(kVanish));
  ASSERT_TRUE(RunUntil([&] { return Clip() == "身法_小到大出现"; }, 6));
  EXPECT_NEAR(Where().x, 5, 1e-3f);
}

// Before the unlock his blows bring down only their own lightning; after it, more, and balls of it.
TEST_F(KangjinLong, WhatEachMoveCallsDownBeforeAndAfterTheUnlock) {
  struct Case {
    std::string clip;
    bool unlocked;
    int strikes, rings, balls;
  };
  const Case cases[] = {
      {"攻击_二连", false, 1, 0, 0}, {"攻击_二连", true, 2, 1, 1},  {"攻击_龙尾", false, 0, 0, 0},
      {"攻击_龙爪", false, 1, 0, 0}, {"攻击_龙息", false, 3, 0, 0}, {"攻击_龙息", true, 9, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip + (c.unlocked ? " unlocked" : ""));
    boss->_解锁特效攻击 = c.unlocked;
    boss->object().SetPosition({6, 0});
    PlaceHero({0, 0});
    Provoke(*boss, c.clip);
    const int heard = TimesHeard("大落雷");
    int rings = 0, balls = 0;
    for (int before = Balls(); boss->_FSM.currStateName == 攻击; before = Balls()) {
      Step();
      rings = std::max(rings, Rings());
      balls += std::max(0, Balls() - before);
    }
    EXPECT_EQ(TimesHeard("大落雷") - heard, c.strikes);
    EXPECT_EQ(rings, c.rings);
    EXPECT_EQ(balls, c.balls);
    boss->SetEnabled(false);  // no next move while what fell clears
    RunFor(2);
    boss->SetEnabled(true);
  }
}

TEST_F(KangjinLong, UnlockedTheTailSetsOffLightningToo) {
  boss->_解锁特效攻击 = true;
  Provoke(*boss, "攻击_龙尾");
  const int heard = TimesHeard("大落雷");
  FinishMove();
  EXPECT_GE(TimesHeard("大落雷") - heard, 4);
}

// Dying in mid-charge leaves a dragon that is solid and seen, and the fade does not come back.
TEST_F(KangjinLong, LeavingTheChargeMakesHimWholeAgain) {
  Provoke(*boss, std::string(kVanish));
  RunFor(3.6f);
  ASSERT_FALSE(boss->Parts()._攻击范围->object().ActiveSelf()) << "deep in the charge";
  boss->ChangeState(站立);
  RunFor(1);
  EXPECT_TRUE(boss->Parts()._Co2D_自身碰撞器->Enabled());
  EXPECT_EQ(boss->Parts()._Rb2D->type, BodyType::Dynamic);
  EXPECT_EQ(boss->Parts()._SR_Model->color.a, 1);
  EXPECT_TRUE(boss->Parts()._攻击范围->object().ActiveSelf());
  ExpectNothingLeftBehind(*boss);
}

// Each of his five moves, from close by, with and without the lightning he unlocks: it hurts,
// ends, and leaves nothing switched behind.
struct Move {
  std::string clip;
  bool unlocked;
};

void PrintTo(const Move& move, std::ostream* out) {
  *out << move.clip << (move.unlocked ? " unlocked" : "");
}

class KangjinLongMoves : public KangjinLong, public testing::WithParamInterface<Move> {};

TEST_P(KangjinLongMoves, HurtEndAndLeaveNothingBehind) {
  boss->_解锁特效攻击 = GetParam().unlocked;
  Provoke(*boss, GetParam().clip);
  const float health = HeroHealth();
  FinishMove();
  Step(2);
  ExpectNothingLeftBehind(*boss);
  EXPECT_LT(HeroHealth(), health);
  EXPECT_TRUE(boss->Parts()._Co2D_自身碰撞器->Enabled());
}

INSTANTIATE_TEST_SUITE_P(, KangjinLongMoves,
                         testing::Values(Move{"攻击_二连", false}, Move{"攻击_龙爪", false},
                                         Move{"攻击_龙尾", false}, Move{"攻击_龙息", false},
                                         Move{std::string(kVanish), false}, Move{"攻击_二连", true},
                                         Move{"攻击_龙爪", true}, Move{"攻击_龙尾", true},
                                         Move{"攻击_龙息", true},
                                         Move{std::string(kVanish), true}));

}  // namespace
}  // namespace piying
