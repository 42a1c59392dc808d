// The cloud taxi, for the autoplayer: it calls the cloud, boards it and picks the shrine from its
// lists, for places that walking cannot reach again, such as the top of a slide he has come down.
#pragma once

#include "dev/autoplay/hands.h"

namespace piying {
class PlayerController;
}

namespace piying::dev {

class Taxi {
 public:
  explicit Taxi(Hands& hands) : hands_(hands) {}

  // One frame of the ride to the shrine of `map`. False if he cannot call the cloud.
  bool Ride(PlayerController& hero, int map);

 private:
  Hands& hands_;
  int framesSinceTouch_ = 0;
};

}  // namespace piying::dev
