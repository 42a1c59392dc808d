// From screen to screen: starting, travelling, pausing, talking and going home.
#include "engine/core/clock.h"
#include "engine/services/audio.h"
#include "framework/events.h"
#include "game/map_manager.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/game_fixture.h"
#include "ui/displays.h"
#include "ui/in_game.h"
#include "ui/main_menu.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum Enum_UIState;

class ScreenMachine : public GameTest {
 protected:
  static Ref<UIManager> ui() { return UIManager::Instance(); }
  static Enum_UIState screen() { return ui()->_当前状态_只读; }
  static float MaskAlpha() { return ui()->_Data()->_UI_遮罩()->_CG()->alpha; }
  // Time, sound and the two play flags have to agree; a pause that stops just some of them does
  // not count as frozen.
  static bool Frozen() {
    return Clock::TimeScale() == 0 && ListenerPaused() && GameManager::_暂停游戏 &&
           !GameManager::_CanPlay;
  }

  // The screen's state can change before the switch is over, so waiting for the state alone could
  // return while the machine is still busy.
  void WaitFor(Enum_UIState wanted) {
    WaitUntil(NameOf(wanted), [=] { return screen() == wanted && !ui()->_已经在切换中; });
  }
  void ReadUntil(const std::function<bool()>& done) {
    // The limit turns a dialogue that does not end into a failed test instead of an endless loop.
    for (int taps = 0; taps < 3000 && !done(); ++taps) Tap("keyboard/space");
    ASSERT_TRUE(done());
  }
  // Leaves the machine busy for the next few frames, with the hero in play.
  void PauseAndResume() {
    Tap("keyboard/escape");
    WaitFor(游戏暂停界面);
    // Returns without waiting for the resume to finish; callers rely on that to have their next
    // request queued.
    ui()->F_InGame_继续游戏();
  }
};

TEST_F(ScreenMachine, ANewGameReachesTheFirstMapBehindTheMask) {
  BootToTitle();
  std::vector<std::string> heard;
  // Subscribed before the game starts, so that the handlers note the state at the very moment of
  // each event. The mask is fully up before there is a map, and the game is still frozen once map
  // 101 is there.
  EventArgs_开始游戏::Subscribe(ui(), [&](auto&) { heard.push_back(NameOf(screen())); });
  EventArgs_切换地图_开始::Subscribe(
      ui(), [&](auto&) { heard.push_back(Format("mask {}, map {}", MaskAlpha(), !!map())); });
  EventArgs_切换地图_结束::Subscribe(ui(), [&](auto&) {
    heard.push_back(Format("frozen {}, map {}", Frozen(), map()->_MapID()));
  });

  StartGame();
  EXPECT_THAT(heard, ElementsAre("切换地图", "mask 1, map false", "frozen true, map 101"));
  EXPECT_LT(Distance(hero()->object().Position(), map()->F_Get_传送点(0)), 0.1f);
  EXPECT_FALSE(ui()->_Data()->_UI_MainMenu()->_可见性());
  EXPECT_TRUE(*GameManager::_开启时间积累);
  RunFor(0.5f);
  EXPECT_EQ(MaskAlpha(), 0);
}

TEST_F(ScreenMachine, ATeleportKeepsWoundsAndARespawnHealsThem) {
  StartGame();
  const auto stats = hero()->_Data();
  stats->_Curr生命(1);
  // The wound is set to 1 so that healing on arrival would show. The respawn then leads back to
  // map 101 with life at its maximum.
  GoToMap(102);
  EXPECT_EQ(stats->_Curr生命(), 1);

  ui()->F_重生();
  WaitForPlay();
  EXPECT_EQ(map()->_MapID(), 101);
  EXPECT_EQ(stats->_Curr生命(), stats->_Max生命());
}

TEST_F(ScreenMachine, OnlyTheRoadBackFromAFallIsToldOnTheMask) {
  StartGame();
  const auto fallen = [] { return ui()->_Data()->_UI_遮罩()->object().Find("Fallen")->Active(); };
  GoToMap(102);
  EXPECT_FALSE(fallen());

  hero()->F_杀死玩家();
  // Caught on entering the journey, since the line has to be read while the mask is still in use.
  WaitUntil("the road back", [] { return screen() == 切换地图; });
  EXPECT_TRUE(fallen());
  WaitForPlay();
  EXPECT_EQ(map()->_MapID(), 101);

  // An ordinary journey after a fall must take the line off again.
  GoToMap(102);
  EXPECT_FALSE(fallen());

  // Nor on the way home after one.
  hero()->F_杀死玩家();
  WaitForPlay();
  Tap("keyboard/escape");
  Tap("gamepad/select");
  RunFor(0.3f);
  EXPECT_TRUE(MaskAlpha() > 0.5f && !fallen());
}

TEST_F(ScreenMachine, ABrokenRoadIsReportedAndStillLeadsSomewhere) {
  StartGame();
  // The table is copied and the copy put in its place, so the shared one is not altered. Entry 198
  // is in the table but its map cannot be loaded, whereas 199 is not in the table at all.
  auto table = std::make_shared<SOData_Map>(*data()->_SOData_Map);
  table->_List_Map_Infp.push_back({198, "", "maps/missing"});
  data()->_SOData_Map = Asset<SOData_Map>(table);

  const struct {
    int mapID, point, arrival;
    const char* fault;
  } roads[] = {{102, 99, 102, "没有传送点<<99>>"},
               {199, 1, 101, "没找到该ID对应的地图<<199"},
               {102, -1, 102, "没有传送点<<-1>>"},
               {198, 0, 101, "maps/missing"}};
  // When the map exists but the point does not, as with 102 and 99, the hero still arrives on that
  // map. When the map itself is missing he lands on 101. Either way he stands at point 0 and
  // exactly one fault is reported.
  for (const auto& road : roads) {
    SCOPED_TRACE(road.fault);
    ui()->F_通过传送区域切换场景(road.mapID, road.point);
    WaitForPlay();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(road.fault)));
    EXPECT_EQ(map()->_MapID(), road.arrival);
    EXPECT_LT(Distance(hero()->object().Position(), map()->F_Get_传送点(0)), 0.1f);
  }
}

