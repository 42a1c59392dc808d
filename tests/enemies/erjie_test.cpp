// 二姐: how her arena stages her coming, her chase that never walks, and her chains of moves.
#include "enemies/chapter4/erjie.h"

#include <set>

#include "level/arena.h"
#include "level/chest.h"
#include "level/effects.h"
#include "level/hazards.h"
#include "level/level_fixture.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

using enum EnemyStateName_Type;

// Any dialogue will do for the meeting.
constexpr int kMeeting = static_cast<int>(Enum_对话::不能前置对话);
// The stage's trigger, on the floor ahead of the hero; and where she waits.
const Vec2 kTrigger{-6, -4}, kStage{6, -4};

// Heard() has to come before ShowArena(): whether the lady or the spider waits is settled when the
// map is shown.
class ErjieStage : public LevelTest {
 protected:
  void ShowArena() {
    // The stage reaches the spawner by its path, and stage, chest and spawner carry the same
    // _BossName; keep these in step when changing the map.
    ShowMap(R"(
      {"name": "传送点", "children": [{"extends": "templates/level/exit", "position": [-60, -4]}]},
      {"name": "上香点", "children": [
        {"extends": "templates/level/erjie_stage",
         "Enemy_蜘蛛二姐_生成器": {"_Boss生成器": "Arena/Spawner", "_BossName": "二姐",
                                   "_Enum_对话类型": "不能前置对话"}},
        {"extends": "templates/level/arena", "children": [
          {"name": "Chest", "C_宝箱": {"_BossName": "二姐", "_宝箱ID": 7}},
          {"name": "Spawner", "C_Boss生成器": {"_BossName": "二姐",
                                               "_BossPrefab": "templates/enemies/chapter4/erjie"}}]}]})");
    Step(2);
  }
  static void Heard(bool heard) {
    auto& seen = record()._List_对话类型_ID_已完成;
    // Erasing first leaves the meeting in the record exactly once or not at all, whatever was
    // there before.
    std::erase(seen, kMeeting);
    if (heard) seen.push_back(kMeeting);
  }

  static Object& Lady() { return *map()->object().Find("上香点/ErjieStage/Lady"); }
  static Object& Spider() { return *map()->object().Find("上香点/ErjieStage/Spider"); }
  static Ref<EnemyAI_蜘蛛二姐> boss() { return FindInWorld<EnemyAI_蜘蛛二姐>(); }
  // Any effect within 0.01 of the spot counts as smoke; its kind is not looked at.
  static bool SmokeAt(Vec2 spot) {
    for (const auto& effect : WorldRoot().GetAllInChildren<C_特效>()) {
      if (Distance(effect->object().Position(), spot) < 0.01f) return true;
    }
    return false;
  }
  static std::string LadyClip() { return Lady().Get<Animator>()->State(); }
};

TEST_F(ErjieStage, FirstTimeTheLadySpeaksCastsAndTurnsIntoTheSpiderInSmoke) {
  Heard(false);
  ShowArena();
  EXPECT_TRUE(Lady().Active());
  EXPECT_FALSE(Spider().Active());
  EXPECT_EQ(LadyClip(), "站立");
  EXPECT_FALSE(boss());

  StandAt(kTrigger);
  EXPECT_EQ(HearOut(), kMeeting);
  EXPECT_EQ(LadyClip(), "施法");
  EXPECT_FALSE(boss()) << "she is still casting";
  EXPECT_TRUE(Lady().Active());

  ASSERT_TRUE(RunUntil([] { return bool(boss()); }, 0.8f));
  EXPECT_FALSE(Lady().Active());
  EXPECT_TRUE(SmokeAt(kStage + Vec2{0, 1}));
  EXPECT_LT(Distance(boss()->object().Position(), kStage), 0.01f);
  EXPECT_FALSE(ExitOpen());

  // Coming through again changes nothing.
  StandAt(kTrigger + Vec2{-6, 0});
  StandAt(kTrigger);
  RunFor(1);
  // The hero left the trigger and entered it again, so a stage that could be set off twice would
  // have made a second boss by now.
  EXPECT_EQ(CountOf<EnemyAI_蜘蛛二姐>(), 1u);
  EXPECT_FALSE(On(Enum_UIState::对话界面));
}

