// The levelling screen, its spirit carousel and its rewards, worked as a player works them.
#include "ui/levelling_screen.h"

#include <set>

#include "engine/core/clock.h"
#include "engine/services/intermission.h"
#include "engine/services/publisher.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/screen_fixture.h"
#include "ui/hud.h"
#include "ui/spirit_carousel.h"

namespace piying {
namespace {

constexpr int kGhost = 1005, kFrog = 1006;
// The shipped intermission that stands in for a video, and a little more.
constexpr float kVideo = 30.1f;

// Names the parts of the screen by their paths and wraps the steps a player repeats. The getters
// search again at every call, so they keep working when Begin or Reboot has built the screen anew.
class LevellingScreen : public ScreenTest {
 protected:
  // The level doubles as the purse: a hero of level 10 has ten points to spend as long as none is
  // spent.
  static PlayerItemDataInfo Levelled(int level = 10) {
    PlayerItemDataInfo save;
    save._Player等级 = level;
    save._解锁_定身术 = save._解锁_聚形散气 = save._解锁_化形_广智 = save._解锁_身外身法 = true;
    return save;
  }
  void Begin(PlayerItemDataInfo save = Levelled()) { StartOnEmptyStage(std::move(save)); }
  void BeginByTouch(PlayerItemDataInfo save = Levelled()) {
    options.options["layout"] = "touch";
    Reboot();
    StartOnEmptyStage(std::move(save));
  }

  static UI_InGame_Main_修行& screen() { return *FindInWorld<UI_InGame_Main_修行>(); }
  static Object& Part(std::string_view path) { return On<UI_InGame_Main_修行>(path); }
  static Object& Point(std::string_view name) { return Part("Page/Btns/" + std::string(name)); }
  static My修行_精魄选择& carousel() { return *screen()._My修行_精魄选择; }
  static int Bought(int button) { return data()->F_Get_BtnID_加点点数(button); }
  // Asks for full opacity and for stopped play together, so a screen still fading does not count
  // as open.
  static bool IsOpen() { return Opacity(Part(".")) == 1 && !GameManager::_CanPlay; }
  static std::string Tip() { return Writing(Part("Page/TipAnchor/Bubble/Words")); }
  static float TipScale() { return Part("Page/TipAnchor/Bubble").LocalScale().x; }
  static bool PopupShown() { return Opacity(Part("Popup")) == 1; }
  static std::string Selected() {
    const auto selected = Interface::Selected();
    // An empty path stands for no selection, so the result can be compared without a check for
    // null.
    return selected ? selected->Path() : "";
  }

