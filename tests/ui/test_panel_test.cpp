// The developers' panel, used with the mouse and the keyboard as a tester would.
#include "ui/test_panel.h"

#include "enemies/chapter2/yellow_wind_tornado.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "game/game_manager.h"
#include "game/map_controller.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/screen_fixture.h"

namespace piying {
namespace {

class TestPanel : public ScreenTest {
 protected:
  // The switch is set before the reboot, which is when it has to be in the options. Passing false
  // adds nothing but does not remove a switch set earlier in the same test.
  void Begin(bool allowed, PlayerItemDataInfo save = {}) {
    if (allowed) options.options["test-panel"] = "on";
    Reboot();
    StartOnEmptyStage(std::move(save));
    RunFor(0.5f);
  }
  static UI_InGame_歪瓜& panel() { return *FindInWorld<UI_InGame_歪瓜>(); }
  static const CanvasGroup& group() { return *panel().object().Get<CanvasGroup>(); }
  // This hides the inherited Press that takes a key's name, so within this fixture Press means a
  // button on the panel.
  void Press(const Ref<Button>& button) {
    Click(button->object());
    Step();
  }
  // The click puts the cursor in the field. Four backspaces clear up to four characters, which
  // covers the longest text used here, and the new text then arrives as one event.
  void Type(const std::string& text) {
    Click(panel()._Text_等级->object());
    for (int i = 0; i < 4; ++i) Tap("keyboard/backspace");
    engine->Post(TextEvent{text});
    Step();
  }
  static Color LabelColour(const Toggle& toggle) {
    return toggle.object().Find("Label")->Get<Text>()->color;
  }
};

TEST_F(TestPanel, WithoutTheLaunchersSwitchItIsNeverSeenNorTouched) {
  Begin(false);
  EXPECT_EQ(group().alpha, 0);
  // Being transparent is not enough: the group must also let the pointer through, as the click
  // below confirms by changing nothing.
  EXPECT_FALSE(group().blocksPointer);
  Tap("keyboard/v");
  EXPECT_EQ(group().alpha, 0);
  Click(panel()._Toggle_免疫伤害->object());
  EXPECT_FALSE(GameManager::_免疫伤害);
}

TEST_F(TestPanel, ItsKeyHidesAndShowsItAtTheChosenTransparency) {
  Begin(true);
  EXPECT_FLOAT_EQ(group().alpha, 0.7f);
  // The slider starts at the panel's own transparency, and moving it changes the panel at once.
  EXPECT_FLOAT_EQ(panel()._Slider_透明度->Amount(), 0.7f);
  panel()._Slider_透明度->SetAmount(0.9f);
  EXPECT_FLOAT_EQ(group().alpha, 0.9f);

  Tap("keyboard/v");
  EXPECT_EQ(group().alpha, 0);
  EXPECT_FALSE(group().blocksPointer);
  Click(panel()._Toggle_免疫伤害->object());
  EXPECT_FALSE(GameManager::_免疫伤害) << "a hidden panel takes no clicks";
  Tap("keyboard/v");
  // Shown again at the chosen 0.9 and not at the 0.7 it started with.
  EXPECT_FLOAT_EQ(group().alpha, 0.9f);
  EXPECT_TRUE(group().blocksPointer);
}

// A touch device has no key for it, so a tab beside the gauges shows and hides it.
TEST_F(TestPanel, OnATouchDeviceItsTabShowsAndHidesIt) {
  options.options["layout"] = "touch";
  Begin(true);
  const Button& tab = *panel()._Btn_开关;
  Click(tab.object(), 0);
  EXPECT_EQ(group().alpha, 0);
  EXPECT_FALSE(group().blocksPointer);
  Click(tab.object(), 0);
  EXPECT_FLOAT_EQ(group().alpha, 0.7f);

  // Taken out by hand, because Begin(false) would leave the switch from the first half in place.
  options.options.erase("test-panel");
  Begin(false);
  EXPECT_FALSE(panel()._Btn_开关->object().Active());
}

TEST_F(TestPanel, EachSwitchSetsItsFlagAndShowsItInColour) {
  PlayerItemDataInfo save;
  save._解锁_四姐 = true;
  Begin(true, save);
  constexpr Color kOn{0, 1, 0, 1}, kOff{1, 0, 0, 1};
  UI_InGame_歪瓜& p = panel();
  // The two unlock toggles start from the save: one is set there and on, the other is not and off.
  EXPECT_TRUE(p._Toggle_解锁四姐->On());
  EXPECT_FALSE(p._Toggle_解锁猪->On());
  // The flags are held by reference, so the checks below read the live values after each click.
  const struct {
    Ref<Toggle> toggle;
    Global<bool>& flag;
  } switches[] = {{p._Toggle_10倍攻击, GameManager::_10倍攻击},
                  {p._Toggle_3豆状态, GameManager::_3豆状态},
                  {p._Toggle_免疫伤害, GameManager::_免疫伤害},
                  {p._Toggle_10倍移速, GameManager::_10倍移速}};
  for (auto& [toggle, flag] : switches) {
    const std::string& name = toggle->object().name;
    EXPECT_EQ(LabelColour(*toggle), kOff) << name;
    Click(toggle->object());
    EXPECT_TRUE(*flag) << name;
    EXPECT_EQ(LabelColour(*toggle), kOn) << name;
    // The second click also puts the flag back, which matters because these flags are static.
    Click(toggle->object());
    EXPECT_FALSE(*flag) << name;
    EXPECT_EQ(LabelColour(*toggle), kOff) << name;
  }
  // Unlike the four above, these toggles write to the player's record, and a click reverses what
  // the save said.
  Click(p._Toggle_解锁猪->object());
  EXPECT_TRUE(record()._解锁_猪八戒);
  Click(p._Toggle_解锁四姐->object());
  EXPECT_FALSE(record()._解锁_四姐);
}

TEST_F(TestPanel, ButtonsRewriteTheSave) {
  PlayerItemDataInfo save;
  // A beaten boss and 100 seconds are put in beforehand, so that the buttons have something to
  // clear and to count from.
  save._List_Boss已击败 = {20101};
  save._该存档游玩时间 = 100;
  Begin(true, save);
  UI_InGame_歪瓜& p = panel();

  Press(p._Button_解锁四技);
  EXPECT_TRUE(record()._解锁_定身术 && record()._解锁_聚形散气 && record()._解锁_化形_广智 &&
              record()._解锁_身外身法);
  Press(p._Button_解锁精魄);
  EXPECT_EQ(record()._Dict_精魄解锁状态.Count(), 7);
  Press(p._Button_重置技能);
  EXPECT_FALSE(record()._解锁_定身术 || record()._解锁_聚形散气 || record()._解锁_化形_广智 ||
               record()._解锁_身外身法);
  EXPECT_EQ(record()._Dict_精魄解锁状态.Count(), 0);

  Press(p._Button_初始状态);
  EXPECT_TRUE(record()._List_Boss已击败.empty());

  Press(p._Button_删除所有对话);
  // Deleting the dialogues means marking them as done: the list ends up as long as the
  // enumeration, in memory and in storage. Restoring them empties it.
  EXPECT_EQ(record()._List_对话类型_ID_已完成.size(), MembersOf<Enum_对话>().size());
  EXPECT_EQ(StoredRecord()._List_对话类型_ID_已完成.size(), MembersOf<Enum_对话>().size());
  Press(p._Button_恢复所有对话);
  EXPECT_TRUE(record()._List_对话类型_ID_已完成.empty());

  Press(p._Button_加时间);
  // The button adds 720 seconds to the 100 in the save. The margin of 2 is for the time that
  // passes during the test.
  EXPECT_NEAR(record()._该存档游玩时间, 820, 2);
  Press(p._Button_减时间);
  Press(p._Button_减时间);
  EXPECT_LT(record()._该存档游玩时间, 1) << "never below nothing";

  const float experience = record()._Player经验;
  const int level = record()._Player等级;
  Press(p._Button_经验加66);
  // The grant comes to 328. It shows as that sum if the level stays, but crossing into the next
  // level changes both numbers, so a higher level counts as well.
  EXPECT_TRUE(record()._Player等级 > level || record()._Player经验 == experience + 328);

  Press(p._Btn_神秘按钮);
  const auto tornado = FindInWorld<EnemyAI_黄风带圣_龙卷风>();
  ASSERT_TRUE(tornado);
  EXPECT_LT(Distance(tornado->object().Position(), hero()->object().Position()), 0.5f);
  RunFor(1);
  EXPECT_TRUE(tornado->object().Active()) << "it lives its own life";

  // One drink given, and drunk at once.
  hero()->_Data()->_Curr酒(0);
  Press(p._Button_喝假酒);
  EXPECT_EQ(hero()->_FSM.currStateName, Player_StateName_Type::喝酒);
  EXPECT_EQ(hero()->_Data()->_Curr酒(), 0);
}

TEST_F(TestPanel, TheTeleportListOpensOneChapterAtATimeAndJumps) {
  Begin(true);
  UI_InGame_歪瓜& p = panel();
  // A folded list is scaled to 0 across, an open one to 1.
  const auto scale = [](const Ref<Object>& object) { return object->LocalScale().x; };
  EXPECT_EQ(scale(p._Tsf_传送子按钮), 0);
  Press(p._Btn_转送);
  RunFor(0.25f);
  EXPECT_FLOAT_EQ(scale(p._Tsf_传送子按钮), 1);

  // The second chapter is pressed first and has no time to finish opening before the other is
  // chosen. Just the last choice may be left open.
  Press(p._List_Btn_章节[2]);
  Press(p._List_Btn_章节[1]);
  RunFor(0.25f);
  EXPECT_EQ(p.currID, 1);
  EXPECT_FLOAT_EQ(scale(p._List_Tsf_章节[1]), 1);
  EXPECT_EQ(scale(p._List_Tsf_章节[2]), 0);
  const auto maps = p._List_Tsf_章节[1]->GetAllInChildren<UI_InGame_歪瓜_传送按钮>();
  // Stops the test here if the list is too short, since the second entry is used below.
  ASSERT_GE(maps.size(), 2u);
  EXPECT_EQ(maps[1]->_Text->text, "苍狼岭");

  Press(p._List_Btn_章节[1]);
  RunFor(0.25f);
  EXPECT_EQ(p.currID, UI_InGame_歪瓜::kNone);
  EXPECT_EQ(scale(p._List_Tsf_章节[1]), 0);

  // The same button folded the chapter a moment ago, so it is opened again to bring its map
  // buttons within reach.
  Press(p._List_Btn_章节[1]);
  RunFor(0.25f);
  Press(maps[1]->_Btn);
  WaitForPlay();
  EXPECT_EQ(map()->_MapID(), 102);
}

TEST_F(TestPanel, TheLevelEditorKeepsToTheTable) {
  PlayerItemDataInfo save;
  save._Player等级 = 3;
  save._Player经验 = 50;
  Begin(true, save);
  UI_InGame_歪瓜& p = panel();
  // Levels are indexes into the table, so the highest is one less than its size.
  const int most = static_cast<int>(data()->_SOData_Player->_List_Player等级.size()) - 1;
  EXPECT_EQ(p._Text_等级->Content(), "3");

  Type("999");
  // The limit applies to the value read from the field, not to the text. The plus button then
  // writes the limited number back, which is already the top and goes no higher.
  EXPECT_EQ(p.EditedLevel(), most);
  EXPECT_EQ(p._Text_等级->Content(), "999") << "what was typed stays";
  Press(p._Btn_加号);
  EXPECT_EQ(p._Text_等级->Content(), std::to_string(most));
  Press(p._Btn_确定等级);
  EXPECT_EQ(record()._Player等级, most);
  // The save began with 50 experience, so the zero comes from the change of level. The record and
  // the hero's live data have to agree.
  EXPECT_EQ(record()._Player经验, 0);
  EXPECT_EQ(hero()->_Data()->_Curr等级(), most);
  EXPECT_EQ(hero()->_Data()->_Curr经验(), 0) << "none of the old level's experience";

  Type("0");
  // At the bottom of the table the minus button leaves both the value and the text at 0.
  Press(p._Btn_减号);
  EXPECT_EQ(p.EditedLevel(), 0);
  EXPECT_EQ(p._Text_等级->Content(), "0");
}

}  // namespace
}  // namespace piying
