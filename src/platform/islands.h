// A raster that is mostly clear, as a sheet of a puppet's parts is, kept as the islands of pixels
// that are not: each a cut of its own, which lies where it lay in the whole.
#pragma once

#include <deque>

#include "platform/raster.h"

namespace piying::platform {

class Islands {
 public:
  explicit Islands(const Raster& whole);

  Vec2i size() const { return size_; }
  // As the whole raster's.
  Rect Trimmed(const Rect& area) const;
  // A raster that has the whole one's pixels all round `area`, as far as drawing it samples them.
  // Where no island holds it, one is cut from those it meets and kept as an island too, which
  // agrees with them where they overlap. Not to be asked on other threads.
  const Raster& Holding(const Rect& area);
  size_t Bytes() const;

 private:
  Vec2i size_;
  // Those given out stay where they are.
  std::deque<Raster> islands_;
  mutable std::vector<std::pair<Rect, Rect>> trimmed_;
};

}  // namespace piying::platform
