// The painter keeps what it rasterised within a budget, and never lets go of what it is drawing.
#include "platform/painter.h"

#include "support/virtual_display.h"

namespace piying {
namespace {

TEST(Painter, KeepsRastersWithinTheBudgetAndWhatItPaintsDrawsRight) {
  constexpr Vec2i kSize{64, 36};
  // Each picture is a twelfth of the budget; each painting shows the first and a new one. Pictures
  // have y down.
  const int side = static_cast<int>(std::sqrt(platform::Painter::KeptBytesAllowed(kSize) / 12));
  std::vector<std::unique_ptr<Picture>> pictures;
  for (std::uint32_t i = 0; i < 30; ++i) {
    pictures.push_back(std::make_unique<Picture>(
        Bitmap{{side, side},
               std::vector(static_cast<size_t>(side * side), 0xff000000 | (i * 8 + 1))},
        Vec2{0, 0}));
  }
  const auto patch = [&](int i, Vec2 at) {
    const Picture& picture = *pictures[static_cast<size_t>(i)];
    return Patch{.picture = &picture,
                 .source = picture.box(),
                 .toCanvas = Affine::Place(at, 0, Vec2{1, -1} * 20 / static_cast<float>(side)),
                 .color = kWhite};
  };
  platform::Painter painter;
  const size_t one = static_cast<size_t>(side * side) * sizeof(std::uint32_t);
  for (int i = 1; i < 30; ++i) {
    DrawList list{kBlack, {patch(0, {0, 0}), patch(i, {30, 0})}};
    const Bitmap shown = painter.Render(list, kSize, 1);
    EXPECT_LE(painter.KeptBytes(), platform::Painter::KeptBytesAllowed(kSize));
    EXPECT_GE(painter.KeptBytes(), 2 * one);
    EXPECT_EQ(PixelAt(shown, {5, 30}), 1u);
    EXPECT_EQ(PixelAt(shown, {40, 30}), static_cast<std::uint32_t>(i) * 8 + 1) << i;
  }
}

// A picture that is gone may leave its place in memory to a new one, which is drawn as itself.
TEST(Painter, ANewPictureWhereAGoneOneWasIsDrawnAsItself) {
  constexpr int kSide = 8;
  alignas(Picture) std::byte place[sizeof(Picture)];
  platform::Painter painter;
  for (const std::uint32_t colour : {0xff102030u, 0xff405060u}) {
    const auto* picture = new (place) Picture(
        Bitmap{{kSide, kSide}, std::vector<std::uint32_t>(kSide * kSide, colour)}, Vec2{0, 0});
    const DrawList list{kBlack,
                        {Patch{.picture = picture,
                               .source = picture->box(),
                               .toCanvas = Affine::Place({0, 0}, 0, Vec2{1, -1} * 20 / kSide),
                               .color = kWhite}}};
    EXPECT_EQ(PixelAt(painter.Render(list, {64, 36}, 1), {5, 30}), colour & 0xffffff);
    picture->~Picture();
  }
}

// The largest difference in any channel of any pixel.
int Furthest(const Bitmap& a, const Bitmap& b) {
  int furthest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      furthest = std::max(furthest, std::abs(static_cast<int>(a.pixels[i] >> shift & 0xff) -
                                             static_cast<int>(b.pixels[i] >> shift & 0xff)));
    }
  }
  return furthest;
}

// Scenery under a lamp: once its tint has lasted, the tint is in the raster, which is kept once.
TEST(Painter, ALastingTintGoesIntoTheRasterAndChangesNoPixel) {
  constexpr Vec2i kSize{48, 24};
  constexpr int kSide = 20;
  // Clear, opaque and half-clear stretches, in premultiplied colours.
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const std::uint32_t alpha = x < 3 ? 0 : x < 12 ? 255 : static_cast<std::uint32_t>(y * 12);
      const std::uint32_t red = alpha * static_cast<std::uint32_t>(x) / 20, green = alpha / 2;
      pixels.push_back(alpha << 24 | red << 16 | green << 8 | alpha / 3);
    }
  }
  const Picture picture(Bitmap{{kSide, kSide}, pixels}, Vec2{0, 0});
  const auto list = [&](Vec2 stretch, Color color) {
    return DrawList{{0.2f, 0.3f, 0.4f, 1},
                    {Patch{.picture = &picture,
                           .source = picture.box(),
                           .toCanvas = Affine::Place({3, 22}, 0, stretch),
                           .color = color}}};
  };
  const Color gloom{0.66f, 0.56f, 0.53f, 1};
  platform::Painter painter;
  const Bitmap first = painter.Render(list({1, -1}, gloom), kSize, 1);
  const size_t kept = painter.KeptBytes();
  for (int i = 0; i < 60; ++i)
    ASSERT_EQ(painter.Render(list({1, -1}, gloom), kSize, 1).pixels, first.pixels) << i;
  EXPECT_EQ(painter.KeptBytes(), kept);

  // A zoom samples the tinted raster, within a shade of tinting the picture's samples; another
  // tint, or none, is drawn as before.
  platform::Painter fresh;
  EXPECT_LE(Furthest(painter.Render(list({1.3f, -1.3f}, gloom), kSize, 1),
                     fresh.Render(list({1.3f, -1.3f}, gloom), kSize, 1)),
            2);
  for (const Color color : {kWhite, Color{0.9f, 0.5f, 0.5f, 1}, Color{1, 1, 1, 0.5f}}) {
    EXPECT_EQ(painter.Render(list({1, -1}, color), kSize, 1).pixels,
              fresh.Render(list({1, -1}, color), kSize, 1).pixels);
  }
}

}  // namespace
}  // namespace piying
