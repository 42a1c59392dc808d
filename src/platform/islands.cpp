/*
 * Cuts a mostly clear raster into smaller ones around what is drawn on it, and later finds or
 * makes the one that serves a given area. The constructor marks the tiles with drawn pixels, joins
 * those that touch, and cuts a box around each group. Boxes may overlap, but as all are cut from
 * the same whole, they agree on the pixels they share. Holding relies on this when it pieces
 * together a new cut from several, and adds that cut to the rest.
 */
#include "platform/islands.h"

#include <numeric>

namespace piying::platform {
namespace {

// What is drawn is found in tiles this many pixels a side. Tiles that touch make an island, which
// takes this much of the whole all round, so that what a cell of it needs lies in one island.
constexpr int kTile = 8, kShore = 8;
// Around an area: what a sample at its edge reads.
constexpr int kSampled = 4;

// Pixels or tiles from `min` up to but not including `max`.
struct Box {
  Vec2i min, max;

  static Box Of(const Raster& raster) {
    const Vec2i origin = raster.origin(), size = raster.size();
    return {origin, {origin.x + size.x, origin.y + size.y}};
  }
  // A box wholly outside comes back with `max` at or below `min`, so callers must not take its
  // size as positive.
  Box Within(Vec2i size) const {
    return {{std::max(min.x, 0), std::max(min.y, 0)},
            {std::min(max.x, size.x), std::min(max.y, size.y)}};
  }
  bool Holds(const Box& other) const {
    return min.x <= other.min.x && min.y <= other.min.y && max.x >= other.max.x &&
           max.y >= other.max.y;
  }
  bool Meets(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

// Unlike Box's, this counts areas that only touch at an edge as meeting.
bool Meets(const Raster& raster, const Rect& area) {
  const Rect whole = raster.Whole();
  return whole.min.x <= area.Max().x && area.min.x <= whole.Max().x &&
         whole.min.y <= area.Max().y && area.min.y <= whole.Max().y;
}

// The tiles that each island spans, in the order that its first tile comes.
std::vector<Box> SpansOf(const Raster& whole) {
  // Rounded up, so that a last, partial tile counts: 20 pixels take 3 columns.
  const int columns = (whole.size().x + kTile - 1) / kTile,
            rows = (whole.size().y + kTile - 1) / kTile;
  const auto tileAt = [&](int column, int row) {
    return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
  };
  std::vector<bool> drawn(tileAt(0, rows));
  for (int y = 0; y < whole.size().y; ++y) {
    for (const Raster::Run& run : whole.RunsAt(y)) {
      // A run's end is exclusive, hence the - 1: pixels 6 to 17 mark tiles 0 to 2, while a run
      // ending at 16 stops at tile 1.
      for (int column = run.begin / kTile; column <= (run.end - 1) / kTile; ++column)
        drawn[tileAt(column, y / kTile)] = true;
    }
  }
  const auto isDrawn = [&](int column, int row) {
    return column >= 0 && column < columns && row >= 0 && drawn[tileAt(column, row)];
  };
  // Each drawn tile is joined to those before it that it touches, at a side or a corner.
  std::vector<size_t> joined(drawn.size());
  // A union-find: each tile points towards its group's root, and a root at itself. Looking up a
  // root shortens the path on the way, which keeps later lookups quick.
  std::iota(joined.begin(), joined.end(), size_t{0});
  const auto rootOf = [&](size_t tile) {
    while (joined[tile] != tile) tile = joined[tile] = joined[joined[tile]];
    return tile;
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!isDrawn(column, row)) continue;
      // Left and the three above are enough: the neighbours to the right and below look back at
      // this tile when the scan reaches them.
      for (const auto& [dx, dy] : {std::pair(-1, 0), {-1, -1}, {0, -1}, {1, -1}}) {
        if (isDrawn(column + dx, row + dy))
          joined[rootOf(tileAt(column, row))] = rootOf(tileAt(column + dx, row + dy));
      }
    }
  }
  // Indexed by root tile, -1 until the group's first tile is met. The joins must all be done by
  // now, or one group could have two roots.
  std::vector<int> islandOf(drawn.size(), -1);
  std::vector<Box> spans;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!isDrawn(column, row)) continue;
      int& island = islandOf[rootOf(tileAt(column, row))];
      if (island < 0) {
        island = static_cast<int>(spans.size());
        spans.push_back({{column, row}, {column + 1, row + 1}});
      }
      Box& span = spans[static_cast<size_t>(island)];
      // Rows only go down, so the first tile has set the top for good; a later row may still reach
      // further left or right.
      span = {{std::min(span.min.x, column), span.min.y},
              {std::max(span.max.x, column + 1), row + 1}};
    }
  }
  return spans;
}

}  // namespace

