// Drawing in memory skips whatever a piece in front hides. What it leaves out must never show: a
// frame is the same, to the bit, as its pieces drawn one at a time, each over all before it.
#include <deque>
#include <random>

#include "platform/surface.h"
#include "platform/workers.h"
#include "support/virtual_display.h"

namespace piying {
namespace {

using platform::MemorySurface;
using platform::Raster;
using platform::Stamp;

// Pictures as a frame has them: opaque with soft edges, with holes, clear, and one pixel wide.
std::vector<Raster> Rasters() {
  const auto make = [](Vec2i size, auto alphaAt) {
    Bitmap bitmap{size, std::vector<std::uint32_t>(static_cast<size_t>(size.x) * size.y)};
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const std::uint32_t alpha = alphaAt(x, y);
        bitmap.pixels[static_cast<size_t>(y * size.x + x)] =
            alpha << 24 | (alpha * (x % 7 + 1) / 8) << 16 | (alpha * (y % 5 + 1) / 6) << 8 |
            alpha / 2;
      }
    }
    return Raster(std::move(bitmap));
  };
  std::vector<Raster> rasters;
  rasters.push_back(make({120, 80}, [](int x, int y) {
    return std::min({x, y, 119 - x, 79 - y}) < 3 ? 90u : 255u;
  }));
  rasters.push_back(make({60, 90}, [](int x, int y) {
    const float d =
        std::hypot((static_cast<float>(x) - 30) / 28, (static_cast<float>(y) - 45) / 43);
    return static_cast<std::uint32_t>(std::clamp((1 - d) * 12, 0.f, 1.f) * 255);
  }));
  rasters.push_back(make({300, 200}, [](int x, int y) {
    return (x / 23 + y / 17) % 5 == 0 ? 0u : (x + y) % 40 == 0 ? 128u : 255u;
  }));
  rasters.push_back(make({30, 30}, [](int, int) { return 0u; }));
  rasters.push_back(make({1, 40}, [](int, int y) { return y % 3 ? 255u : 40u; }));
  return rasters;
}

class Scene {
 public:
  explicit Scene(unsigned seed) : random_(seed) {
    constexpr int kPieces = 60;
    for (int i = 0; i < kPieces; ++i) Add();
  }

  static constexpr Vec2i kSize{320, 200};

  // All at once, as a frame is drawn, or one piece at a time.
  Bitmap Draw(const platform::PixelRows& rows, bool together) const {
    Bitmap bitmap{kSize, std::vector<std::uint32_t>(static_cast<size_t>(kSize.x) * kSize.y)};
    MemorySurface surface(bitmap, rows);
    surface.Clear(background_);
    for (const Stamp& stamp : stamps_) {
      if (!together) surface.Finish();
      surface.Fill(stamp);
    }
    surface.Finish();
    return bitmap;
  }
  // As a window draws a frame, over the last.
  void DrawOver(Bitmap& bitmap, platform::DrawnTiles& drawn) const {
    MemorySurface surface(bitmap.pixels.data(), bitmap.size, bitmap.size.x,
                          platform::BestPixelRows(), &drawn);
    surface.Clear(background_);
    for (const Stamp& stamp : stamps_) surface.Fill(stamp);
    surface.Finish();
  }

  // What changes from one frame of play to the next: a few pieces move a little, turn, fade, come
  // or go; now and then a raster is tinted where it lies, or the background changes.
  void Jostle(int frame) {
    for (size_t i = 0; i < stamps_.size(); ++i) {
      Stamp& stamp = stamps_[i];
      const size_t turn = i + static_cast<size_t>(frame);
      if (turn % 9 == 0) stamp.toSurface.origin += {Between(-3, 3), Between(-2, 2)};
      if (turn % 13 == 0 && stamp.raster && !stamp.whole)
        stamp.toSurface = stamp.toSurface * Affine::Place({}, Between(-5, 5));
      if (turn % 17 == 0) stamp.color = stamp.color.Faded(0.8f);
    }
    if (frame % 3 == 0) std::swap(stamps_[static_cast<size_t>(frame) % stamps_.size()], spare_);
    if (frame % 5 == 0) rasters_[static_cast<size_t>(frame) % 3].Tint(0xff80a0c0);
    if (frame % 8 == 0) background_ = {Between(0, 1), 0.3f, 0.4f, 1};
  }

