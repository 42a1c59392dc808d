// Keeps the last few maps alive, shows one at a time, and says where the hero arrives.
#pragma once

#include <deque>

#include "framework/singleton.h"
#include "game/map_controller.h"

namespace piying {

struct SOData_Map;

class MapManager final : public Vix_MonoSingleton<MapManager> {
 public:
  static const SOData_Map& _Data_Map();

  // Adds the map, hidden, to the cache. One that cannot be loaded is reported and stays uncached.
  RoutineHandle F_实例化地图(int mapID) { return Start(Cor_实例化地图(mapID)); }
  // Empty unless it is cached.
  Ref<MapController> F_Get地图(int mapID) const;

  // These show a map and give the hero's place in it; they are false if it is not cached.
  bool F_加载地图_To_上香点(int mapID, Vec2& pos);
  bool F_加载地图_To_传送点(int mapID, int 传送点ID, bool Is重置, Vec2& pos);

  void F_显示地图(Ref<MapController> mapC, bool Is重置);
  void F_隐藏上一个地图();
  // Throws when none is shown.
  Ref<MapController> F_得到当前地图() const;
  // The names of the chapter and of the map. Throws for an unknown map.
  void F_传入地图ID获得大小地图名字(int mapID, std::string& 大地图名字,
                                    std::string& 小地图名字) const;
  void F_重置();
  void F_清空地图缓存();

  // The map that is shown, if any.
  Ref<MapController> _Last_MapC;

 private:
  Routine Cor_实例化地图(int mapID);
  void KeepNewest(size_t count);

  std::deque<Ref<MapController>> _Queue_Map;  // oldest first
};

}  // namespace piying
