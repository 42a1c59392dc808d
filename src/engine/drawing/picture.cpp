/*
 * Builds a picture from a flattened SVG or from a bitmap, and turns it back into SVG text for a
 * given pixel size; bitmaps can also be cut to fewer colours.
 */
#include "engine/drawing/picture.h"

#include "engine/core/text.h"
#include "engine/drawing/svg.h"

namespace piying {

Bitmap Bitmap::Reduced(PixelFormat to) const {
  Bitmap reduced{size, pixels, to};
  if (to == PixelFormat::Rgba32) return reduced;
  for (std::uint32_t& pixel : reduced.pixels) {
    // The top bits are repeated below, so that white stays white.
    const std::uint32_t top = pixel & 0xf8fcf8;
    // A red of 0xf8 gains its top three bits as 0x07 and becomes 0xff. Alpha is forced to opaque.
    pixel = 0xff000000 | top | (top >> 5 & 0x070007) | (top >> 6 & 0x000300);
  }
  return reduced;
}

Picture::Picture(const std::string& path) : name_(path) {
  FlatSvg svg = LoadSvg(path);
  body_ = std::move(svg.body);
  box_ = svg.viewBox;
  border_ = svg.border;
}

Picture::Picture(Bitmap bitmap, Vec2 pivot) : name_("(pixels)") {
  const Vec2 size{static_cast<float>(bitmap.size.x), static_cast<float>(bitmap.size.y)};
  // The pivot counts from the bottom but y runs down: a pivot of {0.5, 0} on 100 by 200 puts the
  // box's minimum at {-50, -200}.
  box_ = {-size * Vec2{pivot.x, 1 - pivot.y}, size};
  bitmap_ = std::move(bitmap);
}

std::string Picture::SvgAt(Vec2i size) const {
  const Affine fit =
      Affine::Between(box_, {{}, {static_cast<float>(size.x), static_cast<float>(size.y)}});
  return Format(
      R"svg(<svg width="{}" height="{}"><g transform="matrix({} 0 0 {} {} {})">{}</g></svg>)svg",
      size.x, size.y, fit.xAxis.x, fit.yAxis.y, fit.origin.x, fit.origin.y, body_);
}

}  // namespace piying
