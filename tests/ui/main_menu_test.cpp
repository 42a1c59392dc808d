/*
 * Plays the title screen with simulated pointer, keyboard and gamepad input and compares what is
 * then shown, selected, stored or asked of the host. The fixture boots the engine onto a temporary
 * data folder, and a restart boots it again on the same folder, which is how a test tells what was
 * stored from what merely took effect at once. Input goes in through Choose and Keys, and the
 * results are read back through Part, the player's record and the preferences.
 */
#include "ui/main_menu.h"

#include "engine/services/preferences.h"
#include "game/audio_manager.h"
#include "game/launcher.h"
#include "support/screen_fixture.h"
#include "ui/save_notice.h"

namespace piying {
namespace {

class MainMenu : public ScreenTest {
 protected:
  MainMenu() {
    // Set before the first boot, so that the engine starts out on the temporary folder.
    options.dataFolder = folder.path();
    Restart();
  }
  // Before the folder goes, since shutting down writes to it.
  ~MainMenu() override { engine.reset(); }

  // The options outlive the engine, so the new one opens the same data folder and finds what the
  // last one stored there.
  void Restart() {
    Reboot();
    BootToTitle();
    RunFor(0.4f);
  }
  // Paths start below Pages. What stands outside it, such as Title, Farewell and Controls/Sheet,
  // is fetched with On directly.
  static Object& Part(const std::string& path) { return On<UI_MainMenu>("Pages/" + path); }
  // The half second lets whatever the press set going settle before the next click or check.
  void Choose(const std::string& path, int pointer = kMousePointer) {
    Click(Part(path), pointer);
    RunFor(0.5f);
  }
  void Keys(std::initializer_list<const char*> keys) {
    // The loop variable is a std::string so that the literal can be joined to it; two C strings
    // cannot be added.
    for (const std::string key : keys) Tap("keyboard/" + key);
  }
  // The shipped settings, with pages for the title's links to open.
  void GiveTheLinks() {
    // Each pair gives a stretch of the settings and what replaces it, so the first string has to
    // match the shipped text, key order and spacing included.
    RebootWithSettings(pages, {{R"("video": "", "Aldrew": "", "Velmira": "")",
                                Format(R"("video": "{}", "Aldrew": "{}", "Velmira": "{}")",
                                       kVideoPage, kAldrewPage, kVelmiraPage)}});
    BootToTitle();
    RunFor(0.4f);
  }

