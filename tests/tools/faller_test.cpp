// The autoplayer's way down the falling floors, by its gamepad alone.
#include "dev/autoplay/faller.h"

#include "engine/drawing/camera.h"
#include "game/map_controller.h"
#include "level/descent.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

class FallerKit : public GameTest {
 protected:
  // One frame of the autoplayer's hands.
  void Frame() {
    faller.Fall(*hero());
    hands.Commit(*engine);
    Step();
  }

  dev::Hands hands;
  dev::Faller faller{hands};
};

// Without any help against the webs, the archers or the dark.
TEST_F(FallerKit, StepsOnFallsFloorToFloorToTheBottomAndWalksOut) {
  StartGame();
  GoToMap(405);
  const auto shaft = map()->object().GetInChildren<C_是Tobble就下地狱100层>();
  shaft->_最大平台数量 = 14;
  bool died = false;
  for (int frame = 0; frame < 60 * 90 && map()->_MapID() == 405; ++frame) {
    Frame();
    died |= hero()->F_玩家已经死亡();
  }
  EXPECT_FALSE(died);
  EXPECT_EQ(map()->_MapID(), 406) << "stuck at " << hero()->object().Position().y;
}

// Taut silk over the middle of the shaft's floor, and he comes down on its end: he steps off it and
// drops past, rather than sway over the end, or head back under it for the floor while still level
// with it, where the silk throws him up again.
TEST_F(FallerKit, StepsOffTheEndOfSilkThatHangsOverTheWayDown) {
  StartGame();
  GoToMap(405);
  GameManager::_免疫伤害 = true;
  const auto shaft = map()->object().GetInChildren<C_是Tobble就下地狱100层>();
  shaft->_最大平台数量 = 14;
  const auto& bottom = *shaft->_是Tobble就下地狱100层_底部;
  const Camera& camera = *Camera::Main();
  // Until the view has come down to just above the floor of the shaft.
  const auto nearlyDown = [&] {
    return dev::Faller::Down() && camera.object().Position().y < bottom.object().Position().y + 15;
  };
  for (int frame = 0; frame < 60 * 60 && !nearlyDown(); ++frame) Frame();
  ASSERT_TRUE(nearlyDown());
  ASSERT_EQ(hero()->_FSM.currStateName, Player_StateName_Type::下地狱100层);
  const Vec2 silk = bottom.object().Position() + Vec2{1, 9.2f};
  Template<C_平台>::Load("templates/level/descent_bounce")
      .Instantiate({.parent = shaft->_Tsf_平台, .position = silk});
  PlaceHero(silk + Vec2{-2.1f, 0.6f});
  bool past = false;
  for (int frame = 0; frame < 60 * 5 && !past; ++frame) {
    Frame();
    past = hero()->object().Position().y < silk.y - 1;
  }
  EXPECT_TRUE(past) << "still at " << hero()->object().Position().x << ", "
                    << hero()->object().Position().y;
}

}  // namespace
}  // namespace piying
