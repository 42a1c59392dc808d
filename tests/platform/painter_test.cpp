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

// All the game's texts would fill many screens with glyphs. Those longest unused go once the glyphs
// take more than they may, and none that was used since the last time.
TEST(Font, KeepsGlyphsWithinTheirRoomButNoneJustUsed) {
  platform::Font font;
  constexpr char32_t kFirst = U'一';
  constexpr int kGlyphs = 40;
  const auto raster = [&](int i) { return font.RasterOf({kFirst + i, false, 48, 2}); };
  std::vector<std::uint64_t> versions;
  for (int i = 0; i < kGlyphs; ++i) versions.push_back(raster(i)->Version());
  const size_t all = font.KeptBytes();
  font.KeepWithin(0);
  EXPECT_EQ(font.KeptBytes(), all);
  raster(kGlyphs - 1);
  font.KeepWithin(all / 2);
  EXPECT_LE(font.KeptBytes(), all / 2);
  EXPECT_GT(font.KeptBytes(), all / 3);
  EXPECT_EQ(raster(kGlyphs - 1)->Version(), versions.back());
  EXPECT_EQ(raster(kGlyphs - 2)->Version(), versions[kGlyphs - 2]);
  EXPECT_NE(raster(0)->Version(), versions[0]);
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

// How far `drawn` strays in any channel from what `wanted` has within `reach` pixels of each pixel:
// with a reach of one, a shape that moved by less than a pixel strays only where its shade does.
int Stray(const Bitmap& drawn, const Bitmap& wanted, int reach = 0) {
  int furthest = 0;
  const Vec2i size = drawn.size;
  for (int y = reach; y + reach < size.y; ++y) {
    for (int x = reach; x + reach < size.x; ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        int low = 255, high = 0;
        for (int v = y - reach; v <= y + reach; ++v) {
          for (int u = x - reach; u <= x + reach; ++u) {
            const int channel = static_cast<int>(PixelAt(wanted, {u, v}) >> shift & 0xff);
            low = std::min(low, channel);
            high = std::max(high, channel);
          }
        }
        const int channel = static_cast<int>(PixelAt(drawn, {x, y}) >> shift & 0xff);
        furthest = std::max({furthest, low - channel, channel - high});
      }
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
  EXPECT_LE(Stray(painter.Render(list({1.3f, -1.3f}, gloom), kSize, 1),
                  fresh.Render(list({1.3f, -1.3f}, gloom), kSize, 1)),
            2);
  for (const Color color : {kWhite, Color{0.9f, 0.5f, 0.5f, 1}, Color{1, 1, 1, 0.5f}}) {
    EXPECT_EQ(painter.Render(list({1, -1}, color), kSize, 1).pixels,
              fresh.Render(list({1, -1}, color), kSize, 1).pixels);
  }
}

// An outline of one widened silhouette stands for eight copies of the silhouette shifted all round.
// Its corners are a shade rounder where the part is turned, and its rim a little softer: where the
// copies of a thin outline overlap, their soft edges pile up, by at most a fifth. Otherwise it is
// the same outline within a pixel, and it takes nothing from the cell beside.
TEST(Painter, AWidenedSilhouetteOutlinesAsEightShiftedCopiesWould) {
  constexpr Vec2i kSize{80, 80};
  constexpr int kCell = 24;
  constexpr float kShown = 1.1f;  // canvas units a picture unit
  // Two cells: a soft-edged square, and a block two pixels from it that an outline would reach.
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < 2 * kCell; ++x) {
      const float inside = 7.3f - std::max(std::abs(static_cast<float>(x) + 0.5f - 12),
                                           std::abs(static_cast<float>(y) + 0.5f - 12));
      const auto alpha = static_cast<std::uint32_t>(255 * Clamp01(inside));
      pixels.push_back(x >= kCell + 2 ? 0xff2040c0 : alpha << 24 | alpha * 3 / 4 << 8);
    }
  }
  const Picture sheet(Bitmap{{2 * kCell, kCell}, pixels}, Vec2{0, 0});
  const Color gold{1, 0.8f, 0.3f, 1};
  for (const float turn : {0.f, 30.f}) {
    for (const float width : {1.2f, 2.5f, 4.5f}) {
      const Patch part{.picture = &sheet,
                       .source = {sheet.box().min, {kCell, kCell}},
                       .toCanvas = Affine::Place({25, 55}, turn, Vec2{kShown, -kShown}),
                       .color = kWhite};
      Patch outline = part;
      outline.color = gold;
      outline.silhouette = true;
      DrawList copies{kBlack, {}}, widened{kBlack, {}};
      for (float angle = 0; angle < 360; angle += 45) {
        Patch copy = outline;
        copy.toCanvas.origin += Vec2::FromAngle(angle) * width;
        copies.marks.emplace_back(copy);
      }
      outline.widening = width / kShown;
      widened.marks.emplace_back(outline);
      for (DrawList* list : {&copies, &widened}) list->marks.emplace_back(part);
      platform::Painter painter;
      const Bitmap wanted = painter.Render(copies, kSize, 1),
                   drawn = painter.Render(widened, kSize, 1);
      EXPECT_LE(Stray(drawn, wanted, 1), 8) << turn << "° " << width;
      EXPECT_LE(Stray(wanted, drawn, 1), 51) << turn << "° " << width;
      if (turn > 0 || width < 4) continue;

      // An outline that grows keeps no silhouette of the widths it has passed.
      size_t first = 0;
      for (float wider = width; wider < 3 * width; wider += 0.25f) {
        std::get<Patch>(widened.marks[0]).widening = wider / kShown;
        painter.Render(widened, kSize, 1);
        if (!first) first = painter.KeptBytes();
        EXPECT_LT(painter.KeptBytes(), 2 * first) << wider;
      }
    }
  }
}

