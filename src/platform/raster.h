// Pixels that are ready to be drawn, and the way from and to SDL's surfaces and files.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/drawing/picture.h"
#include "platform/sdl.h"

namespace piying::platform {

class Raster {
 public:
  // Where a row has anything to draw.
  struct Row {
    int begin = 0, end = 0;
  };
  // A stretch of a row, all opaque or not; what lies between two is clear. Short clear gaps and
  // short opaque stretches are left in others, as they are not worth a stretch of their own.
  struct Run {
    int begin, end;
    bool opaque;
  };

  // `origin` is where its first pixel lies, for one cut from another.
  explicit Raster(Bitmap bitmap, Vec2i origin = {});
  // Takes over the pixels of a surface of 32-bit pixels with straight alpha, and premultiplies
  // them where they lie, so that a new raster is never copied.
  explicit Raster(OwnedSurface surface);

  // The same pixels with a tint of premultiplied 0xAARRGGBB put in, as drawing tints them. Its
  // alpha must be whole, so that what is clear or opaque stays so.
  void Tint(std::uint32_t tint);
  Raster TintedCopy(std::uint32_t tint) const;
  // The silhouette of the pixels whose centres lie in `area`, widened all round by `by` pixels as
  // an outline is: eight copies of it shifted so far, at every eighth of a turn, and laid over each
  // other. White, with a margin that holds all of it: its first pixel lies `WideningMargin(by)`
  // pixels above and left of the area's.
  Raster Widened(const Rect& area, float by) const;
  // `area` of the raster stretched to `size`, as drawing would sample it.
  Raster Stretched(const Rect& area, Vec2i size) const;
  static int WideningMargin(float by) { return static_cast<int>(std::ceil(by)) + 1; }
  // The pixels from `first`, `size` of them, as a raster of their own. It is addressed as this one
  // is: its whole, and every area that it is asked of, lie where they lay here.
  Raster Cut(Vec2i first, Vec2i size) const;

  Vec2i size() const { return size_; }
  // Where its first pixel lies: away from the corner only in a cut. Its rows and its pixels are
  // counted from there.
  Vec2i origin() const { return origin_; }
  // Differs from that of every other raster, and changes whenever the pixels do, so that a frame
  // can tell that what it draws is what it drew before.
  std::uint64_t Version() const { return version_; }
  Rect Whole() const {
    return {{static_cast<float>(origin_.x), static_cast<float>(origin_.y)},
            {static_cast<float>(size_.x), static_cast<float>(size_.y)}};
  }
  const std::uint32_t* Pixels(int y) const {
    return pixels_ + static_cast<std::ptrdiff_t>(y) * size().x;
  }
  const Row& RowAt(int y) const { return rows_[y]; }
  std::span<const Run> RunsAt(int y) const {
    return std::span(runs_).subspan(firstRuns_[y], firstRuns_[y + 1] - firstRuns_[y]);
  }
  // `area` without its empty margins; most of a puppet's cell is empty.
  Rect Trimmed(const Rect& area) const;
  // A rectangle of `area` that is all opaque, as large as a quick search finds; empty if there is
  // none, or once the raster knows many areas, as those of a bar that fills change all the time.
  Rect OpaqueInside(const Rect& area) const;
  size_t Bytes() const;
  // Where it lies, the column or the row that holds `at`, or the nearest; its end, past the last.
  int Column(float at) const { return Held(at, origin_.x, size_.x); }
  int Line(float at) const { return Held(at, origin_.y, size_.y); }
  // The pixel at a place where the raster lies.
  std::uint32_t At(int x, int y) const { return Pixels(y - origin_.y)[x - origin_.x]; }

  // A graphics card's copies, in colour and as a silhouette, for whoever draws with one.
  mutable Owned<SDL_Texture, SDL_DestroyTexture> textures[2];

 private:
  void FindRuns();
  static int Held(float at, int first, int count) {
    return static_cast<int>(at > static_cast<float>(first)
                                ? std::min(at, static_cast<float>(first + count))
                                : static_cast<float>(first));
  }

  Vec2i size_, origin_;
  std::uint64_t version_;
  std::uint32_t* pixels_;
  // The pixels are in one of these.
  std::vector<std::uint32_t> bitmap_;
  OwnedSurface surface_;
  std::vector<Row> rows_;
  std::vector<Run> runs_;
  std::vector<size_t> firstRuns_;  // of each row, and the end
  mutable std::vector<std::pair<Rect, Rect>> trimmed_;
  struct Hash {
    size_t operator()(const Rect& rect) const;
  };
  mutable std::unordered_map<Rect, Rect, Hash> insides_;
};

// What `Raster::Trimmed` keeps of `area`, of all the pixels of these, which are alike where they
// overlap.
Rect Trimmed(std::span<const Raster* const> rasters, const Rect& area);

Bitmap ToBitmap(SDL_Surface& surface);
Raster Rasterise(const Picture& picture, Vec2i size);
// Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& file);

// Kept rasters that have not been used since `now`, the longest unused first: what goes first when
// they take more room than they may. `lastUsed` tells when an entry of `kept` was.
template <class Kept>
auto LongestUnused(Kept& kept, int now, const auto& lastUsed) {
  std::vector<typename Kept::iterator> unused;
  for (auto entry = kept.begin(); entry != kept.end(); ++entry) {
    if (lastUsed(*entry) < now) unused.push_back(entry);
  }
  std::ranges::stable_sort(unused, {}, [&](const auto& entry) { return lastUsed(*entry); });
  return unused;
}

}  // namespace piying::platform
