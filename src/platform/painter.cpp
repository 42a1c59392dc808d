#include "platform/painter.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <bit>

#include "engine/canvas/text_layout.h"
#include "platform/workers.h"

namespace piying::platform {
namespace {

constexpr float kLargestRaster = 8192;
// Above a screen of 1280 x 720, which a tool renders every frame.
constexpr int kOwnMappingBytes = 4 << 20;
// Maps stay loaded when the hero leaves them; their rasters need not. Those kept take at most this
// many screens' worth of memory, unless a painting uses more: room for the busiest fight with all
// its effects, whose paintings each list up to 5.3 screens' worth, so that play does not wait for
// its pictures to be drawn again. What has gone longest unused goes first, such as the title's
// scenery once play begins, and never anything that the painting lists; the last map's rasters
// make room for the next one's before those are made.
constexpr double kScreensKept = 5.5;
// Glyphs are kept apart, and cheaply drawn again. A screen's worth, some 400 of them at 1280 x 720,
// is far more than a picture shows at once; all the game's texts would take several times that.
constexpr double kScreensOfGlyphs = 1;
// Scenery under a lamp keeps its tint; once a raster has been painted with the same one for this
// many paintings, and only so, the tint goes into the raster, which is then copied as it is.
constexpr int kSteadyPaintings = 30;
constexpr std::uint32_t kUntinted = 0xffffffff;

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, rect.At({1, 0}), rect.Max(), rect.At({0, 1})};
}

Vec2i PixelsFor(Vec2 wanted) {
  const auto pixels = [](float along) {
    return static_cast<int>(Clamp(std::ceil(along - 0.05f), 1.f, kLargestRaster));
  };
  return {pixels(wanted.x), pixels(wanted.y)};
}

// A rectangle whose sides lie along the axes.
bool IsSquare(std::span<const Vec2> polygon) {
  if (polygon.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % 4], c = polygon[(i + 2) % 4];
    if (!((a.x == b.x && b.y == c.y) || (a.y == b.y && b.x == c.x))) return false;
  }
  return true;
}

void FillIfSeen(Surface& surface, const Stamp& stamp) {
  Vec2 low{INFINITY, INFINITY}, high = -low;
  for (const Vec2 corner : stamp.polygon) {
    const Vec2 at = stamp.toSurface(corner);
    if (!std::isfinite(at.x + at.y)) return;
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  const Vec2i size = surface.Size();
  if (high.x > 0 && high.y > 0 && low.x < static_cast<float>(size.x) &&
      low.y < static_cast<float>(size.y))
    surface.Fill(stamp);
}

}  // namespace

