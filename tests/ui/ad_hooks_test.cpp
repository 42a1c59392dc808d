// The pieces that templates carry to ask the publisher for advertisements.
#include "ui/ad_hooks.h"

#include "engine/core/clock.h"
#include "engine/scene/loading.h"
#include "support/engine_fixture.h"

namespace piying {
namespace {

class AdHooks : public EngineTest {
 protected:
  // Counts the log lines that hold the text, from the start of the test. The counts never go back
  // down, so later expectations include the earlier requests.
  int Requests(std::string_view what) const {
    return static_cast<int>(std::ranges::count_if(
        log, [&](const std::string& line) { return line.find(what) != std::string::npos; }));
  }
};

TEST_F(AdHooks, AButtonEnabledAgainStillAsksOncePerClick) {
  const Ref<Object> button =
      Make(R"({"Canvas": {}, "size": 100, "Image": {}, "Button": {}, "AddBox_Btn": {}})");
  Step();
  // If each enabling added another click handler without removing the last, one click after these
  // three rounds would ask four times.
  for (int i = 0; i < 3; ++i) {
    button->SetActive(false);
    Step();
    button->SetActive(true);
    Step();
  }
  Click(*button);
  EXPECT_EQ(Requests("publisher: interstitial 2"), 1);
}

// The buttons are 100 wide and stand 400 apart, so each click can land on one alone. Without
// isWhiteAD the button asks for interstitial 2, with it for interstitial 1.
TEST_F(AdHooks, AButtonAsksForTheVariantItIsGiven) {
  const Ref<Object> white =
      Make(R"({"Canvas": {}, "size": 100, "position": [-200, 0], "Image": {}, "Button": {},
                                     "ShowAD_Btn": {"isWhiteAD": true}})");
  const Ref<Object> plain =
      Make(R"({"Canvas": {}, "size": 100, "position": [200, 0], "Image": {}, "Button": {},
                                     "ShowAD_Btn": {}})");
  Step();
  Click(*white);
  Click(*plain);
  EXPECT_EQ(Requests("publisher: interstitial 1"), 1);
  EXPECT_EQ(Requests("publisher: interstitial 2"), 1);
}

TEST_F(AdHooks, APanelWithABoxAsksThriceOnOpeningAndOnceOnClosing) {
  // Made inactive, so that the opening happens at SetActive below, where the test can see it.
  const Ref<Object> panel =
      Make(R"({"active": false, "ShowAD_Panel": {"ShowBox": true, "WhenPanelClose": true}})");
  panel->SetActive(true);
  Step();
  // Two interstitials and one treasure box make the three requests of the opening. Closing then
  // brings the interstitials to three in all.
  EXPECT_EQ(Requests("publisher: interstitial 2"), 2);
  EXPECT_EQ(Requests("publisher: treasure box"), 1);
  panel->SetActive(false);
  Step();
  EXPECT_EQ(Requests("publisher: interstitial 2"), 3);
}

TEST_F(AdHooks, TheTimedBoxComesAfterThreeMinutesThenEveryTwoAndWaitsOutAPause) {
  Make(R"({"PanelManager": {"IsTimeBox": true}})");
  // The first box is due at 180 seconds, between the checks at 179.5 and 180.5.
  RunFor(179.5f);
  EXPECT_EQ(Requests("publisher: treasure box"), 0);
  RunFor(1);
  EXPECT_EQ(Requests("publisher: treasure box"), 1);
  Clock::SetTimeScale(0);
  // Longer than the two-minute interval, so a timer that ran on through the pause would have asked
  // again by now.
  RunFor(200);
  EXPECT_EQ(Requests("publisher: treasure box"), 1);
  Clock::SetTimeScale(1);
  // Game time now stands at 299.5 seconds, just short of the second box at 300. The next 1.5
  // seconds take it past.
  RunFor(119);
  EXPECT_EQ(Requests("publisher: treasure box"), 1);
  RunFor(1.5f);
  EXPECT_EQ(Requests("publisher: treasure box"), 2);
}

TEST_F(AdHooks, ABoxShownInALoopRestsTwoMinutesEachTime) {
  const Ref<PanelManager> manager =
      Make(R"({"PanelManager": {"TreasureBoxPanel": ["Box"]}, "children": [{"name": "Box"}]})")
          ->Get<PanelManager>();
  Step();
  EXPECT_FALSE(manager->object().Find("Box")->ActiveSelf());
  // The second round shows that the rest starts afresh with each showing: the flag drops at once,
  // is still down after 119 seconds and is back by 120.5.
  for (int round = 0; round < 2; ++round) {
    manager->ShowTreasureBox(true);
    EXPECT_TRUE(manager->object().Find("Box")->ActiveSelf());
    EXPECT_FALSE(manager->treasurerBoxCanShow);
    RunFor(119);
    EXPECT_FALSE(manager->treasurerBoxCanShow) << round;
    RunFor(1.5f);
    EXPECT_TRUE(manager->treasurerBoxCanShow);
  }
}

TEST_F(AdHooks, TheGameSceneHidesTheComplianceLoadingPanel) {
  Make(R"({"GameScene": {}})");
  Step();
  EXPECT_EQ(Requests("publisher: hide the loading panel"), 1);
  EXPECT_EQ(Requests("publisher: log canvas false"), 1);
}

// The launcher's start button goes on to whatever scene the game lists after the present one.
class AdHooksInScenes : public AdHooks {
 protected:
  // The base has already started the engine on the content list, so it must be rebooted to take in
  // the new folder. Members are built before this body runs, so files has its path by then.
  AdHooksInScenes() {
    options.content.insert(options.content.begin(), files.path());
    Reboot();
  }

  TemporaryFolder files;
};

TEST_F(AdHooksInScenes, TheStartButtonOpensTheSceneThatFollows) {
  // Both scenes are cut down to one object each, which tells them apart once loaded.
  files.Write("scenes/Launcher.json", R"({"children": [{"name": "Start", "AddIconBtn": {}}]})");
  files.Write("scenes/Game.json", R"({"children": [{"name": "World"}]})");
  Scenes::Load("Launcher");
  ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "Launcher"; }, 1));
  const Ref<AddIconBtn> start = FindInWorld<AddIconBtn>();
  ASSERT_TRUE(start);
  Step();

  start->StartGame();
  // Loading takes some frames, so the test waits for the scene's name to change before it looks
  // for what is in it.
  ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "Game"; }, 1));
  EXPECT_TRUE(WorldRoot().Find("World"));
  EXPECT_FALSE(FindInWorld<AddIconBtn>());
}

}  // namespace
}  // namespace piying
