// Puts a draw list on a surface, and keeps the rasters that takes.
#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <variant>

#include "platform/font.h"
#include "platform/islands.h"
#include "platform/surface.h"

namespace piying::platform {

class Painter {
 public:
  Painter();
  // The canvas's origin goes to the surface's lower left corner.
  void Paint(const DrawList& list, Surface& surface, float pixelsPerUnit);
  Bitmap Render(const DrawList& list, Vec2i size, float pixelsPerUnit);

  // The memory that kept rasters take, and at most may take once a painting is done, unless its
  // own take more.
  size_t KeptBytes() const { return keptBytes_; }
  static size_t KeptBytesAllowed(Vec2i surface);

 private:
  // A sheet's cells are drawn from its islands.
  using Pixels = std::variant<Raster, Islands>;
  struct Kept {
    Ref<const Picture> picture;
    Pixels pixels;
    int lastUsed;
    // Last painted as it is; a raster that is painted only with a tint can take the tint in.
    int lastUntinted;
  };

  // Of a silhouette that an outline widens: the picture's cell, in the raster's pixels, and by how
  // many halves of a pixel it is widened. None for the raster itself.
  struct Widening {
    std::array<float, 4> cell{};
    int halves = -1;
    auto operator<=>(const Widening&) const = default;
  };
  // Of a slice of the picture that is kept by itself: its place in the picture, and the size of the
  // picture's raster that it is stretched from. None for all of the picture.
  using Part = std::array<float, 6>;
  // The picture, the raster's size, the tint put into it (white for none), the widening, the part,
  // and whether it is a sheet, kept as its islands.
  using Key = std::tuple<const Picture*, int, int, std::uint32_t, Widening, Part, bool>;
  // Looked up for every patch of every painting, several times over.
  struct Hash {
    size_t operator()(const Key& key) const;
  };
  // The same tint on a raster, painting after painting, and since when.
  struct Steady {
    int since, last;
  };

  Key KeyOf(const Patch& patch) const;
  // With where the slice's raster goes on the surface.
  std::optional<std::pair<Key, Affine>> SliceKeyOf(const Patch& patch,
                                                   const Affine& toSurface) const;
  static std::optional<Rect> PartOf(const Key& key);
  std::optional<Key> WidenedKeyOf(const Patch& patch) const;
  Pixels Made(const Key& key);
  static Pixels Rasterised(const Key& key);
  static Affine ToRaster(const Key& key);
  static Key Unwidened(Key key);
  void RasteriseNew(const DrawList& list, size_t budget);
  void PaintMarks(const DrawList& list, Surface& surface);
  void Paint(const Patch& patch, const Affine& toSurface, Surface& surface);
  void Paint(const Label& label, const Affine& toSurface, Surface& surface);
  Kept& Obtain(const Key& key, bool untinted);
  const Raster& RasterOf(const Key& key, bool untinted);
  static Rect CellOf(const Pixels& base, const Widening& widening);
  // What a widened silhouette is widened from, and the cell in it.
  static std::pair<const Raster*, Rect> BaseOf(Pixels& base, const Widening& widening);
  static size_t BytesOf(const Pixels& pixels);
  static float HalvesOf(const Key& key);
  const Raster* TintedRaster(const Key& key, std::uint32_t tint);
  void TintSteadyRasters();
  Kept* Find(const Key& key);
  void Keep(const Key& key, Pixels pixels);
  void KeepWithin(size_t bytes);

  Font font_;
  std::unordered_map<Key, Kept, Hash> kept_;
  std::unordered_map<Key, Steady, Hash> tints_;
  size_t keptBytes_ = 0;
  float pixelsPerUnit_ = 0;
  int paintings_ = 0;
};

}  // namespace piying::platform
