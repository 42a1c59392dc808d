// Every kind of pixel rows that this processor runs gives what a pixel at a time gives, to the
// bit, at every length of row and wherever along the raster it samples.
#include "platform/pixel_rows.h"

#include <random>

namespace piying {
namespace {

using platform::PixelRows;
using platform::SampleLine;
using Pixels = std::vector<std::uint32_t>;

std::uint32_t Channel(std::uint32_t pixel, int shift) { return pixel >> shift & 0xff; }
// Adding one to the factor lets a shift stand in for dividing by 255 and keeps both ends exact:
// 200 by 255 is 200 * 256 >> 8 = 200, and anything by 0 is 0.
std::uint32_t Times(std::uint32_t channel, std::uint32_t factor) {
  return channel * (factor + 1) >> 8;
}
// `each` takes a channel's shift and must return std::uint32_t, or std::min finds no common type.
// The clamp comes before the shift, so that a sum such as 200 + 100 ends as 255 and doesn't carry
// into the next channel.
template <class Each>
std::uint32_t PerChannel(Each each) {
  std::uint32_t pixel = 0;
  for (const int shift : {0, 8, 16, 24}) pixel |= std::min(each(shift), 0xffu) << shift;
  return pixel;
}

// Alpha is scaled like the colours. A tint with alpha 0 but colours above it therefore turns a
// picture into light that Over only adds.
std::uint32_t Tinted(std::uint32_t pixel, std::uint32_t tint) {
  return PerChannel([&](int shift) { return Times(Channel(pixel, shift), Channel(tint, shift)); });
}
// Light that is added has no alpha, and saturates.
std::uint32_t Over(std::uint32_t over, std::uint32_t under) {
  return PerChannel([&](int shift) {
    // Over an opaque pixel's 255 the rest is 0 and nothing of `under` stays; at alpha 0 the factor
    // is 255 and `under` stays whole.
    return Channel(over, shift) + Times(Channel(under, shift), 255 - (over >> 24));
  });
}
// `share` runs from 0 to 255 out of 256, so 0 gives `a` exactly and `b` is never quite reached:
// 100 and 200 at share 64 give (19200 + 12800) >> 8 = 125.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
  return PerChannel([&](int shift) {
    return (Channel(a, shift) * (256 - share) + Channel(b, shift) * share) >> 8;
  });
}

// Bilinear, in 256ths of a pixel; the edge pixels go on for ever.
std::uint32_t SampleOf(const SampleLine& line, int i) {
  const auto along = [&](float from, float by, int size) {
    // Pixel centres lie at halves, hence the 0.5: from 2.75 with no step, 2.25 * 256 = 576 is
    // column 2 and share 64. Each position is multiplied out from the start, not summed step by
    // step, which would round differently.
    const float at = (from - 0.5f + static_cast<float>(line.first + i) * by) * 256;
    // The clamp must come before the cast, as converting a float that int can't hold is undefined.
    // Not-a-number passes through std::clamp, so it is made 0 first.
    return static_cast<int>(std::clamp(std::isnan(at) ? 0.f : at, 0.f, (size - 1) * 256.f));
  };
  const int x = along(line.startX, line.stepX, line.width),
            y = along(line.startY, line.stepY, line.height);
  const auto at = [&](int column, int row) {
    // On the last column or row the neighbour would lie outside the raster; its share is 0 there,
    // but it is still read.
    return line
        .pixels[std::min(row, line.height - 1) * line.width + std::min(column, line.width - 1)];
  };
  const int column = x >> 8, row = y >> 8;
  const std::uint32_t share = static_cast<std::uint32_t>(x) & 0xff;
  // Across first, then down: each Mix drops its fraction, so the other order could differ in the
  // last bit.
  return Mix(Mix(at(column, row), at(column + 1, row), share),
             Mix(at(column, row + 1), at(column + 1, row + 1), share),
             static_cast<std::uint32_t>(y) & 0xff);
}

// Opaque, clear and in between, as pictures are.
Pixels RandomPixels(std::mt19937& random, size_t count) {
  Pixels pixels(count);
  for (std::uint32_t& pixel : pixels) {
    // A quarter clear, a quarter opaque, and half of any alpha.
    const std::uint32_t kind = random() % 4, alpha = kind == 0   ? 0
                                                     : kind == 1 ? 255
                                                                 : random() % 256;
    // No colour exceeds its alpha, as premultiplied pixels require. The alpha channel is left 0
    // here and joined from the left.
    pixel = alpha << 24 | PerChannel([&](int shift) {
              return shift == 24 ? 0 : static_cast<std::uint32_t>(random() % (alpha + 1));
            });
  }
  return pixels;
}

// Unchanged, an opaque tint, a half-clear one, added light without alpha, and nothing at all.
constexpr std::uint32_t kTints[] = {0xffffffff, 0xfffff0dc, 0x80804020, 0x00ff8040, 0};

class EveryKind : public testing::TestWithParam<const PixelRows*> {};

TEST_P(EveryKind, BlendsFillsTintsAndReversesAsAPixelAtATime) {
  const PixelRows& rows = *GetParam();
  // The fixed seed makes a failure come back with the same pixels.
  std::mt19937 random(5);
  // Starts with the empty row, which must change nothing.
  for (int count = 0; count < 40; ++count) {
    for (const std::uint32_t tint : kTints) {
      // One pixel more than the row, as a guard: it is compared too, and the expected rows never
      // change it.
      const Pixels from = RandomPixels(random, static_cast<size_t>(count) + 1),
                   under = RandomPixels(random, static_cast<size_t>(count) + 1);
      Pixels blended = under, filled = under, tinted = from, reversed = under, expected = under,
             expectedFill = under, expectedTint = from, expectedReversed = under;
      rows.blend(blended.data(), from.data(), count, tint);
      rows.fill(filled.data(), count, tint);
      rows.tint(tinted.data(), count, tint);
      rows.reverse(reversed.data(), from.data(), count);
      for (int i = 0; i < count; ++i) {
        expected[static_cast<size_t>(i)] =
            Over(Tinted(from[static_cast<size_t>(i)], tint), under[static_cast<size_t>(i)]);
        expectedFill[static_cast<size_t>(i)] = Over(tint, under[static_cast<size_t>(i)]);
        expectedTint[static_cast<size_t>(i)] = Tinted(from[static_cast<size_t>(i)], tint);
        expectedReversed[static_cast<size_t>(i)] = from[static_cast<size_t>(count - 1 - i)];
      }
      // Nothing past the row is touched.
      ASSERT_EQ(blended, expected) << count << " pixels, tint " << std::hex << tint;
      ASSERT_EQ(filled, expectedFill) << count << " pixels, tint " << std::hex << tint;
      ASSERT_EQ(tinted, expectedTint) << count << " pixels, tint " << std::hex << tint;
      ASSERT_EQ(reversed, expectedReversed) << count << " pixels";
    }
  }
}

TEST_P(EveryKind, SamplesAsAPixelAtATimeAlsoPastTheEdges) {
  const PixelRows& rows = *GetParam();
  std::mt19937 random(9);
  // A raster one pixel wide has one pixel more after its last, as the kind asks.
  for (const Vec2i size : {Vec2i{1, 5}, {2, 1}, {7, 3}, {33, 17}}) {
    const Pixels raster = RandomPixels(random, static_cast<size_t>(size.x * size.y) + 1);
    // Starts up to three pixels outside the raster's width and steps of either sign make many rows
    // cross an edge or lie wholly beyond it.
    std::uniform_real_distribution<float> anywhere(-3, 3 + static_cast<float>(size.x)), step(-2, 2);
    for (int trial = 0; trial < 200; ++trial) {
      const int count = static_cast<int>(random() % 30);
      const bool silhouette = trial % 7 == 0;
      const std::uint32_t tint = kTints[trial % std::size(kTints)];
      // Some trials hold one step at 0, which gives rows straight along or down the raster; every
      // fifteenth holds both, so one point fills the row.
      SampleLine line{raster.data(),
                      size.x,
                      size.y,
                      anywhere(random),
                      anywhere(random),
                      trial % 5 == 0 ? 0 : step(random),
                      trial % 3 == 0 ? 0 : step(random),
                      static_cast<int>(random() % 9)};
      // A start that is not a number must sample as column 0, as SampleOf does.
      if (trial == 0) line.startX = NAN;
      const Pixels under = RandomPixels(random, static_cast<size_t>(count) + 1);
      Pixels drawn = under, expected = under;
      rows.sample(drawn.data(), count, line, tint, silhouette);
      for (int i = 0; i < count; ++i) {
        std::uint32_t sample = SampleOf(line, i);
        // The alpha goes into all four channels, 0x80 becoming 0x80808080, so that the tint alone
        // gives the colour.
        if (silhouette) sample = (sample >> 24) * 0x01010101;
        expected[static_cast<size_t>(i)] =
            Over(Tinted(sample, tint), under[static_cast<size_t>(i)]);
      }
      ASSERT_EQ(drawn, expected) << size.x << " x " << size.y << ", trial " << trial;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PixelRows, EveryKind,
                         testing::ValuesIn(platform::RunnablePixelRows().begin(),
                                           platform::RunnablePixelRows().end()),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and no two alike, so the first four characters must tell the kinds
                           // apart.
                           return std::string(info.param->name).substr(0, 4);
                         });

// One build must run on any x86-64: the plain kind is always there, and a wider one wherever the
// processor has it.
TEST(PixelRows, ThePlainKindIsAlwaysThereAndTheBestIsTheWidest) {
  const auto kinds = platform::RunnablePixelRows();
  ASSERT_FALSE(kinds.empty());
  EXPECT_THAT(kinds.front()->name, testing::StartsWith("SSE2"));
  // Compares addresses: the kinds must be listed from narrowest to widest, with the best one being
  // the very object at the end.
  EXPECT_EQ(&platform::BestPixelRows(), kinds.back());
  __builtin_cpu_init();
  // Another kind of rows would need this count changed.
  EXPECT_EQ(kinds.size(), __builtin_cpu_supports("avx2") ? 2u : 1u);
}

}  // namespace
}  // namespace piying
