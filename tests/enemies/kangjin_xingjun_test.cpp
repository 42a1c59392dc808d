// 亢金星君: which chain an attack runs and when his phases change, the field that no blow gets
// through, what leaving an attack puts back and what it leaves in the world, his flights, and each
// of his chains as a player meets it.
#include "enemies/chapter3/kangjin_xingjun.h"

#include <set>

#include "level/projectiles.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

class KangjinXingjun : public ArenaTest {
 protected:
  void Enter(Vec2 at = {4, 0}) {
    EnterArena(Sturdy());
    boss = SpawnBoss<EnemyAI_亢金星君>("chapter3/kangjin_xingjun", at);
    Step(2);
  }

  EnemyState_亢金星君_攻击& Attack() const {
    return dynamic_cast<EnemyState_亢金星君_攻击&>(*boss->_FSM.Find(攻击));
  }
  std::string Clip() const { return boss->Parts()._Ani->State(); }
  EnemyStateName_Type State() const { return boss->_FSM.currStateName; }
  float Health() const { return boss->_Data()._Curr生命; }
  void HitDownTo(float share) { Hit(*boss, Health() - share * boss->_Data()._MaxHP + 1); }

  // Starts an attack afresh from where he stands.
  void Begin() {
    boss->Parts().StopAllRoutines();
    boss->ChangeState(站立);
    boss->ChangeState(攻击);
  }
  void BeginFixed(int number) {
    boss->_开启固定出招 = true;
    boss->_固定出招序号 = number;
    Begin();
  }
  bool BodyEnabled() const { return boss->Parts()._Co2D_自身碰撞器->Enabled(); }

  template <class T>
  static int Count() {
    return static_cast<int>(WorldRoot().GetAllInChildren<T>().size());
  }
  // Strikes and circles, by the name of their template.
  static int Named(const std::string& name) {
    int count = 0;
    for (const auto& hitbox : WorldRoot().GetAllInChildren<C_攻击判断>())
      count += hitbox->object().name == name;
    return count;
  }
  static bool Near(Vec2 a, Vec2 b) { return Distance(a, b) < 1e-3f; }
  // The most of them in the world at once while that chain plays, and for `after` frames more
  // with him switched off.
  int MostDuring(int chain, const std::string& name, int after = 0) {
    BeginFixed(chain);
    int most = 0;
    const auto count = [&] {
      most = std::max(most, Named(name));
      return State() == 站立;
    };
    EXPECT_TRUE(RunUntil(count, 3));
    boss->SetEnabled(false);
    for (int frame = 0; frame < after; ++frame) {
      count();
      Step();
    }
    return most;
  }

  Ref<EnemyAI_亢金星君> boss;
};

TEST_F(KangjinXingjun, BothThresholdsCrossedAtOnceChangeOnePhaseAnAttack) {
  Enter();
  EXPECT_EQ(Attack()._出招序号表, (std::vector<int>{1, 2, 3, 4}));
  HitDownTo(0.3f);
  ASSERT_EQ(State(), 站立);

  Begin();
  EXPECT_EQ(Clip(), "攻击_起飞");
  EXPECT_EQ(Attack()._出招序号表, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
  ASSERT_TRUE(RunUntil([&] { return Clip() == "转阶段_龙舞"; }, 3));
  EXPECT_TRUE(Near(boss->object().Position(), {0, -6})) << "at the centre of his arena";
  ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 20));
  EXPECT_TRUE(BodyEnabled());

  Begin();
  EXPECT_EQ(Attack()._出招序号表, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
  ASSERT_TRUE(RunUntil([&] { return Clip() == "转阶段_电疗针"; }, 3));
  RunFor(0.5f);
  EXPECT_EQ(Count<C_弹道_电疗针>(), 5) << "the five needles of the phase, waiting";
  ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 8));

  // Each phase changes once.
  std::set<int> picked;
  for (int i = 0; i < 200; ++i) {
    Begin();
    picked.insert(Attack()._攻击序号);
  }
  EXPECT_EQ(picked, (std::set<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
}

TEST_F(KangjinXingjun, TheFixedMoveReplacesThePickButNotAPhaseChange) {
  Enter();
  HitDownTo(0.6f);
  BeginFixed(1);
  EXPECT_EQ(Clip(), "攻击_起飞") << "the phase change comes first";
  ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 20));
  BeginFixed(1);
  EXPECT_EQ(Clip(), "攻击_电疗针");

  // A number that names no chain ends the attack at once.
  BeginFixed(12);
  EXPECT_EQ(State(), 站立);
  EXPECT_EQ(Attack()._攻击序号, 12);
}

