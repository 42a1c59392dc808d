// The real game, driven from outside: through the launcher and the main menu into any map.
#pragma once

#include "engine/engine.h"

namespace piying::dev {

// Each step throws if the game does not get there.
class Session {
 public:
  // Starts a new game. Banners count as seen, and so do dialogues unless they are wanted.
  explicit Session(Engine& engine, bool dialogues = false);

  // Travels as through an exit.
  void GoTo(int mapID, int point = 0);
  void Run(int frames);
  // False if it has not come true within the time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 10);

 private:
  void Await(const std::string& what, const std::function<bool()>& done);

  Engine& engine_;
};

}  // namespace piying::dev
