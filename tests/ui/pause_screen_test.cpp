/*
 * Opens the pause screen over a running game and checks its texts, its inventory, its help sheet
 * and its ways out. The fixture starts a game for each test, and Open pauses it and lets the
 * screen settle. Leaving takes time as well, so a test waits for play before it pauses again.
 */
#include "ui/pause_screen.h"

#include "support/screen_fixture.h"

namespace piying {
namespace {

class PauseScreen : public ScreenTest {
 protected:
  PauseScreen() { StartGame(); }
  static Object& Part(std::string_view path) { return On<UI_InGame_Pause>(path); }
  void Open() {
    Tap("keyboard/escape");
    RunFor(0.2f);
  }
};

TEST_F(PauseScreen, ShowsTheTimeAndOnlyWhatTheHeroCarries) {
  // 125.5 seconds are two whole minutes and 5.5 seconds, written with two digits before the point
  // and two after.
  record()._该存档游玩时间 = 125.5f;
  Open();
  EXPECT_EQ(Writing(Part("Menu/Time")), "当前存档游玩时间\n2分05.50秒");
  EXPECT_EQ(Writing(Part("Menu/Cycle")), "");
  EXPECT_TRUE(Part("Inventory/Empty").Active());

  Tap("keyboard/enter");
  WaitForPlay();
  record()._道具_103 = 3;
  record()._获得金片 = true;
  Open();
  std::vector<std::string> shown;
  for (const auto& slot : Part("Inventory").GetAllInChildren<InGame_物品栏_物品>())
    shown.push_back(Writing(*slot->object().Find("Label")));
  EXPECT_THAT(shown, testing::ElementsAre("蟠桃 X 3", "金片"));
  EXPECT_FALSE(Part("Inventory/Empty").Active());
}

TEST_F(PauseScreen, TheHelpLeftOpenIsFoldedAwayForTheNextPause) {
  const auto helpShown = [] { return Part("Help/Sheet").Get<CanvasGroup>()->alpha; };
  Open();
  Tap("keyboard/down");
  Tap("keyboard/enter");
  RunFor(0.5f);
  ASSERT_EQ(helpShown(), 1);

  Tap("keyboard/escape");
  WaitForPlay();
  Open();
  RunFor(0.5f);
  EXPECT_EQ(helpShown(), 0);
  EXPECT_EQ(Interface::Selected().Get(), &Part("Menu/Resume"));
}

TEST_F(PauseScreen, ResumeDoesNothingDuringTheFadeHome) {
  Open();
  // Two steps down reach the way home and south takes it; two steps up return to Resume while the
  // fade runs.
  Tap("gamepad/dpad/down");
  Tap("gamepad/dpad/down");
  Tap("gamepad/south");
  Tap("gamepad/dpad/up");
  Tap("gamepad/dpad/up");
  ASSERT_EQ(Interface::Selected().Get(), &Part("Menu/Resume"));
  Tap("gamepad/south");
  RunFor(2);
  EXPECT_EQ(Showing(), Enum_UIState::默认主页);

  Tap("gamepad/south");
  WaitForPlay();
}

TEST_F(PauseScreen, OfTwoWaysOutAskedForAsItOpensTheFirstIsTaken) {
  Tap("gamepad/start");
  // The first tap is still opening the screen. Start then asks to resume and select to go home,
  // and the resume wins.
  Press("gamepad/start");
  Press("gamepad/select");
  WaitForPlay();
  RunFor(1);
  EXPECT_EQ(Showing(), Enum_UIState::游戏主界面);
  EXPECT_FALSE(UIManager::Instance()->_已经在切换中);
}

}  // namespace
}  // namespace piying
