/*
 * Drives the game through its own managers, stepping the engine until the wanted state shows. The
 * constructor waits for the main menu, prepares the save data and then starts play; GoTo and Wake
 * share its test of arrival. A wait that runs out of frames throws, so a call that returns has
 * reached its map.
 */
#include "dev/session.h"

#include "engine/core/text.h"
#include "game/data_manager.h"
#include "game/map_manager.h"
#include "ui/main_menu.h"
#include "ui/ui_manager.h"

namespace piying::dev {
namespace {

bool Settled() {
  const auto ui = FindInWorld<UIManager>();
  return ui && !ui->_已经在切换中 && ui->_当前状态_只读 != Enum_UIState::切换地图;
}

bool ArrivedIn(int mapID) {
  const auto shown = MapManager::Instance()->_Last_MapC;
  return shown && shown->_MapID() == mapID && Settled();
}

// Map 305 gives 305 / 100 - 1 = 2.
void SkipBanner(int mapID) { MyDataManager::Instance()->F_判断并保存该章节提示(mapID / 100 - 1); }

}  // namespace

Session::Session(Engine& engine, bool dialogues, int firstMap) : engine_(engine) {
  engine.OpenScene();
  Await("the main menu", [] { return FindInWorld<UI_MainMenu>() && Settled(); });

  const auto data = MyDataManager::Instance();
  if (!dialogues) {
    for (const auto& dialogue : data->_SOData_对话->_List_对话内容)
      data->F_完成对话(dialogue._对话ID);
  }
  // Has to be stored before 开始游戏 starts play, as the wait below expects this map.
  if (firstMap != kFirstMap) data->_Data_SL()._上香地图ID = firstMap;
  SkipBanner(firstMap);
  UIManager::Instance()->开始游戏();
  Await("the first map", [=] { return ArrivedIn(firstMap); });
}

void Session::GoTo(int mapID, int point) {
  MapManager::_Data_Map().F_Get地图Path(mapID);  // throws, where the game would go to the first map
  SkipBanner(mapID);
  UIManager::Instance()->F_通过传送区域切换场景(mapID, point);
  Await(Format("map {}", mapID), [=] { return ArrivedIn(mapID); });
  Run(30);  // the mask lifts
}

void Session::Wake(int mapID) {
  SkipBanner(mapID);
  UIManager::Instance()->开始游戏();
  Await(Format("map {}", mapID), [=] { return ArrivedIn(mapID); });
  Run(30);
}

void Session::Run(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine_.Step();
}

bool Session::RunUntil(const std::function<bool()>& done, float seconds) {
  // Half a second is 30 steps. `done` is asked only after a step, so 0 seconds returns false
  // without asking.
  for (int left = RoundToInt(seconds * 60); left > 0; --left) {
    engine_.Step();
    if (done()) return true;
  }
  return false;
}

void Session::Await(const std::string& what, const std::function<bool()>& done) {
  if (!RunUntil(done)) throw std::runtime_error("the game never came to " + what);
}

}  // namespace piying::dev