  static constexpr const char* kVideoPage = "https://example.org/video";
  static constexpr const char* kAldrewPage = "https://example.org/aldrew";
  static constexpr const char* kVelmiraPage = "https://example.org/velmira";
  // These go before anything the base class owns, the engine among it, hence the reset in the
  // destructor above.
  TemporaryFolder folder, pages;
};

TEST_F(MainMenu, ContinuingKeepsTheSaveAndANewGameDoesNot) {
  for (const auto& [button, kept] :
       {std::pair("Journeys/Continue", true), {"Journeys/NewGame", false}}) {
    Restart();
    // Level 7 is a mark: it survives if the journey goes on from this record and is lost if a
    // fresh one takes its place.
    record()._Player等级 = 7;
    Choose("Buttons/Load", 1);
    Choose(button, 1);
    EXPECT_NE(Showing(), Enum_UIState::默认主页) << button;
    EXPECT_EQ(record()._Player等级 == 7, kept) << button;
  }
}

// The save is wiped only once the player says so; every other answer gives the selection back to
// the button, with the save as it was.
TEST_F(MainMenu, ANewGameOverASaveAsksFirst) {
  for (const std::string answer : {"keyboard/escape", "gamepad/east", "Stay", "Leave"}) {
    SCOPED_TRACE(answer);
    Restart();
    SaveNotice& notice = UIManager::Instance()->Notice();
    record()._Player等级 = 7;
    // Written out now, because the check below reads the stored record and not the one in memory.
    data()->F_保存数据();
    Choose("Buttons/Load");
    Choose("Journeys/NewGame");
    ASSERT_TRUE(notice.Asking());
    EXPECT_EQ(Interface::Selected().Get(), notice.object().Find("Ask/Sheet/Stay").Get());
    EXPECT_EQ(Showing(), Enum_UIState::默认主页);
    // An answer with a slash is a key or pad button to tap; one without is the name of a button on
    // the sheet to click.
    if (answer.find('/') != std::string::npos) {
      Tap(answer);
    } else {
      Click(*notice.object().Find("Ask/Sheet/" + answer));
    }
    RunFor(0.5f);
    const bool wiped = answer == "Leave";
    EXPECT_FALSE(notice.Asking());
    // Both comparisons turn on the answer: after Leave the 7 is gone from storage and the title is
    // left, after the other three the 7 and the title are still there.
    EXPECT_EQ(StoredRecord()._Player等级 == 7, !wiped);
    EXPECT_EQ(Showing() == Enum_UIState::默认主页, !wiped);
    if (!wiped) {
      EXPECT_EQ(Interface::Selected().Get(), &Part("Journeys/NewGame"));
      EXPECT_TRUE(Part("Journeys").Active()) << "Esc answers the question, not the page too";
    }
  }
}

TEST_F(MainMenu, ThePageThatOpensTakesTheSelectionSoThatEnterGoesOn) {
  record()._Player等级 = 7;
  // From Start, one step down is Load, and Enter opens its page. The second Enter has no arrow
  // before it, so it presses whatever the page selected by itself; the level still being 7 shows
  // that this was not the new game.
  Keys({"down", "enter"});
  RunFor(0.5f);
  Keys({"enter"});
  EXPECT_NE(Showing(), Enum_UIState::默认主页);
  EXPECT_EQ(record()._Player等级, 7) << "the journey did not go on";
}

TEST_F(MainMenu, TheNextCycleOpensWithTheLastBoss) {
  Choose("Buttons/Load");
  Choose("Journeys/NextCycle");
  // Before the last boss has fallen the button names the cycle to come, but it is faded to 0.3 and
  // a press leaves the title where it is.
  EXPECT_EQ(Showing(), Enum_UIState::默认主页);
  EXPECT_EQ(Writing(Part("Journeys/NextCycle/Light")), "2周目");
  EXPECT_FLOAT_EQ(Part("Journeys/NextCycle/Light").Get<Text>()->color.a, 0.3f);

  data()->F_击败Boss(static_cast<int>(*Lunch::_Enemy_再入轮回Boss));
  // The defeat has to come back from storage for the button to work after this.
  Restart();
  Choose("Buttons/Load");
  Choose("Journeys/NextCycle");
  EXPECT_EQ(StoredRecord()._周目, 2);
}

TEST_F(MainMenu, SettingsWorkByKeysActAtOnceAndAreKeptByTheirButton) {
  // The page takes the selection at its first slider.
  Keys({"down", "down", "enter", "left", "down", "left", "left", "down", "enter"});
  // The keys above open the settings, take the first slider one step from 1 to 0.9 and the second
  // two steps to 0.8, then press the third setting. The volume has followed already, while the
  // stored preference still reads 1.
  EXPECT_FLOAT_EQ(AudioManager::Instance()->_AudioS_BGM->Volume(), 0.9f);
  EXPECT_EQ(Preferences::GetFloat("_Slider_音乐"), 1);
  Keys({"down"});
  EXPECT_EQ(Interface::Selected().Get(), &Part("Options")) << "down from the last setting";
  // Enter on the Options button closes the page, and that is what stores the settings.
  Keys({"enter"});
  EXPECT_FALSE(Part("Settings").Active());

  Restart();
  EXPECT_FLOAT_EQ(AudioManager::Instance()->_AudioS_BGM->Volume(), 0.9f);
  // The second slider governs both kinds of effects, so its 0.8 is found on each.
  EXPECT_FLOAT_EQ(AudioManager::Instance()->_AudioS_SFX->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->_AudioS_UISFX->Volume(), 0.8f);
  EXPECT_TRUE(UIManager::Instance()->_是固定摇杆);
}

TEST_F(MainMenu, ApplauseIsRewardedOnceAndRemembered) {
  EXPECT_EQ(Opacity(Part("Apron/Thanks")), 0);
  Choose("Apron/Cheer");
  Choose("Apron/Coin");
  RunFor(0.6f);
  // Two different buttons were pressed, yet the reward sounded once.
  EXPECT_EQ(TimesHeard("三连"), 1);
  EXPECT_EQ(Opacity(Part("Apron/Thanks")), 1);
  EXPECT_EQ(Writing(Part("Apron/Coin/Label")), "已打赏") << "a second press earns nothing more";
  Restart();
  EXPECT_EQ(data()->_已三连(), 1.2f);
  EXPECT_EQ(Opacity(Part("Apron/Thanks")), 1);
  EXPECT_EQ(Writing(Part("Apron/Cheer/Label")), "已喝彩");
}

// The settings leave the links empty, and then what would open them is not offered: 收藏 stays in
// its row, dulled, and the authors are only named.
TEST_F(MainMenu, ALinkIsOfferedOnlyWhenTheSettingsGiveIt) {
  // The bare settings come first, since GiveTheLinks is not undone within the test.
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked);
    if (linked) GiveTheLinks();
    EXPECT_EQ(Part("Apron/Keep").Get<Button>()->Usable(), linked);
    Choose("Apron/Keep");
    Choose("Apron/Credits/Names/Carver");
    EXPECT_EQ(Part("Apron/Credits/Links").LocalScale().x, linked ? 1 : 0) << "turned over";
    // Clicking the name turned the credits over and selected that author's link, so Enter opens
    // it. The page from Apron/Keep was opened earlier and therefore stands first in the list.
    if (linked) Keys({"enter"});
    const std::vector<std::string> opened = {kVideoPage, kAldrewPage};
    EXPECT_EQ(host.urls, linked ? opened : std::vector<std::string>());
  }
}

