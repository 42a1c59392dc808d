// 黄眉: the golden body and the one kind of blow that breaks it, the spell and the clones in his
// second fight, the moves and their clips, and the two ways he dies.
#include "enemies/chapter3/huangmei.h"

#include "framework/events.h"
#include "level/clones.h"
#include "level/turning_orb.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

constexpr Color kGolden{1, 0.95f, 0.4f, 1};
constexpr float kOutline = 0.12f;

class Huangmei : public ArenaTest {
 protected:
  Huangmei() { EnterArena(Sturdy(100000)); }

  // "chapter3/huangmei": the first fight; "chapter3/huangmei_2": his second-fight shapes.
  void Enter(const std::string& name = "chapter3/huangmei", Vec2 at = {4, 0}) {
    boss = SpawnBoss<EnemyAI_黄眉>(name, at);
    Step(2);
  }

  std::string Clip() const { return boss->Parts()._Ani->State(); }
  EnemyStateName_Type State() const { return boss->_FSM.currStateName; }
  float Health() const { return boss->_Data()._Curr生命; }
  Color Colour() const { return boss->Parts()._SR_Model->color; }
  float Outline() const { return boss->Parts()._SR_Model->outlineWidth; }
  bool Countering() const { return boss->_GO_金身反击->Active(); }

  // The three-bean release and the two spirits hit so.
  void Break(float damage, float stagger = 1) {
    AttackInfo blow(damage);
    blow.atk_Pos = hero()->object().Position();
    blow.atk_僵直 = stagger;
    blow.atk_有僵直 = stagger > 0;
    blow.atk_击退力度 = 10;
    blow.atk_强破坏力 = true;
    boss->BeAttack(blow);
  }

  void Fixed(int move) {
    boss->_开启固定出招 = true;
    boss->_固定出招序号 = move;
  }

  static EventArgs_玩家释放身外身法::Clones Cast(int clones) {
    auto list = std::make_shared<std::vector<Ref<EnemyAI_猴子猴孙>>>();
    for (int i = 0; i < clones; ++i) {
      list->push_back(Spawn<EnemyAI_猴子猴孙>("templates/hero/clone", {-2, 1.f * i}));
    }
    EventArgs_玩家释放身外身法::Trigger(list);
    return list;
  }

  static size_t Orbs() { return WorldRoot().GetAllInChildren<C_策反Test>().size(); }

  Ref<EnemyAI_黄眉> boss;
};

void ExpectColour(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f);
  EXPECT_NEAR(actual.g, expected.g, 1e-3f);
  EXPECT_NEAR(actual.b, expected.b, 1e-3f);
}

TEST_F(Huangmei, TheGoldenBodyRingsUnderOrdinaryBlowsAndStrikesBackForEach) {
  Enter("chapter3/huangmei", {3, 0});
  boss->_金身(true);
  const float health = Health(), heroHealth = HeroHealth();
  for (int blow = 0; blow < 3; ++blow) {
    Hit(*boss, 200, 500);
    EXPECT_EQ(Health(), health);
    EXPECT_EQ(boss->_Data()._Curr僵直数值, 0);
    EXPECT_NE(State(), 受击);
    EXPECT_FALSE(Countering());
    // The counter comes 0.075 s after its blow, and puts itself out four steps later.
    RunFor(0.06f);
    EXPECT_FALSE(Countering());
    ASSERT_TRUE(RunUntil([&] { return Countering(); }, 0.05f));
    ASSERT_TRUE(RunUntil([&] { return !Countering(); }, 0.1f));
  }
  EXPECT_EQ(TimesHeard("打铁_1"), 3);
  EXPECT_TRUE(boss->_金身());
  // The flash reaches a hero who stands close.
  EXPECT_LT(HeroHealth(), heroHealth);
}