  void Open() {
    // Needs running play, since the key does not open the screen once play has stopped.
    Tap("keyboard/tab");
    RunFor(0.1f);
    ASSERT_TRUE(IsOpen());
  }
  // As the keyboard does it: picked, then pressed twice.
  void Buy(std::string_view name) {
    // Dropping the selection makes the button forget that it was picked. Buying twice from the
    // same button then takes pick and press each time, and one call buys at most one point.
    Interface::Select(nullptr);
    Interface::Select(&Point(name));
    Tap("keyboard/enter");
    Tap("keyboard/enter");
    RunFor(0.3f);
  }
  int Interstitials() const {
    // The log keeps growing through a test, so a caller compares the counts from before and after.
    return static_cast<int>(std::ranges::count_if(log, [](const std::string& line) {
      return line.find("publisher: interstitial 2") != std::string::npos;
    }));
  }
};

TEST_F(LevellingScreen, EachOfItsKeysClosesWhatTheLevellingKeyOpened) {
  Begin();
  for (const char* key :
       {"keyboard/tab", "keyboard/escape", "keyboard/l", "gamepad/east", "gamepad/start"}) {
    SCOPED_TRACE(key);
    // Taken anew for every key, because the rounds share one log. Opening and closing together
    // must add two.
    const int before = Interstitials();
    Open();
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_EQ(Selected(), Part("Side/Close").Path());
    EXPECT_EQ(UIManager::Instance()->Hud()._CG_等级->alpha, 1);
    Tap(key);
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(*GameManager::_CanPlay);
    // The pause key was heard by the pause screen too, but play had stopped when it was.
    EXPECT_EQ(Showing(), Enum_UIState::游戏主界面);
    EXPECT_EQ(Interstitials() - before, 2);
  }
}

// Its left is the gamepad's levelling button too, but a player moving left means to stay.
TEST_F(LevellingScreen, TheDpadMovesThroughTheScreenWithoutClosingIt) {
  Begin();
  Tap("gamepad/dpad/left");
  RunFor(0.1f);
  ASSERT_TRUE(IsOpen());
  // The path leads from the close button to the page of points, and presses beyond that must still
  // not close the screen.
  for (int i = 0; i < 4; ++i) Tap("gamepad/dpad/left");
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(Interface::Selected()->Get<My加点ItemInfo>());
}

// Every button of the table has its place on the screen, so every bonus can be bought.
TEST_F(LevellingScreen, ItOffersEveryButtonAndSoEveryBonusOfTheTable) {
  Begin();
  const SOData_PlayerLevel& table = *data()->_SOData_PlayerLevel;
  std::set<int> onScreen, offered, bonuses;
  for (const auto& item : screen()._List_Btn_加点) {
    // The insertion fails when the id is already there, which is how two buttons with the same id
    // are found.
    EXPECT_TRUE(onScreen.insert(item->_BtnID).second) << "twice: " << item->_BtnID;
  }
  for (const auto& [id, button] : table._Dict_PlayerLevel_Info_Btn) {
    offered.insert(id);
    // Bonuses are gathered from the buttons on the screen alone, so the comparison with the whole
    // table below proves that each can be reached.
    if (onScreen.contains(id))
      bonuses.insert(button._List_BuffID.begin(), button._List_BuffID.end());
  }
  // Equal sets rule out both a button of the table without a place and a place without a button in
  // the table.
  EXPECT_EQ(onScreen, offered);
  std::set<int> all;
  for (const auto& [id, bonus] : table._Dict_PlayerLevel_Info) {
    all.insert(id);
    EXPECT_FALSE(bonus._升级描述.empty()) << id;
  }
  EXPECT_EQ(bonuses, all);
  // The number is fixed here because a bonus lost from the table and its button alike would leave
  // the two sets equal.
  EXPECT_EQ(all.size(), 29u);
}

TEST_F(LevellingScreen, ItCannotOpenWhilePlayHasStopped) {
  Begin();
  // Escape pauses the game first, and the levelling key must then do nothing.
  Tap("keyboard/escape");
  RunFor(0.3f);
  Tap("keyboard/tab");
  RunFor(0.3f);
  EXPECT_EQ(Opacity(Part(".")), 0);
}

// The whole round: open, pick, buy, see the stat, close and find it saved.
TEST_F(LevellingScreen, APointIsPickedThenBoughtAndTheStatFollows) {
  Begin();
  Open();
  // The stat is compared with its own earlier value, so the test does not depend on the hero's
  // starting numbers.
  const std::string attackBefore = Writing(Part("Side/Stats/Attack/Value"));
  Interface::Select(&Point("Attack"));
  RunFor(0.3f);
  EXPECT_EQ(Tip(), "力沉千钧：攻击力 +2");
  EXPECT_EQ(Writing(Part("Page/TipAnchor/Bubble/Cost")),
            "需要<color=#6DFF53><b>1</b></color>修行点");
  EXPECT_EQ(Part("Page/TipAnchor/Bubble").LocalPosition().y, 80);

  Tap("keyboard/enter");
  EXPECT_EQ(Bought(1001), 0) << "the first press only picks";
  Tap("keyboard/enter");
  EXPECT_EQ(Bought(1001), 1);
  EXPECT_EQ(Writing(Point("Attack/Count")), "1/15");
  EXPECT_EQ(Writing(Part("Page/Points/Number")), "9");
  EXPECT_EQ(std::stoi(Writing(Part("Side/Stats/Attack/Value"))), std::stoi(attackBefore) + 2);

  Tap("keyboard/escape");
  RunFor(0.3f);
  // Asks the hero himself after closing, since the panel could show a number that never reached
  // him.
  EXPECT_EQ(static_cast<int>(hero()->_Data()->_攻击力()), std::stoi(attackBefore) + 2);
  EXPECT_EQ(StoredRecord()._Player_LevelInfo.F_Get_BtnID_加点点数(1001), 1) << "closing saves";
}

TEST_F(LevellingScreen, TooFewPointsSaySoForAMomentAndAFullButtonTakesNoMore) {
  // Two points are enough for the first level of the spin, which costs one. The point left over
  // cannot pay the two that the second level asks.
  Begin(Levelled(2));
  Open();
  Buy("Spin");
  Buy("Spin");  // the second level of the spin costs two points
  EXPECT_EQ(Bought(1101), 1);
  EXPECT_EQ(Tip(), "修行点不足!");
  RunFor(0.9f);
  // With the 0.3 seconds inside Buy, the tip has stood for 1.2 seconds here, and by 1.7 it has
  // shrunk to nothing. It runs on although the time scale is 0 while the screen is open.
  EXPECT_EQ(TipScale(), 1);
  RunFor(0.5f);
  EXPECT_EQ(TipScale(), 0);
}

TEST_F(LevellingScreen, TheLastPointPlaysItsOwnSoundAndShutsTheButton) {
  // Thirty points are plenty for this button, so its cap is what ends the buying and not an empty
  // purse.
  Begin(Levelled(30));
  Open();
  const int cap = data()->F_Get_BtnID_最大点数(1003);
  for (int i = 0; i < cap; ++i) Buy("Mana");
  EXPECT_EQ(Bought(1003), cap);
  // By these counts 修行_满级 is heard at every point before the last, and 修行_升级 at the last one
  // alone.
  EXPECT_EQ(TimesHeard("修行_满级"), cap - 1);
  EXPECT_EQ(TimesHeard("修行_升级"), 1);
  EXPECT_FALSE(Point("Mana").Get<Button>()->Usable());
  // The same argument fills both places, so the label must read as the cap out of the cap.
  EXPECT_EQ(Writing(Point("Mana/Count")), Format("{0}/{0}", cap));
}

TEST_F(LevellingScreen, ALockedSpellSaysSoAndCannotBeBought) {
  PlayerItemDataInfo save = Levelled();
  save._解锁_定身术 = false;
  Begin(save);
  Open();
  // A locked spell keeps its button on the page and shows the words for locked where the count
  // would be.
  EXPECT_TRUE(Point("Immobilise").Active());
  EXPECT_EQ(Writing(Point("Immobilise/Count")), "未解锁");
  Buy("Immobilise");
  EXPECT_EQ(Tip(), "暂未解锁该法术");
  EXPECT_EQ(Bought(1401), 0);
}

TEST_F(LevellingScreen, ABonusThatTeachesSomethingOpensAPopupThatGivesTheSelectionBack) {
  Begin();
  Open();
  Buy("Spin");
  EXPECT_FALSE(PopupShown());
  Buy("Spin");  // the second point teaches the spin to send arrows back
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Writing(Part("Popup/Words")), "滴水不漏：棍花可将飞来的箭矢弹回");
  EXPECT_EQ(Selected(), Part("Popup/Ok").Path());
  // Enter reaches the popup's own button because the selection was moved there, and closing the
  // popup must bring it back to the button that was bought from.
  Tap("keyboard/enter");
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Selected(), Point("Spin").Path());
  EXPECT_EQ(Tip(), "舞棍生风：棍花每次命中多得 3 点棍势");
}

