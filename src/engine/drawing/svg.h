// Reads SVG for a rasteriser that has no <use>: each one becomes a group holding a copy, so that
// pictures can repeat an ornament, and share it as href="motifs.svg#cloud".
#pragma once

#include <string>

#include "engine/core/math.h"

namespace piying {

struct FlatSvg {
  Rect viewBox;
  float border = 0;
  std::string body;
};

// Throws a ContentError for malformed XML, a dangling reference, or an element that would not be
// drawn.
FlatSvg LoadSvg(const std::string& path);

}  // namespace piying