Painter::Painter() {
  // Rasters are large, and come and go with maps. Once such a block has been freed, the heap would
  // take all blocks up to its size from its own store, scattered among small ones and never given
  // back; this holds the line where blocks come from the system, and go back to it when freed.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

void Painter::Paint(const DrawList& list, Surface& surface, float pixelsPerUnit) {
  if (std::exchange(pixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit) {
    kept_.clear();
    tints_.clear();
    keptBytes_ = 0;
    font_.DropRasters();
  }
  ++paintings_;
  RasteriseNew(list, KeptBytesAllowed(surface.Size()));
  PaintMarks(list, surface);
  surface.Finish();
  TintSteadyRasters();
  KeepWithin(KeptBytesAllowed(surface.Size()));
  font_.KeepWithin(static_cast<size_t>(kScreensOfGlyphs * surface.Size().x * surface.Size().y *
                                       sizeof(std::uint32_t)));
}

size_t Painter::KeptBytesAllowed(Vec2i surface) {
  return static_cast<size_t>(kScreensKept * surface.x * surface.y * sizeof(std::uint32_t));
}

size_t Painter::Hash::operator()(const Key& key) const {
  const auto& [picture, width, height, tint, widening, part, sheet] = key;
  std::uint64_t digest = reinterpret_cast<std::uintptr_t>(picture);
  digest = Mixed(digest, static_cast<std::uint32_t>(width) |
                             std::uint64_t{static_cast<std::uint32_t>(height)} << 32);
  digest = Mixed(digest, tint | std::uint64_t{static_cast<std::uint32_t>(widening.halves)} << 32);
  digest = Mixed(digest, sheet);
  // Equal numbers hash alike: -0 is 0.
  for (const float value : widening.cell)
    digest = Mixed(digest, std::bit_cast<std::uint32_t>(value + 0.f));
  for (const float value : part) digest = Mixed(digest, std::bit_cast<std::uint32_t>(value + 0.f));
  return static_cast<size_t>(digest);
}

// Those of pictures that are gone, and then the longest unused.
void Painter::KeepWithin(size_t bytes) {
  bool dropped = false;
  for (const auto& kept : LongestUnused(kept_, paintings_, [](const auto& kept) {
         return kept.second.picture ? kept.second.lastUsed : -1;
       })) {
    // An outline that grows or shrinks leaves a silhouette at every width it passed, which are
    // quickly made again.
    const bool widened = std::get<4>(kept->first).halves >= 0;
    if (keptBytes_ <= bytes && kept->second.picture && !widened) continue;
    keptBytes_ -= BytesOf(kept->second.pixels);
    kept_.erase(kept);
    dropped = true;
  }
  // Rasters are made on other threads, whose heaps keep what is freed unless told otherwise.
  if (dropped) malloc_trim(0);
}

// A picture that is gone may leave its place to another, which must not be taken for it.
Painter::Kept* Painter::Find(const Key& key) {
  const auto found = kept_.find(key);
  if (found == kept_.end()) return nullptr;
  if (found->second.picture) return &found->second;
  keptBytes_ -= BytesOf(found->second.pixels);
  kept_.erase(found);
  return nullptr;
}

void Painter::Keep(const Key& key, Pixels pixels) {
  keptBytes_ += BytesOf(pixels);
  kept_.emplace(key, Kept{std::get<0>(key), std::move(pixels), paintings_, -1});
}

size_t Painter::BytesOf(const Pixels& pixels) {
  return std::visit([](const auto& kept) { return kept.Bytes(); }, pixels);
}

// In place where nothing painted the raster without the tint meanwhile, so that it is not kept
// twice; a raster that is then wanted without it is drawn again.
void Painter::TintSteadyRasters() {
  std::vector<std::pair<Raster*, std::uint32_t>> tinting;
  for (auto steady = tints_.begin(); steady != tints_.end();) {
    const auto& [tinted, seen] = *steady;
    if (seen.last < paintings_ || paintings_ - seen.since + 1 < kSteadyPaintings) {
      steady = seen.last < paintings_ ? tints_.erase(steady) : std::next(steady);
      continue;
    }
    const std::uint32_t tint = std::get<3>(tinted);
    Key plain = tinted;
    std::get<3>(plain) = kUntinted;
    if (const auto found = kept_.find(plain); found == kept_.end()) {
    } else if (found->second.lastUntinted < seen.since) {
      auto node = kept_.extract(found);
      node.key() = tinted;
      tinting.emplace_back(&std::get<Raster>(node.mapped().pixels), tint);
      kept_.insert(std::move(node));
    } else {
      Keep(tinted, std::get<Raster>(found->second.pixels).TintedCopy(tint));
    }
    steady = tints_.erase(steady);
  }
  // A map's scenery comes to it all at once, as the map is first shown.
  Workers::Shared().Run(static_cast<int>(tinting.size()), [&](int i) {
    const auto& [raster, tint] = tinting[static_cast<size_t>(i)];
    raster->Tint(tint);
  });
}

void Painter::PaintMarks(const DrawList& list, Surface& surface) {
  surface.Clear(list.background);
  const Affine toSurface = Affine::Place({0, static_cast<float>(surface.Size().y)}, 0,
                                         {pixelsPerUnit_, -pixelsPerUnit_});
  for (const Mark& mark : list.marks) {
    std::visit([&](const auto& kind) { Paint(kind, toSurface, surface); }, mark);
  }
}

Bitmap Painter::Render(const DrawList& list, Vec2i size, float pixelsPerUnit) {
  Bitmap bitmap{size, std::vector<std::uint32_t>(static_cast<size_t>(size.x) * size.y)};
  MemorySurface surface(bitmap);
  Paint(list, surface, pixelsPerUnit);
  return bitmap;
}

Painter::Key Painter::KeyOf(const Patch& patch) const {
  const Picture& picture = *patch.picture;
  const Vec2 wanted = picture.box().size * patch.detail * pixelsPerUnit_;
  const Vec2i size = picture.bitmap() ? picture.bitmap()->size : PixelsFor(wanted);
  const bool sheet = patch.ofSheet && patch.outline.empty();
  return {&picture, size.x, size.y, kUntinted, {}, {}, sheet};
}

// Only where it lies square to the pixels and the right way up, so that it can be laid on them as
// it is. It covers the pixels that a sampled slice would.
std::optional<std::pair<Painter::Key, Affine>> Painter::SliceKeyOf(const Patch& patch,
                                                                   const Affine& toSurface) const {
  if (!patch.picture || !patch.steadySlice) return std::nullopt;
  const Affine shown = toSurface * patch.toCanvas;
  if (shown.xAxis.y != 0 || shown.yAxis.x != 0 || !(shown.xAxis.x > 0) || !(shown.yAxis.y > 0))
    return std::nullopt;
  const Rect& source = patch.source;
  const Vec2 low = shown(source.min), high = shown(source.Max());
  const Vec2i corner{FirstPixel(low.x), FirstPixel(low.y)};
  const Vec2i size{FirstPixel(high.x) - corner.x, FirstPixel(high.y) - corner.y};
  if (size.x <= 0 || size.y <= 0 || std::max(size.x, size.y) > kLargestRaster) return std::nullopt;
  Key key = KeyOf(patch);
  auto& [picture, width, height, tint, widening, part, sheet] = key;
  part = {source.min.x,
          source.min.y,
          source.size.x,
          source.size.y,
          static_cast<float>(width),
          static_cast<float>(height)};
  width = size.x;
  height = size.y;
  return std::pair{key, Affine::Move({static_cast<float>(corner.x), static_cast<float>(corner.y)})};
}

std::optional<Rect> Painter::PartOf(const Key& key) {
  const Part& part = std::get<5>(key);
  if (part == Part{}) return std::nullopt;
  return Rect{{part[0], part[1]}, {part[2], part[3]}};
}

// A silhouette is widened from the picture's raster, and a slice stretched from it, which is made
// first if need be.
Painter::Pixels Painter::Made(const Key& key) {
  const auto& [picture, width, height, tint, widening, part, sheet] = key;
  if (widening.halves >= 0) {
    const auto [base, cell] = BaseOf(Obtain(Unwidened(key), true).pixels, widening);
    return base->Widened(cell, HalvesOf(key));
  }
  const std::optional<Rect> slice = PartOf(key);
  if (!slice) return Rasterised(key);
  const Key whole{picture, static_cast<int>(part[4]), static_cast<int>(part[5]), kUntinted, {}, {},
                  false};
  const Affine toRaster = ToRaster(whole);
  return RasterOf(whole, true)
      .Stretched({toRaster(slice->min), toRaster.Direction(slice->size)}, {width, height});
}

// One widened silhouette of a cell draws what the outline's eight shifted copies of it would. It is
// kept for each width, to half a pixel of the raster.
std::optional<Painter::Key> Painter::WidenedKeyOf(const Patch& patch) const {
  // Wider would be no outline but a blot.
  constexpr float kWidest = 32;
  if (!patch.picture || !patch.silhouette || !(patch.widening > 0)) return std::nullopt;
  Key key = KeyOf(patch);
  const Affine toRaster = ToRaster(key);
  const float by = patch.widening * std::sqrt(std::abs(toRaster.Determinant()));
  const Rect cell{toRaster(patch.source.min), toRaster.Direction(patch.source.size)};
  if (!std::isfinite(by) || !(cell.size.x > 0 && cell.size.y > 0)) return std::nullopt;
  std::get<4>(key) = {{cell.min.x, cell.min.y, cell.size.x, cell.size.y},
                      RoundToInt(std::min(by, kWidest) * 2)};
  return key;
}

// All of the picture, at the key's size; a sheet keeps only its islands. Safe on other threads.
Painter::Pixels Painter::Rasterised(const Key& key) {
  const auto& [picture, width, height, tint, widening, part, sheet] = key;
  Raster whole = Rasterise(*picture, {width, height});
  if (sheet) return Islands(whole);
  return whole;
}

Painter::Key Painter::Unwidened(Key key) {
  std::get<4>(key) = {};
  return key;
}

Affine Painter::ToRaster(const Key& key) {
  const auto& [picture, width, height, tint, widening, part, sheet] = key;
  return Affine::Between(PartOf(key).value_or(picture->box()),
                         {{}, {static_cast<float>(width), static_cast<float>(height)}});
}

// A new map, or a boss with all his effects, lists many pictures at once; each takes a core of its
// own. One that cannot be drawn is left to fail in turn, where it is painted.
// What this painting does not list makes room for them first, so that a new map's rasters are not
// made while the last one's are all kept.
void Painter::RasteriseNew(const DrawList& list, size_t budget) {
  std::vector<Key> wanted, widened;
  size_t bytes = 0;
  for (const Mark& mark : list.marks) {
    const auto* patch = std::get_if<Patch>(&mark);
    if (!patch || !patch->picture) continue;
    if (const auto wide = WidenedKeyOf(*patch)) {
      if (Kept* const found = Find(*wide)) {
        found->lastUsed = paintings_;
      } else if (std::ranges::find(widened, *wide) == widened.end()) {
        widened.push_back(*wide);
      }
    }
    if (patch->picture->bitmap()) continue;
    const Key key = KeyOf(*patch);
    Key tinted = key;
    std::get<3>(tinted) = Premultiplied(patch->color, patch->blending);
    bool known = false;
    for (const Key& each : {key, tinted}) {
      if (Kept* const found = Find(each)) {
        found->lastUsed = paintings_;
        known = true;
      }
    }
    if (!known && std::ranges::find(wanted, key) == wanted.end()) {
      wanted.push_back(key);
      bytes += static_cast<size_t>(std::get<1>(key)) * std::get<2>(key) * sizeof(std::uint32_t);
    }
  }
  if (wanted.size() >= 2) {
    KeepWithin(budget > bytes ? budget - bytes : 0);
    std::vector<std::optional<Pixels>> made(wanted.size());
    Workers::Shared().Run(static_cast<int>(wanted.size()), [&](int i) {
      try {
        made[static_cast<size_t>(i)].emplace(Rasterised(wanted[static_cast<size_t>(i)]));
      } catch (const std::exception&) {
      }
    });
    for (size_t i = 0; i < wanted.size(); ++i) {
      if (made[i]) Keep(wanted[i], std::move(*made[i]));
    }
  }
  // An outline that grows widens every cell of its figure anew.
  if (widened.size() < 2) return;
  std::vector<std::pair<const Raster*, Rect>> bases;
  for (const Key& key : widened) {
    Kept* const found = Find(Unwidened(key));
    bases.push_back(found ? BaseOf(found->pixels, std::get<4>(key))
                          : std::pair<const Raster*, Rect>{});
  }
  std::vector<std::optional<Raster>> made(widened.size());
  Workers::Shared().Run(static_cast<int>(widened.size()), [&](int i) {
    const auto index = static_cast<size_t>(i);
    const auto& [base, cell] = bases[index];
    if (base) made[index].emplace(base->Widened(cell, HalvesOf(widened[index])));
  });
  for (size_t i = 0; i < widened.size(); ++i) {
    if (made[i]) Keep(widened[i], std::move(*made[i]));
  }
}

// Made when the picture is first listed, seen or not, so that scrolling never waits for one.
Painter::Kept& Painter::Obtain(const Key& key, bool untinted) {
  Kept* found = Find(key);
  if (!found) {
    Keep(key, Made(key));
    found = &kept_.at(key);
  }
  found->lastUsed = paintings_;
  if (untinted) found->lastUntinted = paintings_;
  return *found;
}

const Raster& Painter::RasterOf(const Key& key, bool untinted) {
  return std::get<Raster>(Obtain(key, untinted).pixels);
}

// Without its empty margins, which most of a puppet's cell is. Not to be asked on other threads.
Rect Painter::CellOf(const Pixels& base, const Widening& widening) {
  const auto& [cell, halves] = widening;
  return std::visit(
      [&](const auto& pixels) {
        return pixels.Trimmed({{cell[0], cell[1]}, {cell[2], cell[3]}});
      },
      base);
}

std::pair<const Raster*, Rect> Painter::BaseOf(Pixels& base, const Widening& widening) {
  const Rect cell = CellOf(base, widening);
  auto* sheet = std::get_if<Islands>(&base);
  return {sheet ? &sheet->Holding(cell) : &std::get<Raster>(base), cell};
}

float Painter::HalvesOf(const Key& key) { return static_cast<float>(std::get<4>(key).halves) / 2; }

const Raster* Painter::TintedRaster(const Key& key, std::uint32_t tint) {
  Key tinted = key;
  std::get<3>(tinted) = tint;
  Kept* const found = Find(tinted);
  if (!found) return nullptr;
  found->lastUsed = paintings_;
  return &std::get<Raster>(found->pixels);
}

void Painter::Paint(const Patch& patch, const Affine& toSurface, Surface& surface) {
  if (const auto widened = WidenedKeyOf(patch)) {
    const Key plain = Unwidened(*widened);
    const Raster& raster = RasterOf(*widened, true);
    const Rect cell = CellOf(Obtain(plain, true).pixels, std::get<4>(*widened));
    const auto margin = static_cast<float>(Raster::WideningMargin(HalvesOf(*widened)));
    const Affine place =
        toSurface * patch.toCanvas * ToRaster(plain).Inverse() *
        Affine::Move({std::floor(cell.min.x) - margin, std::floor(cell.min.y) - margin});
    const std::array corners = CornersOf(raster.Whole());
    return FillIfSeen(surface,
                      {&raster, corners, place, patch.color, patch.blending, true, true, false});
  }
  const Raster* raster = nullptr;
  Islands* sheet = nullptr;
  Affine toRaster;
  Color color = patch.color;
  const auto slice = SliceKeyOf(patch, toSurface);
  const std::optional<Key> key = slice           ? std::optional(slice->first)
                                 : patch.picture ? std::optional(KeyOf(patch))
                                                 : std::nullopt;
  // All of the picture's own raster, not a cell of a sheet: a gauge clips it as it fills.
  const bool own = key && (slice || patch.source == patch.picture->box());
  const bool whole = own && patch.outline.empty();
  Affine toPixels = toSurface * patch.toCanvas;
  if (key) {
    const Vec2i size{std::get<1>(*key), std::get<2>(*key)};
    toRaster = ToRaster(*key);
    toPixels = slice ? slice->second : toPixels * toRaster.Inverse();
    // An opaque tint, which leaves what is clear or opaque so. Where the camera zooms, the tinted
    // raster is sampled, within a shade of sampling the picture and tinting that.
    const std::uint32_t tint = Premultiplied(patch.color, patch.blending);
    const bool tintable = whole && !patch.silhouette && tint != kUntinted && tint >> 24 == 0xff;
    if (tintable) raster = TintedRaster(*key, tint);
    if (raster) {
      color = kWhite;
    } else {
      const bool copied = tintable && surface.CopiesAsItIs(size, toPixels);
      if (copied) {
        Key tinted = *key;
        std::get<3>(tinted) = tint;
        const auto [steady, fresh] = tints_.try_emplace(tinted, Steady{paintings_, paintings_});
        if (!fresh && steady->second.last < paintings_ - 1) steady->second.since = paintings_;
        steady->second.last = paintings_;
      }
      Pixels& pixels = Obtain(*key, !copied).pixels;
      sheet = std::get_if<Islands>(&pixels);
      raster = sheet ? nullptr : &std::get<Raster>(pixels);
    }
  }

  std::vector<Vec2> polygon;
  for (const Vec2 corner : patch.outline) polygon.push_back(toRaster(corner));
  const bool clipped = own && !whole && IsSquare(polygon);
  if (polygon.empty()) {
    Rect area{toRaster(patch.source.min), toRaster.Direction(patch.source.size)};
    if (sheet) {
      area = sheet->Trimmed(area);
    } else if (raster && !whole) {
      area = raster->Trimmed(area);
    }
    if (area.size.x <= 0 || area.size.y <= 0) return;
    if (sheet) raster = &sheet->Holding(area);
    std::ranges::copy(CornersOf(area), std::back_inserter(polygon));
  }
  FillIfSeen(surface, {raster, polygon, toPixels, color, patch.blending, patch.silhouette,
                       whole || clipped, clipped});
}

void Painter::Paint(const Label& label, const Affine& toSurface, Surface& surface) {
  const TextStyle& style = label.style;
  const auto glyphs =
      LayOut(label, [&](char32_t code, bool bold) { return font_.WidthOf(code, bold); });
  const int size = std::max(RoundToInt(style.size * pixelsPerUnit_), 1);

  const auto pass = [&](int outline) {
    for (const PlacedGlyph& glyph : glyphs) {
      const Raster* raster = font_.RasterOf({glyph.code, glyph.bold, size, outline});
      if (!raster) continue;
      const Affine place =
          Affine::Place(glyph.position, 0, Vec2{1, -1} / pixelsPerUnit_) *
          Affine::Move({static_cast<float>(-outline), -raster->Whole().size.y / 2});
      Affine placed = toSurface * label.toCanvas * place;
      // Between two pixels, a graphics card would blur it.
      if (label.toCanvas.Stretch() == Vec2{1, 1})
        placed.origin = {std::round(placed.origin.x), std::round(placed.origin.y)};
      FillIfSeen(surface,
                 {.raster = raster,
                  .polygon = CornersOf(raster->Whole()),
                  .toSurface = placed,
                  .color = outline > 0 ? style.outlineColor.Faded(glyph.color.a) : glyph.color,
                  .whole = true});
    }
  };
  if (style.outlineWidth > 0) pass(std::max(RoundToInt(style.outlineWidth * pixelsPerUnit_), 1));
  pass(0);
}

}  // namespace piying::platform