TEST_F(LevellingScreen, ResetGivesEveryPointBack) {
  Begin();
  Open();
  Buy("Health");
  Buy("Light");
  EXPECT_EQ(Writing(Part("Page/Points/Number")), "8");
  // Like a point, the reset is clicked twice: the first click picks it and the second carries it
  // out.
  Click(Part("Side/Reset"));
  Click(Part("Side/Reset"));
  EXPECT_EQ(Writing(Part("Page/Points/Number")), "10");
  EXPECT_EQ(Writing(Point("Health/Count")), "0/15");
  EXPECT_EQ(Bought(1201), 0);
}

// Each is sat out to its end, as the offline service asks.
TEST_F(LevellingScreen, EachAdvertisementGrantsItsOwnReward) {
  Begin();
  Open();
  PlayerItemDataInfo& save = record();
  // Takes one advertisement from its button to its reward. The words are read before the second
  // Enter, which closes the popup and leaves the screen ready for the next call.
  const auto watch = [&](const char* button) {
    Interface::Select(&Part(std::string("Side/Rewards/") + button));
    Tap("keyboard/enter");
    RunFor(kVideo);
    EXPECT_TRUE(PopupShown());
    const std::string words = Writing(Part("Popup/Words"));
    Tap("keyboard/enter");
    return words;
  };

  // The line for stamina stands twice because two gains of 200 are made, and so the record below
  // holds 400.
  EXPECT_EQ(watch("Stats"), "生命值 += 200\n攻击力 += 100\n气力值 += 200\n气力值 += 200");
  EXPECT_EQ(save._Player_BuffInfo_永久._生命值, 200);
  EXPECT_EQ(save._Player_BuffInfo_永久._攻击力, 100);
  EXPECT_EQ(save._Player_BuffInfo_永久._气力值, 400);
  EXPECT_EQ(save._Player_BuffInfo_永久._法力值, 0);

  // The gourd is emptied first, so that any drink in it afterwards must come from the reward.
  hero()->_Data()->_Curr酒(0);
  EXPECT_EQ(watch("Gourd"), "葫芦已装满");
  EXPECT_GT(hero()->_Data()->_Curr酒(), 0);

  // Some experience is put in so that its return to 0 with the new levels can be seen. Two levels
  // on top of ten also make twelve points.
  save._Player经验 = 5;
  EXPECT_EQ(watch("Levels"), "等级提升2");
  EXPECT_EQ(save._Player等级, 12);
  EXPECT_EQ(save._Player经验, 0);
  EXPECT_EQ(hero()->_Data()->_Curr等级(), 12);
  EXPECT_EQ(Writing(Part("Page/Points/Number")), "12");

  std::vector<std::string> spirits;
  // Six views end with six spirits, kGhost and 1007 to 1011. The last view answers with other
  // words, and kFrog is not among the gifts.
  for (int i = 0; i < 6; ++i) spirits.push_back(watch("Spirit"));
  EXPECT_EQ(spirits.front(), "获得一个精魄");
  EXPECT_EQ(spirits.back(), "精魄全部获得");
  for (const int spirit : {kGhost, 1007, 1008, 1009, 1010, 1011})
    EXPECT_TRUE(save._Dict_精魄解锁状态.Contains(spirit)) << spirit;
  EXPECT_FALSE(save._Dict_精魄解锁状态.Contains(kFrog));
  EXPECT_EQ(carousel().list_所有已解锁技能.size(), 6u) << "the carousel takes them in at once";

  EXPECT_FALSE(Part("Side/Rewards/Ally").Active());
  save._解锁_猪八戒 = false;
  // The ally's button is hidden, so its video is asked for directly. The reward still arrives when
  // the video has run out.
  Publisher::Get().ShowRewardedVideo("1005");
  RunFor(kVideo);
  EXPECT_TRUE(save._解锁_猪八戒);
}

