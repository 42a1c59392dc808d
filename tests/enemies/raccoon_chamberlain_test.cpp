// 狸侍长: his patrol path, the alert his group shares, and the blow that lands on the hero.
#include "enemies/chapter2/raccoon_chamberlain.h"

#include <cmath>

#include "engine/core/clock.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

// Checks how he patrols, shares an alert, hunts, gets past obstacles and lands his leap. Most
// tests assemble a small scene from JSON, in which paths and groups refer to their members by
// name; Chamberlain writes the text for one of him, and Member finds him in the built scene and
// shows him. From there a test either forces a state and looks at once, or lets frames run until
// something happens. The last test spawns him singly instead.
class RaccoonChamberlain : public ArenaTest {
 protected:
  RaccoonChamberlain() { EnterArena(Sturdy()); }

  // The scene's members, by name, each shown as his map would show him.
  Ref<EnemyAI_狸侍长> Member(const Ref<Object>& scene, const std::string& name) {
    const auto member = scene->Find(name)->Get<EnemyAI_狸侍长>();
    Ref<IEnemy>(member)->F_显示();
    return member;
  }

  static std::string Chamberlain(const std::string& name, Vec2 at, const std::string& more = "") {
    // Doubled braces come out of Format as single ones. The extra text is spliced in right after
    // the position, so it has to bring its own leading comma.
    return Format(R"({{"name": "{}", "extends": "templates/enemies/chapter2/raccoon_chamberlain",
                       "position": [{}, {}]{}}})",
                  name, at.x, at.y, more);
  }
};

TEST_F(RaccoonChamberlain, APatrolStandingOnItsOnlyPointArrivesAtOnce) {
  // Path points are offsets from the path's position, so (0, 0) here means (40, 0), exactly where
  // he stands, and the way to walk has no length.
  const auto scene =
      Make(R"({"children": [
      {"name": "Path", "position": [40, 0], "C_巡逻路径": {"_Points": [[0, 0]]}},)" +
           Chamberlain("A", {40, 0}, R"(, "EnemyAI_狸侍长": {"_巡逻路径": "Path"})") + "]}");
  const auto member = Member(scene, "A");
  member->ChangeState(散步);
  Step();
  EXPECT_EQ(member->_FSM.currStateName, 站立);
  const Vec2 at = member->object().Position();
  // Normalising a step of zero length could turn the position into NaN, which this would catch.
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
  EXPECT_NEAR(Distance(at, {40, 0}), 0, 0.01);
  for (int visit = 0; visit < 3; ++visit) {
    member->ChangeState(散步);
    Step();
    EXPECT_EQ(member->_FSM.currStateName, 站立) << "one point is always the next";
  }
}

TEST_F(RaccoonChamberlain, WithoutPathPointsHeWandersAsTheSwordsmanDoes) {
  for (const std::string path : {"", R"(, "EnemyAI_狸侍长": {"_巡逻路径": "Path"})"}) {
    const auto scene = Make(R"({"children": [{"name": "Path", "C_巡逻路径": {}},)" +
                            Chamberlain("A", {40, 0}, path) + "]}");
    const auto member = Member(scene, "A");
    // A path component that holds no points must count as no path. The class of the registered
    // state is checked, since a short walk would look much the same either way.
    EXPECT_TRUE(dynamic_cast<EnemyState_狼剑客_散步*>(member->_FSM.Find(散步))) << path;
    member->ChangeState(散步);
    RunFor(1);
    EXPECT_TRUE(std::isfinite(member->object().Position().x));
    // Clears this scene away before the next pass builds another with the same names.
    scene->Destroy();
    Step();
  }
}

TEST_F(RaccoonChamberlain, APatrolWalksItsPathPointByPointAndStartsOverAfterTheLast) {
  const auto scene =
      Make(R"({"children": [
      {"name": "Path", "position": [40, 0], "C_巡逻路径": {"_Points": [[0, 0], [4, 0], [4, 2]]}},)" +
           Chamberlain("A", {40, 0}, R"(, "EnemyAI_狸侍长": {"_巡逻路径": "Path"})") + "]}");
  const auto member = Member(scene, "A");
  std::vector<Vec2> reached;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Standing alone is not arrival: he must also be within 0.05 of his current target, which
        // rules out a pause along the way.
        const bool arrived = member->_FSM.currStateName == 站立 &&
                             member->当前状态_仅显示 == 站立 &&
                             Distance(member->object().Position(), member->_巡逻目标位置) < 0.05f;
        // He stands at a point for many frames, so a target is recorded only when it differs from
        // the last one. The first point can still be recorded again on the second round.
        if (arrived && (reached.empty() || reached.back() != member->_巡逻目标位置))
          reached.push_back(member->_巡逻目标位置);
        return reached.size() == 5;
      },
      30));
  // With the path at (40, 0), the offset (4, 2) becomes (44, 2). The fourth entry is the first
  // point again, which shows the wrap.
  EXPECT_EQ(reached, (std::vector<Vec2>{{40, 0}, {44, 0}, {44, 2}, {40, 0}, {44, 0}}));
}

