// From keys and buttons to the game's events.
#include "engine/canvas/controls.h"
#include "game/input_manager.h"
#include "support/engine_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// Drives the input manager with simulated keys, buttons and touches, and compares the game events
// it raises with an expected text. The fixture hooks a listener to each event, and each listener
// appends a short name to one shared string, so order and repeats show up as well as presence. A
// slash marks a key-up event. Further on, the generated action asset is checked without devices,
// by raising its actions by hand and noting which callback each one reaches.
class GameInput : public EngineTest {
 protected:
  GameInput() {
    const std::pair<Event<>&, const char*> events[] = {
        {input->_Key_Down_交互, "interact"},   {input->_Key_Down_轻攻击, "light"},
        {input->_Key_Up_轻攻击, "/light"},     {input->_Key_Down_重攻击, "heavy"},
        {input->_Key_Up_重攻击, "/heavy"},     {input->_Key_Down_翻滚, "roll"},
        {input->_Key_Down_跳跃, "jump"},       {input->_Key_Up_跳跃, "/jump"},
        {input->_Key_Down_AK, "gun"},          {input->_Key_Down_出租云, "cloud"},
        {input->_Key_Down_修行, "level"},      {input->_Key_Down_棍花, "spin"},
        {input->_Key_Up_棍花, "/spin"},        {input->_Key_Down_饮酒, "drink"},
        {input->_Key_Down_定身术, "freeze"},   {input->_Key_Down_隐身, "hide"},
        {input->_Key_Down_猴子猴孙, "clones"}, {input->_Key_Down_化形, "transform"},
        {input->_Key_Down_精魄, "spirit"},     {input->_Key_Down_ESC, "pause"}};
    for (const auto& [event, name] : events) Listen(event, name);
    Step();
  }

  void Listen(Event<>& event, std::string name) {
    // The name is captured by value, because the parameter is gone by the time the event fires.
    // The space goes in only between names, so one tap of J reads "light /light".
    event.Add(input, [this, name] { heard += (heard.empty() ? "" : " ") + name; });
  }
  std::string Tapping(const std::string& control) {
    // Whatever was heard before the tap is dropped, so the "interact" raised by holding E never
    // gets into the results compared in the table.
    heard.clear();
    Tap(control);
    return heard;
  }

  const Ref<MyInputManager> input = MyInputManager::Instance();
  std::string heard;
};

TEST_F(GameInput, EachControlAloneAndWithInteractHeld) {
  // An empty string means that the held modifier silences the control. J alone gives "light
  // /light", with E held it gives nothing, and its gamepad twin, west, gives "freeze" while the
  // right trigger is held.
  const struct {
    std::string key, button, alone, withE, withTrigger;
  } controls[] = {{"j", "west", "light /light", "", "freeze"},
                  {"k", "north", "heavy /heavy", "", "hide"},
                  {"i", "south", "jump /jump", "", "clones"},
                  {"l", "east", "roll", "", "transform"},
                  {"g", "dpad/up", "gun", "", ""},
                  {"u", "dpad/down", "cloud", "", ""},
                  {"tab", "dpad/left", "level", "", ""},
                  {"o", "leftTrigger", "spin /spin", "spin /spin", "spin /spin"},
                  {"r", "leftShoulder", "drink", "drink", "drink"},
                  {"f", "rightShoulder", "spirit", "spirit", "spirit"},
                  {"escape", "start", "pause", "pause", "pause"}};
  for (const auto& control : controls) {
    SCOPED_TRACE(control.key);
    EXPECT_EQ(Tapping("keyboard/" + control.key), control.alone);
    EXPECT_EQ(Tapping("gamepad/" + control.button), control.alone);
    Press("keyboard/e");
    EXPECT_EQ(Tapping("keyboard/" + control.key), control.withE);
    // The modifier must be let go before the next one is tried, or it would still be held in the
    // following rows, where each control is first tapped alone.
    Release("keyboard/e");
    Press("gamepad/rightTrigger");
    EXPECT_EQ(Tapping("gamepad/" + control.button), control.withTrigger);
    Release("gamepad/rightTrigger");
  }

  heard.clear();
  for (const std::string key : {"1", "2", "3", "4"}) Tap("keyboard/" + key);
  Press("keyboard/e");
  input->F_Key_Down_跳跃();
  EXPECT_EQ(heard, "freeze hide clones transform interact jump");
}

TEST_F(GameInput, EachChangeOfDeviceIsAnnouncedOnce) {
  Listen(input->_Key_Down_Any键盘, "keyboard");
  Listen(input->_Key_Down_Any手柄, "gamepad");
  // These controls do not appear in the table of the first test, so just the two announcements are
  // expected. The first X is silent because the keyboard already counts as the device in use; the
  // stick then announces the gamepad, the d-pad adds nothing, the second X announces the keyboard,
  // and Y adds nothing.
  for (const char* control :
       {"keyboard/x", "gamepad/rightStick/up", "gamepad/dpad/right", "keyboard/x", "keyboard/y"}) {
    Tap(control);
  }
  EXPECT_EQ(heard, "gamepad keyboard");
}

