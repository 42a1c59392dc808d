// The falling floors, for the autoplayer: on to the first slab, then always down to the lowest
// floor below that neither has thorns nor bounces, keeping clear of the dark under the view and
// so as far from the webs over it as he can; at the shaft's floor, out by its tunnel.
#pragma once

#include "dev/autoplay/hands.h"

namespace piying {
class PlayerController;
}

namespace piying::dev {

class Faller {
 public:
  explicit Faller(Hands& hands) : hands_(hands) {}

  // True while he is in the shaft: the frame is spoken for.
  bool Fall(PlayerController& hero);
  // The bottom of the shaft in this map is reached.
  static bool Down();

 private:
  Hands& hands_;
};

}  // namespace piying::dev
