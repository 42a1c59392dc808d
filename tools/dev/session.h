// The real game, driven from outside: through the launcher and the main menu into any map.
#pragma once

#include "engine/engine.h"
#include "game/ids.h"

namespace piying::dev {

// Each step throws if the game does not get there.
class Session {
 public:
  // Starts a new game, in the first map or in `firstMap` as if the hero had prayed there. Banners
  // count as seen, and so do dialogues unless they are wanted.
  explicit Session(Engine& engine, bool dialogues = false, int firstMap = kFirstMap);

  // Travels as through an exit.
  void GoTo(int mapID, int point = 0);
  // Continues as the title's first button does: the hero wakes where the save says, which is in
  // this map.
  void Wake(int mapID);
  void Run(int frames);
  // False if it has not come true within the time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 10);

 private:
  void Await(const std::string& what, const std::function<bool()>& done);

  Engine& engine_;
};

}  // namespace piying::dev
