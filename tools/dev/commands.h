// The commands of piying-dev. Each works on a running engine, throws if it cannot do its job, and
// leaves faults for the caller to count.
#pragma once

#include "engine/engine.h"

namespace piying::dev {

// Loads all content, reporting a fault for whatever is wrong with it.
void CheckContent();

struct ShotOptions {
  std::string scene, out;
  int frames = 120;
};
void TakeShot(Engine& engine, const ShotOptions& options);

struct SheetOptions {
  std::string subject, out;
  std::vector<std::string> clips;
  int frames = 8;
  Rect area{{-3.5f, -1.5f}, {8.5f, 7}};  // in world units around the feet
  int cellWidth = 240;
};
void MakeSheet(const SheetOptions& options);

}  // namespace piying::dev
