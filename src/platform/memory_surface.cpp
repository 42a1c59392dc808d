#include <algorithm>
#include <cstring>

#include "platform/surface.h"

namespace piying::platform {
namespace {

using Pixel = std::uint32_t;
constexpr Pixel kUntinted = 0xffffffff;

// Four pixels at once, in the compiler's portable vectors. Every other channel is picked out into
// 16-bit lanes, where there is room to multiply.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

Lanes Even(Quad pixels) { return Lanes(pixels) & 0xff; }
Lanes Odd(Quad pixels) { return Lanes(pixels) >> 8; }
Lanes Times(Lanes channel, Lanes factor) { return channel * (factor + 1) >> 8; }
Lanes Saturated(Lanes sum) { return (sum | -(sum >> 8)) & 0xff; }

void BlendRow(Pixel* to, const Pixel* from, int count, Pixel tint) {
  const Lanes tintEven = Even(Quad{} + tint), tintOdd = Odd(Quad{} + tint);
  const auto blend = [&](int at, size_t bytes) {
    Quad over{}, under{};
    std::memcpy(&over, from + at, bytes);
    if ((over[0] | over[1] | over[2] | over[3]) == 0) return;
    std::memcpy(&under, to + at, bytes);
    const Lanes even = Times(Even(over), tintEven), odd = Times(Odd(over), tintOdd);
    const Quad alpha = Quad(odd) >> 16;
    const Lanes left = 255 - Lanes(alpha | alpha << 16);
    const Lanes result =
        Saturated(even + Times(Even(under), left)) | Saturated(odd + Times(Odd(under), left)) << 8;
    std::memcpy(to + at, &result, bytes);
  };
  int at = 0;
  for (; at + 4 <= count; at += 4) blend(at, sizeof(Quad));
  if (at < count) blend(at, static_cast<size_t>(count - at) * sizeof(Pixel));
}

// `share` is how much of `b`, out of 256.
Quad Mix(Quad a, Quad b, Quad share) {
  const Lanes ofB = Lanes(share | share << 16), ofA = 256 - ofB;
  return Quad((Even(a) * ofA + Even(b) * ofB) >> 8 | ((Odd(a) * ofA + Odd(b) * ofB) & 0xff00));
}

// Each of four pixels, mixed with the one to its right.
Quad MixAcross(const Pixel* pixels, Quad at, Quad share) {
  using Pairs = std::uint64_t __attribute__((vector_size(16)));
  const auto pair = [&](int i) {
    std::uint64_t both;
    std::memcpy(&both, pixels + at[i], sizeof both);
    return both;
  };
  const Quad first = Quad(Pairs{pair(0), pair(1)}), second = Quad(Pairs{pair(2), pair(3)});
  return Mix(__builtin_shufflevector(first, second, 0, 2, 4, 6),
             __builtin_shufflevector(first, second, 1, 3, 5, 7), share);
}

// Bilinear, along a line through the raster; the edge pixels go on for ever. It writes whole quads.
void SampleRow(Pixel* to, int count, const Raster& raster, Vec2 start, Vec2 step) {
  using Floats = float __attribute__((vector_size(16)));
  using Ints = std::int32_t __attribute__((vector_size(16)));
  // In 256ths of a pixel.
  const auto along = [](Floats steps, float from, float by, int size) {
    const Floats at = (from - 0.5f + steps * by) * 256, least{},
                 most = least + static_cast<float>(size - 1) * 256;
    const Floats raised = at > least ? at : least;
    return Quad(__builtin_convertvector(raised < most ? raised : most, Ints));
  };
  const auto [width, height] = raster.size();
  const Pixel* pixels = raster.Pixels(0);
  Floats steps{0, 1, 2, 3};
  for (int i = 0; i < count; i += 4, steps += 4) {
    const Quad x = along(steps, start.x, step.x, width), y = along(steps, start.y, step.y, height);
    const Quad at = (y >> 8) * width + (x >> 8);
    const Quad mixed =
        Mix(MixAcross(pixels, at, x & 0xff), MixAcross(pixels + width, at, x & 0xff), y & 0xff);
    std::memcpy(to + i, &mixed, sizeof mixed);
  }
}

// The first pixel whose centre lies at or after `edge`. Polygons that share an edge therefore share
// no pixel and leave none out. The nudge keeps round positions off the knife's edge.
int FirstPixel(float edge) {
  return static_cast<int>(std::ceil(Clamp(edge, -1e6f, 1e6f) - 0.513f));
}

bool IsPixelForPixel(const Stamp& stamp) {
  const Affine& m = stamp.toSurface;
  const Vec2 size = stamp.raster->Whole().size;
  return m.xAxis.y == 0 && m.yAxis.x == 0 && std::abs(std::abs(m.xAxis.x) - 1) * size.x < 1 &&
         std::abs(m.yAxis.y - 1) * size.y < 1;
}

}  // namespace

void MemorySurface::Clear(Color color) {
  for (int y = rows_.first; y < rows_.second; ++y)
    std::fill_n(RowAt(y), size_.x, Premultiplied(color.WithAlpha(1)));
}

void MemorySurface::Fill(const Stamp& stamp) {
  if (stamp.raster && stamp.whole && !stamp.silhouette && IsPixelForPixel(stamp))
    return Copy(stamp);
  Map(stamp);
}

void MemorySurface::Copy(const Stamp& stamp) {
  const Raster& raster = *stamp.raster;
  const bool mirrored = stamp.toSurface.xAxis.x < 0;
  const int x0 = FirstPixel(stamp.toSurface.origin.x), y0 = FirstPixel(stamp.toSurface.origin.y);
  const Pixel tint = Premultiplied(stamp.color, stamp.blending);
  for (int y = std::max(y0, rows_.first); y < std::min(y0 + raster.size().y, rows_.second); ++y) {
    const Raster::Row& row = raster.RowAt(y - y0);
    const int begin = std::max(mirrored ? x0 - row.end : x0 + row.begin, 0);
    const int end = std::min(mirrored ? x0 - row.begin : x0 + row.end, size_.x);
    if (begin >= end) continue;
    const Pixel* from = raster.Pixels(y - y0) + (mirrored ? x0 - end : begin - x0);
    if (mirrored) {
      std::reverse_copy(from, from + (end - begin), scratch_.begin());
      from = scratch_.data();
    }
    if (row.opaque && tint == kUntinted) {
      std::copy_n(from, end - begin, RowAt(y) + begin);
    } else {
      BlendRow(RowAt(y) + begin, from, end - begin, tint);
    }
  }
}

void MemorySurface::Map(const Stamp& stamp) {
  std::vector<Vec2> corners;
  for (const Vec2 corner : stamp.polygon) corners.push_back(stamp.toSurface(corner));
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vec2::y);
  const Affine toRaster = stamp.toSurface.Inverse();
  const Pixel tint = Premultiplied(stamp.color, stamp.blending);
  if (!stamp.raster) std::ranges::fill(scratch_, kUntinted);

