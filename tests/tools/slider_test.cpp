// The autoplayer's way down the sand slide of 滑沙坡, by its gamepad alone.
#include "dev/autoplay/slider.h"

#include "engine/physics/physics.h"
#include "game/map_controller.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "player/player_parts.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

using enum Player_StateName_Type;

class SliderKit : public GameTest {
 protected:
  static Player_StateName_Type state() { return hero()->_FSM.currStateName; }
  static Vec2 here() { return hero()->object().Position(); }

  // One frame of the autoplayer's hands.
  void Frame() {
    if (!slider.Ride(*hero())) slider.Board(map()->object(), here());
    hands.Commit(*engine);
    Step();
  }

  dev::Hands hands;
  dev::Slider slider{hands};
};

TEST_F(SliderKit, BoardsTheSlideAndRidesItToTheFootOnItsFeet) {
  StartGame();
  GoToMap(206);
  GameManager::_免疫伤害 = true;  // the soldiers on the plateau are not the point here
  PlaceHero({50, -4});
  bool slid = false, crashed = false;
  const Vec2 foot{316, -53.5f};
  for (int frame = 0; frame < 60 * 90 && here().x < foot.x + 1; ++frame) {
    Frame();
    slid |= state() == 划沙;
    // Lying still on the sand after a flip gone wrong is the only time he turns past upright.
    crashed |= std::abs(hero()->_Data()->_Mono组件->_Tsf_Model->LocalRotation()) > 100;
  }
  EXPECT_TRUE(slid);
  EXPECT_FALSE(crashed);
  EXPECT_GT(here().x, foot.x + 1) << "stuck at " << here().x << ", " << here().y;
  RunFor(1);
  EXPECT_EQ(state(), 正常移动);
  EXPECT_NEAR(here().y, foot.y, 1.5f) << "on the floor at the foot";
  EXPECT_EQ(hero()->_Data()->_Mono组件->_Rb2D->gravityScale, 0);

  // The step at the foot lets nobody back up the slide.
  Press("keyboard/a");
  RunFor(1.5f);
  Release("keyboard/a");
  EXPECT_GT(here().x, foot.x);
}

}  // namespace
}  // namespace piying
