// Pictures of one figure at a time, drawn as the player sees them, to be measured.
#pragma once

#include "engine/animation/puppet.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/drawable.h"
#include "platform/painter.h"

namespace piying {

// In world units.
struct Drawn {
  Vec2 extent;  // width and height of all that is drawn
  float area = 0;
};

class FigureCamera {
 public:
  // Looks at `area` of the world, `pixelsPerUnit` to a world unit.
  explicit FigureCamera(Rect area, float pixelsPerUnit = 16);

  Drawn Measure(const Drawable& drawable);
  // Its picture, with its rasters `finer` times as fine as the game makes them.
  Bitmap Shoot(const Drawable& drawable, float finer = 1);
  // A posed puppet whose feet stand at the origin.
  Drawn Measure(const Puppet& puppet, const Pose& pose);

 private:
  Drawn Measure(const DrawList& list);

  Vec2i size_;
  float pixelsPerUnit_;
  View view_;
  platform::Painter painter_;
  std::uint32_t empty_;
};

}  // namespace piying
