// The snow monastery's soldiers: how each picks his move, how the moves unfold, and the thunder
// elder's balls and bolts.
#include <algorithm>
#include <set>

#include "engine/core/clock.h"
#include "level/projectiles.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

class Chapter3Soldiers : public ArenaTest {
 protected:
  Chapter3Soldiers() { EnterArena(Sturdy()); }

  static Vec2 Velocity(EnemyAI_Base& enemy) { return enemy.Parts()._Rb2D->velocity; }

  // Has it attack once from where it stands, and tells what it opened with.
  std::string Opening(EnemyAI_Base& enemy) {
    const Vec2 position = enemy.object().Position();
    enemy.Parts().StopAllRoutines();
    enemy.ChangeState(站立);
    Step(2);  // for its sensors to find the hero
    enemy.object().SetPosition(position);
    enemy.ChangeState(攻击);
    return Clip(enemy);
  }

  // When, from now, something pushed it harder than it was moving, and which way.
  struct Push {
    float time;
    Vec2 velocity;
  };
  std::vector<Push> Pushes(EnemyAI_Base& enemy, float seconds) {
    std::vector<Push> pushes;
    float before = Velocity(enemy).Length();
    for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
      Step();
      const float speed = Velocity(enemy).Length();
      if (speed > before + 8) pushes.push_back({frame / 60.f, Velocity(enemy)});
      before = speed;
    }
    return pushes;
  }
};

struct Choice {
  std::string soldier;
  Vec2 at;                      // where he stands; the hero stands at x = 0
  bool heroLevel;               // the hero stands level with him, not at (0, 0)
  bool afterLevelAttack;        // he attacked once before, with the hero level with him
  std::set<std::string> opens;  // every opening that forty attacks show, and no other
};

void PrintTo(const Choice& c, std::ostream* out) {
  *out << c.soldier << " at " << c.at.x << "," << c.at.y << (c.afterLevelAttack ? " again" : "");
}

// Reach is 3.75 to either side, and 1.2 up and down the floor; a throw needs the hero's height at
// the last aim, first of all 0, within 2 of his own.
const Choice kChoices[] = {
    {"shuangdao_seng", {3, 0}, false, false, {"攻击_1", "攻击_2"}},
    {"shuangdao_seng", {3, 3}, true, false, {"攻击_1"}},
    {"shuangdao_seng", {3, 3}, false, true, {"攻击_1", "攻击_2"}},
    {"xunshan_gui", {3, 0}, false, false, {"攻击_1", "攻击_2", "攻击_3"}},
    {"xunshan_gui", {10, 0}, false, false, {"攻击_2", "攻击_3"}},
    {"xunshan_gui", {3, 3}, true, false, {"攻击_1", "攻击_2"}},
    {"xunshan_gui", {10, 3}, true, false, {"攻击_2"}},
    {"zhiying_seng", {3, 0}, false, false, {"攻击_1", "攻击_2"}},
    {"zhiying_seng", {10, 0}, false, false, {"攻击_1"}},
    // A roll of a half or more throws no punch at all.
    {"jianyuan_seng", {3, 0}, false, false, {"攻击_1", "站立"}},
};

class Chapter3SoldierChoices : public Chapter3Soldiers,
                               public testing::WithParamInterface<Choice> {};

TEST_P(Chapter3SoldierChoices, PickOnlyTheMovesTheirRulesAllow) {
  const Choice& c = GetParam();
  std::set<std::string> seen;
  for (int attack = 0; attack < 40; ++attack) {
    // A fresh soldier each time, so that a first attack is always his first.
    const auto soldier = SpawnEnemy("chapter3/" + c.soldier, c.at);
    PlaceHero(c.heroLevel || c.afterLevelAttack ? Vec2{0, c.at.y} : Vec2{0, 0});
    if (c.afterLevelAttack) {
      Opening(*soldier);
      ASSERT_TRUE(RunUntil([&] { return soldier->_FSM.currStateName != 攻击; }, 5));
      PlaceHero({0, 0});
    }
    seen.insert(Opening(*soldier));
    soldier->object().Destroy();
    Step();
  }
  EXPECT_EQ(seen, c.opens);
}

