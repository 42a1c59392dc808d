/*
 * Keeps a short queue of loaded maps and shows one of them at a time. Cor_实例化地图 has to finish
 * first, as the two F_加载地图 methods load nothing themselves: they look the map up, and return false
 * with a cleared position if it is not there. A map that fails to load leaves the queue unchanged.
 */
#include "game/map_manager.h"

#include "engine/scene/loading.h"
#include "game/data_manager.h"

namespace piying {
namespace {

// Going back to one of these costs no loading, and finds its enemies as they were left.
constexpr size_t kCachedMaps = 5;

}  // namespace

const SOData_Map& MapManager::_Data_Map() { return *MyDataManager::Instance()->_SOData_Map; }

Routine MapManager::Cor_实例化地图(int mapID) {
  const Loading<Template<MapController>> loading(
      DataInfo_Map::ResourcePath(_Data_Map().F_Get地图Path(mapID)));
  co_await loading;
  if (!loading.Result()) co_return;
  _Queue_Map.push_back(loading.Result().InstantiateUnder(object())->Init(mapID)->F_隐藏());
  co_await EndOfFrame();
  KeepNewest(kCachedMaps);
  co_await EndOfFrame();
}

void MapManager::KeepNewest(size_t count) {
  // The front is the map loaded longest ago, and showing it again does not renew it. After maps 1
  // to 5, loading 6 destroys 1.
  for (; _Queue_Map.size() > count; _Queue_Map.pop_front()) _Queue_Map.front()->object().Destroy();
}

Ref<MapController> MapManager::F_Get地图(int mapID) const {
  const auto found = std::ranges::find(_Queue_Map, mapID, &MapController::_MapID);
  return found == _Queue_Map.end() ? nullptr : *found;
}

bool MapManager::F_加载地图_To_上香点(int mapID, Vec2& pos) {
  pos = {};
  const Ref<MapController> map = F_Get地图(mapID);
  if (!map) return false;
  F_显示地图(map, true);
  pos = map->F_Get_上香点();
  return true;
}

bool MapManager::F_加载地图_To_传送点(int mapID, int 传送点ID, bool Is重置, Vec2& pos) {
  pos = {};
  const Ref<MapController> map = F_Get地图(mapID);
  if (!map) return false;
  F_显示地图(map, Is重置);
  pos = map->F_Get_传送点(传送点ID);
  return true;
}

void MapManager::F_显示地图(Ref<MapController> mapC, bool Is重置) {
  // Hiding comes first, since mapC may be the map already on view; in the other order it would end
  // up hidden.
  F_隐藏上一个地图();
  _Last_MapC = mapC;
  mapC->F_显示(Is重置);
}

void MapManager::F_隐藏上一个地图() {
  if (_Last_MapC) _Last_MapC->F_隐藏();
  _Last_MapC = nullptr;
}

Ref<MapController> MapManager::F_得到当前地图() const {
  if (!_Last_MapC) throw std::runtime_error("当前没有地图");
  return _Last_MapC;
}

void MapManager::F_传入地图ID获得大小地图名字(int mapID, std::string& 大地图名字,
                                              std::string& 小地图名字) const {
  小地图名字 = _Data_Map().F_Map_ID_Get_Name(mapID);
  // Whole-number division gives the index of the chapter's name: map 203 takes index 2.
  大地图名字 = _Data_Map()._List_章节地图Name.at(mapID / 100);
}

void MapManager::F_重置() {
  // Hidden maps in the queue are reset as well.
  for (const auto& map : _Queue_Map) map->F_重置();
}

void MapManager::F_清空地图缓存() { KeepNewest(0); }

}  // namespace piying