// As on a phone, a reward costs the player the whole of the video, half a minute as shipped, while
// the screen waits beneath; whichever device leaves early, it gives nothing, and the key that left
// reaches nothing else.
TEST_F(LevellingScreen, ARewardCostsHalfAMinuteAndLeavingEarlyGivesNothing) {
  // From level 0, any level in the record must have come from the reward.
  Begin(Levelled(0));
  Open();
  Object& levels = Part("Side/Rewards/Levels");
  const auto intermission = [] { return FindInWorld<Intermission>(); };
  // Each attempt starts by selecting the same button again, which is also where the selection must
  // be once the video has been left.
  const auto ask = [&] {
    Interface::Select(&levels);
    Tap("keyboard/enter");
    ASSERT_TRUE(intermission());
  };
  for (const std::string way : {"keyboard/escape", "gamepad/east", "touch"}) {
    SCOPED_TRACE(way);
    ask();
    // A third of the way through: long enough to have begun, far too short to earn anything.
    RunFor(10);
    EXPECT_EQ(Clock::TimeScale(), 0);
    if (way == "touch") {
      Click(*intermission()->object().Find("Apron/Leave"), 1);
    } else {
      Tap(way);
    }
    RunFor(0.5f);
    EXPECT_FALSE(intermission());
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Selected(), levels.Path());
    EXPECT_EQ(record()._Player等级, 0);
  }

  ask();
  RunFor(29.5f);
  // Half a second is left and the board shows 1, so the seconds are rounded up and the reward is
  // not yet due.
  EXPECT_EQ(Writing(*intermission()->object().Find("Board/Seconds")), "1");
  EXPECT_EQ(record()._Player等级, 0);
  RunFor(0.6f);
  EXPECT_FALSE(intermission());
  EXPECT_EQ(record()._Player等级, 2);
  EXPECT_TRUE(PopupShown());
  EXPECT_TRUE(IsOpen());
  // The video's end does not start time again, because the levelling screen beneath is still open.
  EXPECT_EQ(Clock::TimeScale(), 0);
}