 private:
  float Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }

  void Add() {
    const Raster& raster = rasters_[random_() % rasters_.size()];
    const Rect whole = raster.Whole();
    const int kind = static_cast<int>(random_() % 4);
    Stamp stamp{.raster = &raster, .polygon = {}, .toSurface = {}, .color = kWhite};
    std::vector<Vec2>& polygon = polygons_.emplace_back();
    const Vec2 at{Between(-60, 340), Between(-60, 220)};
    if (kind == 0) {
      // Pixel for pixel, perhaps mirrored, and perhaps clipped as a gauge is.
      stamp.whole = true;
      stamp.clipped = random_() % 3 == 0;
      const Rect shown = stamp.clipped ? Rect{whole.At({Between(0, 0.3f), Between(0, 0.3f)}),
                                              whole.size * Between(0.2f, 0.7f)}
                                       : whole;
      polygon = {shown.min, shown.At({1, 0}), shown.Max(), shown.At({0, 1})};
      stamp.toSurface = Affine::Place(at, 0, {random_() % 2 ? 1.f : -1.f, 1});
    } else if (kind == 1 || kind == 2) {
      // Part of the raster, turned and scaled, or hardly.
      const Rect part{whole.At({Between(0, 0.4f), Between(0, 0.4f)}),
                      whole.size * Vec2{Between(0.3f, 0.6f), Between(0.3f, 0.6f)}};
      polygon = {part.min, part.At({1, 0}), part.Max(), part.At({0, 1})};
      const float scale = kind == 1 ? Between(0.4f, 2.5f) : 1;
      stamp.toSurface = Affine::Place(at, kind == 1 ? Between(-180, 180) : Between(-0.01f, 0.01f),
                                      {scale, scale * Between(0.8f, 1.2f)});
      stamp.silhouette = random_() % 6 == 0;
    } else {
      // Plain colour, in a turned quadrilateral.
      stamp.raster = nullptr;
      const Vec2 size{Between(5, 200), Between(5, 150)};
      polygon = {{0, 0}, {size.x, 0}, size, {0, size.y}};
      stamp.toSurface = Affine::Place(at, Between(-40, 40));
    }
    stamp.polygon = polygon;
    const int tint = static_cast<int>(random_() % 5);
    stamp.color = tint == 0   ? kWhite
                  : tint == 1 ? Color{1, 0.9f, 0.8f, 1}
                  : tint == 2 ? Color{0.5f, 1, 0.7f, Between(0.1f, 0.9f)}
                              : Color{Between(0, 1), Between(0, 1), Between(0, 1), 1};
    if (tint == 4) stamp.blending = Blending::Add;
    stamps_.push_back(stamp);
  }

  std::mt19937 random_;
  std::vector<Raster> rasters_ = Rasters();
  std::deque<std::vector<Vec2>> polygons_;
  std::vector<Stamp> stamps_;
  // Off the frame until it swaps with one on it.
  Stamp spare_{.raster = nullptr, .polygon = {}, .toSurface = {}, .color = kWhite};
  Color background_{0.2f, 0.3f, 0.4f, 1};
};

TEST(MemorySurface, WhatIsLeftOutIsWhatWouldNotShow) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const Scene scene(seed);
    const Bitmap together = scene.Draw(platform::BestPixelRows(), true);
    ASSERT_EQ(together.pixels, scene.Draw(platform::BestPixelRows(), false).pixels)
        << "seed " << seed;
    // Every kind of pixel rows that this processor has draws the same.
    for (const platform::PixelRows* rows : platform::RunnablePixelRows())
      ASSERT_EQ(together.pixels, scene.Draw(*rows, true).pixels) << rows->name << ", seed " << seed;
  }
}

// Drawn over the frame before, where only its changes are drawn, a frame is the same to the bit as
// one drawn afresh; once forgotten, nothing of the last is taken as it is.
TEST(MemorySurface, AFrameDrawsOnlyWhereItChangedAndComesOutAsIfDrawnAfresh) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    Scene scene(seed);
    Bitmap window{Scene::kSize,
                  std::vector<std::uint32_t>(static_cast<size_t>(Scene::kSize.x) * Scene::kSize.y)};
    platform::DrawnTiles drawn;
    for (int frame = 1; frame <= 40; ++frame) {
      scene.Jostle(frame);
      scene.DrawOver(window, drawn);
      ASSERT_EQ(window.pixels, scene.Draw(platform::BestPixelRows(), true).pixels)
          << "seed " << seed << ", frame " << frame;
    }
    // A pixel changed behind its back stays through a frame with no change, and goes once the
    // last frame is forgotten.
    window.pixels[0] ^= 0x00ffffff;
    const Bitmap changed = window;
    scene.DrawOver(window, drawn);
    EXPECT_EQ(window.pixels, changed.pixels);
    drawn.Forget();
    scene.DrawOver(window, drawn);
    EXPECT_EQ(window.pixels, scene.Draw(platform::BestPixelRows(), true).pixels);
  }
}

