// From SDL's events to the engine's.
#include "platform/devices.h"

#include "engine/witness.h"
#include "platform/desktop.h"

namespace piying::platform {
namespace {

// The picture fills y = 100 to 640 of this window.
constexpr Vec2i kWindow{960, 740};

// Turns each kind of device event into a short word, so that a whole translation can be compared
// as one string. std::visit needs an overload for every kind, so a new event type does not compile
// until it has one here.
struct Words {
  std::string operator()(const ControlEvent& e) {
    // Adding 0.f turns a negative zero into a plain one, which would otherwise print as "-0.0".
    return Format("{}={:.1f}@{} ", e.control, e.value + 0.f, e.device);
  }
  std::string operator()(const PointerEvent& e) {
    constexpr const char* kPhases[] = {"down", "move", "up"};
    // The phase is used as an index, so kPhases must keep the order of the enum.
    return Format("{} {},{}@{} ", kPhases[static_cast<int>(e.phase)], RoundToInt(e.position.x),
                  RoundToInt(e.position.y), e.pointer);
  }
  std::string operator()(const TextEvent& e) { return e.text; }
  std::string operator()(const GamepadLostEvent& e) { return Format("lost@{}", e.device); }
  std::string operator()(const FocusEvent& e) { return e.focused ? "focus" : "blur"; }
};

SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event event{type};
  event.key.keysym.scancode = code;
  event.key.repeat = repeat;
  return event;
}

// The 3 is the device, which shows up as "@3" in the expected words.
SDL_Event Axis(Uint8 axis, Sint16 value) {
  return {.caxis = {SDL_CONTROLLERAXISMOTION, 0, 3, axis, 0, 0, 0, value, 0}};
}

SDL_Event Mouse(Uint32 which, Uint8 button, int x, int y) {
  return {.button = {SDL_MOUSEBUTTONDOWN, 0, 0, which, button, SDL_PRESSED, 1, 0, x, y}};
}

TEST(Devices, TranslateWhatMattersAndDropTheRest) {
  // Pointers land on a canvas 1920 wide and 1080 high with y upwards, twice the size of the
  // picture. Window point 240,100 becomes 480 and (640 - 100) * 2 = 1080; y = 700 lies below the
  // picture and gives -120. Held keys are dropped, except backspace. Mouse events that SDL makes
  // out of touches are dropped as well, since the finger's own event already counts.
  const std::pair<SDL_Event, const char*> cases[] = {
      {Key(SDL_KEYDOWN, SDL_SCANCODE_W), "keyboard/w=1.0@0"},
      {Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE), "keyboard/escape=0.0@0"},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER), "keyboard/enter=1.0@0"},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_J, true), ""},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true), "keyboard/backspace=1.0@0"},
      {Key(SDL_KEYDOWN, SDL_SCANCODE_UNKNOWN), ""},
      {{.text = {SDL_TEXTINPUT, 0, 0, "悟空"}}, "悟空"},
      {{.cbutton = {SDL_CONTROLLERBUTTONDOWN, 0, 3, SDL_CONTROLLER_BUTTON_X, 1, 0, 0}},
       "gamepad/west=1.0@3"},
      {Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768),
       "gamepad/leftStick/up=1.0@3 gamepad/leftStick/down=0.0@3"},
      {Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16384), "gamepad/rightTrigger=0.5@3"},
      {{.cdevice = {SDL_CONTROLLERDEVICEREMOVED, 0, 3}}, "lost@3"},
      {Mouse(0, SDL_BUTTON_LEFT, 240, 100), "down 480,1080@-1"},
      {Mouse(0, SDL_BUTTON_LEFT, 0, 700), "down 0,-120@-1"},
      {Mouse(0, SDL_BUTTON_RIGHT, 0, 0), ""},
      {Mouse(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 0, 0), ""},
      {{.tfinger = {SDL_FINGERUP, 0, 1, 5, 1, 0.5f, 0, 0, 1, 0}}, "up 1920,540@5"},
      {{.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, 0, 0, 0}}, "blur"}};
  for (const auto& [event, expected] : cases) {
    std::string words;
    for (const DeviceEvent& translated : Translate(event, kWindow))
      words += std::visit(Words{}, translated);
    // Each control or pointer word ends in a space, hence the Trim. An empty string means that the
    // event was dropped.
    EXPECT_EQ(Trim(words), expected);
  }
}

TEST(WindowSize, IsTwoSensibleNumbersAndNothingElse) {
  EXPECT_EQ(ParseSize("1366x768"), (Vec2i{1366, 768}));
  // "16x9" is well formed but too small, and the last one does not fit an int; the others have
  // missing, extra or negative parts.
  for (const char* text : {"", "x", "1280", "1280x", "1280x720x1", "1280x720p", "-1280x720", "16x9",
                           "99999999999x720"})
    EXPECT_FALSE(ParseSize(text)) << text;
}

}  // namespace
}  // namespace piying::platform
