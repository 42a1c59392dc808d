/*
 * Brings bitmaps, SDL surfaces and pictures to premultiplied 0xAARRGGBB rasters, and makes further
 * rasters from them by tinting, widening, stretching and cutting. Whichever way a raster is built,
 * its pixels are premultiplied and packed row to row before FindRuns lists the drawn stretches of
 * each row, as that takes a zero pixel for clear and steps by the width. OpaqueInside searches
 * those stretches, while Trimmed looks at the pixels themselves; both keep their answers in
 * mutable members, so that even a const raster is written to when asked.
 */
#include "platform/raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/pixel_rows.h"

namespace piying::platform {
namespace {

// Stretches shorter than these are not worth one of their own.
constexpr int kShortestClearGap = 16, kShortestOpaqueRun = 8;
// More than a puppet has cells.
constexpr size_t kMostAreas = 256;

// The first version given is 1, so 0 can stand for no raster. The counter is atomic, so that
// threads making rasters at once get different numbers.
std::uint64_t NewVersion() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

bool Opaque(std::uint32_t pixel) { return pixel >> 24 == 0xff; }

// c * a / 255, rounded down, as SDL premultiplies.
std::uint32_t Premultiply(std::uint32_t channel, std::uint32_t alpha) {
  // Exact without a division: 255 * 255 gives 65026, plus 254 is 65280, which shifts down to 255;
  // 128 * 128 gives 16385, plus 64 is 16449, which shifts down to 64.
  const std::uint32_t product = channel * alpha + 1;
  return (product + (product >> 8)) >> 8;
}

// In place: to premultiplied 0xAARRGGBB, from straight alpha with red either high or low.
void Premultiply(std::uint32_t* pixels, size_t count, bool redLow) {
  for (std::uint32_t& pixel : std::span(pixels, count)) {
    const std::uint32_t alpha = pixel >> 24, high = pixel >> 16 & 0xff, low = pixel & 0xff;
    const std::uint32_t red = redLow ? low : high, blue = redLow ? high : low;
    // Green lies in the same place in both orders. With no alpha the whole pixel becomes 0,
    // whatever colour it had, which is what FindRuns knows clear pixels by.
    pixel = alpha << 24 | Premultiply(red, alpha) << 16 |
            Premultiply(pixel >> 8 & 0xff, alpha) << 8 | Premultiply(blue, alpha);
  }
}

}  // namespace

Raster::Raster(Bitmap bitmap, Vec2i origin)
    : size_(bitmap.size),
      origin_(origin),
      version_(NewVersion()),
      bitmap_(std::move(bitmap.pixels)) {
  // Filtering reads the pixel to the right, also where it gives it no weight; at the right edge it
  // takes the pixel before instead, which a raster one pixel wide does not have.
  if (size_.x == 1) bitmap_.push_back(0);
  // Taken after the push above, which may move the vector's memory. The added pixel is not counted
  // in the size, so no row or run includes it.
  pixels_ = bitmap_.data();
  FindRuns();
}

Raster::Raster(OwnedSurface surface)
    : size_{surface->w, surface->h}, version_(NewVersion()), pixels_(nullptr) {
  const Uint32 format = surface->format->format;
  const bool redLow = format == SDL_PIXELFORMAT_ABGR8888;
  // ToBitmap converts and premultiplies other formats itself, so they must not reach the
  // premultiplying below. Moving the new raster in keeps its pixel pointer good, as a moved vector
  // hands over its memory.
  if (!redLow && format != SDL_PIXELFORMAT_ARGB8888) {
    *this = Raster(ToBitmap(*surface));
    return;
  }
  // Rows that are further apart than their width are moved together, back to front.
  auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
  const size_t row = static_cast<size_t>(size_.x) * sizeof(std::uint32_t);
  // Rows go in rising order, so each lands on space already read: three pixels wide with a pitch
  // of 16, row 1 moves from byte 16 to byte 12. Source and target can overlap, hence memmove.
  for (int y = 1; y < size_.y && static_cast<size_t>(surface->pitch) != row; ++y)
    std::memmove(bytes + y * row, bytes + static_cast<ptrdiff_t>(y) * surface->pitch, row);
  Premultiply(static_cast<std::uint32_t*>(surface->pixels), static_cast<size_t>(size_.x) * size_.y,
              redLow);
  // The surface's memory has no room for the extra pixel that this width needs, so the finished
  // pixels are copied into a bitmap, whose constructor adds it.
  if (size_.x == 1) {
    const std::uint32_t* pixels = static_cast<std::uint32_t*>(surface->pixels);
    *this = Raster(Bitmap{size_, std::vector(pixels, pixels + size_.y)});
    return;
  }
  surface_ = std::move(surface);
  pixels_ = static_cast<std::uint32_t*>(surface_->pixels);
  FindRuns();
}

// Three half-clear pixels, ten opaque, four clear and two opaque give the runs 0 to 3 mixed, 3 to
// 13 opaque and 13 to 19 mixed. A row with nothing drawn gets an empty Row at its right end and no
// runs.
void Raster::FindRuns() {
  rows_.reserve(static_cast<size_t>(size_.y));
  firstRuns_.reserve(static_cast<size_t>(size_.y) + 1);
  for (int y = 0; y < size_.y; ++y) {
    const std::uint32_t* pixels = Pixels(y);
    Row row{0, size_.x};
    while (row.begin < row.end && pixels[row.begin] == 0) ++row.begin;
    while (row.begin < row.end && pixels[row.end - 1] == 0) --row.end;
    rows_.push_back(row);
    firstRuns_.push_back(runs_.size());
    for (int at = row.begin; at < row.end;) {
      // A stretch that no long clear gap divides, from one drawn pixel to another.
      int end = at + 1;
      for (int x = end; x < row.end;) {
        if (pixels[x] != 0) {
          end = ++x;
          continue;
        }
        const int gap = x;
        while (x < row.end && pixels[x] == 0) ++x;
        // Leaves `end` where the gap begins. The row's end was trimmed to a drawn pixel, so a gap
        // found here is followed by one, and the next stretch starts there.
        if (x - gap >= kShortestClearGap) break;
      }
      // In it, the long opaque runs, and what lies between them.
      int mixed = at;
      for (int x = at; x < end;) {
        if (!Opaque(pixels[x])) {
          ++x;
          continue;
        }
        const int opaque = x;
        while (x < end && Opaque(pixels[x])) ++x;
        if (x - opaque < kShortestOpaqueRun) continue;
        if (opaque > mixed) runs_.push_back({mixed, opaque, false});
        runs_.push_back({opaque, x, true});
        mixed = x;
      }
      if (end > mixed) runs_.push_back({mixed, end, false});
      for (at = end; at < row.end && pixels[at] == 0;) ++at;
    }
  }
  // The entry past the last row lets RunsAt subtract neighbours for that row too.
  firstRuns_.push_back(runs_.size());
}

// The runs stay as they are, since a tint of whole alpha makes nothing clear or opaque that was
// not.
void Raster::Tint(std::uint32_t tint) {
  BestPixelRows().tint(pixels_, size_.x * size_.y, tint);
  version_ = NewVersion();
}

Raster Raster::TintedCopy(std::uint32_t tint) const {
  const std::uint32_t* pixels = Pixels(0);
  Raster copy(Bitmap{size_, std::vector(pixels, pixels + static_cast<size_t>(size_.x) * size_.y)},
              origin_);
  copy.Tint(tint);
  return copy;
}

// Coverage is one minus the product of what the eight copies leave clear: two copies at half alpha
// leave 0.25 clear, so 0.75 is drawn, stored as 191 in each channel. The result's own origin is
// zero; the caller places it by the margin.
Raster Raster::Widened(const Rect& area, float by) const {
  const int left = Column(std::floor(area.min.x)), top = Line(std::floor(area.min.y)),
            right = Column(std::ceil(area.Max().x)), bottom = Line(std::ceil(area.Max().y));
  const int margin = WideningMargin(by);
  // Widened by 1.5, the margin is 3, and an area ten pixels wide becomes 16. An empty area leaves
  // just the margins, all clear.
  const Vec2i size{std::max(right - left, 0) + 2 * margin, std::max(bottom - top, 0) + 2 * margin};
  // The area's alpha, with room around it for every shift and its filtering to read.
  const int pad = margin + 1, stride = size.x + 2 * pad;
  std::vector<float> alpha(static_cast<size_t>(stride) * (size.y + 2 * pad));
  // The low edge counts and the high one does not, so a centre on the border of two adjoining
  // cells belongs to one of them.
  const auto in = [](float centre, float low, float high) {
    return centre >= low && centre < high;
  };
  for (int y = top; y < bottom; ++y) {
    if (!in(static_cast<float>(y) + 0.5f, area.min.y, area.Max().y)) continue;
    float* const to = &alpha[static_cast<size_t>(y - top + margin + pad) * stride + margin + pad];
    for (int x = left; x < right; ++x) {
      if (in(static_cast<float>(x) + 0.5f, area.min.x, area.Max().x))
        to[x - left] = static_cast<float>(At(x, y) >> 24) / 255;
    }
  }
  // What each copy leaves clear, filtered between the four pixels it falls among.
  std::vector<float> clear(static_cast<size_t>(size.x) * size.y, 1);
  for (float angle = 0; angle < 360; angle += 45) {
    // A copy shifted one way is read from the opposite way, hence the minus. Floor, not
    // truncation, keeps the weights from 0 to 1: -1.5 gives dx -2 and wx 0.5.
    const Vec2 from = -Vec2::FromAngle(angle) * by;
    const int dx = static_cast<int>(std::floor(from.x)), dy = static_cast<int>(std::floor(from.y));
    const float wx = from.x - static_cast<float>(dx), wy = from.y - static_cast<float>(dy);
    for (int y = 0; y < size.y; ++y) {
      const float* const above = &alpha[static_cast<size_t>(y + dy + pad) * stride + dx + pad];
      const float* const below = above + stride;
      float* const row = &clear[static_cast<size_t>(y) * size.x];
      for (int x = 0; x < size.x; ++x) {
        const float a =
            Lerp(Lerp(above[x], above[x + 1], wx), Lerp(below[x], below[x + 1], wx), wy);
        row[x] *= 1 - a;
      }
    }
  }
  Bitmap bitmap{size, std::vector<std::uint32_t>(clear.size())};
  // The factor repeats the alpha byte in all four channels, which is premultiplied white.
  for (size_t i = 0; i < clear.size(); ++i)
    bitmap.pixels[i] = static_cast<std::uint32_t>(RoundToInt((1 - clear[i]) * 255)) * 0x01010101u;
  return Raster(std::move(bitmap));
}

Raster Raster::Stretched(const Rect& area, Vec2i size) const {
  Bitmap bitmap{size, std::vector<std::uint32_t>(static_cast<size_t>(size.x) * size.y)};
  const Vec2 step = area.size / Vec2{static_cast<float>(size.x), static_cast<float>(size.y)};
  for (int y = 0; y < size.y; ++y) {
    // Samples are taken at the centres of the new pixels: 100 pixels onto 50 make a step of 2,
    // starting 1 inside the area. Laid over clear pixels with a white tint, they arrive unchanged.
    BestPixelRows().sample(
        &bitmap.pixels[static_cast<size_t>(y) * size.x], size.x,
        {Pixels(0), size_.x, size_.y, area.min.x + step.x / 2,
         area.min.y + (static_cast<float>(y) + 0.5f) * step.y, step.x, 0, 0, origin_.x, origin_.y},
        0xffffffff, false);
  }
  return Raster(std::move(bitmap));
}

// `first` counts from this raster's first pixel, and the piece must lie wholly inside, as nothing
// is clamped. Origins add up: cutting at 5 from a raster that lies at 10 gives one at 15.
Raster Raster::Cut(Vec2i first, Vec2i size) const {
  Bitmap bitmap{size, std::vector<std::uint32_t>(static_cast<size_t>(size.x) * size.y)};
  for (int y = 0; y < size.y; ++y)
    std::copy_n(Pixels(first.y + y) + first.x, size.x,
                &bitmap.pixels[static_cast<size_t>(y) * size.x]);
  return Raster(std::move(bitmap), {origin_.x + first.x, origin_.y + first.y});
}

size_t Raster::Bytes() const {
  return static_cast<size_t>(size_.x) * size_.y * sizeof(std::uint32_t) +
         runs_.size() * sizeof(Run) + rows_.size() * (sizeof(Row) + sizeof(size_t));
}

Rect Raster::Trimmed(const Rect& area) const {
  for (const auto& [known, trimmed] : trimmed_) {
    if (known == area) return trimmed;
  }
  const Raster* const self = this;
  // Returned by value, since a later area may move the vector's entries. The qualified name is
  // needed because the member hides the free function.
  return trimmed_.emplace_back(area, platform::Trimmed({&self, 1}, area)).second;
}

Rect Trimmed(std::span<const Raster* const> rasters, const Rect& area) {
  // The corners start crossed, so the first drawn pixel sets both. If none is drawn they stay
  // crossed and the size comes out negative, which means empty.
  Vec2 low = area.Max(), high = area.min;
  for (const Raster* raster : rasters) {
    // The extra one takes in the pixel just past the edge, whose blur reaches back into the area.
    // Line and Column clamp to each raster, so a cut that lies elsewhere adds nothing.
    for (int y = raster->Line(area.min.y); y < raster->Line(area.Max().y + 1); ++y) {
      for (int x = raster->Column(area.min.x); x < raster->Column(area.Max().x + 1); ++x) {
        if (raster->At(x, y) == 0) continue;
        // With room for the blur of filtering.
        low = {std::min(low.x, static_cast<float>(x - 1)),
               std::min(low.y, static_cast<float>(y - 1))};
        high = {std::max(high.x, static_cast<float>(x + 2)),
                std::max(high.y, static_cast<float>(y + 2))};
      }
    }
  }
  // Drawn pixels 5 to 8 give 4 to 10 with their room, which is then held within the area.
  low = {std::max(low.x, area.min.x), std::max(low.y, area.min.y)};
  high = {std::min(high.x, area.Max().x), std::min(high.y, area.Max().y)};
  return {low, high - low};
}

size_t Raster::Hash::operator()(const Rect& rect) const {
  size_t hash = 0;
  for (const float part : {rect.min.x, rect.min.y, rect.size.x, rect.size.y})
    hash = hash * 1000003 ^ std::hash<float>()(part);
  return hash;
}

Rect Raster::OpaqueInside(const Rect& area) const {
  if (const auto found = insides_.find(area); found != insides_.end()) return found->second;
  // Known areas are still answered; a new one gets an empty rectangle unsearched, so empty does
  // not prove that nothing is opaque.
  if (insides_.size() >= kMostAreas) return {};
  // In each row, the longest opaque stretch; then the largest rectangle that they all hold.
  const int left = Column(std::ceil(area.min.x)), right = Column(std::floor(area.Max().x)),
            top = Line(std::ceil(area.min.y)), bottom = Line(std::floor(area.Max().y));
  std::vector<Row> longest;
  for (int y = top; y < bottom; ++y) {
    Row row;
    // Runs and rows count from the raster's first pixel, while areas are given where it lies, so
    // the origin is taken off here and added to the ends.
    for (const Run& run : RunsAt(y - origin_.y)) {
      const int begin = std::max(run.begin + origin_.x, left),
                end = std::min(run.end + origin_.x, right);
      if (run.opaque && end - begin > row.end - row.begin) row = {begin, end};
    }
    longest.push_back(row);
  }
  Rect best;
  for (size_t first = 0; first < longest.size(); ++first) {
    // Each row added below narrows the stretch to what all share: 0 to 10, then 2 to 12, make 10
    // and then 8 * 2 = 16 pixels; a third row of 20 to 30 shares nothing and ends the search from
    // here.
    Row held = longest[first];
    for (size_t last = first; last < longest.size() && held.end > held.begin; ++last) {
      held = {std::max(held.begin, longest[last].begin), std::min(held.end, longest[last].end)};
      const Rect found{{static_cast<float>(held.begin), static_cast<float>(top + first)},
                       {static_cast<float>(std::max(held.end - held.begin, 0)),
                        static_cast<float>(last - first + 1)}};
      if (found.size.x * found.size.y > best.size.x * best.size.y) best = found;
    }
  }
  return insides_.emplace(area, best).first->second;
}

Bitmap ToBitmap(SDL_Surface& surface) {
  Bitmap bitmap{{surface.w, surface.h},
                std::vector<std::uint32_t>(static_cast<size_t>(surface.w) * surface.h)};
  // Conversion makes a new surface, so the given one is left as it was. Its pitch is passed on,
  // while the bitmap's rows are packed.
  const OwnedSurface argb(Checked(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0),
                                  "cannot convert a picture"));
  SDL_PremultiplyAlpha(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                       SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface.w * 4);
  return bitmap;
}

Raster Rasterise(const Picture& picture, Vec2i size) {
  // A bitmap keeps its own size; `size` matters only to a picture drawn from SVG.
  if (picture.bitmap()) return Raster(*picture.bitmap());
  const std::string svg = picture.SvgAt(size);
  // The stream reads the string's own memory, so `svg` must outlive it. The zeros passed to the
  // loader mean the size written in the SVG itself.
  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  return Raster(OwnedSurface(
      Checked(IMG_LoadSizedSVG_RW(stream.get(), 0, 0), "cannot draw " + picture.name())));
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  // The surface borrows the bitmap's pixels, which saving only reads. The format ignores alpha, so
  // the file is opaque and shows the premultiplied colours as if over black: 0x80808080 becomes
  // mid grey.
  const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y, 32,
      bitmap.size.x * 4, SDL_PIXELFORMAT_XRGB8888));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
    ThrowSdlError("cannot write " + file);
}

}  // namespace piying::platform
