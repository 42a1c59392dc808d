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

}  // namespace
}  // namespace piying
