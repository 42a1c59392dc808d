// The shooter in the sky, for the autoplayer: it flies at the nearest bat and spins through it,
// and spins up against a dart about to strike, or turns aside when it has no stamina to spin.
#pragma once

#include "dev/autoplay/hands.h"

namespace piying {
class PlayerController;
}

namespace piying::dev {

class Pilot {
 public:
  explicit Pilot(Hands& hands) : hands_(hands) {}

  // True while he rides his cloud: the frame is spoken for.
  bool Fly(PlayerController& hero);

 private:
  Hands& hands_;
};

}  // namespace piying::dev
