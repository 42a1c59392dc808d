// A button that is held, like a key, rather than clicked.
#pragma once

#include "engine/canvas/controls.h"

namespace piying {

class MyButton final : public Component, public PointerListener {
 public:
  void Describe(Fields& f) override { f("glow", glow_); }

  Event<> _Down, _Up;

 private:
  void OnPointerDown(Vec2) override {
    if (glow_) glow_->SetActive(true);
    _Down();
  }
  void OnPointerUp(Vec2) override {
    if (glow_) glow_->SetActive(false);
    _Up();
  }

  // Shown while a finger is on the button.
  Ref<Object> glow_;
};

}  // namespace piying
