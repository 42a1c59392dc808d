// The shipped maps, on foot.
#include "game/map_manager.h"
#include "level/teleport_zone.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

using Roads = GameTest;

// Starts a game whose save has every boss beaten and every dialogue finished, then loads each map
// once per exit, walks the hero into it and waits up to five seconds for the map it names.
TEST_F(Roads, EveryExitCanBeWalkedIntoOnceNothingLocksIt) {
  PlayerItemDataInfo save;
  save._周目 = 3;
  save._钟1.assign(3, true);
  save._获得石之厉 = save._地窖入口已开启 = true;
  save._猪员外_阶段 = 4;
  for (const auto enemy : MembersOf<Enum_Enemy>())
    save._List_Boss已击败.push_back(static_cast<int>(enemy));
  for (const auto dialogue : MembersOf<Enum_对话>())
    save._List_对话类型_ID_已完成.push_back(static_cast<int>(dialogue));
  StartGame(save);
  GameManager::_免疫伤害 = true;

  for (const DataInfo_Map& row : MapManager::_Data_Map()._List_Map_Infp) {
    // The exits can be counted once the map has loaded, so count starts at 1 to let the first pass
    // in.
    for (int point = 0, count = 1; point < count; ++point) {
      GoToMap(row._MapID, point);
      count = static_cast<int>(map()->_List_传送区域.size());
      const auto zone = map()->_List_传送区域[point];
      const int next = zone->_Next_MapID;
      if (next < 0) continue;

      // From F_GetPlayerPos to the zone: (1, 3) gives W, (3, 1) gives D and (-3, 1) gives A.
      const Vec2 way = zone->object().Position() - zone->F_GetPlayerPos();
      const char* key = way.y > std::abs(way.x) ? "keyboard/w"
                        : way.x > 0             ? "keyboard/d"
                                                : "keyboard/a";
      Press(key);
      EXPECT_TRUE(RunUntil([&] { return map() && map()->_MapID() == next; }, 5))
          << "map " << row._MapID << ", exit " << point;
      Release(key);
      WaitForPlay();
    }
  }
}

}  // namespace
}  // namespace piying
