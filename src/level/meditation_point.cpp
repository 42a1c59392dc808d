/*
 * Sitting down hides the prompt, then passes the spot's ID and position to the game manager.
 */
#include "level/meditation_point.h"

#include "game/game_manager.h"

namespace piying {

void C_打坐点::Describe(Fields& f) {
  Usable::Describe(f);
  f("_打坐点ID", _打坐点ID);
}

void C_打坐点::F_打坐() {
  offer.HidePrompt();
  GameManager::Instance()->F_打坐(_打坐点ID, object().Position());
}

}  // namespace piying