// The combo of three blows comes only to a hero within two units, about one attack in ten.
struct Closeness {
  float distance;
  int fewest, most;  // combos in 400 attacks
};

class KangjinCombo : public KangjinXingjun, public testing::WithParamInterface<Closeness> {};

TEST_P(KangjinCombo, OnlyUpClose) {
  Enter({GetParam().distance, 0});
  int combos = 0;
  for (int i = 0; i < 400; ++i) {
    boss->object().SetPosition({GetParam().distance, 0});
    Begin();
    combos += Attack()._攻击序号 == 5;
  }
  EXPECT_GE(combos, GetParam().fewest);
  EXPECT_LE(combos, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(, KangjinCombo,
                         testing::Values(Closeness{1.5f, 20, 65}, Closeness{3, 0, 0}));

TEST_F(KangjinXingjun, NoBlowGetsThroughHisFieldNotEvenOnHisPoise) {
  Enter();
  BeginFixed(3);
  ASSERT_EQ(Clip(), "攻击_电场");
  RunFor(0.6f);
  const float health = Health();
  Hit(*boss, 100, 100);
  EXPECT_EQ(Health(), health);
  EXPECT_EQ(boss->_Data()._Curr僵直数值, 0);
  EXPECT_EQ(State(), 攻击);

  RunFor(0.8f);
  EXPECT_FALSE(boss->_无敌) << "from 0.5 s to 1.35 s only";
  Hit(*boss, 100);
  EXPECT_EQ(Health(), health - 100);
}

// Whatever a move had switched, leaving it in the middle puts back; what it threw stays.
struct Interrupted {
  int number;
  std::string clip;  // that it is left in
  float after;       // seconds into that clip
};

void PrintTo(const Interrupted& when, std::ostream* out) {
  *out << when.number << ":" << when.clip;
}

class KangjinInterrupted : public KangjinXingjun,
                           public testing::WithParamInterface<Interrupted> {};

TEST_P(KangjinInterrupted, LeavingPutsBackWhatTheMoveHadSwitched) {
  Enter();
  BeginFixed(GetParam().number);
  ASSERT_TRUE(RunUntil([&] { return Clip() == GetParam().clip; }, 3));
  RunFor(GetParam().after);
  const int thrown = Count<C_攻击判断>() + Count<C_弹道>();
  Stagger(*boss);
  ASSERT_EQ(State(), 受击);

  EXPECT_TRUE(BodyEnabled());
  EXPECT_EQ(boss->Parts()._SR_Model->color.a, 1);
  EXPECT_FALSE(boss->_无敌);
  EXPECT_EQ(boss->Parts()._Rb2D->drag, boss->_Data()._StartDrag);
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  EXPECT_GE(Count<C_攻击判断>() + Count<C_弹道>(), thrown) << "what he has thrown stays";
  // Nothing of the move goes on.
  const int left = Count<C_弹道_电疗针>();
  RunFor(1);
  EXPECT_EQ(Count<C_弹道_电疗针>(), left);
}

INSTANTIATE_TEST_SUITE_P(, KangjinInterrupted,
                         testing::Values(Interrupted{8, "攻击_龙尾", 0.2f},    // unseen, no body
                                         Interrupted{3, "攻击_电场", 0.2f},    // before the field
                                         Interrupted{9, "攻击_起飞", 0.3f},    // in mid-flight
                                         Interrupted{4, "攻击_雷球", 0.6f}));  // before the blink

TEST_F(KangjinXingjun, TheNeedlesOfTheLastPhaseThatHaveNotFlownStayWhereTheyAre) {
  Enter();
  HitDownTo(0.3f);
  Begin();
  ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 20));
  Begin();
  ASSERT_TRUE(RunUntil([&] { return Clip() == "转阶段_电疗针"; }, 3));
  RunFor(0.55f);
  boss->ChangeState(受击);
  std::vector<Vec2> where;
  for (const auto& needle : WorldRoot().GetAllInChildren<C_弹道_电疗针>())
    where.push_back(needle->object().Position());
  ASSERT_EQ(where.size(), 5u);
  RunFor(1.5f);
  std::vector<Vec2> later;
  for (const auto& needle : WorldRoot().GetAllInChildren<C_弹道_电疗针>())
    later.push_back(needle->object().Position());
  EXPECT_EQ(later, where);
}