TEST_F(ScreenMachine, UnlocksThatTheStoryHasEarnedAreGrantedOnlyFromTheMainPage) {
  StartGame();
  // The conditions are written straight into the record. A respawn goes through a journey too but
  // grants nothing; going home and starting again does.
  record()._List_对话类型_ID_已完成.push_back(3005);
  record()._List_章节提示_ID_已经触发.push_back(1);
  ui()->F_重生();
  WaitForPlay();
  EXPECT_FALSE(record()._解锁_猪八戒 || record()._解锁_出租云);

  Tap("keyboard/escape");
  Tap("gamepad/select");
  WaitFor(默认主页);
  ui()->开始游戏();
  WaitForPlay();
  EXPECT_TRUE(record()._解锁_猪八戒 && record()._解锁_出租云);
  // Nothing in the record has earned this one, so it stays locked.
  EXPECT_FALSE(record()._解锁_四姐);
}

TEST_F(ScreenMachine, ThePauseKeyTogglesAndOnlyThePauseScreenLeadsHome) {
  StartGame();
  // During play the select button does nothing; the same button leads home once the pause screen
  // is up.
  Tap("gamepad/select");
  EXPECT_EQ(screen(), 游戏主界面);

  // The machine is still finishing the resume when start is pressed, so that pause is queued and
  // comes a little later.
  PauseAndResume();
  EXPECT_EQ(Clock::TimeScale(), 1);
  Tap("gamepad/start");
  EXPECT_EQ(screen(), 游戏主界面) << "it waits its turn";
  WaitFor(游戏暂停界面);
  EXPECT_TRUE(Frozen());
  Tap("keyboard/escape");
  WaitForPlay();

  Tap("keyboard/escape");
  Tap("gamepad/select");
  RunFor(0.3f);
  // Partway through the fade the pause screen and the map are still there; the map is gone by the
  // time the title is reached.
  EXPECT_TRUE(screen() == 游戏暂停界面 && map() && MaskAlpha() > 0.5f);
  WaitFor(默认主页);
  EXPECT_FALSE(MapManager::Instance()->F_Get地图(101));
  EXPECT_FALSE(ui()->InGame()._可见性() || GameManager::_开启时间积累);
  EXPECT_EQ(MaskAlpha(), 0);
}

// A journey asked for first takes the hero out of the pause screen; the way home asked for there
// after it goes with that screen, and the machine is free again.
TEST_F(ScreenMachine, AWayHomeQueuedBehindAJourneyIsDroppedWithThePauseScreen) {
  StartGame();
  Tap("keyboard/escape");
  // WaitFor would also wait until the machine is free, and this test needs it still busy so that
  // both requests are queued.
  WaitUntil("the pause screen", [] { return screen() == 游戏暂停界面; });
  ASSERT_TRUE(ui()->_已经在切换中);
  ui()->F_通过传送区域切换场景(102, 0);
  Tap("gamepad/select");
  WaitForPlay();
  EXPECT_EQ(map()->_MapID(), 102);
  // A further second gives a way home left in the queue time to show itself.
  RunFor(1);
  EXPECT_EQ(screen(), 游戏主界面);

  Tap("keyboard/escape");
  WaitFor(游戏暂停界面);
  Tap("gamepad/select");
  WaitFor(默认主页);
}

TEST_F(ScreenMachine, DialoguesWaitTheirTurnAndAPauseBehindThemIsDropped) {
  StartOnEmptyStage();
  PauseAndResume();
  std::vector<std::string> ended;
  // The queue now holds a dialogue, a pause and a second dialogue. Both dialogues are played in
  // that order, and the pause between them does not come up afterwards.
  ui()->F_触发对话(Enum_对话::定身术教程, {ui(), [&] { ended.push_back("first"); }});
  ui()->F_InGame_暂停游戏();
  ui()->F_触发对话(Enum_对话::广智前置对话, {ui(), [&] { ended.push_back("second"); }});

  RunFor(1);
  EXPECT_TRUE(screen() == 对话界面 && Frozen() && !GameManager::_Can上香);
  ReadUntil([&] { return ended.size() == 2; });
  EXPECT_THAT(ended, ElementsAre("first", "second"));
  EXPECT_TRUE(record()._解锁_定身术 && data()->F_判断对话(1002) && data()->F_判断对话(1003));
  RunFor(0.5f);
  EXPECT_EQ(screen(), 游戏主界面);
}

TEST_F(ScreenMachine, ADialogueWaitsOutAJourneyButIsDroppedOnTheWayHome) {
  StartGame();
  ui()->F_通过传送区域切换场景(102, 0);
  ui()->F_触发对话(Enum_对话::广智前置对话);
  WaitFor(对话界面);
  EXPECT_EQ(map()->_MapID(), 102);
  ReadUntil([] { return data()->F_判断对话(1003); });
  WaitForPlay();

  Tap("keyboard/escape");
  Tap("gamepad/select");
  // Asked for while the way home is under way, so it is neither shown at the title nor counted as
  // done.
  ui()->F_触发对话(Enum_对话::定身术教程);
  RunFor(2);
  EXPECT_EQ(screen(), 默认主页);
  EXPECT_FALSE(data()->F_判断对话(1002));
}

}  // namespace
}  // namespace piying