TEST_F(GameInput, KeysAndTheOnScreenStickAddUp) {
  const auto axes = [] { return Vec2{MyInputManager::Horizontal, MyInputManager::Vertical}; };
  Press("keyboard/w");
  Press("keyboard/up");
  // W and the up arrow serve the same direction, and together they still give 1, not 2.
  EXPECT_EQ(axes(), (Vec2{0, 1}));
  Press("keyboard/s");
  Press("keyboard/d");
  // S cancels W and the arrow together, so vertical returns to 0, while D brings horizontal to 1.
  EXPECT_EQ(axes(), (Vec2{1, 0}));

  input->_摇杆 =
      Make(R"({"Canvas": {}, "size": [400, 400], "Stick": {"base": "Base", "knob": "Base/Knob"},
    "children": [{"name": "Base", "size": [200, 200], "children": [{"name": "Knob", "size": [50, 50]}]}]})")
          ->Get<Stick>();
  engine->Post(PointerEvent{PointerEvent::Phase::Down, kCanvas.Center() + Vec2{190, 0}, 0});
  Step();
  // D is still down and gives 1, and the stick pushed right gives another 1. The sum is not
  // clamped to 1, so code that reads the axes has to allow for 2.
  EXPECT_EQ(axes(), (Vec2{2, 0}));
}

// Notes which callback each action reached.
struct Listener : Tracked, IZuvPalyActions {
  void On移动(const InputAction& context) override { Note("移动", context); }
  void On交互(const InputAction& context) override { Note("交互", context); }
  void On右扳机(const InputAction& context) override { Note("右扳机", context); }
  void On暂停(const InputAction& context) override { Note("暂停", context); }
  void On返回(const InputAction& context) override { Note("返回", context); }
  void On出租云(const InputAction& context) override { Note("出租云", context); }
  void On技能1(const InputAction& context) override { Note("技能1", context); }
  void On技能2(const InputAction& context) override { Note("技能2", context); }
  void On技能3(const InputAction& context) override { Note("技能3", context); }
  void On技能4(const InputAction& context) override { Note("技能4", context); }
  void On精魄(const InputAction& context) override { Note("精魄", context); }
  void On轻攻击(const InputAction& context) override { Note("轻攻击", context); }
  void On重攻击(const InputAction& context) override { Note("重攻击", context); }
  void On翻滚(const InputAction& context) override { Note("翻滚", context); }
  void On跳跃(const InputAction& context) override { Note("跳跃", context); }
  void On棍花(const InputAction& context) override { Note("棍花", context); }
  void On饮酒(const InputAction& context) override { Note("饮酒", context); }
  void OnAK(const InputAction& context) override { Note("AK", context); }
  void On面板(const InputAction& context) override { Note("面板", context); }
  void On修行(const InputAction& context) override { Note("修行", context); }
  void OnAnyKeyDown(const InputAction& context) override { Note("AnyKeyDown", context); }
  void OnAnyKeyDown键盘(const InputAction& context) override { Note("AnyKeyDown键盘", context); }
  void OnAnyKeyDown手柄(const InputAction& context) override { Note("AnyKeyDown手柄", context); }
  void Note(const char* callback, const InputAction& context) {
    // A match is noted by the bare name, a crossed wire with both: 移动 arriving at On交互 would read
    // "交互<-移动" and so fail the comparison with the list.
    heard.push_back(std::string(callback) +
                    (callback == context.name() ? "" : "<-" + context.name()));
  }
  std::vector<std::string> heard;
};

using ActionAsset = EngineTest;

TEST_F(ActionAsset, EveryActionInItsPlaceReachesTheCallbackOfItsName) {
  const std::vector<std::string> actions = {
      "移动",   "交互",  "右扳机",     "暂停",           "返回",          "出租云",
      "技能1",  "技能2", "技能3",      "技能4",          "精魄",          "轻攻击",
      "重攻击", "翻滚",  "跳跃",       "棍花",           "饮酒",          "AK",
      "面板",   "修行",  "AnyKeyDown", "AnyKeyDown键盘", "AnyKeyDown手柄"};
  ZuvInput input;
  Listener listener, later;
  const auto raiseAll = [&] {
    // Each action is passed as its own context, so its name is what the callback sees. The walk
    // follows the asset's own order, which makes the expected list a check of position as well as
    // of name.
    for (InputAction& action : input) action.started(action);
  };
  input.ZuvPaly().SetCallbacks(&listener);
  raiseAll();
  EXPECT_EQ(listener.heard, actions);

  input.ZuvPaly().SetCallbacks(&later);
  // The second listener replaces the first, and null then removes the second. Raising all 23
  // actions again must reach neither, so the total stays at the 23 from the first round.
  input.ZuvPaly().SetCallbacks(nullptr);
  raiseAll();
  EXPECT_EQ(listener.heard.size() + later.heard.size(), actions.size());
}

TEST_F(GameInput, BackDuringLoadingDoesNotBringUpTheScreens) {
  // Nothing in this fixture asks for a UIManager, so one found after the tap would have been
  // brought up by the back button itself.
  Tap("gamepad/select");
  EXPECT_FALSE(FindInWorld<UIManager>());
}

}  // namespace
}  // namespace piying