TEST_F(KangjinXingjun, TakingOffForTheCentreTakesAsLongAsTheWayThereAtLeast) {
  Enter({20, -6});
  BeginFixed(9);
  ASSERT_EQ(Clip(), "攻击_起飞");
  EXPECT_FALSE(BodyEnabled());
  RunFor(1.9f);
  EXPECT_EQ(Clip(), "攻击_起飞") << "twenty units at ten a second";
  ASSERT_TRUE(RunUntil([&] { return Clip() == "攻击_自爆"; }, 0.2f));
  EXPECT_TRUE(Near(boss->object().Position(), {0, -6}));
  EXPECT_FALSE(BodyEnabled()) << "until he has landed";
  ASSERT_TRUE(RunUntil([&] { return Clip() == "攻击_降落"; }, 3));
  ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 1));
  EXPECT_TRUE(BodyEnabled());

  // From close by he still rises for three quarters of a second.
  boss->object().SetPosition({0.5f, -6});
  BeginFixed(9);
  RunFor(0.7f);
  EXPECT_EQ(Clip(), "攻击_起飞");
  ASSERT_TRUE(RunUntil([&] { return Clip() == "攻击_自爆"; }, 0.1f));
}

// He comes round to the hero's far side, but no farther than the wall there.
TEST_F(KangjinXingjun, ATeleportStopsAtAWall) {
  Enter();
  const auto wall = Spawn<Collider>("templates/level/arena_wall", {-3, 4});
  Step(2);
  BeginFixed(8);
  ASSERT_TRUE(RunUntil([&] { return Clip() == "攻击_龙尾"; }, 2));
  const Vec2 at = boss->object().Position();
  EXPECT_NEAR(at.x, -2.5f, 1e-3f) << "on the wall's face, nearer than the least distance of 4";
  EXPECT_NEAR(at.y, 0, 1e-3f);
}

// The hero exactly at the centre line sends him left.
TEST_F(KangjinXingjun, TheSideTakeOffGoesToTheSideAwayFromTheHero) {
  Enter({0, -3});
  HitDownTo(0.3f);
  for (int phase = 0; phase < 2; ++phase) {
    Begin();
    ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 20));
  }
  for (const auto& [hero, side] : {std::pair{-3.f, 15.f}, {0.f, -15.f}, {3.f, -15.f}}) {
    boss->object().SetPosition({0, -3});
    PlaceHero({hero, -3});
    Step();
    BeginFixed(10);
    ASSERT_TRUE(RunUntil([&] { return Clip() == "攻击_电之宝库"; }, 3)) << hero;
    EXPECT_TRUE(Near(boss->object().Position(), {side, -6})) << hero;
    ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 12));
  }
}

