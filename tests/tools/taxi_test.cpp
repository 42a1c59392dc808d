// The autoplayer's cloud taxi, by its gamepad alone.
#include "dev/autoplay/taxi.h"

#include "framework/events.h"
#include "game/tables.h"
#include "level/taxi_cloud.h"
#include "player/player_controller.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

class TaxiKit : public GameTest {
 protected:
  // One frame as the autoplayer plays it: the ride first, else a press now and then for whatever
  // holds play.
  void Frame(int shrine) {
    if (!taxi.Ride(*hero(), shrine) && ++idle % 20 == 0) hands.Tap("south");
    hands.Commit(*engine);
    Step();
  }

  dev::Hands hands;
  dev::Taxi taxi{hands};
  int idle = 0;
};

// A toast that comes up as he is about to call the cloud holds play until it is answered, and the
// whistle for the cloud does not answer it.
TEST_F(TaxiKit, AnswersAToastThatHoldsPlayBeforeCallingTheCloud) {
  PlayerItemDataInfo save;
  save._解锁_出租云 = true;
  StartGame(save);
  EventArgs_道具提示::Trigger(data()->_SOData_Prop->F_Porp_ID_Get_Info(103));
  Step(3);
  ASSERT_FALSE(GameManager::_CanPlay);
  bool called = false;
  for (int frame = 0; frame < 60 * 10 && !called; ++frame) {
    Frame(101);
    called = static_cast<bool>(FindInWorld<C_出租云>());
  }
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace piying
