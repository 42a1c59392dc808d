// Plays the game in a window, with sound and devices.
#pragma once

#include "engine/engine.h"

namespace piying::platform {

struct WindowOptions {
  std::string title;
  Vec2i size{1280, 720};
  bool fullscreen = false;
  // A scene to show on its own, in place of the game.
  std::string scene = {};
};

// Returns when the player quits. Throws, before any window is shown, if content or the font is
// broken or there is no display.
void Play(BootOptions boot, const WindowOptions& window);

// The user's own data folder.
std::string UserDataFolder();
// The content beside this program, installed or in the checkout that it was built in.
std::string ContentFolder();
// "1280x720"; empty for anything that no window could be.
std::optional<Vec2i> ParseSize(std::string_view text);

}  // namespace piying::platform
