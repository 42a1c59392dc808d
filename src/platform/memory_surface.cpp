// A frame is drawn a band of rows at a time. Row by row, front to back, each piece learns which
// of its pixels the pieces in front leave in sight, and opaque pieces hide what lies under them;
// the background is drawn only where nothing covers it. Then the pieces are drawn back to front,
// each on all the band's rows before the next, which finds its pixels where it left them: straight
// copies of opaque runs, blends of the rest, and samples where a piece is scaled or turned.
// Given the frame before on the same pixels, only the tiles where the pieces changed are drawn.
#include <algorithm>
#include <bit>
#include <climits>

#include "platform/surface.h"
#include "platform/workers.h"

namespace piying::platform {
namespace {

using Pixel = std::uint32_t;
constexpr Pixel kUntinted = 0xffffffff;
constexpr int kBandRows = 16;
// A band's tiles, which are drawn again or left as they were.
constexpr int kTileColumns = 32;
// Threads cost more the more they are, in processor time as well as in waking: a frame is shared
// only among as many as it takes to be drawn in well under the time a frame has. A pixel that is
// sampled takes about as long as this many that are copied or blended, and a thread draws about
// this many of those in eight milliseconds, half a frame.
constexpr double kSampledCost = 8, kWorkForAThread = 16e6;

// Where a row meets the polygons, and where it is sampled.
float MiddleOf(int y) { return static_cast<float>(y) + 0.513f; }

bool IsPixelForPixel(const Affine& m, Vec2i raster) {
  const Vec2 size{static_cast<float>(raster.x), static_cast<float>(raster.y)};
  return m.xAxis.y == 0 && m.yAxis.x == 0 && std::abs(std::abs(m.xAxis.x) - 1) * size.x < 1 &&
         std::abs(m.yAxis.y - 1) * size.y < 1;
}

// The lowest and the highest corner of the polygon, placed so.
std::pair<Vec2, Vec2> BoundsOf(std::span<const Vec2> polygon, const Affine& place = {}) {
  Vec2 low{INFINITY, INFINITY}, high = -low;
  for (const Vec2 corner : polygon) {
    const Vec2 at = place(corner);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  return {low, high};
}

std::uint64_t BitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

// A stamp as it is drawn: copied pixel for pixel, sampled, or of plain colour.
struct Piece {
  enum class Kind : std::uint8_t { Copied, Sampled, Plain };

  Kind kind = Kind::Plain;
  bool mirrored = false, silhouette = false;
  Pixel tint = 0;
  int top = 0, bottom = 0;  // the rows it may draw on
  const Raster* raster = nullptr;
  Vec2i corner;  // copied: where the raster's first pixel lands
  // Copied: the columns that its clip leaves it.
  int clipLeft = INT_MIN, clipRight = INT_MAX;
  Affine toRaster;               // sampled
  int firstEdge = 0, edges = 0;  // sampled and plain: its sides that are not level
  // Sampled: a rectangle of the raster that is all opaque, and samples to a pixel on each axis.
  Rect inside;
  Vec2 perStep;
  // The columns it may draw on, and a digest of all that decides its pixels.
  int left = 0, right = 0;
  std::uint64_t digest = 0;

  bool Opaque() const { return tint >> 24 == 0xff; }
};

// A side of a polygon, from its upper end.
struct Edge {
  Vec2 top, bottom;
};

// The stretches of a row that pieces in front hide, in order and apart.
class Cover {
 public:
  void Reset() { hidden_.clear(); }
  bool All(int width) const {
    return !hidden_.empty() && hidden_[0].begin <= 0 && hidden_[0].end >= width;
  }
  // Calls `seen(begin, end)` for each part of [begin, end) that is not hidden, in order.
  void Visible(int begin, int end, const auto& seen) const {
    auto span = std::ranges::upper_bound(hidden_, begin, {}, &Span::end);
    for (; begin < end && span != hidden_.end() && span->begin < end; ++span) {
      if (span->begin > begin) seen(begin, span->begin);
      begin = std::max(begin, span->end);
    }
    if (begin < end) seen(begin, end);
  }
  void Hide(int begin, int end) {
    if (begin >= end) return;
    const auto first = std::ranges::lower_bound(hidden_, begin, {}, &Span::end);
    auto last = first;
    for (; last != hidden_.end() && last->begin <= end; ++last) {
      begin = std::min(begin, last->begin);
      end = std::max(end, last->end);
    }
    if (first == last) {
      hidden_.insert(first, {begin, end});
    } else {
      *first = {begin, end};
      hidden_.erase(first + 1, last);
    }
  }

 private:
  struct Span {
    int begin, end;
  };
  std::vector<Span> hidden_;
};

// What the band's piece `piece` draws on row y: [begin, end), of a stretch that it would draw from
// `from` on.
struct Seen {
  int piece, y, begin, end, from;
};

// Each thread's own, kept from frame to frame.
struct Scratch {
  std::vector<int> pieces;  // of the band, back to front
  Cover cover;
  std::vector<Seen> seen, sorted;
  std::vector<int> firsts;  // in `sorted`, of each of the band's pieces
  std::vector<Pixel> reversed;
};
thread_local Scratch scratch;

}  // namespace

// The pieces of a picture, kept until it is finished.
class MemorySurface::Frame {
 public:
  Frame(Pixel* pixels, Vec2i size, int stride, const PixelRows& rows, DrawnTiles* drawn)
      : pixels_(pixels), size_(size), stride_(stride), rows_(rows), drawn_(drawn) {}

