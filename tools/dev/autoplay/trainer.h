// How the autoplayer spends its levelling points: on the levelling screen, with the gamepad alone,
// as a player steering the selection from button to button.
#pragma once

#include "dev/autoplay/hands.h"

namespace piying::dev {

class Trainer {
 public:
  explicit Trainer(Hands& hands) : hands_(hands) {}

  // True while levelling takes up this frame. It opens the screen only when `calm`, and only for
  // points it has not yet found a use for.
  bool Train(bool calm);
  int PointsSpent() const { return spent_; }

 private:
  bool Close(int points);

  Hands& hands_;
  int framesOpen_ = 0, framesShut_ = 0, spent_ = 0;
  // Unspent when it last closed the screen: it comes back only when there are more.
  int leftOver_ = 0;
  int pointsBefore_ = 0;
};

}  // namespace piying::dev
