/*
 * Raises the game's banners and tips through their events or the UIManager, then reads back their
 * text, opacity and scale, and whether play and time are running. Victory banners and toasts stop
 * the game until they are confirmed, and closing one gives play back only if nothing else still
 * holds it. Tips and place names run out or are hidden without a key press. The waits sit just
 * before or after a banner's own timings, so a changed duration there needs the waits here changed
 * with it.
 */
#include "ui/banners.h"

#include "engine/core/clock.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/picture.h"
#include "player/player_controller.h"
#include "support/screen_fixture.h"

namespace piying {
namespace {

using Toast = UI_InGame_获得道具提示;
using Victory = UI_InGame_得胜;

class Banners : public ScreenTest {
 protected:
  Banners() { StartOnEmptyStage(); }

  static const DataInfo_Porp& Peach() { return data()->_SOData_Prop->F_Porp_ID_Get_Info(103); }
  void ShowToast() {
    EventArgs_道具提示::Trigger(Peach());
    Step(3);
  }
  // The callback counts its runs, so a test can tell when the banner has finished and that it
  // reported only once.
  void ShowVictory() {
    UIManager::Instance()->F_显示得胜(Enum_Enemy::赤尻马猴_2, {game(), [this] { ++victories; }});
  }
  void Confirm() { Tap("keyboard/space"); }
  // Play and time are compared together because they can differ: a dead hero holds play while time
  // runs at full speed.
  static std::pair<bool, float> PlayAndTime() {
    return {GameManager::_CanPlay, Clock::TimeScale()};
  }

