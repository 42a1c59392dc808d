/*
 * Checks the things a hero can use with the interact key: chests, shrines, meditation points,
 * spirits and dialogues. A test places one, stands the hero in or out of its reach, taps the key,
 * and then looks at the prompt and at the live or the stored record. The stored record decides
 * whether a thing is already spent, so tests that need a second visit build the thing again or
 * return to it under the same save.
 */
#include "level/usable.h"

#include "engine/drawing/sprite.h"
#include "level/chest.h"
#include "level/dialogue_trigger.h"
#include "level/meditation_point.h"
#include "level/shrine.h"
#include "level/spirit_pickup.h"
#include "level_fixture.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/widgets.h"

namespace piying {
namespace {

class Usables : public LevelTest {
 protected:
  // The chest's ID is set before F_显示, so that showing it can take account of an earlier opening.
  // The item may still be changed afterwards, as the test with 9999 does, because it is looked up
  // when the chest is opened.
  static Ref<C_宝箱> PlaceChest() {
    const auto chest = Spawn<C_宝箱>("templates/level/chest", {10, 0});
    chest->_宝箱ID = 7;
    chest->_物品ID = 102;
    chest->F_显示();
    return chest;
  }
  static bool Prompts(const Ref<Usable>& thing) { return thing->offer.prompt()->_可见性(); }
};

// Three taps must do nothing: with play held, out of reach, and on a hidden chest. The single
// check of _已经开启 after them covers all three.
TEST_F(Usables, ActOnlyInReachAndInPlay) {
  const auto chest = PlaceChest();
  StandAt({10, 0});
  EXPECT_TRUE(Prompts(chest));
  GameManager::_CanPlay = false;
  Tap(kInteract);
  GameManager::_CanPlay = true;

  StandAt({0, 0});
  EXPECT_FALSE(Prompts(chest));
  Tap(kInteract);

  StandAt({10, 0});
  chest->F_隐藏();
  EXPECT_FALSE(Prompts(chest));
  Tap(kInteract);
  EXPECT_FALSE(chest->_已经开启);

  // The prompt is an object apart from the chest, so it is held by its own handle to see that it
  // goes too.
  const auto prompt = chest->offer.prompt();
  chest->object().Destroy();
  Step(2);
  EXPECT_FALSE(prompt);
}

TEST_F(Usables, AChestGivesItsItemOncePerSave) {
  for (int visit = 0; visit < 2; ++visit) {
    const auto chest = PlaceChest();
    StandAt({10, 0});
    // The second chest is a new object with the same ID. It must show itself open from the save
    // alone, and the item count must stay at 1.
    EXPECT_EQ(Prompts(chest), visit == 0);
    Tap(kInteract);
    EXPECT_FALSE(Prompts(chest));
    EXPECT_EQ(chest->_SR->picture, chest->_宝箱开);
    EXPECT_EQ(StoredRecord()._道具_102, 1);
    chest->object().Destroy();
  }
}

TEST_F(Usables, AChestWithAnUnknownItemIsNotRecorded) {
  PlaceChest()->_物品ID = 9999;
  StandAt({10, 0});
  Tap(kInteract);
  // The fault has to name the unknown item. Taking it here also shows that it was the only one.
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("9999")));
  EXPECT_FALSE(data()->F_判断宝箱已开启_新(7));
}