// A slice of a picture with a border that keeps its size is stretched once, and then laid on the
// pixels as it is: on the very pixels that sampling it would cover, with no seam between slices,
// and within 12/255 of sampling it within a pixel.
TEST(Painter, SteadySlicesCoverWhatSampledSlicesWouldWithoutSeams) {
  constexpr Vec2i kSize{80, 60};
  constexpr int kSide = 30;
  constexpr float kBorder = 10;
  // A border of rings about a soft middle, in premultiplied colours.
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int ring = std::min({x, y, kSide - 1 - x, kSide - 1 - y});
      const auto shade = static_cast<std::uint32_t>(ring < 10 ? 40 + ring * 20 : 120 + x * 3);
      pixels.push_back(0xff000000 | shade << 16 | (255 - shade) << 8 |
                       static_cast<uint32_t>(y * 8));
    }
  }
  const Picture panel(Bitmap{{kSide, kSide}, pixels}, Vec2{0, 1});
  const auto slices = [&](bool steady) {
    DrawList list{kBlack, {}};
    // Laid out as a panel 57.35 wide and 41.8 high, from 10.3 along and 7.6 down.
    const std::array<float, 4> from = {0, kBorder, kSide - kBorder, kSide},
                               across = {10.3f, 20.3f, 57.65f, 67.65f},
                               down = {7.6f, 17.6f, 39.4f, 49.4f};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        const Rect source{{from[x], from[y]}, {from[x + 1] - from[x], from[y + 1] - from[y]}};
        const Vec2 stretch{(across[x + 1] - across[x]) / source.size.x,
                           (down[y + 1] - down[y]) / source.size.y};
        list.marks.emplace_back(
            Patch{.picture = &panel,
                  .source = source,
                  .toCanvas = Affine::Place({across[x], static_cast<float>(kSize.y) - down[y]}, 0,
                                            stretch * Vec2{1, -1}) *
                              Affine::Move(-source.min),
                  .color = {1, 1, 1, 0.8f},
                  .steadySlice = steady});
      }
    }
    return platform::Painter().Render(list, kSize, 1);
  };
  const Bitmap kept = slices(true), sampled = slices(false);
  for (size_t i = 0; i < kept.pixels.size(); ++i)
    ASSERT_EQ(kept.pixels[i] == 0xff000000, sampled.pixels[i] == 0xff000000) << i;
  EXPECT_LE(Stray(kept, sampled, 1), 12);
  EXPECT_LE(Stray(sampled, kept, 1), 4);
}

