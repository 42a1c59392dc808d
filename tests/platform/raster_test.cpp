// A raster knows where its rows have anything to draw, and what of them is opaque.
#include "platform/raster.h"

#include <random>

namespace piying {
namespace {

using platform::Raster;

// SDL's own premultiplying, which a raster does where SDL made the pixels, for both orders of
// channels that its pictures come in, whatever room the rows are given.
TEST(Raster, TakesOverASurfaceAndPremultipliesItAsSDLDoes) {
  for (const Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
    for (const int width : {1, 2, 255}) {
      const int height = 256 * 256 / width + 1;
      platform::OwnedSurface surface(
          SDL_CreateRGBSurfaceWithFormat(0, width + 3, height, 32, format));
      ASSERT_TRUE(surface);
      // Each alpha with each value of a channel, in a surface whose rows are wider than needed.
      surface->w = width;
      for (int i = 0; i < width * height; ++i) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     i / width * surface->pitch);
        row[i % width] = static_cast<std::uint32_t>(i % 65536 * 0x9e3779b1u >> 8 | (i % 256) << 24);
      }
      const Bitmap expected = platform::ToBitmap(*surface);
      const Raster raster(std::move(surface));
      ASSERT_EQ(raster.size(), expected.size);
      for (int y = 0; y < height; ++y) {
        ASSERT_TRUE(std::equal(raster.Pixels(y), raster.Pixels(y) + width,
                               &expected.pixels[static_cast<size_t>(y * width)]))
            << SDL_GetPixelFormatName(format) << ", " << width << " wide, row " << y;
      }
    }
  }
}

TEST(Raster, RunsCoverWhatIsDrawnAndOpaqueRunsAreOpaque) {
  std::mt19937 random(3);
  Bitmap bitmap{{300, 200}, std::vector<std::uint32_t>(300 * 200)};
  for (int y = 0; y < 200; ++y) {
    // Stretches of clear, opaque and translucent pixels of every length.
    for (int x = 0; x < 300;) {
      const int length = static_cast<int>(random() % (y % 40 + 1)) + 1;
      const std::uint32_t kind = random() % 3;
      for (int end = std::min(x + length, 300); x < end; ++x)
        bitmap.pixels[static_cast<size_t>(y * 300 + x)] = kind == 0   ? 0
                                                          : kind == 1 ? 0xffffffff
                                                                      : 0x80808080;
    }
  }
  const Raster raster(bitmap);
  for (int y = 0; y < 200; ++y) {
    const std::uint32_t* pixels = raster.Pixels(y);
    int covered = raster.RowAt(y).begin;
    for (const Raster::Run& run : raster.RunsAt(y)) {
      ASSERT_LT(run.begin, run.end);
      // What lies between two runs is clear.
      ASSERT_TRUE(std::all_of(pixels + covered, pixels + run.begin, [](auto p) { return p == 0; }));
      if (run.opaque) {
        ASSERT_TRUE(std::all_of(pixels + run.begin, pixels + run.end,
                                [](auto p) { return p >> 24 == 0xff; }));
      }
      covered = run.end;
    }
    ASSERT_EQ(covered, raster.RunsAt(y).empty() ? raster.RowAt(y).begin : raster.RowAt(y).end) << y;
    ASSERT_TRUE(std::all_of(pixels, pixels + raster.RowAt(y).begin, [](auto p) { return p == 0; }));
    ASSERT_TRUE(
        std::all_of(pixels + raster.RowAt(y).end, pixels + 300, [](auto p) { return p == 0; }));
  }
  // Whatever area is asked for, what is found opaque is.
  for (int trial = 0; trial < 100; ++trial) {
    const Rect area{{static_cast<float>(random() % 250), static_cast<float>(random() % 150)},
                    {static_cast<float>(random() % 100), static_cast<float>(random() % 100)}};
    const Rect inside = raster.OpaqueInside(area);
    if (inside.size.x * inside.size.y == 0) continue;
    EXPECT_GE(inside.min.x, area.min.x);
    EXPECT_LE(inside.Max().y, area.Max().y);
    for (int y = static_cast<int>(inside.min.y); y < static_cast<int>(inside.Max().y); ++y) {
      for (int x = static_cast<int>(inside.min.x); x < static_cast<int>(inside.Max().x); ++x)
        ASSERT_EQ(raster.Pixels(y)[x] >> 24, 0xffu) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace piying
