// Layout, pointers, navigation, controls and text.
#include "engine/canvas/controls.h"
#include "engine/canvas/text_layout.h"
#include "engine/input/actions.h"
#include "engine/witness.h"

namespace piying {
namespace {

using Phase = PointerEvent::Phase;

// The screen measures 1920 by 1080 with y pointing up. It holds a menu laid out as a column, a
// button in the right corner that arrows pass over, and a floating stick over the lower left.
// Clicks are noted by button name.
class CanvasTest : public WitnessTest {
 protected:
  CanvasTest() {
    // The handlers go to the buttons that exist now. A button that a test makes later has to add
    // its own.
    for (const auto& button : screen->GetAllInChildren<Button>())
      button->onClick.Add(witness, [=, this] { witness->Note("click", button->object().name); });
  }

  Object& At(std::string_view path) { return *screen->Find(path); }
  // Each pointer event gets a frame of its own, so a down and an up sent this way are never seen
  // in the same frame.
  void Point(Phase phase, Vec2 position, int pointer = kMousePointer) {
    engine->Post(PointerEvent{phase, position, pointer});
    Step();
  }
  std::vector<std::string> Clicks() { return Heard({"click"}); }
  static std::string Selection() {
    return Interface::Selected() ? Interface::Selected()->name : "";
  }

  Ref<Witness> witness = Watch("ui");
  Ref<Object> screen =
      Make(R"({"Canvas": {}, "anchor": [0, 0, 1, 1], "CanvasGroup": {}, "children": [
    {"name": "menu", "size": [400, 400], "CanvasGroup": {}, "Layout": {"direction": "Column", "spacing": 20}, "children": [
      {"name": "top", "size": [400, 100], "Button": {}},
      {"name": "locked", "size": [400, 100], "Button": {"interactable": false}},
      {"name": "volume", "size": [400, 100], "Slider": {"handle": "knob"}, "children": [{"name": "knob", "size": 10}]}]},
    {"name": "strike", "anchor": [1, 0], "pivot": [1, 0], "position": [-20, 20], "size": 200, "Button": {"navigable": false}},
    {"name": "stick", "anchor": [0, 0, 0.25, 0.5], "Stick": {"base": "base", "knob": "base/knob", "floating": true, "restingAlpha": 0.4},
     "children": [{"name": "base", "size": 200, "CanvasGroup": {}, "children": [{"name": "knob", "size": 50}]}]}]})");
};

TEST_F(CanvasTest, AnchorsAndLayoutPlaceThings) {
  EXPECT_THAT(At("strike").Position(), IsAt(1900, 20));
  EXPECT_THAT(At("stick").Bounds().size, IsAt(480, 540));
  // The column fills from the menu's top edge at 540 + 200 = 740. With heights of 100 and gaps of
  // 20 the centres are 690, 570 and 450. Without the locked button the slider moves up to 570.
  EXPECT_THAT(At("menu/volume").Position(), IsAt(960, 450));
  At("menu/locked").SetActive(false);
  Step();
  EXPECT_THAT(At("menu/volume").Position(), IsAt(960, 570));
}

TEST_F(CanvasTest, AClickSelectsFirstAndNeedsDownAndUpOnTheButtonRimIncluded) {
  // The menu's left edge is at 960 - 200 = 760, so this point is just 2 units inside the button.
  // Selection comes with the press, the click with the release.
  Point(Phase::Down, {762, 690});
  EXPECT_EQ(Selection(), "top");
  EXPECT_THAT(Clicks(), IsEmpty());
  Point(Phase::Up, {762, 690});
  EXPECT_THAT(Clicks(), ElementsAre("ui: click top"));

  Point(Phase::Down, {960, 690});
  // The release falls on "strike", which spans 1700 to 1900 across. Neither button may take it for
  // a click, so the single click expected below comes from the later Click on "strike".
  Point(Phase::Up, {1800, 100});
  Click(At("menu/locked"));
  Click(At("strike"));
  EXPECT_THAT(Clicks(), ElementsAre("ui: click strike"));
  // A press released elsewhere must leave the button at its full scale. The selection also stays
  // on "top", since neither the locked button nor "strike" takes it.
  EXPECT_THAT(At("menu/top").LocalScale(), IsAt(1, 1));
  EXPECT_EQ(Selection(), "top");
}

