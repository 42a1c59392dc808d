// 宝箱蟹: a chest until it is opened, a crab afterwards, and a chest opened for good once killed.
#include "enemies/chapter2/treasure_crab.h"

#include "engine/core/clock.h"
#include "support/arena_fixture.h"
#include "ui/widgets.h"

namespace piying {
namespace {

// Walks the hero in and out of a chest's reach, taps the key or opens it directly, and reads the
// crab's state, its prompt and the saved record. PlaceCrab comes first in each test and StandAt
// then brings the hero close. The ID ties a crab to its entry in the record, which is how a second
// crab can find its chest already opened.
constexpr const char* kInteract = "keyboard/e";

class TreasureCrab : public ArenaTest {
 protected:
  TreasureCrab() { EnterArena(Sturdy()); }

  Ref<EnemyAI_宝箱蟹> PlaceCrab(int id = 4242) {
    PlaceHero({-20, 0});
    const auto crab = Spawn<EnemyAI_宝箱蟹>("templates/enemies/chapter2/treasure_crab", {3, 0});
    // Set before the crab is shown and stepped, so that it starts out under the ID its chest is
    // recorded by.
    crab->_宝箱蟹ID = id;
    Ref<IEnemy>(crab)->F_显示();
    Step(2);
    return crab;
  }
  void StandAt(Vec2 position) {
    PlaceHero(position);
    Step(2);
  }
  static bool Prompts(EnemyAI_宝箱蟹& crab) {
    const auto& prompt = crab._ItemUI_交互键.prompt();
    // A prompt that was never made, or is already destroyed, counts as not shown.
    return prompt && prompt->_可见性();
  }
};

TEST_F(TreasureCrab, AClosedChestTakesNoHarmAndSpringsWhenOpened) {
  const auto crab = PlaceCrab();
  Hit(*crab, 50, 1000);
  EXPECT_EQ(crab->_Data()._Curr生命, crab->_Data()._MaxHP);
  EXPECT_EQ(crab->_FSM.currStateName, 站立);

  StandAt({1.5f, 0});
  EXPECT_TRUE(Prompts(*crab));
  StandAt({-6, 0});
  EXPECT_FALSE(Prompts(*crab));
  Tap(kInteract);
  Step();
  EXPECT_EQ(crab->_FSM.currStateName, 站立) << "out of reach, the key does nothing";

  StandAt({1.5f, 0});
  Tap(kInteract);
  Step();
  EXPECT_EQ(crab->_FSM.currStateName, 攻击);
  EXPECT_FALSE(Prompts(*crab));
  Hit(*crab, 10);
  EXPECT_EQ(crab->_Data()._Curr生命, crab->_Data()._MaxHP - 10) << "sprung, it can be hurt";
}

TEST_F(TreasureCrab, HiddenOrDestroyedBesideTheHeroItLeavesNeitherPromptNorKey) {
  const auto crab = PlaceCrab();
  StandAt({1.5f, 0});
  ASSERT_TRUE(Prompts(*crab));
  Ref<IEnemy>(crab)->F_隐藏();
  EXPECT_FALSE(Prompts(*crab));
  // The hero still stands where the prompt was, so being hidden is what must make this tap do
  // nothing, both now and once the crab is back.
  Tap(kInteract);
  Step();
  Ref<IEnemy>(crab)->F_显示();
  EXPECT_EQ(crab->_FSM.currStateName, 站立) << "the key pressed while it was away did not open it";

  StandAt({1.5f, 0});
  ASSERT_TRUE(Prompts(*crab));
  // Held separately because the crab is about to go. The reference turns empty when the prompt
  // itself is destroyed.
  const auto prompt = crab->_ItemUI_交互键.prompt();
  crab->object().Destroy();
  Step(2);
  EXPECT_FALSE(prompt);
  Tap(kInteract);
  Step();
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

TEST_F(TreasureCrab, EachDashIsOneLevelPushAFifthOfASecondIn) {
  const auto crab = PlaceCrab();
  // One unit above the crab's line: a push aimed straight at him would have a vertical part, and
  // the exact (-8, 0) below rules that out.
  StandAt({0, 1});
  crab->F_开箱();
  const double began = Clock::Now();
  int pushes = 0;
  Vec2 last = crab->Parts()._Rb2D->velocity;
  while (crab->_FSM.currStateName == 攻击) {
    Step();
    const Vec2 velocity = crab->Parts()._Rb2D->velocity;
    // A push shows as a gain in speed of more than 1 within a step; slowing down or holding speed
    // is not counted.
    if (velocity.Length() > last.Length() + 1) {
      ++pushes;
      // The margin is one and a half frames, 0.025 s, so the push may come from 0.125 to 0.175 s
      // after opening.
      EXPECT_NEAR(Clock::Now() - began, 0.15, 1.5 / 60);
      EXPECT_EQ(velocity, (Vec2{-8, 0})) << "towards the hero, level";
      // Drawn facing left, it heads left at a scale of +1, with its jaws' hitbox in front.
      EXPECT_GT(crab->object().LocalScale().x, 0);
    }
    last = velocity;
  }
  EXPECT_EQ(pushes, 1);
}

TEST_F(TreasureCrab, KilledItOpensItsChestForEveryCrabThatStandsForIt) {
  const auto crab = PlaceCrab(77);
  // A closed chest takes no harm, so it has to be opened before it can be killed.
  crab->F_开箱();
  Step();
  Kill(*crab);
  EXPECT_TRUE(data()->F_判断宝箱已开启_新(77));
  EXPECT_THAT(StoredRecord()._List_已开启箱子ID_新, testing::Contains(77)) << "and saved";

  const auto twin = PlaceCrab(77);
  EXPECT_FALSE(twin->_FSM.currState) << "never started";
  StandAt({1.5f, 0});
  EXPECT_FALSE(Prompts(*twin));
}

}  // namespace
}  // namespace piying
