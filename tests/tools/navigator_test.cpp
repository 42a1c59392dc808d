// The autoplayer's choice of where to go in a map, and its way there, by its gamepad alone.
#include "dev/autoplay/navigator.h"

#include "dev/autoplay/hands.h"
#include "game/map_controller.h"
#include "level/jar.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

class NavigatorKit : public GameTest {
 protected:
  static Vec2 here() { return hero()->object().Position(); }
  static std::string At() { return Format("at ({}, {})", here().x, here().y); }

  // One frame of walking, as the autoplayer walks.
  void WalkTowards(Vec2 goal) {
    if (const auto waypoint = dev::NextWaypoint(map()->object(), here(), goal))
      hands.Walk(*waypoint - here());
    hands.Commit(*engine);
    Step();
  }

  dev::Hands hands;
};

// A hop off the end of the sand slide lands him in the shaft above the floor at its foot, beside
// the wall that the way on reaches into; he walks down out of it, not into the wall.
TEST_F(NavigatorKit, WalksOutOfTheShaftAtTheFootOfTheSlideToTheWayOn) {
  StartGame();
  GoToMap(206);
  GameManager::_免疫伤害 = true;
  PlaceHero({319, -42});
  Ref<MapExit> wayOn;
  for (const auto& exit : map()->object().GetAllInChildren<MapExit>()) {
    if (dev::Destination(*exit) == 207) wayOn = exit;
  }
  ASSERT_TRUE(wayOn);
  for (int frame = 0; frame < 60 * 20 && wayOn && map()->_MapID() == 206; ++frame)
    WalkTowards(dev::SpotInside(map()->object(), wayOn->object(), here()));
  WaitUntil("the next map", [] { return map()->_MapID() == 207; });
}

// The jars either side of the shrine in 盘丝洞, and the line halfway between them, where he sways a
// stride either way as he makes for one: the one that he is making for stays first.
TEST_F(NavigatorKit, TheErrandUnderWayKeepsItsPlaceAgainstOneBarelyNearer) {
  StartGame();
  GoToMap(409);
  std::vector<Ref<Component>> jars;
  for (const auto& jar : map()->object().GetAllInChildren<Enemy_罐子1>()) jars.push_back(jar);
  ASSERT_EQ(jars.size(), 2);
  std::ranges::sort(jars, {}, [](const auto& jar) { return jar->object().Position().x; });
  const Ref<Component> left = jars[0], right = jars[1];
  const struct {
    Vec2 from;
    Ref<Component> kept, first;
  } cases[] = {{{-30.49f, -1.15f}, {}, right},
               {{-30.52f, -1.15f}, {}, left},
               {{-30.49f, -1.15f}, left, left},
               {{-30.52f, -1.15f}, right, right},
               {{-32.f, -1.15f}, right, left}};  // one well nearer still wins
  for (const auto& c : cases) {
    dev::NearestFirst(jars, c.from, c.kept);
    EXPECT_EQ(jars.front(), c.first) << "case " << &c - cases;
  }
}

}  // namespace
}  // namespace piying
