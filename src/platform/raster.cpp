#include "platform/raster.h"

#include <SDL_image.h>

#include <algorithm>

namespace piying::platform {

Raster::Raster(Bitmap bitmap) : bitmap_(std::move(bitmap)) {
  // Filtering reads the pixels to the right and below, also where it gives them no weight.
  const size_t padded = bitmap_.pixels.size() + static_cast<size_t>(size().x) + 1;
  bitmap_.pixels.reserve(padded);
  bitmap_.pixels.resize(padded);
  for (int y = 0; y < size().y; ++y) {
    const std::uint32_t* pixels = Pixels(y);
    Row row{0, size().x};
    while (row.begin < row.end && pixels[row.begin] == 0) ++row.begin;
    while (row.begin < row.end && pixels[row.end - 1] == 0) --row.end;
    row.opaque = std::all_of(pixels + row.begin, pixels + row.end,
                             [](std::uint32_t p) { return p >> 24 == 0xff; });
    rows_.push_back(row);
  }
}

Rect Raster::Trimmed(const Rect& area) const {
  for (const auto& [known, trimmed] : trimmed_) {
    if (known == area) return trimmed;
  }
  Vec2 low = area.Max(), high = area.min;
  const auto within = [](float at, int size) { return Clamp(static_cast<int>(at), 0, size); };
  for (int y = within(area.min.y, size().y); y < within(area.Max().y + 1, size().y); ++y) {
    for (int x = within(area.min.x, size().x); x < within(area.Max().x + 1, size().x); ++x) {
      if (Pixels(y)[x] == 0) continue;
      // With room for the blur of filtering.
      low = {std::min(low.x, static_cast<float>(x - 1)),
             std::min(low.y, static_cast<float>(y - 1))};
      high = {std::max(high.x, static_cast<float>(x + 2)),
              std::max(high.y, static_cast<float>(y + 2))};
    }
  }
  low = {std::max(low.x, area.min.x), std::max(low.y, area.min.y)};
  high = {std::min(high.x, area.Max().x), std::min(high.y, area.Max().y)};
  return trimmed_.emplace_back(area, Rect{low, high - low}).second;
}

Bitmap ToBitmap(SDL_Surface& surface) {
  Bitmap bitmap{{surface.w, surface.h},
                std::vector<std::uint32_t>(static_cast<size_t>(surface.w) * surface.h)};
  const OwnedSurface argb(Checked(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0),
                                  "cannot convert a picture"));
  SDL_PremultiplyAlpha(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                       SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface.w * 4);
  return bitmap;
}

Bitmap Rasterise(const Picture& picture, Vec2i size) {
  if (picture.bitmap()) return *picture.bitmap();
  const std::string svg = picture.SvgAt(size);
  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  const OwnedSurface surface(
      Checked(IMG_LoadSizedSVG_RW(stream.get(), 0, 0), "cannot draw " + picture.name()));
  return ToBitmap(*surface);
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y, 32,
      bitmap.size.x * 4, SDL_PIXELFORMAT_XRGB8888));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
    ThrowSdlError("cannot write " + file);
}

}  // namespace piying::platform
