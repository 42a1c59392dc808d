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

// Where the game's log is asked for, the window's loop writes a line that begins so for each frame
// that it steps after the frame's time, ending in how late it was ("12.5 ms"); and one for the time
// that it lets go of when the machine cannot keep up, and the game runs slower instead.
inline constexpr std::string_view kLateFrameLine = "frame late by ";
inline constexpr std::string_view kFellBehindLine = "fell behind, and let go of ";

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