Islands::Islands(const Raster& whole) : size_(whole.size()) {
  for (const Box& span : SpansOf(whole)) {
    // Tiles become pixels here, with the shore added and cut off at the raster's edge: columns 2
    // and 3 of row 0 give x 8 to 40 and y 0 to 16.
    const Box box = Box{{span.min.x * kTile - kShore, span.min.y * kTile - kShore},
                        {span.max.x * kTile + kShore, span.max.y * kTile + kShore}}
                        .Within(size_);
    islands_.push_back(whole.Cut(box.min, {box.max.x - box.min.x, box.max.y - box.min.y}));
  }
}

Rect Islands::Trimmed(const Rect& area) const {
  // Answers are kept by the exact area asked for. They stay true when Holding adds islands, since
  // those bring no new pixels.
  for (const auto& [known, trimmed] : trimmed_) {
    if (known == area) return trimmed;
  }
  std::vector<const Raster*> meeting;
  for (const Raster& island : islands_) {
    if (Meets(island, area)) meeting.push_back(&island);
  }
  return trimmed_.emplace_back(area, platform::Trimmed(meeting, area)).second;
}

const Raster& Islands::Holding(const Rect& area) {
  // Rounded outwards before the margin is added: from 10.5 to 20.2 needs pixels 6 up to 25.
  const Box needed = Box{
      {static_cast<int>(std::floor(area.min.x)) - kSampled,
       static_cast<int>(std::floor(area.min.y)) - kSampled},
      {static_cast<int>(std::ceil(area.Max().x)) + kSampled,
       static_cast<int>(std::ceil(area.Max().y)) +
           kSampled}}.Within(size_);
  // Earlier cuts are searched as well, so asking again for the same area does not cut again.
  for (const Raster& island : islands_) {
    if (Box::Of(island).Holds(needed)) return island;
  }
  // At least one pixel a side, so that an area off the raster still gets a raster, a clear one.
  const Vec2i size{std::max(needed.max.x - needed.min.x, 1),
                   std::max(needed.max.y - needed.min.y, 1)};
  // Starts all clear, which is right wherever no island reaches, as every drawn pixel lies in some
  // island.
  Bitmap bitmap{size, std::vector<std::uint32_t>(static_cast<size_t>(size.x) * size.y)};
  for (const Raster& island : islands_) {
    const Box box = Box::Of(island);
    if (!box.Meets(needed)) continue;
    // The columns that both have; Meets has made sure there is at least one. Where islands
    // overlap, the later one writes the same pixels again.
    const int left = std::max(box.min.x, needed.min.x), right = std::min(box.max.x, needed.max.x);
    for (int y = std::max(box.min.y, needed.min.y); y < std::min(box.max.y, needed.max.y); ++y) {
      std::copy(
          &island.Pixels(y - box.min.y)[left - box.min.x],
          &island.Pixels(y - box.min.y)[right - box.min.x],
          &bitmap.pixels[static_cast<size_t>(y - needed.min.y) * size.x + left - needed.min.x]);
    }
  }
  return islands_.emplace_back(std::move(bitmap), needed.min);
}

// Pixels that lie in several islands are counted once for each, as each has its own copy.
size_t Islands::Bytes() const {
  size_t bytes = 0;
  for (const Raster& island : islands_) bytes += island.Bytes();
  return bytes;
}

}  // namespace piying::platform