TEST_F(LevellingScreen, ARewardHandlerHearsOnlyItsOwnId) {
  Begin();
  const int level = record()._Player等级;
  // The reward is given when the two ids agree. Both crossed pairs must leave the level and the
  // health bonus as they were.
  screen().GrantReward("1003", "1001");
  screen().GrantReward("1001", "1003");
  EXPECT_EQ(record()._Player等级, level);
  EXPECT_EQ(record()._Player_BuffInfo_永久._生命值, 0);
  screen().GrantReward("1003", "1003");
  EXPECT_EQ(record()._Player等级, level + 2);

  // The levels are indexes into this table, so the highest is one less than its size. From one
  // below it, a gift of two levels must stop at the top and not run past the table.
  const int top = static_cast<int>(data()->_SOData_Player->_List_Player等级.size()) - 1;
  record()._Player等级 = top - 1;
  screen().GrantReward("1003", "1003");
  EXPECT_EQ(record()._Player等级, top);
}

TEST_F(LevellingScreen, TheSpiritCounterStartsAgainWithEachRun) {
  Begin();
  screen().GrantReward("1004", "1004");
  // One grant moves the counter on from 1007. It belongs to the class and not to a screen object,
  // so the Reboot has to put it back.
  EXPECT_EQ(*UI_InGame_Main_修行::ID_精魄, 1008);
  Reboot();
  EXPECT_EQ(*UI_InGame_Main_修行::ID_精魄, 1007);
}

TEST_F(LevellingScreen, TheLevelLabelsFollowOnlyWhileOpen) {
  Begin();
  // Ten rounds of opening and closing, so that a listener left behind by any of them would still
  // be there to answer below.
  for (int i = 0; i < 10; ++i) {
    Open();
    Tap("keyboard/tab");
    RunFor(0.1f);
  }
  // The blank text is a marker: a label that still listened would write over it when all the
  // events are raised.
  Part("Side/Stats/Health/Value").Get<Text>()->text = "";
  record()._Player等级 += 5;
  hero()->_Data()->F_初始化属性(false);
  hero()->_Data()->F_触发所有事件();
  EXPECT_EQ(Writing(Part("Side/Stats/Health/Value")), "");
  Open();
  EXPECT_NE(Writing(Part("Side/Stats/Health/Value")), "");
}