// Down the menu and on to the bar beneath it, along the bar and back up: every control that is
// offered, in the order it stands, and none that is not.
TEST_F(MainMenu, ArrowsWalkEveryControlInTheOrderItStands) {
  using Steps = std::vector<std::pair<const char*, const char*>>;
  const Steps down = {{"down", "Buttons/Load"}, {"down", "Options"}, {"down", "Buttons/Quit"}};
  // A step that names the control already selected marks an end of the bar: left from Cheer and
  // right from Help stay put instead of wrapping round.
  const Steps bareBar = {{"down", "Apron/Help"},  {"left", "Apron/Coin"},  {"left", "Apron/Cheer"},
                         {"left", "Apron/Cheer"}, {"right", "Apron/Coin"}, {"right", "Apron/Help"},
                         {"right", "Apron/Help"}, {"up", "Buttons/Quit"}};
  const Steps linkedBar = {{"down", "Apron/Credits/Names/Carver"},
                           {"right", "Apron/Credits/Names/Player"},
                           {"right", "Apron/Help"},
                           {"left", "Apron/Credits/Names/Player"},
                           {"left", "Apron/Credits/Names/Carver"},
                           {"left", "Apron/Keep"},
                           {"left", "Apron/Coin"},
                           {"left", "Apron/Cheer"},
                           {"up", "Buttons/Quit"}};
  const Steps up = {{"up", "Options"}, {"up", "Buttons/Load"}, {"up", "Buttons/Start"}};
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked);
    if (linked) GiveTheLinks();
    ASSERT_EQ(Interface::Selected().Get(), &Part("Buttons/Start"));
    // The three walks are one chain. Down ends on Quit, where both bars begin and end, and up
    // starts from there, so a changed table must still finish where the next one sets out.
    for (const Steps& steps : {down, linked ? linkedBar : bareBar, up}) {
      for (const auto& [arrow, to] : steps) {
        Keys({arrow});
        EXPECT_EQ(Interface::Selected().Get(), &Part(to)) << arrow << " to " << to;
      }
    }
  }
}