TEST_F(Huangmei, QuickBlowsOnTheGoldEachScheduleACounter) {
  Enter();
  boss->_金身(true);
  Hit(*boss, 10);
  RunFor(0.1f);
  Hit(*boss, 10);
  // The first blow's counter, out again, and then the second's.
  ASSERT_TRUE(RunUntil([&] { return Countering(); }, 0.05f));
  ASSERT_TRUE(RunUntil([&] { return !Countering(); }, 0.1f));
  EXPECT_TRUE(RunUntil([&] { return Countering(); }, 0.1f));
}

TEST_F(Huangmei, AStrongBreakEndsTheGoldAndLandsInFullWithAStagger) {
  Enter();
  boss->_金身(true);
  RunFor(1.3f);
  ExpectColour(Colour(), kGolden);
  EXPECT_NEAR(Outline(), kOutline, 1e-4f);

  const float health = Health();
  Break(150);
  EXPECT_FALSE(boss->_金身());
  EXPECT_EQ(Health(), health - 150);
  EXPECT_EQ(State(), 受击);
  EXPECT_EQ(TimesHeard("打铁_1"), 0);
  // The outline goes in 0.4 s, the colour in 0.5 s.
  RunFor(0.2f);
  EXPECT_GT(Outline(), 0);
  EXPECT_LT(Outline(), kOutline / 2);
  RunFor(0.25f);
  EXPECT_EQ(Outline(), 0);
  RunFor(0.1f);
  ExpectColour(Colour(), kWhite);
  EXPECT_FALSE(Countering());
}

TEST_F(Huangmei, GoldBrokenWhileItIsStillComingLeavesNoOutline) {
  Enter();
  boss->_金身(true);
  RunFor(0.2f);
  ASSERT_GT(Outline(), 0);
  Break(10, 0);
  RunFor(1.5f);
  EXPECT_EQ(Outline(), 0);
  ExpectColour(Colour(), kWhite);
}

TEST_F(Huangmei, GoldBrokenInTheMoveThatGildsHimLeavesHimUngilded) {
  Enter("chapter3/huangmei_2");
  Fixed(10);
  boss->ChangeState(攻击);
  RunFor(0.3f);
  ASSERT_TRUE(boss->_金身());
  ASSERT_EQ(Clip(), "攻击_挥锤_2");
  Break(10);
  ASSERT_EQ(State(), 受击);
  // The gold fades as it does anywhere else, though the move that gilded him is cut short.
  RunFor(0.2f);
  EXPECT_LT(Colour().b, 0.95f);
  RunFor(0.8f);
  ExpectColour(Colour(), kWhite);
  EXPECT_EQ(Outline(), 0);
}

TEST_F(Huangmei, EveryShapeGildsAlikeAndTheSpellCannotHoldTheGold) {
  for (const char* name : {"chapter3/huangmei", "chapter3/huangmei_2", "chapter3/huangmei_3"}) {
    SCOPED_TRACE(name);
    Enter(name);
    boss->_金身(true);
    boss->F_定身(3);
    EXPECT_FALSE(boss->_Is被定);
    RunFor(0.6f);
    ExpectColour(Colour(), kGolden);
    boss->object().Destroy();
    Step();
  }
}

TEST_F(Huangmei, InTheFirstFightTheSpellHoldsHimItsFullTime) {
  Enter();
  boss->F_定身(2);
  RunFor(1.5f);
  EXPECT_TRUE(boss->_Is被定);
  EXPECT_FALSE(boss->_金身());
}

TEST_F(Huangmei, InTheSecondFightTheSpellMakesHimGildHimself) {
  Enter("chapter3/huangmei_2");
  boss->_开启固定出招 = false;
  boss->F_定身(3);
  EXPECT_EQ(State(), 攻击);
  RunFor(0.15f);
  EXPECT_TRUE(boss->_Is被定);
  EXPECT_FALSE(boss->_金身());
  RunFor(0.2f);
  EXPECT_FALSE(boss->_Is被定);
  EXPECT_TRUE(boss->_金身());
  EXPECT_EQ(Clip(), "攻击_挥锤_2");
  EXPECT_EQ(TimesHeard("黄眉金身"), 1);
  EXPECT_TRUE(RunUntil([&] { return State() == 站立; }, 1.2f));
  // It stays on after the move, and the spell now does nothing.
  EXPECT_TRUE(boss->_金身());
  boss->F_定身(3);
  EXPECT_FALSE(boss->_Is被定);
}

