// The autoplayer's way down the falling floors, by its gamepad alone.
#include "dev/autoplay/faller.h"

#include "game/map_controller.h"
#include "level/descent.h"
#include "player/player_controller.h"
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

}  // namespace
}  // namespace piying