TEST_F(ErjieStage, OnceHeardTheSpiderWaitsAndComesAtOnceForTheHeroAlone) {
  Heard(true);
  ShowArena();
  EXPECT_FALSE(Lady().Active());
  EXPECT_TRUE(Spider().Active());

  // An enemy walking through starts nothing.
  Make(R"({"layer": 6, "Body": {}, "Collider": {"size": [0.85, 0.375]}})", {.position = kTrigger});
  Step(3);
  EXPECT_FALSE(boss());

  StandAt(kTrigger);
  // There is no waiting here, unlike after the lady's cast: she has to be there as soon as StandAt
  // returns.
  ASSERT_TRUE(boss());
  EXPECT_FALSE(Spider().Active());
  EXPECT_FALSE(SmokeAt(kStage + Vec2{0, 1}));
  EXPECT_FALSE(On(Enum_UIState::对话界面));
}

TEST_F(ErjieStage, ABeatenBossLeavesOnlyTheSpoils) {
  data()->F_击败Boss(static_cast<int>(Enum_Enemy::二姐));
  // With the meeting unheard the lady would normally be waiting, so this shows that the recorded
  // defeat comes first.
  Heard(false);
  ShowArena();
  EXPECT_FALSE(Lady().Active() || Spider().Active());
  EXPECT_TRUE(FindInWorld<C_宝箱>());
  StandAt(kTrigger);
  RunFor(1);
  EXPECT_FALSE(boss());
  EXPECT_TRUE(ExitOpen());
}

// Leaving the map while she casts must not bring her out later, in whatever map comes next.
TEST_F(ErjieStage, ACastCutShortByLeavingTheMapBringsNoBoss) {
  Heard(false);
  ShowArena();
  StandAt(kTrigger);
  HearOut();
  // Keeps hold of the map, since it is hidden on the next line and the same one is shown again
  // below.
  const auto shown = map();
  MapManager::Instance()->F_隐藏上一个地图();
  // Longer than the 0.8 s the cast may take in the first test, so a cast still running would have
  // brought her out by now.
  RunFor(1.5f);
  EXPECT_EQ(CountOf<EnemyAI_蜘蛛二姐>(), 0u);

  // The next visit stages her afresh.
  PlaceHero({-28, -4});
  // The hero was moved off the trigger first; otherwise showing the map could set off the stage
  // before the spider is checked.
  MapManager::Instance()->F_显示地图(shown, false);
  Step(2);
  // The dialogue was heard out on the first visit, so this time it is the spider that waits.
  EXPECT_TRUE(Spider().Active());
  StandAt(kTrigger);
  ASSERT_TRUE(RunUntil([] { return bool(boss()); }, 1));
}

class Erjie : public ArenaTest {
 protected:
  Erjie() {
    EnterArena(Sturdy(100000));
    boss = SpawnBoss<EnemyAI_蜘蛛二姐>("chapter4/erjie", {4, 0});
    Step(2);
  }

  std::string Clip() const { return boss->Parts()._Ani->State(); }
  Vec2 Where() const { return boss->object().Position(); }
  Vec2 Velocity() const { return boss->Parts()._Rb2D->velocity; }
  bool FacesRight() const { return boss->object().LocalScale().x > 0; }
  EnemyStateName_Type State() const { return boss->_FSM.currStateName; }
  // The entry has to be set before the change of state, because the attack picks its chain on
  // entering. The switch stays on afterwards, so later attacks of hers use the same entry until
  // Chain() is called again.
  void Chain(int entry) {
    boss->_开启固定出招 = true;
    boss->_固定出招序号 = entry;
    boss->ChangeState(攻击);
  }
  // Every clip the chain starts, a replay of the same one included, until she stands again.
  std::vector<std::string> ClipsOf(int entry) {
    boss->object().SetPosition({4, 0});
    PlaceHero({0, 0});
    std::vector<std::string> clips;
    std::string last;
    float time = 0;
    Chain(entry);
    // The cap of 600 frames, ten seconds, keeps a chain that never ends from hanging the test; the
    // check after the loop then reports it.
    for (int frame = 0; frame < 600 && State() == 攻击; ++frame) {
      // A clip time lower than the last frame's means the same clip began again, which its name
      // alone would not show.
      const float now = boss->Parts()._Ani->Time();
      // The hops loop; every other clip starting over is a new move.
      if (Clip() != last || (now < time && Clip() != "攻击_跳砸_1")) clips.push_back(Clip());
      last = Clip(), time = now;
      Step();
    }
    EXPECT_EQ(State(), 站立) << entry;
    return clips;
  }