TEST_F(Huangmei, InTheSecondFightAStaggeredBossIsHeldTheFullTime) {
  Enter("chapter3/huangmei_2");
  Stagger(*boss);
  ASSERT_EQ(State(), 受击);
  boss->F_定身(2);
  RunFor(1.5f);
  EXPECT_TRUE(boss->_Is被定);
  EXPECT_EQ(State(), 受击);
}

TEST_F(Huangmei, ClonesCastInTheSecondFightAreTurnedAtHisNextAttack) {
  Enter("chapter3/huangmei_2");
  Fixed(1);
  boss->_金身(true);  // so that no chance of the gold gets in the way
  const auto clones = Cast(3);
  ASSERT_TRUE(boss->_下次策反猴群);
  boss->ChangeState(攻击);
  RunFor(0.35f);
  EXPECT_EQ(Clip(), "攻击_挥锤_2");
  EXPECT_EQ(Orbs(), 3);
  EXPECT_FALSE(boss->_下次策反猴群);
  EXPECT_EQ(boss->_List_猴子猴孙, nullptr);
}

TEST_F(Huangmei, CastsThatCannotBeTurnedAreNotKept) {
  Enter("chapter3/huangmei_2");
  // While he is held, and with nobody in the list.
  boss->F_定身(3);
  Cast(2);
  EXPECT_FALSE(boss->_下次策反猴群);
  boss->F_定身结束();
  EventArgs_玩家释放身外身法::Trigger(std::make_shared<std::vector<Ref<EnemyAI_猴子猴孙>>>());
  EXPECT_FALSE(boss->_下次策反猴群);

  // Clones gone before his next attack: an ordinary move, and the report waits.
  const auto clones = Cast(2);
  for (const auto& clone : *clones) clone->object().Destroy();
  Step();
  Fixed(1);
  boss->_金身(true);
  boss->ChangeState(攻击);
  RunFor(0.1f);
  EXPECT_EQ(Clip(), "攻击_横扫_1");
  EXPECT_EQ(Orbs(), 0);
  EXPECT_TRUE(boss->_下次策反猴群);
}

TEST_F(Huangmei, InTheFirstFightClonesAreNoConcernOfHis) {
  Enter();
  Cast(2);
  EXPECT_FALSE(boss->_下次策反猴群);
}

struct Move {
  int number;
  const char* clip;
};

void PrintTo(const Move& move, std::ostream* out) { *out << move.number << ":" << move.clip; }

class HuangmeiMoves : public Huangmei, public testing::WithParamInterface<Move> {};

// Each hurts a hero who stands in front of him, outlasts none of its clip, and ends standing
// with nothing left open; in the second fight, where his thunder does the most.
TEST_P(HuangmeiMoves, HurtsAndEndsTidily) {
  Enter("chapter3/huangmei_2", {4, 0});
  boss->_金身(true);  // no golden move drawn by chance
  Fixed(GetParam().number);
  const float health = HeroHealth();
  boss->ChangeState(攻击);
  Step();
  EXPECT_EQ(Clip(), GetParam().clip);
  const float length = boss->_Data()._Dict_Anis_name_time.At(GetParam().clip);
  float elapsed = 0;
  while (State() == 攻击 && elapsed < 5) {
    Step();
    elapsed += 1 / 60.f;
  }
  EXPECT_EQ(State(), 站立);
  EXPECT_LE(elapsed, length);
  EXPECT_LT(HeroHealth(), health);
  RunFor(1.5f);
  ExpectNothingLeftBehind(*boss);
}