// The third wave of the combo is called as he leaps away, but the combo is over before it falls.
TEST_F(KangjinXingjun, TheComboCallsTwoWavesOfLightning) {
  Enter();
  EXPECT_EQ(MostDuring(5, "kangjin_big_strike", 60), 3) << "one strike, then two";
}

// The tail's side routine closes with a circle at each corner, just before the tail itself ends.
TEST_F(KangjinXingjun, TheTailClosesWithACircleInEachCorner) {
  Enter();
  EXPECT_EQ(MostDuring(8, "kangjin_circle"), 5)
      << "one where he lands, then one in each of the four corners";
}

TEST_F(KangjinXingjun, AThunderBallBurstsIntoACircleOnlyIfItIsStillFlying) {
  Enter({12, 0});
  PlaceHero({-10, 0});
  Step(2);
  BeginFixed(4);
  ASSERT_TRUE(RunUntil([&] { return Count<C_弹道>() > 0; }, 1));
  ASSERT_TRUE(RunUntil([&] { return Named("kangjin_circle") > 0; }, 0.6f));
  EXPECT_EQ(Count<C_弹道>(), 0) << "the ball became the circle";

  // One that meets the hero first is gone, and leaves nothing.
  ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 3));
  boss->_固定出招序号 = 0;  // nothing more meanwhile
  RunFor(1.2f);
  boss->object().SetPosition({1.5f, 0});
  PlaceHero({0, 0});
  Step(2);
  const int circles = Named("kangjin_circle");
  BeginFixed(4);
  ASSERT_TRUE(RunUntil([&] { return Count<C_弹道>() > 0; }, 1));
  ASSERT_TRUE(RunUntil([&] { return Count<C_弹道>() == 0; }, 0.3f));
  RunFor(0.6f);
  EXPECT_EQ(Named("kangjin_circle"), circles);
}

// Each chain as a hero who stands still meets it: it hurts, it ends, and it leaves his hitbox,
// drag and collisions as they were.
struct Chain {
  int number;
  std::string then = {};  // where the chain goes one of two ways, the clip of the way taken
};

void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.number << " " << chain.then; }

class KangjinChains : public KangjinXingjun, public testing::WithParamInterface<Chain> {};

TEST_P(KangjinChains, HurtEndAndLeaveNothingBehind) {
  Enter();
  HitDownTo(0.3f);
  for (int phase = 0; phase < 2; ++phase) {
    Begin();
    ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 20));
  }
  boss->object().SetPosition({4, 0});
  PlaceHero({0, 0});
  Step(2);
  BeginFixed(GetParam().number);
  for (int draw = 0; !GetParam().then.empty(); ++draw) {
    const std::string opening = Clip();
    ASSERT_TRUE(RunUntil([&] { return Clip() != opening; }, 2));
    if (Clip() == GetParam().then) break;
    ASSERT_LT(draw, 100) << "never goes on to " << GetParam().then;
    boss->object().SetPosition({4, 0});
    PlaceHero({0, 0});
    BeginFixed(GetParam().number);
  }
  const float health = HeroHealth();
  ASSERT_TRUE(RunUntil([&] { return State() != 攻击; }, 20)) << "it never ends";
  Step(2);
  ExpectNothingLeftBehind(*boss);
  EXPECT_TRUE(BodyEnabled());
  EXPECT_EQ(boss->Parts()._SR_Model->color.a, 1);
  boss->SetEnabled(false);
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 5)) << "it does not hurt";
}

INSTANTIATE_TEST_SUITE_P(, KangjinChains,
                         testing::Values(Chain{1}, Chain{2}, Chain{3}, Chain{4, "攻击_三连_1"},
                                         Chain{4, "攻击_飞踢"}, Chain{5}, Chain{6}, Chain{7},
                                         Chain{8}, Chain{9}, Chain{10}, Chain{11}));

}  // namespace
}  // namespace piying
