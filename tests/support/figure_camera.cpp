/*
 * Measures a figure by painting it on a backdrop of one colour and looking for the pixels that
 * differ. The public overloads of Measure fill a DrawList, from a drawable or from the pieces of a
 * posed puppet, and the private one renders and scans it. Sizes come back in world units; Shoot
 * returns the picture itself.
 */
#include "support/figure_camera.h"

namespace piying {
namespace {

// No figure is painted in it.
constexpr Color kBackdrop{1, 0, 1, 1};

}  // namespace

// empty_ is the backdrop as this painter writes it, taken from a one-pixel render, so the scan
// compares like with like. painter_ must stay declared before it.
FigureCamera::FigureCamera(Rect area, float pixelsPerUnit)
    : size_{RoundToInt(area.size.x * pixelsPerUnit), RoundToInt(area.size.y * pixelsPerUnit)},
      pixelsPerUnit_(pixelsPerUnit),
      view_{Affine::Between(area, {{}, area.size * pixelsPerUnit}), pixelsPerUnit},
      empty_(painter_.Render({kBackdrop, {}}, {1, 1}, 1).pixels.front()) {}

Drawn FigureCamera::Measure(const Drawable& drawable) {
  DrawList list{kBackdrop, {}};
  drawable.Draw(view_, list);
  return Measure(list);
}

Bitmap FigureCamera::Shoot(const Drawable& drawable, float finer) {
  DrawList list{kBackdrop, {}};
  drawable.Draw({view_.toCanvas, view_.detail * finer}, list);
  return painter_.Render(list, size_, 1);
}

Drawn FigureCamera::Measure(const DrawList& list) {
  const Bitmap picture = painter_.Render(list, size_, 1);
  // Starting past both ends lets the first painted pixel set every bound; a high.x still at -1
  // means nothing was painted.
  Vec2i low = size_, high{-1, -1};
  int painted = 0;
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      if (picture.pixels[static_cast<size_t>(y * size_.x + x)] == empty_) continue;
      ++painted;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), std::max(high.y, y)};
    }
  }
  if (high.x < 0) return {};
  // Both ends count, hence the 1: columns 3 to 18 are 16 pixels, one unit at 16 pixels per unit.
  const Vec2 extent{static_cast<float>(high.x - low.x + 1), static_cast<float>(high.y - low.y + 1)};
  return {extent / pixelsPerUnit_, static_cast<float>(painted) / (pixelsPerUnit_ * pixelsPerUnit_)};
}

Drawn FigureCamera::Measure(const Puppet& puppet, const Pose& pose) {
  DrawList list{kBackdrop, {}};
  const Vec2 detail = kPictureToWorld.Stretch() * view_.detail;
  for (const Puppet::Piece& piece : puppet.Assemble(pose, 0)) {
    list.marks.emplace_back(Patch{.picture = &puppet.sheet(),
                                  .source = piece.cell,
                                  .toCanvas = view_.toCanvas * piece.toFigure,
                                  .color = piece.tint,
                                  .detail = detail});
  }
  return Measure(list);
}

}  // namespace piying