// Each as its own button would close it; and the selection goes back to that button.
TEST_F(MainMenu, EscAndThePadsBackCloseThePageOrTheHelpThatIsOpen) {
  // The two pages are judged by whether they are active, the help by its opacity.
  const auto open = [](const std::string& opener) {
    if (opener == "Options") return Part("Settings").Active();
    if (opener == "Buttons/Load") return Part("Journeys").Active();
    return Opacity(On<UI_MainMenu>("Controls/Sheet")) > 0;
  };
  for (const char* back : {"keyboard/escape", "gamepad/east"}) {
    for (const std::string opener : {"Options", "Buttons/Load", "Apron/Help"}) {
      SCOPED_TRACE(Format("{} {}", back, opener));
      // Selecting the opener directly keeps each round independent of where the last one left the
      // selection.
      Interface::Select(&Part(opener));
      Keys({"enter"});
      RunFor(0.5f);
      ASSERT_TRUE(open(opener));
      Tap(back);
      RunFor(0.5f);
      EXPECT_FALSE(open(opener));
      EXPECT_EQ(Interface::Selected().Get(), &Part(opener));
      EXPECT_EQ(Showing(), Enum_UIState::默认主页);
    }
  }
  Interface::Select(&Part("Options"));
  // One step left takes the first slider from 1 to 0.9, and Esc then closes the page and stores
  // it.
  Keys({"enter", "left", "escape"});
  EXPECT_FLOAT_EQ(Preferences::GetFloat("_Slider_音乐"), 0.9f) << "kept, as by the button";
}

TEST_F(MainMenu, TheCreditsTurnOverWithTheSelectionAndBackAtAClickOnNothing) {
  GiveTheLinks();
  Choose("Apron/Credits/Names/Player");
  EXPECT_EQ(Interface::Selected().Get(), &Part("Apron/Credits/Links/Player"));
  EXPECT_TRUE(Part("Apron/Credits/Links/Player/Pointer").Active());
  EXPECT_FALSE(Part("Apron/Credits/Links/Carver").Active());
  Keys({"enter"});
  EXPECT_THAT(log, testing::Contains("_Btn_Link_Velmira"));
  // ElementsAre allows exactly this one address, so turning the credits over must not open a page
  // by itself.
  EXPECT_THAT(host.urls, testing::ElementsAre(kVelmiraPage));

  Click(On<UI_MainMenu>("Title"));
  RunFor(0.5f);
  EXPECT_EQ(Part("Apron/Credits/Names").LocalScale().x, 1);
  EXPECT_EQ(Part("Apron/Credits/Links").LocalScale().x, 0);
}

TEST_F(MainMenu, TheHelpFollowsTheDeviceAndStopsBeckoningOnceRead) {
  // Read at a single moment: the mark counts as beckoning while it is drawn larger than its
  // natural size.
  const auto beckons = [] { return Part("Apron/Help/Mark").LocalScale().x > 1; };
  EXPECT_TRUE(beckons());
  Choose("Apron/Help");
  EXPECT_FALSE(beckons());
  EXPECT_EQ(Opacity(On<UI_MainMenu>("Controls/Sheet/Keyboard")), 1);
  Tap("gamepad/north");
  RunFor(0.3f);
  EXPECT_EQ(Opacity(On<UI_MainMenu>("Controls/Sheet/Keyboard")), 0);
  EXPECT_EQ(Opacity(On<UI_MainMenu>("Controls/Sheet/Gamepad")), 1);
  Choose("Buttons/Load");
  EXPECT_EQ(Opacity(On<UI_MainMenu>("Controls/Sheet")), 0) << "a page takes its place";
  // Having been read is remembered across a restart, so the mark stays quiet.
  Restart();
  EXPECT_FALSE(beckons());
}

TEST_F(MainMenu, QuitLeavesUnlessThePublisherHasAPanel) {
  // The case that must not quit runs first, while no request has been made. The flag is static and
  // outlives the engine, so it is also put back below.
  Lunch::_Zentiq = true;
  Choose("Buttons/Quit");
  EXPECT_TRUE(On<UI_MainMenu>("Farewell").Active());
  EXPECT_FALSE(engine->QuitRequested());
  Lunch::_Zentiq = false;
  Choose("Buttons/Quit");
  EXPECT_TRUE(engine->QuitRequested());
}

}  // namespace
}  // namespace piying
