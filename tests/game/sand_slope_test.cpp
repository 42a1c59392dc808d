// 滑沙坡 as it ships: however the hero comes off the sand at the dune's foot, low or in a hop, he
// comes off where the foot's walls hold him, and nothing takes him back up the dune.
#include "engine/physics/physics.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "player/player_parts.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

using enum Player_StateName_Type;

constexpr int kSandSlope = 206;
// Where the sand ends, and the back edge of the floor beyond it.
constexpr float kFootOfTheSand = 316, kFloorBack = -51.3f;

class SandSlope : public GameTest {
 protected:
  SandSlope() {
    StartGame();
    GoToMap(kSandSlope);
    GameManager::_免疫伤害 = true;
  }
  static Vec2 here() { return hero()->object().Position(); }
  static std::string At() { return Format("at ({}, {})", here().x, here().y); }
  static Player_StateName_Type state() { return hero()->_FSM.currStateName; }
};

TEST_F(SandSlope, WhereverTheSlideLetsHimOffTheFootsWallsHoldHim) {
  struct Arrival {
    const char* how;
    Vec2 from, velocity;
  };
  const Arrival arrivals[] = {
      {"along the sand", {300, -53.3f}, {28, 0}},
      {"slowly", {314, -53.3f}, {2, 0}},
      // As a fuzz run came: he left the slide over the step and dropped into it.
      {"in a low hop", {308.7f, -50.5f}, {28.7f, 8.5f}},
      {"in a hop above the floor's back wall", {304, -40}, {25, 4}},
  };
  for (const Arrival& arrival : arrivals) {
    SCOPED_TRACE(arrival.how);
    // On foot first, so that the triggers see where he has gone.
    PlaceHero(arrival.from);
    Step();
    hero()->F_进入滑沙场地();
    hero()->_Data()->_Mono组件->_Rb2D->velocity = arrival.velocity;
    ASSERT_TRUE(RunUntil([] { return state() != 划沙; }, 5)) << At();

    // Back up the dune, walking and rolling.
    Press("keyboard/a");
    Press("keyboard/w");
    for (int roll = 0; roll < 3; ++roll) {
      Tap("keyboard/l");
      RunFor(0.5f);
    }
    Release("keyboard/w");
    Release("keyboard/a");
    EXPECT_GT(here().x, kFootOfTheSand) << "back on the dune " << At();

    // The one way on is down onto the floor.
    Press("keyboard/s");
    EXPECT_TRUE(RunUntil([] { return here().y < kFloorBack; }, 8)) << "held " << At();
    Release("keyboard/s");
  }
}

}  // namespace
}  // namespace piying
