// What the offline publisher shows in place of a rewarded video: a screen of its own over
// everything, which holds the game as a phone holds it under a video (no input reaches it, its
// sound stops where it is, its world stands still) and counts down real seconds while the window
// is in front. Only when it has been sat out is the reward given; leaving early gives nothing.
#pragma once

#include <functional>

#include "engine/canvas/controls.h"
#include "engine/core/clock.h"

namespace piying {

class Intermission final : public Component {
 public:
  void Describe(Fields& f) override;

  // Holds the game for `seconds`; `watched` runs once they are over, after the game has been
  // given back.
  void Begin(float seconds, std::function<void()> watched);
  // Without the reward.
  void Leave();
  float SecondsLeft() const { return left_.Left(); }

 private:
  void OnFrame() override;
  void OnDestroy() override { GiveBack(); }
  void GiveBack();
  void ShowLeft();

  Ref<Text> countdown_;
  Ref<Button> leave_;

  Clock::Countdown left_;
  std::function<void()> watched_;
  bool holding_ = false;
  // What it found, to put back.
  float timeScale_ = 1;
  Ref<Object> selected_;
};

}  // namespace piying