  void Clear(Color color) {
    pieces_.clear();
    edges_.clear();
    work_ = 0;
    background_ = Premultiplied(color.WithAlpha(1));
  }
  void Add(const Stamp& stamp);
  float WidthOf(const Stamp& stamp) const;
  void Draw();

 private:
  Pixel* RowAt(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_; }
  // Where on row y the piece would draw, before anything hides it.
  std::pair<int, int> StretchOf(const Piece& piece, int y) const;
  void FindChanged();
  int TileColumns() const { return (size_.x + kTileColumns - 1) / kTileColumns; }
  // Whether each tile of the band with row y is drawn; null when all are.
  const std::uint8_t* ChangedTiles(int y) const {
    return changed_.empty() ? nullptr
                            : changed_.data() + static_cast<size_t>(y / kBandRows * TileColumns());
  }
  void FindSeen(int y, Scratch& my) const;
  void HideSampled(const Piece& piece, int y, int from, int to, Cover& cover) const;
  void DrawBand(int begin, int end) const;
  void Prefetch(const Seen& seen, const Scratch& my) const;
  void Draw(const Seen& seen, Scratch& my) const;
  void Copy(const Piece& piece, const Seen& seen, Scratch& my) const;

  Pixel* pixels_;
  Vec2i size_;
  int stride_;
  const PixelRows& rows_;
  DrawnTiles* drawn_;
  // Whether each tile is drawn; all are when this is empty.
  std::vector<std::uint8_t> changed_;
  std::optional<Pixel> background_;
  std::vector<Piece> pieces_;
  std::vector<Edge> edges_;
  double work_ = 0;  // roughly, in pixels copied
};

void MemorySurface::Frame::Add(const Stamp& stamp) {
  Piece piece;
  piece.tint = Premultiplied(stamp.color, stamp.blending);
  piece.raster = stamp.raster;
  piece.firstEdge = static_cast<int>(edges_.size());
  if (stamp.raster && stamp.whole && !stamp.silhouette &&
      IsPixelForPixel(stamp.toSurface, stamp.raster->size())) {
    piece.kind = Piece::Kind::Copied;
    piece.mirrored = stamp.toSurface.xAxis.x < 0;
    const Vec2i origin = stamp.raster->origin();
    const Vec2 first =
        stamp.toSurface({static_cast<float>(origin.x), static_cast<float>(origin.y)});
    piece.corner = {FirstPixel(first.x), FirstPixel(first.y)};
    piece.top = std::max(piece.corner.y, 0);
    piece.bottom = std::min(piece.corner.y + stamp.raster->size().y, size_.y);
    piece.left = piece.mirrored ? piece.corner.x - stamp.raster->size().x : piece.corner.x;
    piece.right = piece.left + stamp.raster->size().x;
    piece.digest = Mixed(Mixed(piece.digest, static_cast<std::uint32_t>(piece.corner.x)),
                         static_cast<std::uint32_t>(piece.corner.y));
    // The pixels whose centres the clip covers, as a sampled piece would have them.
    if (stamp.clipped) {
      const auto [low, high] = BoundsOf(stamp.polygon, stamp.toSurface);
      piece.clipLeft = FirstPixel(low.x);
      piece.clipRight = FirstPixel(high.x);
      piece.top = std::max(piece.top, FirstPixel(low.y));
      piece.bottom = std::min(piece.bottom, FirstPixel(high.y));
      piece.left = std::max(piece.left, piece.clipLeft);
      piece.right = std::min(piece.right, piece.clipRight);
      for (const int side : {piece.clipLeft, piece.clipRight, piece.top, piece.bottom})
        piece.digest = Mixed(piece.digest, static_cast<std::uint32_t>(side));
    }
  } else {
    piece.kind = stamp.raster ? Piece::Kind::Sampled : Piece::Kind::Plain;
    piece.silhouette = stamp.silhouette;
    piece.toRaster = stamp.toSurface.Inverse();
    float top = INFINITY, bottom = -INFINITY, left = INFINITY, right = -INFINITY;
    for (size_t i = 0; i < stamp.polygon.size(); ++i) {
      const Vec2 a = stamp.toSurface(stamp.polygon[i]),
                 b = stamp.toSurface(stamp.polygon[(i + 1) % stamp.polygon.size()]);
      top = std::min(top, a.y);
      bottom = std::max(bottom, a.y);
      left = std::min(left, a.x);
      right = std::max(right, a.x);
      // A level side crosses no row's middle.
      if (a.y != b.y) edges_.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
    }
    piece.edges = static_cast<int>(edges_.size()) - piece.firstEdge;
    piece.top = std::max(FirstPixel(top), 0);
    piece.bottom = std::min(FirstPixel(bottom), size_.y);
    // With a pixel to spare on each side against rounding where a row meets a side.
    piece.left = FirstPixel(left) - 1;
    piece.right = FirstPixel(right) + 1;
    for (const Affine& m = piece.toRaster;
         const float part : {m.xAxis.x, m.xAxis.y, m.yAxis.x, m.yAxis.y, m.origin.x, m.origin.y})
      piece.digest = Mixed(piece.digest, BitsOf(part));
    for (int i = piece.firstEdge; i < static_cast<int>(edges_.size()); ++i) {
      const auto& [a, b] = edges_[static_cast<size_t>(i)];
      for (const float part : {a.x, a.y, b.x, b.y})
        piece.digest = Mixed(piece.digest, BitsOf(part));
    }
    if (stamp.raster && piece.Opaque()) {
      const auto [low, high] = BoundsOf(stamp.polygon);
      piece.inside = stamp.raster->OpaqueInside({low, high - low});
      piece.perStep = {1 / piece.toRaster.xAxis.x, 1 / piece.toRaster.xAxis.y};
    }
  }
  piece.digest = Mixed(piece.digest, static_cast<std::uint64_t>(piece.kind) << 2 |
                                         static_cast<std::uint64_t>(piece.mirrored) << 1 |
                                         static_cast<std::uint64_t>(piece.silhouette));
  piece.digest = Mixed(piece.digest, piece.tint);
  piece.digest = Mixed(piece.digest, stamp.raster ? stamp.raster->Version() : 0);
  if (piece.top < piece.bottom) {
    pieces_.push_back(piece);
    work_ += static_cast<double>(piece.bottom - piece.top) * WidthOf(stamp) *
             (piece.kind == Piece::Kind::Sampled ? kSampledCost : 1);
  } else {
    edges_.resize(static_cast<size_t>(piece.firstEdge));
  }
}

float MemorySurface::Frame::WidthOf(const Stamp& stamp) const {
  const auto [low, high] = BoundsOf(stamp.polygon, stamp.toSurface);
  return std::clamp(high.x, 0.f, static_cast<float>(size_.x)) -
         std::clamp(low.x, 0.f, static_cast<float>(size_.x));
}

void MemorySurface::Frame::Draw() {
  FindChanged();
  const int bands = (size_.y + kBandRows - 1) / kBandRows;
  Workers::Shared().Run(
      bands,
      [&](int band) { DrawBand(band * kBandRows, std::min((band + 1) * kBandRows, size_.y)); },
      1 + static_cast<int>(work_ / kWorkForAThread));
  pieces_.clear();
  edges_.clear();
  background_.reset();
  work_ = 0;
}

// Only a frame that is cleared first has all its pixels in its pieces, and can be compared with
// the one before tile by tile: a pixel's colour comes from the pieces that may draw on it alone.
void MemorySurface::Frame::FindChanged() {
  changed_.clear();
  if (!drawn_) return;
  if (!background_) return drawn_->Forget();
  const int columns = TileColumns(), bands = (size_.y + kBandRows - 1) / kBandRows;
  std::vector<std::uint64_t> tiles(static_cast<size_t>(columns) * bands, Mixed(0, *background_));
  for (const Piece& piece : pieces_) {
    const int left = std::max(piece.left, 0), right = std::min(piece.right, size_.x);
    if (left >= right) continue;
    for (int band = piece.top / kBandRows; band <= (piece.bottom - 1) / kBandRows; ++band) {
      for (int column = left / kTileColumns; column <= (right - 1) / kTileColumns; ++column) {
        std::uint64_t& tile = tiles[static_cast<size_t>(band * columns + column)];
        tile = Mixed(tile, piece.digest);
      }
    }
  }
  if (drawn_->pixels_ == pixels_ && drawn_->size_ == size_ && drawn_->stride_ == stride_ &&
      drawn_->tiles_.size() == tiles.size()) {
    changed_.resize(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) changed_[i] = tiles[i] != drawn_->tiles_[i];
  }
  drawn_->pixels_ = pixels_;
  drawn_->size_ = size_;
  drawn_->stride_ = stride_;
  drawn_->tiles_ = std::move(tiles);
}

std::pair<int, int> MemorySurface::Frame::StretchOf(const Piece& piece, int y) const {
  int from, to;
  if (piece.kind == Piece::Kind::Copied) {
    const Raster::Row& drawn = piece.raster->RowAt(y - piece.corner.y);
    from = std::max(piece.mirrored ? piece.corner.x - drawn.end : piece.corner.x + drawn.begin,
                    piece.clipLeft);
    to = std::min(piece.mirrored ? piece.corner.x - drawn.begin : piece.corner.x + drawn.end,
                  piece.clipRight);
  } else {
    const float middle = MiddleOf(y);
    float left = INFINITY, right = -INFINITY;
    for (int i = piece.firstEdge; i < piece.firstEdge + piece.edges; ++i) {
      const auto& [a, b] = edges_[static_cast<size_t>(i)];
      if (middle < a.y || middle >= b.y) continue;
      const float x = Lerp(a.x, b.x, (middle - a.y) / (b.y - a.y));
      left = std::min(left, x);
      right = std::max(right, x);
    }
    from = FirstPixel(left);
    to = FirstPixel(right);
  }
  return {std::max(from, 0), std::min(to, size_.x)};
}

void MemorySurface::Frame::FindSeen(int y, Scratch& my) const {
  my.cover.Reset();
  if (const std::uint8_t* changed = ChangedTiles(y)) {
    const int columns = TileColumns();
    for (int column = 0; column < columns;) {
      const int first = column;
      while (column < columns && !changed[column]) ++column;
      my.cover.Hide(first * kTileColumns, std::min(column * kTileColumns, size_.x));
      while (column < columns && changed[column]) ++column;
    }
  }
  for (int at = static_cast<int>(my.pieces.size()); at-- > 0 && !my.cover.All(size_.x);) {
    const Piece& piece = pieces_[static_cast<size_t>(my.pieces[static_cast<size_t>(at)])];
    if (y < piece.top || y >= piece.bottom) continue;
    const auto [from, to] = StretchOf(piece, y);
    if (from >= to) continue;
    const size_t before = my.seen.size();
    my.cover.Visible(from, to, [&](int a, int b) { my.seen.push_back({at, y, a, b, from}); });
    if (my.seen.size() == before || !piece.Opaque()) continue;
    if (piece.kind == Piece::Kind::Plain) my.cover.Hide(from, to);
    if (piece.inside.size.x > 1 && piece.inside.size.y > 1)
      HideSampled(piece, y, from, to, my.cover);
    if (piece.kind != Piece::Kind::Copied) continue;
    const int x0 = piece.corner.x;
    for (const Raster::Run& run : piece.raster->RunsAt(y - piece.corner.y)) {
      if (!run.opaque) continue;
      my.cover.Hide(
          std::max({piece.mirrored ? x0 - run.end : x0 + run.begin, 0, piece.clipLeft}),
          std::min({piece.mirrored ? x0 - run.begin : x0 + run.end, size_.x, piece.clipRight}));
    }
  }
  if (background_) {
    Pixel* const row = RowAt(y);
    my.cover.Visible(0, size_.x, [&](int a, int b) { std::fill(row + a, row + b, *background_); });
  }
}

// A sample that is mixed from opaque pixels alone is opaque: one that reads a pixel, the one to
// its right and the two below them, all inside the piece's opaque rectangle. Which of a row's
// samples do is found along each axis of the raster, with a margin against rounding.
void MemorySurface::Frame::HideSampled(const Piece& piece, int y, int from, int to,
                                       Cover& cover) const {
  constexpr float kMargin = 1.f / 64;
  // Where the raster is sampled for pixel x: at `start` + x * `step`, less half a pixel.
  const Vec2 start = piece.toRaster({0.5f, MiddleOf(y)}), step = piece.toRaster.xAxis;
  if (!std::isfinite(start.x + start.y + step.x + step.y)) return;
  const Rect& inside = piece.inside;
  float least = static_cast<float>(from), most = static_cast<float>(to - 1);
  const auto keep = [&](float at, float by, float perStep, float low, float high) {
    low += 0.5f + kMargin;
    high -= 0.5f + kMargin;
    // Along a line so nearly level, the samples stay within a margin's width of the first.
    if (!(low <= high) || (std::abs(by) < 1e-6f && !(at >= low && at <= high))) most = -1;
    if (std::abs(by) < 1e-6f) return;
    const float a = (low - at) * perStep, b = (high - at) * perStep;
    least = std::max(least, std::ceil(std::min(a, b)));
    most = std::min(most, std::floor(std::max(a, b)));
  };
  keep(start.x, step.x, piece.perStep.x, inside.min.x, inside.Max().x);
  keep(start.y, step.y, piece.perStep.y, inside.min.y, inside.Max().y);
  if (most >= least) cover.Hide(static_cast<int>(least), static_cast<int>(most) + 1);
}

void MemorySurface::Frame::DrawBand(int begin, int end) const {
  if (const std::uint8_t* changed = ChangedTiles(begin);
      changed && std::find(changed, changed + TileColumns(), 1) == changed + TileColumns())
    return;
  Scratch& my = scratch;
  my.pieces.clear();
  for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
    const Piece& piece = pieces_[static_cast<size_t>(i)];
    if (piece.top < end && piece.bottom > begin) my.pieces.push_back(i);
  }
  my.seen.clear();
  for (int y = begin; y < end; ++y) FindSeen(y, my);
  // Each piece's in turn, back to front, and row by row as they were found.
  my.firsts.assign(my.pieces.size() + 1, 0);
  for (const Seen& seen : my.seen) ++my.firsts[static_cast<size_t>(seen.piece) + 1];
  for (size_t i = 1; i < my.firsts.size(); ++i) my.firsts[i] += my.firsts[i - 1];
  my.sorted.resize(my.seen.size());
  for (const Seen& seen : my.seen)
    my.sorted[static_cast<size_t>(my.firsts[static_cast<size_t>(seen.piece)]++)] = seen;
  for (size_t i = 0; i < my.sorted.size(); ++i) {
    if (i + 1 < my.sorted.size()) Prefetch(my.sorted[i + 1], my);
    Draw(my.sorted[i], my);
  }
}

// What a piece reads is mostly far from what it read on the row before; it is asked for a row
// ahead, so that it comes while another is drawn.
void MemorySurface::Frame::Prefetch(const Seen& seen, const Scratch& my) const {
  const Piece& piece = pieces_[static_cast<size_t>(my.pieces[static_cast<size_t>(seen.piece)])];
  if (piece.kind == Piece::Kind::Plain) return;
  const Raster& raster = *piece.raster;
  const std::uint32_t* first;
  int count = seen.end - seen.begin, rows = 1;
  if (piece.kind == Piece::Kind::Copied) {
    const int x = piece.mirrored ? piece.corner.x - seen.end : seen.begin - piece.corner.x;
    first = raster.Pixels(seen.y - piece.corner.y) + x;
  } else {
    const float middle = MiddleOf(seen.y);
    const Vec2 start = piece.toRaster({static_cast<float>(seen.begin), middle}),
               end = piece.toRaster({static_cast<float>(seen.end), middle});
    const Vec2i origin = raster.origin();
    const int x = Clamp(static_cast<int>(std::min(start.x, end.x)) - origin.x, 0,
                        raster.size().x - 1),
              y = Clamp(static_cast<int>(std::min(start.y, end.y)) - origin.y, 0,
                        raster.size().y - 1);
    first = raster.Pixels(y) + x;
    count = std::min(static_cast<int>(std::abs(end.x - start.x)) + 2, raster.size().x - x);
    rows = std::min(static_cast<int>(std::abs(end.y - start.y)) + 2, raster.size().y - y);
  }
  constexpr int kLine = 16;
  for (int row = 0; row < std::min(rows, 3); ++row, first += raster.size().x) {
    for (int at = 0; at < std::min(count, 8 * kLine); at += kLine) __builtin_prefetch(first + at);
  }
}

void MemorySurface::Frame::Draw(const Seen& seen, Scratch& my) const {
  const Piece& piece = pieces_[static_cast<size_t>(my.pieces[static_cast<size_t>(seen.piece)])];
  Pixel* const to = RowAt(seen.y) + seen.begin;
  const int count = seen.end - seen.begin;
  switch (piece.kind) {
    case Piece::Kind::Plain:
      if (piece.Opaque()) {
        std::fill_n(to, count, piece.tint);
      } else {
        rows_.fill(to, count, piece.tint);
      }
      return;
    case Piece::Kind::Sampled: {
      const Raster& raster = *piece.raster;
      const Vec2 start = piece.toRaster({static_cast<float>(seen.from) + 0.5f, MiddleOf(seen.y)});
      rows_.sample(to, count,
                   {raster.Pixels(0), raster.size().x, raster.size().y, start.x, start.y,
                    piece.toRaster.xAxis.x, piece.toRaster.xAxis.y, seen.begin - seen.from,
                    raster.origin().x, raster.origin().y},
                   piece.tint, piece.silhouette);
      return;
    }
    case Piece::Kind::Copied:
      return Copy(piece, seen, my);
  }
}

// The raster's columns that are in sight, and its runs there. Tinted, all are blended alike.
void MemorySurface::Frame::Copy(const Piece& piece, const Seen& seen, Scratch& my) const {
  const int y = seen.y - piece.corner.y, x0 = piece.corner.x;
  const int low = piece.mirrored ? x0 - seen.end : seen.begin - x0,
            high = piece.mirrored ? x0 - seen.begin : seen.end - x0;
  const Raster::Run whole[] = {{low, high, false}};
  std::span<const Raster::Run> runs =
      piece.tint == kUntinted ? piece.raster->RunsAt(y) : std::span<const Raster::Run>(whole);
  // A wide piece's row has many runs; those before the columns in sight are passed over at once.
  runs = runs.subspan(static_cast<size_t>(
      std::ranges::upper_bound(runs, low, {}, &Raster::Run::end) - runs.begin()));
  for (const Raster::Run& run : runs) {
    if (run.begin >= high) break;
    const int first = std::max(run.begin, low), count = std::min(run.end, high) - first;
    const Pixel* from = piece.raster->Pixels(y) + first;
    Pixel* const to = RowAt(seen.y) + (piece.mirrored ? x0 - first - count : x0 + first);
    const bool copied = run.opaque && piece.tint == kUntinted;
    if (piece.mirrored) {
      if (copied) {
        rows_.reverse(to, from, count);
        continue;
      }
      my.reversed.resize(static_cast<size_t>(count));
      rows_.reverse(my.reversed.data(), from, count);
      from = my.reversed.data();
    }
    if (copied) {
      std::copy_n(from, count, to);
    } else {
      rows_.blend(to, from, count, piece.tint);
    }
  }
}

MemorySurface::MemorySurface(std::uint32_t* pixels, Vec2i size, int stride, const PixelRows& rows,
                             DrawnTiles* drawn)
    : size_(size), frame_(std::make_unique<Frame>(pixels, size, stride, rows, drawn)) {}

MemorySurface::~MemorySurface() = default;

void MemorySurface::Clear(Color color) { frame_->Clear(color); }
void MemorySurface::Fill(const Stamp& stamp) { frame_->Add(stamp); }
void MemorySurface::Finish() { frame_->Draw(); }
bool MemorySurface::CopiesAsItIs(Vec2i raster, const Affine& toSurface) const {
  return IsPixelForPixel(toSurface, raster);
}

}  // namespace piying::platform