// With a page to hold: without one it is not there at all.
TEST_F(Usables, TheFestiveChestDropsWithoutItsBossAndIsNeverSpent) {
  const TemporaryFolder page;
  RebootWithSettings(page, {{R"("festiveChest": "")", R"("festiveChest": "https://example.org")"}});
  StartOnEmptyStage();
  // The null removes the ordinary chest component inherited from the template, so that only the
  // festive one is left on the object.
  const auto chest = Make(R"({"extends": "templates/level/chest", "C_宝箱": null,
    "C_宝箱_新春": {"_Tsf_UI": "Prompt", "_BossName": "年兽", "_需要同步位置": true}})")
                         ->Get<C_宝箱_新春>();
  // F_显示 leaves this chest hidden; it appears only when F_空降显示 drops it at a point.
  chest->F_显示();
  EXPECT_FALSE(chest->object().Active());
  chest->F_空降显示({10, 0});
  StandAt({10, 0});
  Tap(kInteract);
  EXPECT_TRUE(Prompts(chest));
  EXPECT_THAT(host.urls, testing::ElementsAre("https://example.org"));
}

TEST_F(Usables, AShrineSavesAndWakesTheHeroBeforeIt) {
  GoToMap(102);
  const auto shrine = map()->_C_土地庙;
  StandAt(shrine->object().Position() + Vec2{2.5f, -1});
  Tap(kInteract);
  // Waiting for the fade to begin first keeps WaitForPlay from returning before the journey has
  // started.
  WaitUntil("the fade", [] { return On(Enum_UIState::切换地图); });
  WaitForPlay();
  EXPECT_EQ(StoredRecord()._上香地图ID, 102);
  EXPECT_TRUE(
      (Rect{shrine->_Pos1, shrine->_Pos2 - shrine->_Pos1}).Contains(hero()->object().Position()));
  EXPECT_TRUE(Prompts(shrine));

  // With this flag the shrine records the map in _当前香_MapID, here 101, in place of its own 102.
  shrine->_开启指定ID上香 = true;
  shrine->_当前香_MapID = 101;
  Tap(kInteract);
  EXPECT_EQ(StoredRecord()._上香地图ID, 101);
}

TEST_F(Usables, MeditationIsWorthALevelTheFirstTime) {
  Spawn<C_打坐点>("templates/level/meditation", {10, 0})->_打坐点ID = 3;
  const int level = hero()->_Data()->_Curr等级();
  for (int sitting = 0; sitting < 2; ++sitting) {
    StandAt({9, 0});
    Tap(kInteract);
    EXPECT_EQ(hero()->object().Position(), (Vec2{10, 0}));
    // Both sittings expect the same level + 1: the first raises it and the second adds nothing.
    EXPECT_EQ(hero()->_Data()->_Curr等级(), level + 1);
    RunFor(2);
  }
}

TEST_F(Usables, ASpiritIsAbsorbedOnceAndFadesEvenWhileAppearing) {
  const auto spirit = Spawn<C_精魄>("templates/level/spirit_pickup", {});
  spirit->_解锁精魄ID = kGhostSpirit;
  spirit->F_显示({10, 0});
  StandAt({10, 0});
  // The key comes without any wait after F_显示, while the spirit is still fading in. The fade out
  // must win, or the colour would not end at 0.
  Tap(kInteract);
  EXPECT_TRUE(record()._Dict_精魄解锁状态.At(kGhostSpirit));
  // Stepping out and back in must not offer the spirit a second time.
  StandAt({0, 0});
  StandAt({10, 0});
  RunFor(1);
  EXPECT_FALSE(Prompts(spirit));
  EXPECT_EQ(spirit->_SR_Model->color.a, 0);
}

TEST_F(Usables, ADialogueIsHeardOnceAndItsSpeakerLeavesAfterIt) {
  // The Gift child starts switched off and is activated by the event at the dialogue's end, which
  // makes that event visible to the test.
  const auto trigger = Make(R"({"extends": "templates/level/dialogue", "position": [10, 0],
    "C_对话": {"_Enum_对话类型": "定身术教程", "_Event_对话结束": [["Gift", "Activate"]]},
    "children": [{"name": "Gift", "active": false}]})");
  StandAt({10, 0});
  EXPECT_EQ(HearOut(), 1002);
  EXPECT_TRUE(trigger->Find("Speaker")->Active());
  RunFor(0.75f);
  EXPECT_FALSE(trigger->Find("Speaker")->Active());
  EXPECT_TRUE(trigger->Find("Gift")->Active());

  // Hiding and showing again, with the hero still inside the trigger, must neither replay the
  // dialogue nor bring the speaker back.
  trigger->Get<C_对话>()->F_Boss_隐藏();
  trigger->Get<C_对话>()->F_Boss_显示();
  RunFor(0.5f);
  EXPECT_TRUE(On(Enum_UIState::游戏主界面));
  EXPECT_FALSE(trigger->Find("Speaker")->Active());
}

}  // namespace
}  // namespace piying
