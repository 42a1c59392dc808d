/*
 * Reads one SDL event at a time and gives back what the engine should hear of it: a list of none,
 * one or two device events. Translate picks the case by the event's type and hands keys, buttons,
 * sticks and fingers to helpers that name the control as a path such as "keyboard/w" and give it a
 * value from 0 to 1. Pointer positions pass through the letterbox, so that they land on the canvas
 * whatever shape the window has. Nothing is kept between calls.
 */
#include "platform/devices.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/object.h"

namespace piying::platform {
namespace {

using Events = std::vector<DeviceEvent>;
using Phase = PointerEvent::Phase;

// By position, so that WASD lie where they should on every keyboard layout.
Events FromKey(const SDL_KeyboardEvent& key) {
  // SDL gives an empty name for a scancode it has no name for, and such keys are dropped below.
  std::string name = SDL_GetScancodeName(key.keysym.scancode);
  if (name == "Return" || name == "Keypad Enter") name = "enter";
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  // A held key repeats its press, which would look like new presses; only backspace may repeat, so
  // that holding it goes on deleting.
  if (name.empty() || (key.repeat && name != "backspace")) return {};
  return {ControlEvent{"keyboard/" + name, key.type == SDL_KEYDOWN ? 1.f : 0.f}};
}

Events FromButton(const SDL_ControllerButtonEvent& button) {
  // Named by where the button sits, not by its letter. A button that is not in the table, such as
  // a stick pressed in, gives no event.
  constexpr std::pair<SDL_GameControllerButton, const char*> kButtons[] = {
      {SDL_CONTROLLER_BUTTON_A, "south"},
      {SDL_CONTROLLER_BUTTON_B, "east"},
      {SDL_CONTROLLER_BUTTON_X, "west"},
      {SDL_CONTROLLER_BUTTON_Y, "north"},
      {SDL_CONTROLLER_BUTTON_BACK, "select"},
      {SDL_CONTROLLER_BUTTON_START, "start"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad/up"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpad/down"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad/left"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad/right"}};
  for (const auto& [code, name] : kButtons) {
    if (code != button.button) continue;
    return {ControlEvent{std::string("gamepad/") + name,
                         button.type == SDL_CONTROLLERBUTTONDOWN ? 1.f : 0.f, button.which}};
  }
  return {};
}

Events FromAxis(const SDL_ControllerAxisEvent& axis) {
  const float value = static_cast<float>(axis.value) / SDL_JOYSTICK_AXIS_MAX;
  // Half of an axis as a control of its own. Clamping makes the half pointing the other way 0, and
  // brings the lowest raw value, -32768, which divides to just below -1, back to 1.
  const auto half = [&](const char* name, float tilt) {
    return ControlEvent{std::string("gamepad/") + name, Clamp01(tilt), axis.which};
  };
  switch (axis.axis) {  // clang-format off
    // Both halves are sent each time, so that a stick thrown from left to right also lets go of
    // left: 16384 gives left 0 and right about 0.5.
    case SDL_CONTROLLER_AXIS_LEFTX:        return {half("leftStick/left", -value), half("leftStick/right", value)};
    // SDL's vertical axes grow downwards, so up is the negated half.
    case SDL_CONTROLLER_AXIS_LEFTY:        return {half("leftStick/up", -value), half("leftStick/down", value)};
    case SDL_CONTROLLER_AXIS_RIGHTX:       return {half("rightStick/left", -value), half("rightStick/right", value)};
    case SDL_CONTROLLER_AXIS_RIGHTY:       return {half("rightStick/up", -value), half("rightStick/down", value)};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:  return {half("leftTrigger", value)};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return {half("rightTrigger", value)};
    default:                               return {};
  }  // clang-format on
}

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The box is given from its lower left corner with a negative height, which turns SDL's downward y
// into the canvas's upward one. In a 1280x800 window the box spans y 40 to 760, and 760 meets the
// canvas's lower edge. A point on the bars falls outside the canvas and is not clamped.
Vec2 OnCanvas(Vec2 point, Vec2i window) {
  const SDL_Rect box = Letterbox(window);
  return Affine::Between({ToVec2(box.x, box.y + box.h), ToVec2(box.w, -box.h)}, kCanvas)(point);
}

// SDL gives a finger's place as a fraction of the window, so it is scaled to the window first. The
// mask keeps the low 31 bits of a 64-bit id, which then fits an int and is not negative.
Events FromFinger(const SDL_TouchFingerEvent& finger, Phase phase, Vec2i window) {
  return {PointerEvent{phase,
                       OnCanvas(Vec2{finger.x, finger.y} * ToVec2(window.x, window.y), window),
                       static_cast<int>(finger.fingerId & 0x7fffffff)}};
}

}  // namespace

SDL_Rect Letterbox(Vec2i area) {
  // 1366x768 gives a unit of 85, so 1360x765 at (3, 1). The unit is at least 1, so the box has a
  // size even in an empty area; there it sticks out, with a negative corner.
  const int unit = std::max(std::min(area.x / 16, area.y / 9), 1);
  return {(area.x - unit * 16) / 2, (area.y - unit * 9) / 2, unit * 16, unit * 9};
}

std::vector<DeviceEvent> Translate(const SDL_Event& event, Vec2i window) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      return {TextEvent{event.text.text}};
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return FromButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION:
      return FromAxis(event.caxis);
    case SDL_CONTROLLERDEVICEREMOVED:
      return {GamepadLostEvent{event.cdevice.which}};
    case SDL_MOUSEMOTION:
      // SDL also reports touches as a mouse of this id; they come as finger events already, and
      // would count twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      return {PointerEvent{Phase::Move, OnCanvas(ToVec2(event.motion.x, event.motion.y), window)}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      return {PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                           OnCanvas(ToVec2(event.button.x, event.button.y), window)}};
    case SDL_FINGERDOWN:
      return FromFinger(event.tfinger, Phase::Down, window);
    case SDL_FINGERMOTION:
      return FromFinger(event.tfinger, Phase::Move, window);
    case SDL_FINGERUP:
      return FromFinger(event.tfinger, Phase::Up, window);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return {FocusEvent{true}};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return {FocusEvent{false}};
  }
  return {};
}

}  // namespace piying::platform