  int victories = 0;
};

TEST_F(Banners, VictorySlowsThenFreezesAndTakesTwoPresses) {
  // 185.25 seconds are 3 minutes and 5.25 seconds, and the seconds are padded to two digits before
  // the point, hence 3分05.25秒.
  record()._该存档游玩时间 = 185.25f;
  record()._周目 = 2;
  ShowVictory();
  EXPECT_EQ(Writing(On<Victory>("Board/Name")), "赤尻马猴");
  EXPECT_EQ(Writing(On<Victory>("Board/Time")), "用时:3分05.25秒");
  EXPECT_EQ(Writing(On<Victory>("Cycle")), "2周目");

  RunFor(1.6f);
  // Too early to count: the game is still slowed to 0.15 afterwards. The presses at 2.1 and 3.1
  // seconds are the two that the banner takes, and the callback runs on the last.
  Confirm();
  EXPECT_EQ(PlayAndTime(), std::pair(false, 0.15f));
  RunFor(0.5f);
  Confirm();
  RunFor(1);
  EXPECT_EQ(PlayAndTime(), std::pair(false, 0.f));
  EXPECT_EQ(victories, 0);
  Confirm();
  EXPECT_EQ(PlayAndTime(), std::pair(true, 1.f));
  EXPECT_EQ(victories, 1);
}

TEST_F(Banners, TheToastStopsTheGameUntilConfirmed) {
  ShowToast();
  RunFor(1.8f);
  // A press at 1.8 seconds does not close the toast, as the frozen game a second later shows.
  Confirm();
  RunFor(1);
  EXPECT_EQ(PlayAndTime(), std::pair(false, 0.f));
  EXPECT_EQ(Writing(On<Toast>("Card/Name")), Peach()._PorpName);
  EXPECT_EQ(On<Toast>("Card/Medallion/Icon").Bounds().size, Peach()._Sprite->box().size * 2);
  Confirm();
  EXPECT_EQ(PlayAndTime(), std::pair(true, 1.f));
}

TEST_F(Banners, AnItemWithoutAPictureStillHasItsToast) {
  DataInfo_Porp item = Peach();
  item._Sprite = {};
  EventArgs_道具提示::Trigger(item);
  RunFor(0.5f);
  EXPECT_EQ(Writing(On<Toast>("Card/Name")), item._PorpName);
  EXPECT_EQ(Opacity(On<Toast>()), 1);
  EXPECT_FALSE(On<Toast>("Card/Medallion/Icon").Active());
  // The same banner object serves each toast, so the icon hidden for the item without a picture
  // must be switched on again for the next.
  ShowToast();
  EXPECT_TRUE(On<Toast>("Card/Medallion/Icon").Active());
}

TEST_F(Banners, AToastBehindADialogueRestoresNothing) {
  ShowToast();
  UIManager::Instance()->F_触发对话(Enum_对话::场景1教程);
  RunFor(2.1f);
  Confirm();
  RunFor(0.5f);
  EXPECT_EQ(Opacity(On<Toast>()), 0);
  // The toast has gone, but the dialogue still holds the game, so closing the toast must not set
  // time running.
  EXPECT_EQ(PlayAndTime(), std::pair(false, 0.f));
}

TEST_F(Banners, OfTwoAtOnceTheLastRestoresTheGame) {
  ShowVictory();
  ShowToast();
  RunFor(2.1f);
  Confirm();
  EXPECT_EQ(PlayAndTime(), std::pair(false, 0.f));
  Confirm();
  EXPECT_EQ(PlayAndTime(), std::pair(true, 1.f));
}

TEST_F(Banners, ADeadHeroHoldsPlayButNotTime) {
  // A blow far beyond his health, so that he is dead when the toast comes up.
  AttackInfo blow(1e6f);
  hero()->BeAttack(blow);
  ShowToast();
  RunFor(2.1f);
  Confirm();
  EXPECT_EQ(PlayAndTime(), std::pair(false, 1.f));
  WaitUntil(
      "the hero to wake", [] { return !hero()->F_玩家已经死亡(); }, 20);
}

TEST_F(Banners, AChapterCardIsShownOnceAndOnlyForARealChapter) {
  // Looks once while the card should be fully up and again 4.5 seconds after the trigger, when it
  // must be gone, so one call cannot spill into the next.
  const auto shows = [&](int chapter) {
    EventArgs_章节提示::Trigger(chapter);
    RunFor(1.5f);
    const bool shown = Opacity(On<UI_InGame_章节提示>()) == 1;
    RunFor(3);
    EXPECT_EQ(Opacity(On<UI_InGame_章节提示>()), 0);
    return shown;
  };
  EXPECT_FALSE(shows(0));
  EXPECT_FALSE(shows(5));
  EXPECT_TRUE(shows(4));
  EXPECT_FALSE(shows(4));
  // Chapter 4 is stored as 3, one less than its number. By that rule the 0 is chapter 1, which
  // this test does not trigger itself.
  EXPECT_THAT(StoredRecord()._List_章节提示_ID_已经触发, testing::ElementsAre(0, 3));
}

TEST_F(Banners, APlaceIsNamedOnRequestAndASecondNameGetsItsFullTime) {
  const Object& banner = On<UI_地图提示>("Banner");
  EventArgs_上香::Trigger("黑风山", "前山", false);
  RunFor(1);
  EXPECT_EQ(Opacity(banner), 0);

  EventArgs_上香::Trigger("黑风山", "前山", true);
  RunFor(2);
  EventArgs_上香::Trigger("黑风山", "后山", true);
  // This is 4.7 seconds after the first name and 2.7 after the second. Had the second not
  // restarted the time, the banner would be gone already, since it lasts less than 3.3 seconds.
  RunFor(2.7f);
  EXPECT_EQ(Opacity(banner), 1);
  EXPECT_EQ(Writing(*banner.Find("Place")), "后山");
  RunFor(0.6f);
  EXPECT_EQ(Opacity(banner), 0);
}

TEST_F(Banners, TipsComeAndGoWithoutStoppingPlay) {
  UIManager::Instance()->F_显示Tips("前路不通");
  EventArgs_Tips_获得精魄::Trigger(Peach()._Sprite, "幽魂");
  RunFor(1);
  EXPECT_EQ(Opacity(On<UI_InGame_Tips>("Spirit")), 1);
  EXPECT_EQ(PlayAndTime(), std::pair(true, 1.f));
  RunFor(2.1f);
  EXPECT_EQ(Opacity(On<UI_InGame_Tips>("Spirit")), 0);
  // Unlike the spirit tip, this one has no time limit within the test and stays until it is hidden
  // by call.
  EXPECT_EQ(Opacity(On<UI_InGame_Tips>("Blocked")), 1);
  UIManager::Instance()->F_隐藏Tips();
  RunFor(0.6f);
  EXPECT_EQ(Opacity(On<UI_InGame_Tips>("Blocked")), 0);
}

TEST_F(Banners, TheStatusTipFollowsItsAnchorAndLowHealthPulses) {
  const Object& bubble = On<UI_InGame_Main_状态提示>("Status");
  EventArgs_Player状态提示::Trigger("气力不足!", &hero()->object());
  // Moved after the tip is raised, so the bubble must follow the hero rather than stay where he
  // stood at the trigger.
  PlaceHero({3, 1});
  RunFor(0.5f);
  EXPECT_EQ(bubble.LocalScale(), (Vec2{1, 1}));
  EXPECT_LT(Distance(bubble.Position(), Camera::Main()->WorldToScreen({3, 1})), 10);
  RunFor(0.7f);
  EXPECT_EQ(bubble.LocalScale(), Vec2{});

  const Object& danger = On<UI_InGame_Main_状态提示>("Danger");
  EventArgs_Player状态提示_生命过低::Trigger(true);
  // A pulse has to rise above 0.6 and then fall below 0.4, which a steady opacity could not do.
  EXPECT_TRUE(RunUntil([&] { return Opacity(danger) > 0.6f; }, 0.5f));
  EXPECT_TRUE(RunUntil([&] { return Opacity(danger) < 0.4f; }, 1));
  EventArgs_Player状态提示_生命过低::Trigger(false);
  RunFor(0.75f);
  EXPECT_EQ(Opacity(danger), 0);
}

// The tip keeps the game's time; without this it would stand frozen, half grown, over both.
TEST_F(Banners, ATipThatIsUpWhenPlayStopsShrinksAwayAtOnce) {
  const Object& bubble = On<UI_InGame_Main_状态提示>("Status");
  const auto raiseTip = [this] {
    EventArgs_Player状态提示::Trigger("冷却中...", &hero()->object());
    RunFor(0.1f);
  };
  raiseTip();
  ShowVictory();
  // Under the victory banner time runs at 0.15, so these 0.2 seconds are only about 0.03 of game
  // time, too little for the tip to run out by itself.
  RunFor(0.2f);
  EXPECT_EQ(bubble.LocalScale(), Vec2{}) << "under the victory banner";

  RunFor(2);
  Confirm();
  Step(2);
  Confirm();
  // The tip has to be raised during play again, so that the dialogue is what stops it this time.
  WaitForPlay();
  raiseTip();
  UIManager::Instance()->F_触发对话(Enum_对话::场景1教程);
  RunFor(0.2f);
  EXPECT_EQ(bubble.LocalScale(), Vec2{}) << "under the dialogue";
}

}  // namespace
}  // namespace piying