INSTANTIATE_TEST_SUITE_P(All, HuangmeiMoves,
                         testing::Values(Move{1, "攻击_横扫_1"}, Move{2, "攻击_横扫_2"},
                                         Move{3, "攻击_横扫_12"}, Move{4, "攻击_戳锤"},
                                         Move{5, "攻击_下砸"}, Move{51, "攻击_下砸"},
                                         Move{6, "攻击_插地"}, Move{7, "攻击_跺脚"},
                                         Move{8, "攻击_挥锤"}, Move{9, "攻击_自爆"}));

TEST_F(Huangmei, TheGroundStabCanBeFixedInTheFirstFightAndAStrayNumberStandsHimDown) {
  Enter();
  Fixed(6);
  boss->ChangeState(攻击);
  Step();
  EXPECT_EQ(Clip(), "攻击_插地");
  boss->ChangeState(站立);
  Fixed(42);
  boss->ChangeState(攻击);
  EXPECT_EQ(State(), 站立);
}

TEST_F(Huangmei, AMoveBegunPlaysOutAfterAStagger) {
  Enter();
  Fixed(4);
  boss->ChangeState(攻击);
  RunFor(0.9f);
  ASSERT_EQ(TimesHeard("大落雷"), 1);
  Stagger(*boss);
  ASSERT_EQ(State(), 受击);
  // The thrust's second strike still comes, a third of a second after the first.
  const size_t hazards = WorldRoot().GetAllInChildren<C_攻击判断>().size();
  RunFor(0.4f);
  EXPECT_EQ(WorldRoot().GetAllInChildren<C_攻击判断>().size(), hazards + 1);
  EXPECT_EQ(TimesHeard("大落雷"), 2);
}

TEST_F(Huangmei, HisOnlyDeathInTheFirstFightIsHisDefeat) {
  Enter();
  int died = 0;
  boss->F_监听Boss死亡(Handler<>(game(), [&] { ++died; }));
  boss->_金身(true);
  Break(boss->_Data()._Curr生命 + 1);
  EXPECT_EQ(State(), 死亡);
  EXPECT_FALSE(boss->_金身());
  EXPECT_EQ(died, 1);
  EXPECT_TRUE(data()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::黄眉_1)));
  EXPECT_TRUE(RunUntil([&] { return !boss; }, 6));
}

TEST_F(Huangmei, AChangeOfShapeRecordsNothingAndHandsOnWhereHeStood) {
  Enter("chapter3/huangmei_2", {5, 1});
  boss->F_定身(3);  // held: the death must free him
  std::vector<std::string> heard;
  Vec2 vanishedAt;
  boss->F_监听Boss死亡(Handler<>(game(), [&] { heard.push_back("died"); }));
  boss->F_监听Boss死亡_消失后(Handler<Vec2>(game(), [&](Vec2 at) {
    heard.push_back("vanished");
    vanishedAt = at;
  }));
  Kill(*boss);
  EXPECT_FALSE(boss->_Is被定);
  EXPECT_EQ(Clip(), "转阶段1");
  EXPECT_EQ(heard, std::vector<std::string>{"died"});
  EXPECT_FALSE(data()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::黄眉_1)));
  EXPECT_FALSE(boss->Parts()._Co2D_自身碰撞器->Enabled());
  RunFor(1.35f);
  EXPECT_EQ(heard.size(), 1);
  RunFor(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"died", "vanished"}));
  EXPECT_NEAR(vanishedAt.x, 5, 0.05f);
  EXPECT_NEAR(vanishedAt.y, 1, 0.05f);
  EXPECT_EQ(Clip(), "转阶段1");
  EXPECT_TRUE(RunUntil([&] { return !boss; }, 2.6f));
}

}  // namespace
}  // namespace piying
