// The cloud taxi, from the whistle to the shrine it flies to.
#include "engine/core/clock.h"
#include "level/taxi_cloud.h"
#include "level_fixture.h"
#include "player/player_controller.h"
#include "ui/hud.h"
#include "ui/taxi_panel.h"

namespace piying {
namespace {

class Taxi : public LevelTest {
 protected:
  static constexpr const char* kCall = "keyboard/u";

  Taxi() {
    // Three shrines in two chapters: 101 and 104 fall in the first, 201 in the second. The counts
    // and indices in the tests below rest on this.
    record()._List_所有上香的地图ID = {101, 104, 201};
    record()._解锁_出租云 = true;
  }

  static std::vector<Ref<C_出租云>> Clouds() { return WorldRoot().GetAllInChildren<C_出租云>(); }
  // Whistles, and waits for the cloud to come down.
  Ref<C_出租云> Call() {
    // The wait of 1.6 seconds covers the cloud's descent; boarding it needs the cloud on the
    // ground.
    Tap(kCall);
    RunFor(1.6f);
    const auto clouds = Clouds();
    // The last cloud in the world is taken as the newest. The result is null if none came, so a
    // caller checks it before use.
    return clouds.empty() ? nullptr : clouds.back();
  }
  // The panel keeps buttons it does not need switched off, so only active ones count, in the order
  // of the list.
  static std::vector<std::string> Shown(const std::vector<Ref<Button>>& buttons) {
    std::vector<std::string> labels;
    for (const auto& button : buttons) {
      if (button->object().Active()) labels.push_back(button->object().GetInChildren<Text>()->text);
    }
    return labels;
  }
};

TEST_F(Taxi, ComesWhereTheHeroWhistlesAndOnlyOneAtATime) {
  const auto first = Call();
  ASSERT_TRUE(first);
  EXPECT_LT(Distance(first->object().Position(), hero()->object().Position()), 0.01f);
  EXPECT_TRUE(first->_ItemUI_出租云->_可见性()) << "he stands on it";

  // The second whistle comes from another place, which shows that the old cloud is replaced and
  // not just moved: its handle must go false.
  PlaceHero({6, 0});
  const auto second = Call();
  EXPECT_FALSE(first);
  EXPECT_EQ(Clouds().size(), 1u);
  EXPECT_LT(Distance(second->object().Position(), {6, 0}), 0.01f);
}

// The frame after a cloud is made, before it has begun to come down, a new whistle sends it off.
TEST_F(Taxi, AWhistleTheMomentACloudAppearsSendsThatOneOff) {
  Tap(kCall);
  // Waits only until the cloud exists, not the 1.6 seconds of Call, so that the next whistle meets
  // it before its descent.
  ASSERT_TRUE(RunUntil([] { return !Clouds().empty(); }));
  const Ref<C_出租云> first = Clouds().front();
  Tap(kCall);
  RunFor(1.6f);
  EXPECT_FALSE(first);
  ASSERT_EQ(Clouds().size(), 1u);
  EXPECT_TRUE(Clouds().front()->_Co2d->Enabled()) << "the new one has landed";
}

TEST_F(Taxi, ListsTheShrinesByChapterAndFliesOnTheSecondPick) {
  const auto cloud = Call();
  ASSERT_TRUE(cloud);
  const Ref<ItemUI_出租云> panel = cloud->_ItemUI_出租云;
  // Holding play must block boarding too, though the hero stands on the cloud.
  GameManager::_CanPlay = false;
  Tap(kInteract);
  EXPECT_FALSE(panel->_打开云) << "not while play is held";
  GameManager::_CanPlay = true;

  Tap(kInteract);
  ASSERT_TRUE(panel->_打开云);
  // Game time stands still while the lists are open and must run again after the flight.
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_EQ(Shown(panel->_List_大地图).size(), 2u);

  panel->_List_大地图[0]->onClick();
  EXPECT_THAT(Shown(panel->_List_小地图), testing::ElementsAre("仙石坡", "翠竹坞"));
  // Picks 104, then 101, then 101 again: the first two only set and move the mark, the third
  // flies.
  panel->_List_小地图[1]->onClick();
  panel->_List_小地图[0]->onClick();
  EXPECT_NE(record()._上香地图ID, 101)
      << "the first pick only marks it, and a new pick moves the mark";
  panel->_List_小地图[0]->onClick();
  EXPECT_EQ(record()._上香地图ID, 101);
  // Keys pressed on the way there leave the journey alone.
  Tap("keyboard/l");
  // In the open lists these two keys would close the panel and give play back. Once the flight has
  // begun, play must stay held.
  Tap("keyboard/escape");
  EXPECT_FALSE(bool(GameManager::_CanPlay));
  WaitForPlay();
  EXPECT_EQ(MapManager::Instance()->F_得到当前地图()->_MapID(), 101);
  EXPECT_EQ(Clock::TimeScale(), 1);
  // The cloud and its panel are left behind, and a moment after arrival both must be gone.
  RunFor(0.2f);
  EXPECT_FALSE(cloud);
  EXPECT_FALSE(panel);
}

TEST_F(Taxi, TheRollOrPauseKeyClosesTheListsAndGivesPlayBack) {
  // Each key gets a fresh cloud, since the first round ends with its panel closed.
  for (const char* key : {"keyboard/l", "keyboard/escape"}) {
    const auto cloud = Call();
    ASSERT_TRUE(cloud);
    Tap(kInteract);
    ASSERT_TRUE(cloud->_ItemUI_出租云->_打开云);
    Tap(key);
    EXPECT_FALSE(cloud->_ItemUI_出租云->_打开云) << key;
    EXPECT_TRUE(bool(GameManager::_CanPlay));
    EXPECT_EQ(Clock::TimeScale(), 1);
    RunFor(1);
  }
}

// The gamepad and the finger alone each call the cloud, board it and fly.
TEST_F(Taxi, EachDeviceAloneFliesToAShrine) {
  const Ref<ItemUI_出租云> byPad = [&] {
    Tap("gamepad/dpad/down");
    RunFor(1.6f);
    return Clouds().back()->_ItemUI_出租云;
  }();
  Tap("gamepad/rightTrigger");
  ASSERT_TRUE(byPad->_打开云);
  Tap("gamepad/south");
  // The shrine buttons appear a little after the chapter is picked, so this looks up to four
  // times, 0.1 seconds apart.
  for (int i = 0; i < 4 && !byPad->_List_小地图[0]->object().Find(".")->Active(); ++i) RunFor(0.1f);
  // Moves right until the first shrine is selected, at most six times. The bound keeps a broken
  // selection from looping forever, and the assertion after it reports the failure.
  for (int i = 0; i < 6 && Interface::Selected() != &byPad->_List_小地图[0]->object(); ++i)
    Tap("gamepad/dpad/right");
  ASSERT_EQ(Interface::Selected(), &byPad->_List_小地图[0]->object());
  // The first press marks the shrine and the second one flies to it.
  Tap("gamepad/south");
  Tap("gamepad/south");
  EXPECT_EQ(record()._上香地图ID, 101);
  WaitForPlay();

  // The record is copied before Reboot, so that the touch run starts with the same shrines and the
  // cloud unlocked. The layout option is set before the reboot too, for the new engine to start
  // with it.
  PlayerItemDataInfo save = record();
  options.options["layout"] = "touch";
  Reboot();
  StartOnEmptyStage(save);
  const Ref<C_出租云> cloud = [&] {
    Click(*UIManager::Instance()->Hud()._MyBtn_电话->object().Find("."), 1);
    RunFor(1.6f);
    return Clouds().back();
  }();
  Click(*cloud->_ItemUI_出租云->_Btn_上云->object().Find("."), 1);
  const Ref<ItemUI_出租云> byFinger = cloud->_ItemUI_出租云;
  ASSERT_TRUE(byFinger->_打开云);
  // The second chapter holds only 201. The copied save already says 101, so a flight to that
  // shrine would prove nothing.
  Click(*byFinger->_List_大地图[1]->object().Find("."), 1);
  Click(*byFinger->_List_小地图[0]->object().Find("."), 1);
  Click(*byFinger->_List_小地图[0]->object().Find("."), 1);
  EXPECT_EQ(record()._上香地图ID, 201);
}

}  // namespace
}  // namespace piying