TEST_F(CanvasTest, GroupsNestAndAnInvisibleVeilStillTakesPointers) {
  // The veil lies above the menu by its order, and its alpha of 0 does not stop it from catching
  // the pointer. Clearing blocksPointer lets the click through to the button below.
  const auto veil =
      Make(R"({"Canvas": {"order": 1}, "anchor": [0, 0, 1, 1], "CanvasGroup": {"alpha": 0},
                             "Image": {"takesPointer": true}})")
          ->Get<CanvasGroup>();
  Click(At("menu/top"));
  EXPECT_THAT(Clicks(), IsEmpty());
  veil->blocksPointer = false;
  Click(At("menu/top"));
  EXPECT_EQ(Clicks().size(), 1);
  // The outer group overrules the menu's own group, for the pointer as well as for the enter key
  // on the selected button.
  screen->Get<CanvasGroup>()->interactable = false;
  Click(At("menu/top"));
  Tap("keyboard/enter");
  EXPECT_THAT(Clicks(), IsEmpty());

  // Alphas of nested groups multiply: 0.5 * 0.5 = 0.25.
  screen->Get<CanvasGroup>()->alpha = At("menu").Get<CanvasGroup>()->alpha = 0.5f;
  EXPECT_EQ(GroupState::Of(At("menu/top")).alpha, 0.25f);
}

TEST_F(CanvasTest, EachFingerKeepsWhatItWentDownOnUntilTheFocusIsLost) {
  const auto stick = At("stick").Get<Stick>();
  const auto stickAlpha = [this] { return GroupState::Of(At("stick/base/knob")).alpha; };
  EXPECT_EQ(stickAlpha(), 0.4f) << "a stick at rest lets what is under it show";
  Point(Phase::Down, {100, 100}, 1);
  EXPECT_EQ(stickAlpha(), 1);
  // The finger is now over "strike" but still belongs to the stick. The deflection is capped at
  // length 1, and the base stays where the finger went down.
  Point(Phase::Move, {1800, 100}, 1);
  EXPECT_EQ(Interface::TouchCount(), 1);
  // A second finger can click a button while the first still holds the stick.
  Click(At("strike"), 2);
  EXPECT_THAT(Clicks(), ElementsAre("ui: click strike"));
  EXPECT_THAT(stick->Deflection(), IsAt(1, 0));
  EXPECT_THAT(At("stick/base").Position(), IsAt(100, 100));

  // No release is posted for the first finger, so losing the focus must itself let go of the stick
  // and bring back its resting alpha.
  engine->Post(FocusEvent{false});
  Step();
  EXPECT_EQ(stick->Deflection(), Vec2{});
  EXPECT_EQ(stickAlpha(), 0.4f);
  EXPECT_FALSE(Interface::PointerOver());
}

TEST_F(CanvasTest, ArrowsSkipWhatIsLockedAndWorkASlider) {
  const size_t marks = engine->Draw().marks.size();
  // With nothing selected yet, the first arrow picks a control instead of moving from one.
  Tap("keyboard/down");
  EXPECT_EQ(Selection(), "top");
  EXPECT_GT(engine->Draw().marks.size(), marks) << "the selection is not shown";
  Tap("gamepad/south");
  EXPECT_THAT(Clicks(), ElementsAre("ui: click top"));

  // The first tap goes from "top" past the locked button to "volume". The second finds nothing
  // lower to go to and stays there.
  Tap("gamepad/leftStick/down");
  Tap("gamepad/dpad/down");
  EXPECT_EQ(Selection(), "volume");
  // The press itself moves the slider by 0.1. Holding it repeats the step, and after two seconds
  // the slider has stopped at its upper end of 1.
  Press("keyboard/right");
  EXPECT_FLOAT_EQ(At("menu/volume").Get<Slider>()->Amount(), 0.1f);
  RunFor(2);
  EXPECT_EQ(At("menu/volume").Get<Slider>()->Amount(), 1);
  Release("keyboard/right");

  // Two quick taps: the second comes down before any frame has seen the first let go.
  engine->Post(ControlEvent{"keyboard/left", 1});
  engine->Post(ControlEvent{"keyboard/left", 0});
  Step();
  Tap("keyboard/left");
  // Both taps must count, although the first begins and ends within one frame: 1 - 0.1 - 0.1 =
  // 0.8.
  EXPECT_FLOAT_EQ(At("menu/volume").Get<Slider>()->Amount(), 0.8f) << "the second tap was lost";
}

