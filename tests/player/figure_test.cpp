// The hero as he is drawn, frame by frame: he never thins to a sliver, whichever way he turns.
#include <numeric>

#include "engine/drawing/sprite.h"
#include "support/figure_camera.h"
#include "support/hero_fixture.h"

namespace piying {
namespace {

class HeroFigure : public HeroTest {
 protected:
  void SetUp() override {
    Begin();
    RunFor(0.5f);
    standing = Width();
  }

  float Width() { return camera.Measure(*parts()._SR_Model).extent.x; }
  // Steps until `done`, and gives the narrowest he was drawn on the way.
  float NarrowestUntil(const std::function<bool()>& done) {
    float narrowest = Width();
    for (int frame = 0; frame < 120 && !done(); ++frame) {
      Step();
      narrowest = std::min(narrowest, Width());
    }
    return narrowest;
  }

  FigureCamera camera{{{-10, -2}, {20, 8}}};
  float standing = 0;
};

TEST_F(HeroFigure, HeTurnsRoundWholeAtAWalkAndFromStandingStill) {
  ASSERT_GT(standing, 2);
  Press(kRight);
  EXPECT_GT(NarrowestUntil([&] { return position().x > 2; }), standing * 0.7f);
  Release(kRight);
  Press(kLeft);
  EXPECT_GT(NarrowestUntil([&] { return position().x < 0; }), standing * 0.7f);
  EXPECT_EQ(stats().Facing(), -1);
  Release(kLeft);
  RunFor(0.5f);
  Tap(kRight);
  EXPECT_GT(NarrowestUntil([] { return false; }), standing * 0.7f);
  EXPECT_EQ(stats().Facing(), 1);
}

// The third blow spins him round and back: he flicks over as a leather figure does.
TEST_F(HeroFigure, TheLightCombinationSpinsHimRoundWithoutASliver) {
  for (const auto blow : {轻棍1, 轻棍2, 轻棍3}) {
    Tap(kLight);
    WaitFor(blow);
  }
  EXPECT_GT(NarrowestUntil([&] { return state() == 正常移动; }), standing * 0.7f);
  EXPECT_EQ(state(), 正常移动);
}

// His parts are drawn from rasters of the size that they are shown, though most are turned. Against
// rasters four times as fine, which lose next to nothing to filtering, a channel is on average
// within three shades of 255, and under one in forty is a sixth of the range away.
TEST_F(HeroFigure, TurnedPartsFromRastersOfTheirShownSizeAreWithinAShadeOfFineOnes) {
  FigureCamera close{{{-2, -0.5f}, {4, 3.5f}}, 60};
  std::vector<int> differences;
  for (const auto blow : {轻棍1, 轻棍2, 轻棍3}) {
    Tap(kLight);
    WaitFor(blow);
    RunFor(0.1f);
    const Bitmap shown = close.Shoot(*parts()._SR_Model), fine = close.Shoot(*parts()._SR_Model, 4);
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
      for (int shift = 0; shift < 24; shift += 8) {
        differences.push_back(std::abs(static_cast<int>(shown.pixels[i] >> shift & 0xff) -
                                       static_cast<int>(fine.pixels[i] >> shift & 0xff)));
      }
    }
  }
  const double mean = std::accumulate(differences.begin(), differences.end(), 0.0) /
                      static_cast<double>(differences.size());
  const auto far = std::ranges::count_if(differences, [](int d) { return d > 42; });
  EXPECT_LE(mean, 3);
  EXPECT_LE(static_cast<double>(far) / static_cast<double>(differences.size()), 0.025);
}

}  // namespace
}  // namespace piying
