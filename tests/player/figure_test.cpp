// The hero as he is drawn, frame by frame: he never thins to a sliver, whichever way he turns.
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

}  // namespace
}  // namespace piying
