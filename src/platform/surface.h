// Something to draw on. Everything the game shows comes down to one operation, filling a convex
// polygon, so there can be two small implementations: for a graphics card, and for none.
#pragma once

#include <algorithm>
#include <span>
#include <utility>

#include "engine/drawing/draw_list.h"
#include "platform/pixel_rows.h"
#include "platform/raster.h"

namespace piying::platform {

struct Stamp {
  const Raster* raster;           // null for plain colour
  std::span<const Vec2> polygon;  // in the raster's pixels
  Affine toSurface;               // to the surface's pixels, y down
  Color color;
  Blending blending = Blending::Normal;
  bool silhouette = false;
  bool whole = false;  // the polygon is all of the raster, unless clipped
  // Whole, but drawn only within the polygon, a rectangle square to the raster: a gauge that fills.
  bool clipped = false;
};

class Surface {
 public:
  virtual ~Surface() = default;
  virtual Vec2i Size() const = 0;
  virtual void Clear(Color color) = 0;
  virtual void Fill(const Stamp& stamp) = 0;
  // Whether all of a raster of this size, placed so, would be copied pixel for pixel, as it is:
  // then a lasting tint is better put into the raster once than into every frame.
  virtual bool CopiesAsItIs(Vec2i /*raster*/, const Affine& /*toSurface*/) const { return false; }
  // Draws whatever is still to be drawn: a surface may keep the pieces until it has them all.
  virtual void Finish() {}
};

// What frames drew on the same pixels, tile by tile, so that the next redraws only the tiles where
// something changed: a piece came, went or moved, or changed its colour or its raster. Whoever else
// writes into those pixels must forget it.
class DrawnTiles {
 public:
  void Forget() { tiles_.clear(); }

 private:
  friend class MemorySurface;
  const std::uint32_t* pixels_ = nullptr;
  Vec2i size_;
  int stride_ = 0;
  // Of each tile, a digest of the pieces that may draw on it, in their order.
  std::vector<std::uint64_t> tiles_;
};

// Draws into memory, fast enough to play on. The pieces are kept until the picture is finished, so
// that each pixel is drawn about once: nothing is drawn where a later opaque piece covers it.
// Scenery is rasterised at the very size it is shown, so most of a frame is rows that are copied or
// blended without filtering. Bands of rows are drawn side by side.
class MemorySurface final : public Surface {
 public:
  // `stride` is in pixels. Given what was drawn on the pixels before, a frame that is cleared
  // first leaves the tiles that would not change as they are.
  MemorySurface(std::uint32_t* pixels, Vec2i size, int stride,
                const PixelRows& rows = BestPixelRows(), DrawnTiles* drawn = nullptr);
  explicit MemorySurface(Bitmap& bitmap, const PixelRows& rows = BestPixelRows())
      : MemorySurface(bitmap.pixels.data(), bitmap.size, bitmap.size.x, rows) {}
  ~MemorySurface() override;

  Vec2i Size() const override { return size_; }
  void Clear(Color color) override;
  void Fill(const Stamp& stamp) override;
  bool CopiesAsItIs(Vec2i raster, const Affine& toSurface) const override;
  void Finish() override;

 private:
  class Frame;

  Vec2i size_;
  std::unique_ptr<Frame> frame_;
};

// Draws into a renderer's viewport. The renderer must outlive the rasters it has drawn.
class RendererSurface final : public Surface {
 public:
  RendererSurface(SDL_Renderer& renderer, const SDL_Rect& viewport)
      : renderer_(renderer), viewport_(viewport) {}

  Vec2i Size() const override { return {viewport_.w, viewport_.h}; }
  void Clear(Color color) override;
  void Fill(const Stamp& stamp) override;

 private:
  SDL_Texture* TextureOf(const Raster& raster, bool silhouette) const;

  SDL_Renderer& renderer_;
  SDL_Rect viewport_;
};

// Enough to tell one piece, one tile's pieces or one kept raster from another.
inline std::uint64_t Mixed(std::uint64_t digest, std::uint64_t value) {
  digest = (digest ^ value) * 0x9e3779b97f4a7c15u;
  return digest ^ digest >> 29;
}

// The first pixel whose centre lies at or after `edge`. Polygons that share an edge therefore share
// no pixel and leave none out. The nudge keeps round positions off the knife's edge.
inline int FirstPixel(float edge) {
  return static_cast<int>(std::ceil(Clamp(edge, -1e6f, 1e6f) - 0.513f));
}

// 0xAARRGGBB, premultiplied. Light that is added has no alpha: blended as usual, it hides nothing.
inline std::uint32_t Premultiplied(Color color, Blending blending = Blending::Normal) {
  const float alpha = Clamp01(color.a);
  const auto channel = [&](float value) {
    return static_cast<std::uint32_t>(RoundToInt(Clamp01(value) * alpha * 255));
  };
  return channel(blending == Blending::Add ? 0 : 1) << 24 | channel(color.r) << 16 |
         channel(color.g) << 8 | channel(color.b);
}

}  // namespace piying::platform