  for (int y = std::max(FirstPixel(top.y), rows_.first);
       y < std::min(FirstPixel(bottom.y), rows_.second); ++y) {
    const float middle = static_cast<float>(y) + 0.513f;
    float left = INFINITY, right = -INFINITY;
    for (size_t i = 0; i < corners.size(); ++i) {
      const auto [a, b] =
          std::ranges::minmax({corners[i], corners[(i + 1) % corners.size()]}, {}, &Vec2::y);
      if (middle < a.y || middle >= b.y) continue;
      const float x = Lerp(a.x, b.x, (middle - a.y) / (b.y - a.y));
      left = std::min(left, x);
      right = std::max(right, x);
    }
    const int begin = std::max(FirstPixel(left), 0),
              count = std::min(FirstPixel(right), size_.x) - begin;
    if (count <= 0) continue;
    if (stamp.raster) {
      SampleRow(scratch_.data(), count, *stamp.raster,
                toRaster({static_cast<float>(begin) + 0.5f, middle}), toRaster.xAxis);
    }
    for (int i = 0; stamp.silhouette && i < count; ++i)
      scratch_[i] = (scratch_[i] >> 24) * 0x01010101;
    BlendRow(RowAt(y) + begin, scratch_.data(), count, tint);
  }
}

}  // namespace piying::platform