  Ref<EnemyAI_蜘蛛二姐> boss;
};

TEST_F(Erjie, HerChaseTurnsToTheHeroButNeverMovesHer) {
  boss->object().SetPosition({14, 0});
  // A clip the chase would not choose itself serves as a marker: if the chase played anything, it
  // would be replaced.
  boss->Parts()._Ani->Play("受击");
  boss->ChangeState(追击);
  for (int step = 0; step < 3 && State() == 追击; ++step) {
    // The hero jumps from one side of her to the other, 10 or 14 units away, so she has reason
    // both to turn and to walk.
    PlaceHero(step % 2 ? Vec2{0, 0} : Vec2{24, 0});
    RunFor(0.2f);
    EXPECT_EQ(Where(), (Vec2{14, 0}));
    EXPECT_EQ(Clip(), "受击") << "far off she plays nothing";
  }

  PlaceHero({10, 0});
  boss->ChangeState(追击);
  EXPECT_FALSE(FacesRight());
  EXPECT_EQ(Clip(), "站立");
  EXPECT_EQ(Where(), (Vec2{14, 0}));
}

TEST_F(Erjie, SheStandsOneStepMoreThanDrawnAndThenAttacks) {
  auto& chase = dynamic_cast<EnemyState_蜘蛛二姐_追击&>(*boss->_FSM.Find(追击));
  for (int trial = 0; trial < 3; ++trial) {
    boss->ChangeState(站立);
    // Steps left over from an earlier chase would bring the attack on sooner than the number read
    // below.
    chase._累计追击判定次数 = 0;
    const int steps = chase._判断X次后出手 + 1;
    boss->ChangeState(追击);
    int frames = 0;
    while (State() == 追击 && frames < 600) Step(), ++frames;
    EXPECT_EQ(State(), 攻击);
    // A step may end a frame late.
    EXPECT_NEAR(frames / 60.f, steps * 0.2f, steps / 60.f + 0.01f) << steps << " steps";
  }
}

