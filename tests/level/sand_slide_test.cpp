// The map's side of the sand slide: its triggers, and the rocks in the way.
#include "level/sand_slide.h"

#include "framework/events.h"
#include "level/effects.h"
#include "level_fixture.h"
#include "player/player_controller.h"

namespace piying {
namespace {

using enum Player_StateName_Type;

// Uses plain recording targets in place of the hero, so each blow can be read field by field.
class SlideRocks : public LevelTest {
 protected:
  static Ref<C_滑沙_障碍物> PlaceRock(Vec2 at) {
    const auto rock = Spawn<C_滑沙_障碍物>("templates/level/slide_obstacle", at);
    // The rock belongs to no map's list here, so the test shows it by hand.
    rock->F_显示();
    return rock;
  }
  // Out of the rock's reach, and then back into it.
  void Pass(Target& target, Vec2 rock) {
    // A blow comes from entering the rock's reach, so the target is first taken 5 units off. Each
    // place gets its own step, or the two moves would merge into one and no fresh entry would be
    // seen.
    target.object().SetPosition(rock + Vec2{5, 0});
    Step();
    target.object().SetPosition(rock + Vec2{0, 0.5f});
    Step();
  }
};

TEST_F(SlideRocks, LetTheirOwnSideByAndThrowBackAnyoneElseOnceThenBreak) {
  const Vec2 at{10, -4};
  const auto rock = PlaceRock(at);
  // Set down within reach from the start: the rock shares the enemy's side, so it neither strikes
  // nor breaks.
  const auto friendOfRocks = PlaceTarget(at + Vec2{0, 0.5f}, kEnemyFaction);
  Step();
  EXPECT_TRUE(friendOfRocks->blows.empty());
  EXPECT_TRUE(rock->object().Active());

  int warned = 0;
  rock->_攻击命中回调.Add(rock, [&] { ++warned; });
  const auto hero = PlaceTarget(at + Vec2{5, 0});
  Pass(*hero, at);
  ASSERT_EQ(hero->blows.size(), 1u);
  const AttackInfo& blow = hero->blows.front();
  EXPECT_EQ(blow.atk_生命, 20);
  EXPECT_EQ(blow.atk_击退力度, 20);
  EXPECT_EQ(blow.atk_僵直, 0);
  // The blow carries the rock's position and not the target's.
  EXPECT_EQ(blow.atk_Pos, at);
  EXPECT_FALSE(blow.atk_Is远程 || blow.atk_Is地面 || blow.atk_强破坏力);
  EXPECT_EQ(warned, 1);
  EXPECT_TRUE(rock->_Is死亡);
  EXPECT_FALSE(rock->object().Active());
  EXPECT_EQ(WorldRoot().GetAllInChildren<C_特效>().size(), 1u) << "it bursts";

  Pass(*hero, at);
  // Hiding and showing is what a revisit does to the rock; only a reset mends it.
  rock->F_隐藏();
  rock->F_显示();
  Pass(*hero, at);
  EXPECT_EQ(hero->blows.size(), 1u) << "broken, it stays broken through the map's showings";

  rock->F_重置();
  EXPECT_FALSE(rock->object().Active()) << "until the next showing";
  rock->F_显示();
  Pass(*hero, at);
  EXPECT_EQ(hero->blows.size(), 2u);
}

class SlideTriggers : public LevelTest, public Tracked {
 protected:
  // Entry, Start and Exit are set far apart, at x 0, 20 and 60, so the hero touches one at a time
  // and his position tells where he was sent.
  SlideTriggers() {
    Make(R"({"extends": "templates/level/sand_slide", "children": [
      {"name": "Entry", "position": [0, -4]},
      {"name": "Start", "position": [20, 6]},
      {"name": "Exit", "position": [60, -4]}]})");
    EventArgs_特殊场景::Subscribe(this, [this](const EventArgs_特殊场景& scene) {
      if (scene._特殊场景 == EventArgs_特殊场景::Type_EventArgs_特殊场景::滑沙)
        announced.push_back(scene._是进入);
    });
  }
  static Player_StateName_Type state() { return hero()->_FSM.currStateName; }

  std::vector<bool> announced;
};

TEST_F(SlideTriggers, EachEntryPutsTheHeroAtTheTopAndSaysSo) {
  for (int entry = 1; entry <= 2; ++entry) {
    // On the second round he is already sliding, and the entry must still send him to the top and
    // announce it again.
    StandAt({0, -4});
    EXPECT_EQ(state(), 划沙);
    EXPECT_LT(Distance(hero()->object().Position(), {20, 6}), 0.5f);
    // The parentheses matter: they make as many trues as there have been entries, where braces
    // would list two values.
    EXPECT_EQ(announced, std::vector<bool>(entry, true));
  }

  StandAt({60, -4});
  EXPECT_EQ(state(), 划沙) << "he is let off only as he leaves the foot";
  // Ten units past the exit he has left its trigger, and it is this leaving that ends the slide
  // with a roll.
  StandAt({70, -4});
  EXPECT_EQ(state(), 翻滚);
  EXPECT_EQ(announced, (std::vector<bool>{true, true, false}));

  // Off the slide, leaving the foot again changes nothing.
  StandAt({60, -4});
  // He is no longer sliding, so the count stays at the two entries and the one exit.
  StandAt({70, -4});
  EXPECT_EQ(announced.size(), 3u);
}

TEST_F(SlideTriggers, ADyingHeroThrownIntoTheTopIsLeftToDie) {
  // Killed before he touches the entry, so the trigger meets a hero already in the death state and
  // must not replace it with sliding.
  hero()->F_杀死玩家();
  StandAt({0, -4});
  EXPECT_EQ(state(), 死亡);
  EXPECT_TRUE(announced.empty());
}

}  // namespace
}  // namespace piying