TEST_F(RaccoonChamberlain, OneSightingSetsHisWholeGroupHuntingTheHeroWhereverHeIs) {
  const auto scene = Make(
      "{\"children\": [" + Chamberlain("Near", {5, 0}) + "," + Chamberlain("Far", {60, 0}) + "," +
      Chamberlain("Alone", {-60, 0}) +
      R"(, {"name": "Group", "EnemyAI_狸侍长_相互通知": {"_相互通知列表": ["Near", "Far"]}}]})");
  const auto near = Member(scene, "Near"), far = Member(scene, "Far"),
             alone = Member(scene, "Alone");
  WaitUntil("the near one to see the hero", [&] { return near->_死追玩家; });
  // No further step is run after the wait, so the alert must have reached him by the time the near
  // one's own flag is seen.
  EXPECT_TRUE(far->_死追玩家) << "alerted by the group";
  EXPECT_FALSE(alone->_死追玩家) << "no group, no alert";

  PlaceHero({2, 1.5f});
  Step();
  // His target is the hero's new position, so the hunt follows the hero and not the place of the
  // sighting.
  EXPECT_EQ(far->_目标位置(), hero()->object().Position()) << "far out of his own sight";
  EXPECT_TRUE(far->_视野范围有敌人());

  Ref<IEnemy>(far)->F_隐藏();
  EXPECT_FALSE(far->_死追玩家) << "a hidden member stops hunting";
}

// His sensor still notes a hero hidden from enemies; the first step that looks for him sets the
// hunt going, and that step is already a hunter's short one.
TEST_F(RaccoonChamberlain, AHeroHiddenInHisSightSetsHimHuntingFromTheStepThatLooks) {
  hero()->_Data()->_Is聚形散气 = true;
  const auto scene = Make("{\"children\": [" + Chamberlain("A", {5, 0}) + "]}");
  const auto member = Member(scene, "A");
  Step();
  ASSERT_FALSE(member->_死追玩家);
  member->ChangeState(追击);
  // Checked without a step in between: entering the chase has to set the flag itself.
  EXPECT_TRUE(member->_死追玩家);
  // A cast to a reference throws if another class is registered for the chase, so the timer read
  // next is surely this state's own.
  const auto& chase = dynamic_cast<EnemyState_狸侍长_追击&>(*member->_FSM.Find(追击));
  EXPECT_LE(chase._Timer, 0.8f) << "a step of the hunt, not of a search";
}

TEST_F(RaccoonChamberlain, FifteenBlockedStepsInARowSendHimToTheHeroThroughThinAir) {
  const auto scene = Make("{\"children\": [" + Chamberlain("A", {30, 0}) + "]}");
  const auto member = Member(scene, "A");
  // Set by hand, because at this distance the test does not rely on him noticing the hero.
  member->_死追玩家 = true;
  PlaceHero({3, 1});
  // One short of the limit changes nothing; the fifteenth makes him vanish at once and puts the
  // count back to zero.
  member->_连续移动撞墙次数(14);
  EXPECT_FALSE(member->_Data()._Is虚幻);
  member->_连续移动撞墙次数(15);
  EXPECT_TRUE(member->_Data()._Is虚幻);
  EXPECT_EQ(member->_连续移动撞墙次数(), 0);
  const double vanished = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return !member->_Data()._Is虚幻; }, 1));
  // The jump must take 0.45 s, within 0.02 either way.
  EXPECT_NEAR(Clock::Now() - vanished, 0.45, 0.02);
  // Checked in the frame he appears, before the hero's body shoulders him aside.
  EXPECT_EQ(member->object().Position(), (Vec2{3, 1}));
}

TEST_F(RaccoonChamberlain, TheTripleStrikeComesDownOnTheHeroAfterItsLeap) {
  const auto member = SpawnEnemy<EnemyAI_狸侍长>("chapter2/raccoon_chamberlain", {3, 0.5f});
  Provoke(*member, "三连击");
  const double began = Clock::Now();
  // He starts about 3 away, so this cannot hold before he has moved.
  const auto onHero = [&] {
    return Distance(member->object().Position(), hero()->object().Position()) < 0.01f;
  };
  ASSERT_TRUE(RunUntil(onHero, 2));
  // The run stops on the first frame that finds him on the hero, so the clock gives the moment he
  // arrives, 1.4 s after the strike began.
  EXPECT_NEAR(Clock::Now() - began, 1.4, 0.05);
}

}  // namespace
}  // namespace piying
