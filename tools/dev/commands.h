// The commands of piying-dev. Each works on a running engine, throws if it cannot do its job, and
// leaves faults for the caller to count.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace piying::dev {

// Loads all content, reporting a fault for whatever is wrong with it. False if anything is.
bool CheckContent();
// The same for what the game relies on in content that loads: tables, maps, arenas and effects.
void CheckGame(Engine& engine);

struct ShotOptions {
  std::string scene, out;
  int frames = 120;
  // With a map, the game is started and the hero taken there.
  std::optional<int> map;
  int point = 0;
  std::optional<Vec2> at;
  bool dialogues = false, beaten = false;
  // Before the picture: the hero's level, everything he can learn, and controls tapped in turn.
  std::optional<int> level;
  bool unlocked = false;
  std::vector<std::string> keys;
  int gap = 15;      // frames after each tap
  std::string hold;  // a control held down after the taps, through the picture
  // Interface objects clicked in turn after the taps, each by the end of its path:
  // TestPanel/Button_传送
  std::vector<std::string> clicks;
};
void TakeShot(Engine& engine, const ShotOptions& options);

struct SheetOptions {
  std::string subject, out;
  std::vector<std::string> clips;
  int frames = 8;
  Rect area{{-3.5f, -1.5f}, {8.5f, 7}};  // in world units around the feet
  int cellWidth = 240;
  bool plain = false;  // the figure alone on paper: no shapes, no caption
};
void MakeSheet(const SheetOptions& options);

struct AutoplayOptions {
  int lastChapter = 1;
  bool cheats = false;
  // Meets each boss the first time standing still and striking only, and fails if one falls.
  bool mash = false;
  std::string shots;  // a folder
  // Where to write the save once the hero has prayed at the first shrine after the last chapter.
  std::string save;
  // A save to continue from, at the chapter of its shrine, instead of a new game.
  std::string from;
  // Each after the first is begun from the title's button once the game is won.
  int cycles = 1;
};
int ChapterCount();
// Prints a line for each boss it beats.
void Autoplay(Engine& engine, const AutoplayOptions& options);

struct FuzzOptions {
  double minutes = 1;  // of play, over all the episodes
  // Skips the episodes before this one, which then plays as it did in the whole run.
  int firstEpisode = 0;
};
// Boots the game anew for each episode. Throws, with the seed and the way to replay it, on the
// first thing that breaks.
void Fuzz(const BootOptions& boot, const FuzzOptions& options);

struct BenchOptions {
  // One figure, measured in this process; without one, each is measured in a process of its own.
  std::string only;
  // Only this map's fight and load, and the window's map. Without one, every boss map's fight and
  // every map's load, and the game's window shows the fight of the map whose drawn frames cost
  // most.
  int map = 0;
  // A map whose load alone this process measures, for the process that started it.
  int oneLoad = 0;
  // What this program was started with, to start it again.
  std::vector<std::string> arguments;
};
const std::vector<std::string>& BenchFigures();
// A fresh folder for the preference store, so that autosaves write files as they do in play. It
// goes when the program ends.
std::string BenchDataFolder();
// Prints one line for each figure: its value, its target and whether it is met.
void Bench(Engine& engine, const BenchOptions& options);

}  // namespace piying::dev
