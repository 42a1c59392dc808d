// What the platform tells the engine of the player's doings. Tests and tools post the same.
#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace piying {

// A key, button, trigger or half of a stick's axis has a new value, from 0 to 1.
//
//   keyboard/ a to z, 0 to 9, up, down, left, right, enter, escape, tab, space, backspace, ...
//   gamepad/  south, east, west, north, start, select, leftShoulder, rightShoulder, leftTrigger,
//             rightTrigger; dpad/, leftStick/ and rightStick/ with up, down, left, right
struct ControlEvent {
  std::string control;
  float value = 0;
  int device = 0;  // tells gamepads apart
};

inline constexpr int kMousePointer = -1;

// Also works the controls "mouse/left" and "touch/any".
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  Phase phase;
  Vec2 position;                // on the canvas
  int pointer = kMousePointer;  // or a finger's number
};

struct TextEvent {
  std::string text;
};

struct GamepadLostEvent {
  int device = 0;
};

struct FocusEvent {
  bool focused = true;
};

using DeviceEvent =
    std::variant<ControlEvent, PointerEvent, TextEvent, GamepadLostEvent, FocusEvent>;

}  // namespace piying