TEST_F(Erjie, EachChainPlaysItsMovesInOrder) {
  using Clips = std::vector<std::string>;
  const Clips a = {"攻击_三连击"}, f = {"攻击_前刺"}, s = {"攻击_下砸"}, w = {"攻击_大风车"};
  const Clips hop = {"攻击_跳砸_1", "攻击_跳砸_2"}, venom = {"攻击_吐毒"}, six = {"攻击_六连击"};
  const auto join = [](std::initializer_list<Clips> parts) {
    Clips all;
    for (const Clips& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Each entry lists every order of clips it may play. Two ways mean that the chain has a branch,
  // mostly whether one more move follows.
  const struct {
    int entry;
    std::vector<Clips> ways;
  } chains[] = {
      {10, {join({a}), join({a, f})}},
      {11, {join({a, w})}},
      {12, {join({a, s}), join({a, s, a})}},
      {20, {join({s, f}), join({s, s, f})}},
      {21, {join({s, a}), join({s, a, s})}},
      {30, {join({hop, a}), join({hop, a, s})}},
      {31, {join({hop, f}), join({hop, f, hop})}},
      {40, {join({venom})}},
      {41, {join({venom, a, s})}},
      {50, {join({six})}},
      {51, {join({six, w})}},
  };
  for (const auto& chain : chains) {
    std::set<Clips> seen;
    // Enough runs to meet both ways of a branch: were they equally likely, twelve runs would miss
    // one of them about once in 2048 times.
    for (int run = 0; run < 12; ++run) {
      const Clips clips = ClipsOf(chain.entry);
      EXPECT_THAT(chain.ways, testing::Contains(clips)) << chain.entry;
      seen.insert(clips);
    }
    // The seen orders were each checked against the list, so equal sizes mean that every way has
    // come up.
    EXPECT_EQ(seen.size(), chain.ways.size()) << chain.entry << ": a branch is never taken";
  }

  // An entry that is not in the list stands again at once.
  Chain(1);
  EXPECT_EQ(State(), 站立);
}

TEST_F(Erjie, TheSmashLungesAlongItsFirstAimAndTheHopsTurnToTheHero) {
  Chain(20);
  RunFor(0.3f);
  PlaceHero({8, 0});  // behind her now
  ASSERT_TRUE(RunUntil([&] { return Velocity().x != 0; }, 0.3f));
  EXPECT_LT(Velocity().x, 0) << "still towards where the hero was";

  boss->ChangeState(站立);
  PlaceHero({0, 0});
  boss->object().SetPosition({4, 0});
  Chain(30);
  RunFor(0.15f);
  EXPECT_LT(Velocity().x, 0);
  // The smash kept its aim, but the hops must take a new one: with the hero now six units to her
  // right, she has to be moving right within 0.1 s.
  PlaceHero({Where().x + 6, 0});
  RunFor(0.1f);
  EXPECT_GT(Velocity().x, 0);
  EXPECT_TRUE(FacesRight());
}

TEST_F(Erjie, AVolleyScattersOneMoreBottleThanDrawnAroundOneSpot) {
  std::set<size_t> counts;
  for (int volley = 0; volley < 12; ++volley) {
    // Bottles left from the last volley would be counted with this one.
    for (const auto& bottle : WorldRoot().GetAllInChildren<C_蛇司药毒瓶>())
      bottle->object().Destroy();
    Step();
    boss->ChangeState(站立);
    boss->object().SetPosition({6, 0});
    PlaceHero({0, -1});
    Chain(40);
    RunFor(0.5f);
    PlaceHero({-8, 2});  // after the aim: the bottles do not follow
    RunFor(0.5f);        // all thrown, none landed yet
    const auto bottles = WorldRoot().GetAllInChildren<C_蛇司药毒瓶>();
    counts.insert(bottles.size());
    for (const auto& bottle : bottles) {
      const Vec2 off = bottle->object().Find("Mark")->Position() - Vec2{0, -1};
      // The marks must lie in an ellipse 4 wide and 2 high to each side of where the hero stood at
      // the aim. An offset of (2, 1) gives 0.25 + 0.25 and passes; (3, 1.5) gives 0.5625 twice,
      // 1.125, and fails.
      EXPECT_LE(off.x * off.x / 16 + off.y * off.y / 4, 1.0001f);
    }
  }
  ASSERT_TRUE(RunUntil([&] { return State() != 攻击; }, 3));
  // The row draws between 0.5 and 2.5: one more than that rounded up.
  for (const size_t count : counts) {
    // A draw of 0.5 rounds up to 1 and makes 2 bottles; 2.5 rounds up to 3 and makes 4.
    EXPECT_GE(count, 2u);
    EXPECT_LE(count, 4u);
  }
  EXPECT_GT(counts.size(), 1u);
}

TEST_F(Erjie, ABrokenPoiseMidWindmillTakesTheWhirlAwayAtOnce) {
  Chain(11);
  RunUntilPlaying(*boss, "攻击_大风车");
  Step(3);
  EXPECT_TRUE(boss->_GO_蜘蛛旋转特效->ActiveSelf());
  Stagger(*boss);
  EXPECT_EQ(State(), 受击);
  // Checked before any further step, so the stagger itself has to switch the whirl off, not a
  // later update.
  EXPECT_FALSE(boss->_GO_蜘蛛旋转特效->ActiveSelf());
  Step(2);
  ExpectNothingLeftBehind(*boss);
  RunFor(1);
  EXPECT_EQ(State(), 受击) << "no move of the chain carries on";
}

}  // namespace
}  // namespace piying
