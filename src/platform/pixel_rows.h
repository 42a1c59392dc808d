// The innermost loops of drawing without a graphics card: rows of premultiplied 0xAARRGGBB pixels
// laid over others. Each comes in the widest vectors that the processor has, chosen as the program
// starts, so that one build runs on any x86-64; all kinds give the same pixels.
#pragma once

#include <cstdint>
#include <span>

namespace piying::platform {

// Bilinear samples along a line through a raster, in its pixels: sample i is at start + i * step.
// The edge pixels go on for ever. A raster one pixel wide needs one pixel more after its last.
struct SampleLine {
  const std::uint32_t* pixels;
  int width, height;
  float startX, startY, stepX, stepY;
  // The samples wanted begin with this one.
  int first = 0;
  // Where the raster's first pixel lies, for one cut from a larger raster whose pixels the line
  // is in.
  int left = 0, top = 0;
};

struct PixelRows {
  const char* name;
  // `from`, tinted, over `to`.
  void (*blend)(std::uint32_t* to, const std::uint32_t* from, int count, std::uint32_t tint);
  // `count` samples along `line`, tinted, over `to`; as a silhouette, all their colour is their
  // alpha's.
  void (*sample)(std::uint32_t* to, int count, const SampleLine& line, std::uint32_t tint,
                 bool silhouette);
  // One colour over `to`.
  void (*fill)(std::uint32_t* to, int count, std::uint32_t color);
  // The tint put into `pixels`, as `blend` puts it into what it lays over.
  void (*tint)(std::uint32_t* pixels, int count, std::uint32_t tint);
  // `from` copied into `to` the other way round, for a picture that is drawn mirrored.
  void (*reverse)(std::uint32_t* to, const std::uint32_t* from, int count);
};

// The widest that this processor runs.
const PixelRows& BestPixelRows();
// All that this processor runs, narrowest first, so that tests can hold them to each other.
std::span<const PixelRows* const> RunnablePixelRows();

}  // namespace piying::platform
