// The top of the ridge and the floor under the hundred floors, as they ship: the road from the
// terrace down the shaft and on to the gorge, 四妹 who joins the hero where she waited, and the way
// back up.
#include "game/map_controller.h"
#include "level/ally.h"
#include "level/dialogue_trigger.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/map_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr int kTerrace = 403, kRidgeTop = 404, kShaft = 405, kCaveFloor = 406, kGorge = 407;

class HundredFloors : public MapTest {
 protected:
  // Steps on to zone `index` of the map shown, and says which map that leads to; the hero is then
  // where he arrived.
  int Through(int index) {
    const int from = map()->_MapID();
    const auto zone = map()->_List_传送区域.at(index);
    PlaceHero(zone->object().Position());
    WaitUntil("another map", [&] { return map() && map()->_MapID() != from; });
    WaitForPlay();
    return map()->_MapID();
  }

  // 八戒 has long been following by now; these are the others.
  static std::vector<Ref<NPCAI_猪八戒>> Sisters() {
    std::vector<Ref<NPCAI_猪八戒>> sisters;
    for (const auto& ally : WorldRoot().GetAllInChildren<NPCAI_猪八戒>())
      if (ally != game()->_m_NPCAI_猪八戒) sisters.push_back(ally);
    return sisters;
  }

  void TalkItOut() {
    for (int taps = 0; taps < 60 && Talking(); ++taps) {
      Tap("keyboard/space");
      RunFor(0.2f);
    }
    WaitForPlay();
  }
};

// Each way on arrives where the next map expects: from the terrace to the top of the ridge, down
// the hole into the shaft, out of the shaft's floor on to the cave floor, and on to the gorge.
TEST_F(HundredFloors, TheRoadRunsFromTheTerraceDownTheShaftToTheGorge) {
  PlayerItemDataInfo save;
  save._List_Boss已击败.push_back(static_cast<int>(Enum_Enemy::二姐));
  Visit(kTerrace, {}, 0, save);
  ASSERT_EQ(Through(1), kRidgeTop);
  EXPECT_LT(Distance(hero()->object().Position(), map()->F_Get_传送点(0)), 1.5f);

  ASSERT_EQ(Through(1), kShaft);
  // The descent itself is played by its own tests; here, where its way out leads.
  std::vector<std::pair<int, int>> leads;
  for (const auto& zone : WorldRoot().GetAllInChildren<C_传送区域>(Search::Everything))
    leads.emplace_back(zone->_Next_MapID, zone->_Next_传送点ID);
  EXPECT_THAT(leads, testing::Contains(std::pair{kCaveFloor, 0}));

  GoToMap(kCaveFloor, 0);
  WaitForPlay();
  ASSERT_EQ(Through(1), kGorge);
  EXPECT_LT(Distance(hero()->object().Position(), map()->F_Get_传送点(0)), 1.5f);
}

// The old steps at the left end of the cave floor climb to the top of the ridge, before the hole.
TEST_F(HundredFloors, TheWayUpFromTheCaveFloorComesOutAtTheHole) {
  Visit(kCaveFloor);
  ASSERT_EQ(Through(3), kRidgeTop);
  EXPECT_LT(Distance(hero()->object().Position(), map()->F_Get_传送点(1)), 1.5f);
  EXPECT_EQ(map()->_List_传送区域[1]->_Next_MapID, kShaft);
}

// 四妹 waits on the track; when she has had her say she goes in smoke and is at the hero's side as
// the ally, where she stood and facing the way he came. Once is all: back on the ridge later there
// is neither her figure nor a second of her.
TEST_F(HundredFloors, FourthSisterJoinsWhereSheStoodAndOnlyOnce) {
  Visit(kRidgeTop, Enum_对话::初见四妹);
  ASSERT_TRUE(Sisters().empty());
  Ref<C_对话> meeting;
  for (const auto& trigger : WorldRoot().GetAllInChildren<C_对话>())
    if (trigger->_Enum_对话类型 == Enum_对话::初见四妹) meeting = trigger;
  ASSERT_TRUE(meeting);
  const Ref<Object> figure = meeting->_GO_对话角色;
  ASSERT_TRUE(figure);
  EXPECT_TRUE(figure->Active());
  const Vec2 stood = figure->Position();

  ASSERT_TRUE(WalkUntil(
      "keyboard/d", [] { return Talking(); }, 20));
  EXPECT_EQ(UIManager::Instance()->_Data()->_下一个对话ID, static_cast<int>(Enum_对话::初见四妹));
  TalkItOut();
  WaitUntil(
      "her to join", [&] { return bool(game()->_m_NPCAI_四姐); }, 3);
  const auto sister = game()->_m_NPCAI_四姐;
  EXPECT_LT(Distance(sister->object().Position(), stood), 1);
  EXPECT_LT(sister->object().LocalScale().x, 0);
  EXPECT_FALSE(figure->Active());
  EXPECT_TRUE(record()._解锁_四姐);
  EXPECT_TRUE(data()->F_判断对话(static_cast<int>(Enum_对话::初见四妹)));

  ASSERT_EQ(Through(0), kTerrace);
  GoToMap(kRidgeTop, 0);
  WaitForPlay();
  RunFor(1);
  for (const auto& trigger : WorldRoot().GetAllInChildren<C_对话>(Search::Everything)) {
    if (trigger->_Enum_对话类型 == Enum_对话::初见四妹) {
      EXPECT_FALSE(trigger->_GO_对话角色->Active());
    }
  }
  ASSERT_EQ(Sisters().size(), 1u);
  EXPECT_EQ(game()->_m_NPCAI_四姐, Sisters().front());
}

}  // namespace
}  // namespace piying
