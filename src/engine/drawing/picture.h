// A picture: an SVG file, or pixels that a camera took.
#pragma once

#include <cstdint>

#include "engine/data/resources.h"

namespace piying {

// Pictures have y down and their pivot at the origin. 100 of their units are one world unit, and
// one is one canvas unit.
inline constexpr Affine kPictureToWorld = Affine::Scale({0.01f, -0.01f});

enum class PixelFormat { Rgba32, Rgb565 };

struct Bitmap {
  // With the colours that are left in that format.
  Bitmap Reduced(PixelFormat to) const;

  Vec2i size;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, premultiplied, from the top row down
  PixelFormat format = PixelFormat::Rgba32;
};

// Whoever keeps a texture of it holds a Ref, and so knows when to let the texture go.
class Picture : public Tracked {
 public:
  explicit Picture(const std::string& path);
  // The pivot is a fraction of the size, from the lower left corner.
  Picture(Bitmap bitmap, Vec2 pivot);

  const std::string& name() const { return name_; }
  const Rect& box() const { return box_; }
  // The width of the rim that does not stretch, from the root's data-border attribute.
  float border() const { return border_; }
  // Null for an SVG.
  const Bitmap* bitmap() const { return bitmap_ ? &*bitmap_ : nullptr; }
  // An SVG of exactly that many pixels, which needs nothing but the basic elements.
  std::string SvgAt(Vec2i size) const;

 private:
  std::string name_, body_;
  Rect box_;
  float border_ = 0;
  std::optional<Bitmap> bitmap_;
};

}  // namespace piying