// A clipped picture that lies pixel for pixel is copied, not sampled: it covers the very pixels
// that sampling it would, wherever the clip's sides fall, and where it lies on whole pixels it
// looks the same within the nudge that sampling gives each row.
TEST(MemorySurface, AClippedPictureCoversWhatSamplingItWouldAndLooksTheSame) {
  const Raster raster = std::move(Rasters()[0]);
  constexpr std::uint32_t kBackground = 0xff000000;
  const Rect clip{{3.3f, 5.7f}, {80.4f, 60.15f}};
  const std::array<Vec2, 4> corners{clip.min, clip.At({1, 0}), clip.Max(), clip.At({0, 1})};
  for (const Vec2 at : {Vec2{40, 20}, {40.4f, 20.6f}, {170, 30}, {169.7f, 30.45f}}) {
    const float across = at.x > 100 ? -1.f : 1.f;
    std::vector<Bitmap> drawn;
    for (const bool clipped : {true, false}) {
      Bitmap& bitmap = drawn.emplace_back(
          Bitmap{{200, 120}, std::vector<std::uint32_t>(200 * 120, kBackground)});
      MemorySurface surface(bitmap);
      surface.Fill({.raster = &raster,
                    .polygon = corners,
                    .toSurface = Affine::Place(at, 0, {across, 1}),
                    .color = kWhite,
                    .whole = clipped,
                    .clipped = clipped});
      surface.Finish();
    }
    const bool onPixels = at.x == std::round(at.x) && at.y == std::round(at.y);
    for (size_t i = 0; i < drawn[0].pixels.size(); ++i) {
      const std::uint32_t copied = drawn[0].pixels[i], sampled = drawn[1].pixels[i];
      ASSERT_EQ(copied == kBackground, sampled == kBackground)
          << "pixel " << i << " at " << at.x << ", " << at.y;
      if (!onPixels) continue;
      for (const int shift : {0, 8, 16, 24}) {
        const int apart = std::abs(static_cast<int>(copied >> shift & 0xff) -
                                   static_cast<int>(sampled >> shift & 0xff));
        ASSERT_LE(apart, 4) << "pixel " << i << " at " << at.x << ", " << at.y;
      }
    }
  }
}

TEST(MemorySurface, WithoutAClearWhatNothingCoversStays) {
  Bitmap bitmap{{8, 4}, std::vector<std::uint32_t>(32, 0xff123456)};
  MemorySurface surface(bitmap);
  const std::array<Vec2, 4> square{Vec2{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  surface.Fill({.raster = nullptr, .polygon = square, .toSurface = {}, .color = kWhite});
  surface.Finish();
  EXPECT_EQ(PixelAt(bitmap, {1, 1}), 0xffffffu);
  EXPECT_EQ(PixelAt(bitmap, {6, 1}), 0x123456u);
}

TEST(Workers, RunEachPartOnceWhateverTheirNumberAndShare) {
  platform::Workers workers(3);
  for (const int threads : {1, 2, 4, 100}) {
    for (const int count : {0, 1, 2, 5, 200}) {
      std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
      workers.Run(
          count, [&](int i) { ++runs[static_cast<size_t>(i)]; }, threads);
      for (const auto& ran : runs) ASSERT_EQ(ran, 1) << count << " parts on " << threads;
    }
  }
  // Two jobs at once take turns.
  std::atomic<int> total = 0;
  std::jthread other([&] {
    for (int i = 0; i < 50; ++i) workers.Run(10, [&](int) { ++total; });
  });
  for (int i = 0; i < 50; ++i) workers.Run(10, [&](int) { ++total; });
  other.join();
  EXPECT_EQ(total, 1000);
}

}  // namespace
}  // namespace piying