// Keyboard, gamepad and touch alone each open it, buy, slide the spirits and close it.
TEST_F(LevellingScreen, EachDeviceAloneWorksItThrough) {
  PlayerItemDataInfo save = Levelled();
  save._Dict_精魄解锁状态[kGhost] = true;
  save._Dict_精魄解锁状态[kFrog] = true;
  // With two spirits either arrow leads to the other one, so the choice must end at kFrog
  // whichever arrow a device reaches first.
  save._当前使用精魄 = kGhost;
  struct Device {
    const char* open;
    const char* left;
    const char* up;
    const char* submit;
    const char* close;
  };
  for (const Device device :
       {Device{"keyboard/tab", "keyboard/left", "keyboard/up", "keyboard/enter", "keyboard/escape"},
        Device{"gamepad/dpad/left", "gamepad/dpad/left", "gamepad/dpad/up", "gamepad/south",
               "gamepad/east"}}) {
    SCOPED_TRACE(device.open);
    // Both devices start from the same save, so what the first one bought and equipped does not
    // help the second.
    Begin(save);
    Tap(device.open);
    RunFor(0.1f);
    ASSERT_TRUE(IsOpen());
    // Leftwards from the close button, past the rewards, lies the page of points.
    for (int i = 0; i < 4 && !Interface::Selected()->Get<My加点ItemInfo>(); ++i) Tap(device.left);
    const auto picked = Interface::Selected();
    ASSERT_TRUE(picked && picked->Get<My加点ItemInfo>());
    const int button = picked->Get<My加点ItemInfo>()->_BtnID;
    Tap(device.submit);
    Tap(device.submit);
    EXPECT_EQ(Bought(button), 1);
    // Up the side panel from the close button to an arrow of the carousel.
    Interface::Select(&Part("Side/Close"));
    // The number of moves is bounded, so a path that misses the arrows fails at the check below
    // instead of looping for ever.
    for (int i = 0; i < 8 && !Interface::Selected()->Get<MyUI修行精魄选择>(); ++i) Tap(device.up);
    ASSERT_TRUE(Interface::Selected()->Get<MyUI修行精魄选择>());
    // Two presses make a single slide. A second slide would bring kGhost back and fail the last
    // check of the round.
    Tap(device.submit);
    Tap(device.submit);
    RunFor(0.5f);
    EXPECT_TRUE(carousel()._CanClickBtn) << "the slide's last event frees the arrows";
    Tap(device.close);
    RunFor(0.2f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(record()._当前使用精魄, kFrog);
  }

  // Touch needs its own start because its layout is chosen before a Reboot. It then opens the
  // screen with the button on the HUD.
  BeginByTouch(save);
  Click(*UIManager::Instance()->Hud()._Btn_修行按钮->object().Find("."));
  RunFor(0.1f);
  ASSERT_TRUE(IsOpen());
  Click(Point("Health"));
  Click(Point("Health"));
  EXPECT_EQ(Bought(1002), 1);
  Click(Part("Side/Spirits/RightArrow"));
  Click(Part("Side/Spirits/RightArrow"));
  RunFor(0.5f);
  EXPECT_TRUE(carousel()._CanClickBtn);
  Click(Part("Side/Close"));
  RunFor(0.2f);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(record()._当前使用精魄, kFrog);
}

// Starts with chosen spirits and the screen already open. The tests then read the carousel through
// Around, whose middle entry is the chosen spirit, and close the screen to see what gets equipped.
class SpiritCarousel : public LevellingScreen {
 protected:
  void BeginWith(std::vector<int> unlocked, int equipped) {
    PlayerItemDataInfo save = Levelled();
    for (const int spirit : unlocked) save._Dict_精魄解锁状态[spirit] = true;
    save._当前使用精魄 = equipped;
    Begin(save);
    Open();
  }
  // Gives the spirits to the left, in the middle and to the right, with the ends joined. With two
  // spirits and index 1, the places 0, 1 and 2 are read, and 2 wraps back to 0.
  static std::vector<int> Around() {
    const auto& list = carousel().list_所有已解锁技能;
    const int n = static_cast<int>(list.size());
    const int i = carousel()._在List中索引;
    const auto at = [&](int k) {
      return list[My修行_精魄选择::F_得到范围内循环的索引(k, n)]._技能ID;
    };
    return {at(i - 1), at(i), at(i + 1)};
  }
  void Slide(bool left) {
    carousel().F_Btn_点击按钮_is左箭头(left);
    // Lets the slide finish, since an arrow is ignored while one is running.
    RunFor(0.5f);
  }
};

TEST_F(SpiritCarousel, IndexesWrapBothWays) {
  EXPECT_EQ(My修行_精魄选择::F_得到范围内循环的索引(-1, 3), 2);
  // The remainder of -7 by 3 is -1 in C++, so the index has to be lifted by 3 to land on 2.
  EXPECT_EQ(My修行_精魄选择::F_得到范围内循环的索引(-7, 3), 2);
  EXPECT_EQ(My修行_精魄选择::F_得到范围内循环的索引(3, 3), 0);
  EXPECT_EQ(My修行_精魄选择::F_得到范围内循环的索引(0, 1), 0);
}

TEST_F(SpiritCarousel, OneSpiritIsAllThreeAndStaysChosen) {
  // A single spirit fills all three places, and sliding wraps from it to itself.
  BeginWith({kGhost}, kGhost);
  EXPECT_THAT(Around(), testing::ElementsAre(kGhost, kGhost, kGhost));
  Slide(true);
  EXPECT_THAT(Around(), testing::ElementsAre(kGhost, kGhost, kGhost));
  Tap("keyboard/tab");
  EXPECT_EQ(record()._当前使用精魄, kGhost);
}

TEST_F(SpiritCarousel, AChangedSpiritIsEquippedOnClosingAndCoolsDownFirst) {
  BeginWith({kGhost, kFrog}, kFrog);
  EXPECT_THAT(Around(), testing::ElementsAre(kGhost, kFrog, kGhost));
  RunFor(2);  // past the cooldowns of the start
  Slide(false);
  EXPECT_EQ(Around()[1], kGhost);
  EXPECT_EQ(Tip(), "幽魂");
  Tap("keyboard/tab");
  RunFor(0.1f);
  EXPECT_EQ(record()._当前使用精魄, kGhost);
  // A picture that is nearly empty means a cooldown that has just begun, and the hero's own data
  // must agree that the spirit is not ready.
  EXPECT_LT(UIManager::Instance()->Hud()._Img_精魄->Fill(), 0.1f);
  EXPECT_FALSE(hero()->_Data()->_IsOk_精魄());
}

TEST_F(SpiritCarousel, AnArrowDuringASlideIsIgnored) {
  BeginWith({kGhost, kFrog, 1007}, kGhost);
  // No time passes between the two calls, so the second falls into the first one's slide. Had it
  // counted, the third spirit, 1007, would be in the middle.
  carousel().F_Btn_点击按钮_is左箭头(true);
  carousel().F_Btn_点击按钮_is左箭头(true);
  RunFor(0.5f);
  EXPECT_EQ(Around()[1], kFrog);
}

TEST_F(SpiritCarousel, AnEquippedSpiritNotUnlockedGivesWayToTheFirst) {
  // kGhost is equipped but missing from the list, so the carousel starts at the first entry, and
  // closing writes that entry into the record.
  BeginWith({kFrog, 1007}, kGhost);
  EXPECT_EQ(Around()[1], kFrog);
  Tap("keyboard/tab");
  EXPECT_EQ(record()._当前使用精魄, kFrog);
}

TEST_F(SpiritCarousel, WithoutSpiritsItHidesAndLeavesTheChoiceAlone) {
  // With an empty list there is nothing to choose, and closing must not write over the spirit that
  // the record already names.
  BeginWith({}, kGhost);
  EXPECT_FALSE(Part("Side/Spirits").Active());
  Tap("keyboard/tab");
  EXPECT_EQ(record()._当前使用精魄, kGhost);
}

}  // namespace
}  // namespace piying
