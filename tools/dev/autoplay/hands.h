// The autoplayer's only ways to act: a gamepad, and a finger for lists that are only pointed at.
#pragma once

#include <map>

#include "engine/engine.h"

namespace piying::dev {

// Whatever is not asked for again in a frame is let go.
class Hands {
 public:
  void Hold(const std::string& button) { wanted_["gamepad/" + button] = 1; }
  // Presses it, unless it is still down from the frame before.
  void Tap(const std::string& button) {
    if (held_["gamepad/" + button] == 0) Hold(button);
  }
  // The hero weighs the stick's y at a half.
  void Walk(Vec2 way) {
    const Vec2 tilt = Vec2{way.x, 2 * way.y}.Normalized();
    wanted_["gamepad/leftStick/right"] = Clamp01(tilt.x);
    wanted_["gamepad/leftStick/left"] = Clamp01(-tilt.x);
    wanted_["gamepad/leftStick/up"] = Clamp01(tilt.y);
    wanted_["gamepad/leftStick/down"] = Clamp01(-tilt.y);
  }

  // Down on this frame and up on the next, at a point of the canvas. A finger still down is let
  // go first.
  void Touch(const Object& control) {
    if (!touching_) touching_ = control.ToWorld()(control.Bounds().Center());
  }

  void Commit(Engine& engine) {
    for (const auto& [control, value] : held_) wanted_.try_emplace(control, 0);
    for (const auto& [control, value] : std::exchange(wanted_, {})) {
      if (std::exchange(held_[control], value) != value) engine.Post(ControlEvent{control, value});
    }
    if (fingerDown_) {
      engine.Post(PointerEvent{PointerEvent::Phase::Up, *fingerDown_, kFinger});
      fingerDown_.reset();
    } else if (touching_) {
      engine.Post(PointerEvent{PointerEvent::Phase::Down, *touching_, kFinger});
      fingerDown_ = std::exchange(touching_, std::nullopt);
    }
  }

 private:
  static constexpr int kFinger = 1;

  std::map<std::string, float> wanted_, held_;
  std::optional<Vec2> touching_, fingerDown_;
};

}  // namespace piying::dev
