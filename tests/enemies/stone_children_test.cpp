// 石双双 and 石苍苍: the disguise, the spray at half health, and the life of a summoned child.
#include "enemies/chapter2/stone_children.h"

#include "framework/events.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

// A child enters in one of two ways: Place resets and shows it as a map would, disguised or not,
// and Summon calls it in with a handler that counts its death. One test uses SpawnEnemy instead,
// to have a child that has not been reset.
class StoneChildren : public ArenaTest {
 protected:
  StoneChildren() { EnterArena(Sturdy()); }

  // Placed as a map would place it, lying as a stone or not.
  Ref<EnemyAI_石双双> Place(const std::string& kind, Vec2 at, bool disguised) {
    const auto child = Spawn<EnemyAI_石双双>("templates/enemies/chapter2/" + kind, at);
    // The setting goes in before the reset and the showing. It is apart from _是伪装, the running
    // state that a stagger clears.
    child->_设置_是伪装 = disguised;
    child->F_重置();
    child->F_显示();
    return child;
  }

  Ref<EnemyAI_石双双> Summon(const std::string& kind, Vec2 at) {
    const auto child = Spawn<EnemyAI_石双双>("templates/enemies/chapter2/" + kind, at);
    child->F_召唤({child, [this] { ++deaths; }});
    return child;
  }

  static std::string Clip(EnemyAI_Base& enemy) { return enemy.Parts()._Ani->State(); }
  static float Health(EnemyAI_Base& enemy) { return enemy._Data()._Curr生命; }
  // Counts the pebbles of the whole world, whoever threw them, so the test that uses it has a
  // single child about at that point.
  static int Pebbles() {
    return static_cast<int>(WorldRoot().GetAllInChildren<C_弹道_弓箭>().size());
  }

  int deaths = 0;
};

TEST_F(StoneChildren, ADisguisedChildLiesStillUntilTheHeroComesByAndOnlyAStaggerShakesItOff) {
  for (const std::string kind : {"stone_twin", "stone_roller"}) {
    SCOPED_TRACE(kind);
    const auto child = Place(kind, {40, 0}, true);
    RunFor(3);
    EXPECT_EQ(Clip(*child), "伪装");
    EXPECT_EQ(child->_FSM.currStateName, 站立);

    const float health = Health(*child);
    Hit(*child, 1);
    RunFor(0.5f);
    EXPECT_EQ(Health(*child), health - 1);
    EXPECT_EQ(Clip(*child), "伪装");

    Stagger(*child);
    EXPECT_EQ(child->_FSM.currStateName, 受击);
    EXPECT_FALSE(child->_是伪装);
    child->object().Destroy();
    Step();
  }
}

TEST_F(StoneChildren, SeenItRevealsItselfAndTheRollerLeapsAtOnce) {
  const auto twin = Place("stone_twin", {6, 0}, true);
  RunUntilPlaying(*twin, "解除伪装");
  WaitUntil(
      "the chase", [&] { return twin->_FSM.currStateName == 追击; }, 2);
  twin->object().Destroy();
  Step();

  const auto roller = Place("stone_roller", {6, 0}, true);
  RunUntilPlaying(*roller, "解除伪装");
  RunUntilPlaying(*roller, "跳跃磕头");
}

TEST_F(StoneChildren, TheTwinSpraysOnceAtHalfHealthButNotWithItsDeathBlow) {
  const auto twin = Place("stone_twin", {30, 0}, false);
  const float full = Health(*twin);
  Hit(*twin, full * 0.4f);
  EXPECT_NE(twin->_FSM.currStateName, 攻击);

  // The first blow left 60%, above half; this one leaves 45% and so crosses it. The later blow of
  // 1 starts below half and has to bring no second spray.
  Hit(*twin, full * 0.15f);
  EXPECT_EQ(twin->_FSM.currStateName, 攻击);
  EXPECT_EQ(Clip(*twin), "喷射");
  RunFor(0.6f);
  EXPECT_GE(Pebbles(), 5);
  WaitUntil(
      "the end of the spray", [&] { return twin->_FSM.currStateName != 攻击; }, 3);
  ExpectNothingLeftBehind(*twin);

  Hit(*twin, 1);
  EXPECT_NE(twin->_FSM.currStateName, 攻击);

  const auto other = Place("stone_twin", {30, 4}, false);
  // From full health the killing blow crosses half too, but death has to win over the spray.
  Kill(*other);
  EXPECT_EQ(other->_FSM.currStateName, 死亡);
}

TEST_F(StoneChildren, TheSprayHurtsAHeroBesideIt) {
  const auto twin = Place("stone_twin", {2, 0}, false);
  const float health = HeroHealth();
  Hit(*twin, Health(*twin) * 0.6f);
  ASSERT_EQ(Clip(*twin), "喷射");
  // Nine pebbles or more, flung every way: some reach him.
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 2));
}

TEST_F(StoneChildren, TheRollerAttacksAtHalfHealthOnlyOnceItHasBeenReset) {
  const auto roller = SpawnEnemy<EnemyAI_石双双>("chapter2/stone_roller", {30, 0});
  const float full = Health(*roller);
  Hit(*roller, full * 0.6f);
  EXPECT_NE(roller->_FSM.currStateName, 攻击);

  // The reset has to fill its health again: after the first blow 40% is left, and another of 60%
  // would kill it instead of taking it below half.
  roller->F_重置();
  roller->F_显示();
  Hit(*roller, full * 0.6f);
  EXPECT_EQ(roller->_FSM.currStateName, 攻击);
  EXPECT_NE(Clip(*roller), "喷射");
}

TEST_F(StoneChildren, ASummonedChildDropsInAndHuntsTheHeroItHasNeverSeen) {
  const auto child = Summon("stone_twin", {60, 0});
  EXPECT_EQ(child->_FSM.currStateName, 飞升);
  EXPECT_EQ(Clip(*child), "空降");
  WaitUntil(
      "the chase", [&] { return child->_FSM.currStateName == 追击; }, 2);
  const float before = child->object().Position().x;
  RunFor(1);
  EXPECT_LT(child->object().Position().x, before - 1);

  Kill(*child);
  // A blow on the dead child must not report its death a second time.
  Hit(*child, 1);
  EXPECT_EQ(deaths, 1);
}

TEST_F(StoneChildren, AMapSwitchTakesSummonedChildrenWithoutAWord) {
  const auto twin = Summon("stone_twin", {10, 0});
  const auto roller = Summon("stone_roller", {10, 3});
  const auto placed = Place("stone_twin", {10, -3}, false);
  // The switch destroys summoned children but not the placed one, and the step lets the references
  // go empty. The death handler stays silent, so a summoner that counts deaths has to forget these
  // children by itself.
  EventArgs_切换地图_开始::Trigger();
  Step();
  EXPECT_FALSE(twin);
  EXPECT_FALSE(roller);
  EXPECT_TRUE(placed);
  EXPECT_EQ(deaths, 0);
}

}  // namespace
}  // namespace piying
