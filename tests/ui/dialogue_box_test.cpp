/*
 * Plays short dialogues on an empty stage and checks what the box types, when it moves on, how the
 * HUD gives way and how it all ends. Say puts in a copied table with a single row, then asks the
 * UI manager for a dialogue and hands it a callback that adds to endings. The tests drive the
 * clock and the input from there and read the box as it stands. Ordinary endings are checked in
 * one place, by ExpectEndedNormally, while broken data and a change of map have checks of their
 * own.
 */
#include "ui/dialogue_box.h"

#include "engine/core/clock.h"
#include "support/screen_fixture.h"
#include "ui/hud.h"

namespace piying {
namespace {

constexpr Enum_对话 kTalk = Enum_对话::定身术教程;

class DialogueBox : public ScreenTest {
 protected:
  // Starts a dialogue of these lines, which unlocks a spell.
  void Say(std::vector<DataInfo_对话内容_Item> lines, Enum_对话 asked = kTalk) {
    StartOnEmptyStage();
    auto table = std::make_shared<SOData_对话>(*data()->_SOData_对话);
    DataInfo_一条对话 row;
    // The row is filed under kTalk whatever was asked for, so asking for another dialogue is how a
    // test gets a missing one.
    row._对话ID = static_cast<int>(kTalk);
    row._回调事件ID = static_cast<int>(Enum_对话回调事件::解锁_定身术);
    row._对话内容 = std::move(lines);
    table->_List_对话内容 = {row};
    data()->_SOData_对话 = Asset<SOData_对话>(table);
    UIManager::Instance()->F_触发对话(asked, {game(), [this] { ++endings; }});
  }
  // Fits the first dialogue of a test, because endings is not set back between two calls of Say.
  void ExpectEndedNormally() {
    WaitForPlay();
    RunFor(0.3f);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(StoredRecord()._解锁_定身术);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Opacity(On<UI_InGame_对话>()), 0);
  }
  static const std::string& Line() { return Writing(On<UI_InGame_对话>("Box/Line")); }

  int endings = 0;
};

TEST_F(DialogueBox, TypesWholeCharactersAndGoesOnOnlyAtAFreshPressAfterTheHold) {
  const std::string first = "俺老孙从东胜神洲傲来国花果山水帘洞来也";
  Say({{1, first}, {2, "大圣"}});
  WaitUntil("two characters", [] { return Line() == "俺老"; });
  EXPECT_EQ(Writing(On<UI_InGame_对话>("Box/Tag/Speaker")), "悟空:");

  // A press while the line is being typed completes it. The key stays down until the last line, to
  // show that holding it does not count as another press.
  Press("keyboard/j");
  Step(4);
  EXPECT_EQ(Line(), first);
  RunFor(1.5f);
  Tap("keyboard/space");
  RunFor(3);
  EXPECT_EQ(Line(), first) << "neither a press during the hold nor a held key goes on";

  Tap("keyboard/space");
  RunFor(2.5f);
  EXPECT_EQ(Line(), "大圣");
  EXPECT_EQ(endings, 0);
  Release("keyboard/j");
  Click(On<UI_InGame_对话>("Box"));
  ExpectEndedNormally();
}

TEST_F(DialogueBox, TheControlsAtTheFootOfTheScreenMakeWayForTheBox) {
  Say({{1, "一"}});
  const auto controls = [] {
    return std::vector{Opacity(On<UI_InGame_Main>("Controls")),
                       Opacity(On<UI_InGame_Main>("Spells"))};
  };
  RunFor(0.5f);
  EXPECT_THAT(controls(), testing::Each(0));
  EXPECT_EQ(Opacity(On<UI_InGame_Main>("Hero")), 1) << "the gauges stay";

  RunFor(2.5f);
  Tap("keyboard/space");
  ExpectEndedNormally();
  EXPECT_THAT(controls(), testing::Each(1));

  // What was hidden before the box stays hidden after it, also when a second box comes while the
  // controls are still coming back.
  On<UI_InGame_Main>("Spells").Get<CanvasGroup>()->alpha = 0;
  for (const float between : {1.f, 0.1f}) {
    Say({{1, "二"}});
    RunFor(2.5f);
    Tap("keyboard/space");
    RunFor(between);
  }
  RunFor(0.5f);
  EXPECT_EQ(Opacity(On<UI_InGame_Main>("Controls")), 1);
  EXPECT_EQ(Opacity(On<UI_InGame_Main>("Spells")), 0);
}

TEST_F(DialogueBox, OnATouchDeviceARestingFingerGoesOn) {
  struct Phone : Host {
    DeviceInfo Device() const override { return {.touch = true}; }
  };
  // Static because options keeps a pointer to it, which must still be good after the body of the
  // test has returned.
  static Phone phone;
  options.host = &phone;
  Reboot();
  Say({{1, "一"}, {2, "二"}});
  RunFor(3);
  Tap("keyboard/j");
  RunFor(1);
  EXPECT_EQ(Line(), "一");
  // The finger goes down and is never lifted, and that alone carries the dialogue over both of its
  // lines.
  engine->Post(PointerEvent{PointerEvent::Phase::Down, {900, 600}, 1});
  ExpectEndedNormally();
}

TEST_F(DialogueBox, AMissingSpeakerIsReportedAndEndsTheDialogue) {
  Say({{-7, "谁？"}});
  ExpectEndedNormally();
  EXPECT_THAT(TakeFaults(), testing::ElementsAre("没有名称为<<-7>>的对话!"));
}

TEST_F(DialogueBox, AMissingDialogueIsReportedAndTheGameGoesOn) {
  Say({{1, "一"}}, Enum_对话::广智前置对话);
  WaitForPlay();
  RunFor(0.3f);
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(Opacity(On<UI_InGame_对话>()), 0);
  EXPECT_THAT(TakeFaults(), testing::ElementsAre("没有名称为<<1003>>的对话!"));
}

TEST_F(DialogueBox, ATeleportInMidSentenceTakesTheBoxAway) {
  Say({{1, "且慢"}});
  RunFor(1);
  GoToMap(102);
  EXPECT_EQ(Opacity(On<UI_InGame_对话>()), 0);
  // A box that is merely transparent could still swallow clicks, so its hold on the pointer is
  // checked as well.
  EXPECT_FALSE(GroupState::Of(On<UI_InGame_对话>()).blocksPointer);
}

}  // namespace
}  // namespace piying
