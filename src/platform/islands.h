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
  // One that no island holds is cut from those it meets, and kept with them. Not to be asked on
  // other threads.
  const Raster& Holding(const Rect& area);
  size_t Bytes() const;

 private:
  Vec2i size_;
  std::vector<Raster> islands_;
  std::deque<Raster> joined_;
  mutable std::vector<std::pair<Rect, Rect>> trimmed_;
};

}  // namespace piying::platform