// Left along a bar goes on along it, though a control above lies nearer; with none in line, the
// nearest anywhere that way.
TEST_F(CanvasTest, ArrowsKeepToTheRowTheyAreInWhileItGoesOn) {
  // The fixture's own controls would otherwise be candidates for the arrows as well.
  screen->SetActive(false);
  Make(R"({"Canvas": {}, "anchor": [0, 0, 1, 1], "children": [
    {"name": "menu", "position": [500, -250], "size": [300, 80], "Button": {}},
    {"name": "far", "position": [-800, -400], "size": [150, 60], "Button": {}},
    {"name": "near", "position": [-500, -400], "size": [150, 60], "Button": {"interactable": false}},
    {"name": "end", "position": [800, -400], "size": [150, 60], "Button": {}}]})");
  // It does not matter which control the first arrow picks, as "right" leads to "end" from
  // wherever it starts.
  Tap("keyboard/left");
  ASSERT_NE(Selection(), "");
  // From "end", left goes 1600 units along the row to "far", passing the locked "near" and
  // ignoring "menu", which is closer but higher. Nothing lies straight above "far", so up takes
  // "menu". The last left has nowhere to go and stays.
  for (const auto& [arrow, to] : {std::pair("right", "end"),
                                  {"left", "far"},
                                  {"up", "menu"},
                                  {"down", "end"},
                                  {"left", "far"},
                                  {"left", "far"}}) {
    Tap(std::string("keyboard/") + arrow);
    EXPECT_EQ(Selection(), to) << arrow;
  }
}

TEST_F(CanvasTest, ThePressThatOpensAScreenDoesNotPressItsButton) {
  InputActions actions(R"({"maps": [{"name": "m", "actions": [
    {"name": "open", "bindings": [{"control": "keyboard/enter"}]}]}]})",
                       "test");
  // The handler selects the button while the press of enter is still being handled. That same
  // press must not then count as a click on the new selection.
  actions.Find("open")->started.Add(
      witness, [&](const InputAction&) { Interface::Select(&At("menu/top")); });
  actions.Enable();
  Tap("keyboard/enter");
  EXPECT_THAT(Clicks(), IsEmpty());
}

TEST_F(CanvasTest, AModalScreenKeepsArrowsEnterAndPointersToItselfWhileItRuns) {
  // The selection lies beneath the dialog before it opens, so the first enter would click "top" if
  // the dialog did not hold it back.
  Interface::Select(&At("menu/top"));
  const auto dialog = Make(R"({"Canvas": {"order": 5, "modal": true}, "anchor": [0, 0, 1, 1],
    "children": [{"name": "ok", "anchor": [0.5, 0], "position": [0, 100], "size": [200, 80], "Button": {}}]})");
  dialog->Find("ok")->Get<Button>()->onClick.Add(witness, [this] { witness->Note("click", "ok"); });
  Tap("keyboard/enter");
  Click(At("menu/top"));
  Click(At("strike"));
  EXPECT_THAT(Clicks(), IsEmpty());
  // "ok" is the dialog's one control: the first arrow selects it, and the others must not leave it
  // for the menu below.
  for (const char* arrow : {"keyboard/up", "keyboard/down", "keyboard/right"}) {
    Tap(arrow);
    EXPECT_EQ(Selection(), "ok") << arrow;
  }
  Tap("keyboard/enter");
  EXPECT_THAT(Clicks(), ElementsAre("ui: click ok"));

  // Switching the dialog off gives arrows and pointers back to the screen beneath.
  dialog->SetActive(false);
  Tap("keyboard/up");
  EXPECT_EQ(Selection(), "top");
  Click(At("strike"));
  EXPECT_THAT(Clicks(), ElementsAre("ui: click strike"));
}

