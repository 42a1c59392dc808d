// The sand slide, for the autoplayer: into its top when the way on lies at its foot, and down it
// with a hop over each rock and out of each hollow. A hop is a tap, never held long enough to turn
// him over, so that he never comes down on his head.
#pragma once

#include "dev/autoplay/hands.h"

namespace piying {
class PlayerController;
}

namespace piying::dev {

class Slider {
 public:
  explicit Slider(Hands& hands) : hands_(hands) {}

  // True while he slides: the frame is spoken for.
  bool Ride(PlayerController& hero);
  // Heads for the slide's top, if the map has one and he is still above it. False if not.
  bool Board(const Object& map, Vec2 here);

 private:
  Hands& hands_;
};

}  // namespace piying::dev