// Most of a puppet's sheet is clear, and its cells are drawn from the islands of pixels that are
// not: pixel for pixel as from the whole sheet, turned or not, as a silhouette or widened, where a
// cell's pixels lie far apart and where they run on past its edge. The islands take a small part of
// the whole sheet's room.
TEST(Painter, ASheetsCellsDrawFromItsIslandsAsFromTheWholeSheet) {
  constexpr int kSide = 192;
  constexpr Vec2i kSize{120, 120};
  struct Disc {
    Vec2 centre;
    float radius;
    std::uint32_t colour;
  };
  // Cones: in each of two cells, one that runs on past its edge; in the first, another far from it.
  constexpr Disc kDiscs[] = {{{14, 14}, 9, 0xc02040},
                             {{40, 30}, 8, 0x20a0f0},
                             {{118, 30}, 12, 0xf0d020},
                             {{140, 30}, 6, 0x40f040}};
  std::vector<std::uint32_t> pixels(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      for (const auto& [centre, radius, colour] : kDiscs) {
        const Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const auto alpha =
            static_cast<std::uint32_t>(255 * Clamp01(1 - (at - centre).Length() / radius));
        if (alpha == 0) continue;
        std::uint32_t pixel = alpha << 24;
        for (const int shift : {0, 8, 16}) pixel |= (colour >> shift & 0xff) * alpha / 255 << shift;
        pixels[static_cast<size_t>(y * kSide + x)] = pixel;
      }
    }
  }
  const Picture sheet(Bitmap{{kSide, kSide}, pixels}, Vec2{0, 0});
  const Vec2 corner = sheet.box().min;
  const Rect cells[] = {{corner, {44, 44}}, {corner + Vec2{96, 14}, {32, 32}}};
  for (const Rect& cell : cells) {
    for (const auto& [turn, scale] :
         {std::pair(0.f, 1.3f), {30.f, 1.3f}, {0.f, 2.2f}, {-40.f, 2.2f}}) {
      const auto list = [&](bool ofSheet) {
        const Patch part{.picture = &sheet,
                         .source = cell,
                         .toCanvas = Affine::Place({20, 100}, turn, Vec2{scale, -scale}) *
                                     Affine::Move(-cell.min),
                         .color = kWhite,
                         .ofSheet = ofSheet};
        Patch outline = part, shadow = part;
        outline.color = {1, 0.8f, 0.3f, 1};
        outline.silhouette = shadow.silhouette = true;
        outline.widening = 2.5f;
        shadow.color = {0, 0, 0, 0.5f};
        shadow.toCanvas.origin += Vec2{3, -2};
        return DrawList{kBlack, {outline, shadow, part}};
      };
      const auto drawn = [&](bool ofSheet, size_t* kept) {
        platform::Painter painter;
        const Bitmap shown = painter.Render(list(ofSheet), kSize, 1);
        *kept = painter.KeptBytes();
        return shown;
      };
      size_t fromIslands = 0, fromWhole = 0;
      EXPECT_EQ(drawn(true, &fromIslands).pixels, drawn(false, &fromWhole).pixels)
          << turn << "° " << scale;
      EXPECT_LT(fromIslands, fromWhole / 2) << turn << "° " << scale;

      // A graphics card draws the islands' triangles as it would the whole sheet's.
      const auto onCard = [&](bool ofSheet) {
        const platform::OwnedSurface target(
            SDL_CreateRGBSurfaceWithFormat(0, kSize.x, kSize.y, 32, SDL_PIXELFORMAT_ARGB8888));
        const platform::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
            SDL_CreateSoftwareRenderer(target.get()));
        platform::RendererSurface surface(*renderer, {0, 0, kSize.x, kSize.y});
        platform::Painter painter;
        painter.Paint(list(ofSheet), surface, 1);
        SDL_RenderFlush(renderer.get());
        return platform::ToBitmap(*target);
      };
      EXPECT_EQ(Stray(onCard(true), onCard(false)), 0) << turn << "° " << scale;
    }
  }
}

}  // namespace
}  // namespace piying