INSTANTIATE_TEST_SUITE_P(, Chapter3SoldierChoices, testing::ValuesIn(kChoices));

TEST_F(Chapter3Soldiers, TheLeapingChopKeepsItsFirstAimAndTheDoubleCutAimsAgain) {
  const auto ghost = SpawnEnemy("chapter3/xunshan_gui", {3, 0});
  Provoke(*ghost, "攻击_1");
  PlaceHero({3, -4});  // straight below him now
  RunFor(0.32f);
  EXPECT_LT(Velocity(*ghost).x, -20) << "he comes down where the hero was";
  EXPECT_NEAR(Velocity(*ghost).y, 0, 1);
  ghost->object().Destroy();

  PlaceHero({0, 0});
  const auto monk = SpawnEnemy("chapter3/shuangdao_seng", {3, 0});
  Provoke(*monk, "攻击_1");
  RunFor(0.6f);
  EXPECT_LT(Velocity(*monk).x, 0) << "the first cut goes at the hero";
  RunFor(0.7f);
  PlaceHero({monk->object().Position().x, -4});
  const std::vector<Push> second = Pushes(*monk, 0.2f);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_LT(second[0].velocity.y, -15) << "the second follows him";
  EXPECT_NEAR(second[0].velocity.x, 0, 1);
  EXPECT_EQ(TimesHeard("双刀僧挥刀"), 2) << "both sabres ring";
}

TEST_F(Chapter3Soldiers, TheRunOfCutsPushesOnItsBeatsAndStopsToAim) {
  const auto ghost = SpawnEnemy("chapter3/xunshan_gui", {12, 0});
  Provoke(*ghost, "攻击_2");
  const std::vector<Push> pushes = Pushes(*ghost, 3.3f);
  ASSERT_EQ(pushes.size(), 4u);
  // Provoke spent a frame on the clip before the count began.
  const float kBeats[] = {0.3f, 0.6f, 1.45f, 2.45f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(pushes[i].time, kBeats[i] - 1 / 60.f, 0.05f) << i;
  EXPECT_NE(ghost->_FSM.currStateName, 攻击) << "and then the run is over";
}

TEST_F(Chapter3Soldiers, FrozenInMidMoveHeWaitsInTheMoveAndGoesOnWhereHeStopped) {
  const auto porter = SpawnEnemy("chapter3/zhiying_seng", {10, 0});
  Provoke(*porter, "攻击_1");
  RunFor(0.1f);
  porter->F_定身(1);
  RunFor(0.8f);
  EXPECT_EQ(porter->_FSM.currStateName, 攻击);
  EXPECT_EQ(Velocity(*porter), Vec2{}) << "no leap while frozen";
  const std::vector<Push> pushes = Pushes(*porter, 1.2f);
  ASSERT_EQ(pushes.size(), 2u);
  // 0.2 s of the wind-up were left when the spell ended, 0.2 s from now.
  EXPECT_NEAR(pushes[0].time, 0.4f, 0.05f);
  EXPECT_NEAR(pushes[1].time - pushes[0].time, 0.3f, 0.03f);
}

TEST_F(Chapter3Soldiers, APunchThatHasBegunIsThrownAfterAStaggerButNotByTheDead) {
  const auto overseer = SpawnEnemy("chapter3/jianyuan_seng", {3, 0});
  Provoke(*overseer, "攻击_1");
  RunFor(0.2f);
  Stagger(*overseer);
  ASSERT_EQ(overseer->_FSM.currStateName, 受击);
  const std::vector<Push> pushes = Pushes(*overseer, 0.5f);
  ASSERT_EQ(pushes.size(), 1u) << "the punch still lunges";
  EXPECT_NEAR(pushes[0].time, 0.3f, 0.03f);
  EXPECT_LT(pushes[0].velocity.x, -15);
  EXPECT_NEAR(pushes[0].velocity.y, 0, 0.5f) << "straight across";
  RunFor(1);
  EXPECT_NE(Clip(*overseer), "攻击_2") << "but the run stopped with the stagger";

  const auto fallen = SpawnEnemy("chapter3/jianyuan_seng", {3, 1});
  Provoke(*fallen, "攻击_1");
  RunFor(0.2f);
  Kill(*fallen);
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    ASSERT_GE(Velocity(*fallen).x, 0) << "a dead monk is thrown back, and stays so";
  }
}

