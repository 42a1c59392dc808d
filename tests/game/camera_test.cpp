// The camera after the hero, and the weather that drifts.
#include "engine/drawing/particles.h"
#include "framework/events.h"
#include "game/camera_controller.h"
#include "game/launcher.h"
#include "game/particle_modifier.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

// A 32 x 18 view that looks 3 above a stand-in for the hero.
class Following : public GameTest {
 protected:
  Following() {
    Lunch::_镜头默认大小 = 9;
    Lunch::_镜头偏移 = Vec2{0, 3};
    rig = Make(R"({"CameraController": {"_Tsf_CameraPos": "Holder"},
      "children": [{"name": "Holder", "children": [{"Camera": {}}]}]})")
              ->Get<CameraController>();
    Step(2);
    EXPECT_FALSE(hero()) << "looking for the hero must not create him";
    rig->_Tsf_Player = target;
    rig->_On_LateUpdate.Add(rig, [this](float x) { parallax.push_back(x); });
    // With the 32 x 18 view, these edges let its centre range over x from -16 + 16 = 0 to 26 - 16
    // = 10, and y from -10 + 9 = -1 to 20 - 9 = 11.
    rig->F_刷新边界({-16, 0}, {26, 0}, {0, 20}, {0, -10});
  }

  Vec2 View() const { return rig->_Camera->object().Position(); }
  Vec2 ViewOf(Vec2 position) {
    target->SetPosition(position);
    Step();
    return View();
  }

  Ref<CameraController> rig;
  const Ref<Object> target = Object::Create("Target");
  std::vector<float> parallax;
};

TEST_F(Following, TheViewStopsAtTheMapsEdgesAndCentresWhatIsSmaller) {
  EXPECT_EQ(ViewOf({4, 1}), (Vec2{4, 4}));
  EXPECT_EQ(ViewOf({-3, -30}), (Vec2{0, -1}));
  EXPECT_EQ(ViewOf({50, 30}), (Vec2{10, 11}));

  // Exactly as wide as the view, so x can only be 16; 10 high against the view's 18, so y rests
  // midway at 5.
  rig->F_刷新边界({0, 0}, {32, 0}, {0, 10}, {0, 0});
  EXPECT_EQ(ViewOf({-7, -7}), (Vec2{16, 5}));
  // Listeners get the target's own x, 50 where the view stopped at 10. The fourth step, with no
  // room to scroll, must add nothing.
  EXPECT_THAT(parallax, testing::ElementsAre(4, -3, 50));
}

TEST_F(Following, AWallThatOpensIsCaughtUpWithSmoothly) {
  ViewOf({70, 0});
  rig->F_更新右边界(200, 1);
  rig->F_更新左边界(-100, 5);
  // The view stood at 26 - 16 = 10 with 60 to go, so the first of one second's sixty ticks covers
  // 1. The left wall's 5 must not slow it to 0.2.
  EXPECT_NEAR(ViewOf({70, 0}).x, 11, 1e-3);
  RunFor(1);
  EXPECT_EQ(ViewOf({90, 0}).x, 90);

  // A wall that closes in does not wait: 66 - 16 = 50 is due on the very next tick.
  rig->F_更新右边界(66, 0.05f);
  EXPECT_EQ(ViewOf({90, 0}).x, 50);
  rig->_由外部控制中 = true;
  EXPECT_EQ(ViewOf({20, 0}).x, 50);
}

TEST_F(Following, ShakesAndFlashesLeaveTheCameraAsItWas) {
  rig->F_屏幕震动(1, 2, 20);
  rig->F_屏幕缩放_闪一下(0.4f, 2);
  RunFor(0.2f);
  EXPECT_NE(View(), (Vec2{0, 3}));
  // Halfway through its 0.4 seconds the flash is at its peak, 9 - 2 = 7.
  EXPECT_NEAR(rig->_Camera->size, 7, 0.01);
  // The new shake replaces the running one, which would otherwise last its full second and still
  // be moving the view at the check.
  rig->F_屏幕震动(0.2f, 1, 20);
  RunFor(0.3f);
  EXPECT_EQ(View(), (Vec2{0, 3}));
  EXPECT_EQ(rig->_Camera->size, 9);

  rig->F_屏幕缩放_闪一下(1, 2);
  RunFor(0.3f);
  EventArgs_切换地图_开始::Trigger();
  Step();
  EXPECT_EQ(rig->_Camera->size, 9);
}

using Weather = EngineTest;

TEST_F(Weather, ASandstormRisesAndDiesDownWithoutAJump) {
  const auto sand = Make(R"({
    "Particles": {"picture": "scenery/common/mote", "colorOverLife": {"alphas": [[0, 0], [1, 1]]}},
    "ParticleModifier": {"bigSpeed": 6, "smoothSpeed": 1}})");
  const auto particles = sand->Get<Particles>();
  const auto blow = [&](bool storm) {
    sand->Get<ParticleModifier>()->isBigDFS = storm;
    for (int frame = 0; frame < 600; ++frame) {
      const float before = particles->simulationSpeed;
      Step();
      // A switch made at once would change the speed by about 4 in a single frame and fail here.
      ASSERT_NEAR(particles->simulationSpeed, before, 0.11);
    }
  };
  blow(false);
  blow(true);
  EXPECT_NEAR(particles->simulationSpeed, 6, 0.01);
  EXPECT_NEAR(particles->colorOverLife.At(0).a, 0.8, 0.01);
  blow(false);
  EXPECT_LT(particles->simulationSpeed, 2.01);
}

}  // namespace
}  // namespace piying