TEST_F(CanvasTest, ASliderSetFromCodeTellsOfItAndShowsItOnceItsPanelHasGrown) {
  const auto slider = At("menu/volume").Get<Slider>();
  slider->onChange.Add(witness, &Witness::Mark);
  At("menu").SetLocalScale({});
  // The amount is capped, so 7 becomes 1 and the handler hears 1. Setting 1 again changes nothing
  // and must not tell it a second time.
  slider->SetAmount(7);
  slider->SetAmount(1);
  At("menu").SetLocalScale({1, 1});
  Step();
  EXPECT_THAT(Heard({"mark"}), ElementsAre("ui: mark 1"));
  // At an amount of 1 the knob sits on the slider's right edge, 960 + 200 = 1160, although the
  // amount was set while the menu had a scale of zero.
  EXPECT_THAT(At("menu/volume/knob").Position(), IsAt(1160, 450));
}

TEST_F(CanvasTest, AFieldTypesAndErasesByCharacter) {
  const auto field =
      Make(R"({"Canvas": {}, "size": 100, "Text": {}, "InputField": {"text": ".", "longest": 3}})");
  Click(*field);
  engine->Post(TextEvent{"齐天大圣"});
  Tap("keyboard/backspace");
  // The typed text takes the place of the "." and is cut at three characters, 齐天大. Backspace then
  // removes 大 whole, though it is three bytes in UTF-8.
  EXPECT_EQ(field->Get<InputField>()->Content(), "齐天");
}

TEST_F(CanvasTest, TextWrapsAsChineseAndLatinShouldAndHidesItsMarks) {
  // Every glyph is one em wide, so at size 10 a box 40 wide holds four to a line.
  const auto layOut = [](std::string text) {
    return LayOut({text, {.size = 10}, {{}, {40, 100}}, {}, kWhite},
                  [](char32_t, bool) { return 1.f; });
  };
  // A line may not begin with a full stop, so 四 goes down with it, nor end with an opening
  // bracket. Latin words break at the space, which is dropped, or anywhere if longer than a line.
  // The marks of a closed tag disappear, while the unclosed one stays as text.
  const std::pair<const char*, const char*> cases[] = {{"一二三四五", "一二三四|五"},
                                                       {"一二三四。五", "一二三|四。五"},
                                                       {"一二三（四）", "一二三|（四）"},
                                                       {"ab cde", "ab|cde"},
                                                       {"abcdef", "abcd|ef"},
                                                       {"一\n二", "一|二"},
                                                       {"<b>一</b><i>", "一<i>"}};
  for (const auto& [text, expected] : cases) {
    std::u32string lines;
    const auto glyphs = layOut(text);
    for (size_t i = 0; i < glyphs.size(); ++i) {
      // With y pointing up, a glyph lower than the one before it starts a new line, written here
      // as a bar.
      if (i > 0 && glyphs[i].position.y < glyphs[i - 1].position.y) lines += '|';
      lines += glyphs[i].code;
    }
    EXPECT_EQ(EncodeUtf8(lines), expected);
  }

  // The second closing color tag has no partner. It must neither show as text nor disturb the
  // character after it, which is plain and white again.
  const auto glyphs = layOut("<color=#FF0000><b>一</b></color></color>二");
  ASSERT_EQ(glyphs.size(), 2);
  EXPECT_TRUE(glyphs[0].bold && glyphs[0].color == (Color{1, 0, 0, 1}));
  EXPECT_TRUE(!glyphs[1].bold && glyphs[1].color == kWhite);
}

}  // namespace
}  // namespace piying