TEST_F(Chapter3Soldiers, TheOverseersRunOfFourPunchesHurtsWithEach) {
  const auto overseer = SpawnEnemy("chapter3/jianyuan_seng", {2.5f, 0});
  std::vector<std::string> run;
  std::vector<float> lost;  // the hero's health lost while each punch played
  for (int attempt = 0; attempt < 60 && run.size() < 4; ++attempt) {
    Provoke(*overseer, "攻击_1");
    run = {"攻击_1"};
    lost = {0};
    float health = HeroHealth();
    ASSERT_TRUE(RunUntil(
        [&] {
          // Always just within his reach, however far the punches carry him.
          PlaceHero(overseer->object().Position() + Vec2{-2, 0});
          lost.back() += health - HeroHealth();
          health = HeroHealth();
          if (overseer->_FSM.currStateName != 攻击) return true;
          if (Clip(*overseer) != run.back()) {
            run.push_back(Clip(*overseer));
            lost.push_back(0);
          }
          return false;
        },
        6));
  }
  ASSERT_EQ(run, (std::vector<std::string>{"攻击_1", "攻击_2", "攻击_1", "攻击_2"}));
  for (int punch = 0; punch < 4; ++punch) EXPECT_GT(lost[punch], 0) << punch;
  EXPECT_GE(TimesHeard("监院僧出拳"), 4) << "each is heard";
}

TEST_F(Chapter3Soldiers, TheElderCallsABoltOnEachSpotTheHeroStoodOnAndThrowsBallsFromHisOrb) {
  const auto elder = SpawnEnemy("chapter3/lei_zhanglao", {9, 1});
  const auto strikes = [] {
    std::vector<Vec2> at;
    for (const auto& hitbox : WorldRoot().GetAllInChildren<C_攻击判断>())
      if (hitbox->object().name == "lei_zhanglao_strike") at.push_back(hitbox->object().Position());
    return at;
  };
  Provoke(*elder, "攻击_2");
  const double began = Clock::Now();
  std::vector<Vec2> stood;
  std::vector<float> times;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (strikes().size() > stood.size()) {
          stood.push_back(hero()->object().Position());
          times.push_back(static_cast<float>(Clock::Now() - began));
          PlaceHero(
              {-2.f * static_cast<float>(stood.size()), -1.f * static_cast<float>(stood.size())});
        }
        return elder->_FSM.currStateName != 攻击;
      },
      3));
  ASSERT_EQ(stood.size(), 4u);
  const std::vector<Vec2> bolts = strikes();
  for (int i = 0; i < 4; ++i) {
    EXPECT_LT(Distance(bolts[i], stood[i]), 0.01f) << i;
    if (i > 0) {
      EXPECT_NEAR(times[i] - times[i - 1], 0.25f, 0.02f);
    }
  }

  PlaceHero({0, 0});
  Provoke(*elder, "攻击_1");
  const Vec2 orb = elder->object().Find("Orb")->Position();
  ASSERT_GT(Distance(orb, elder->object().Position()), 2) << "the orb is not the body";
  std::vector<Ref<C_弹道>> balls;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& ball : WorldRoot().GetAllInChildren<C_弹道>()) {
          if (std::find(balls.begin(), balls.end(), ball) != balls.end()) continue;
          EXPECT_LT(Distance(ball->object().Position(), orb), 0.3f) << "it leaves from the orb";
          const Vec2 way = ball->_RB2D->velocity.Normalized();
          EXPECT_LT(Distance(way, (hero()->object().Position() - orb).Normalized()), 0.05f);
          balls.push_back(ball);
        }
        return elder->_FSM.currStateName != 攻击;
      },
      3));
  EXPECT_EQ(balls.size(), 3u);
}

}  // namespace
}  // namespace piying
