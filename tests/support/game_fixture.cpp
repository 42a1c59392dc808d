/*
 * Drives the whole game from a test by calling its managers and running the engine until a
 * condition holds. StartGame boots if there is no UIManager, stores the save and has the game load
 * it; StartOnEmptyStage builds on that, and GoToMap needs a game already started. The waits go
 * through WaitUntil, which throws on a time-out, so the code after a wait can count on its
 * condition.
 */
#include "support/game_fixture.h"

#include "engine/services/preferences.h"
#include "framework/extensions.h"
#include "game/camera_controller.h"
#include "game/map_manager.h"
#include "player/player_controller.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// False as well while there is no UIManager, its state machine has no state yet, or a switch is
// still under way.
bool SettledOn(Enum_UIState screen) {
  const auto screens = FindInWorld<UIManager>();
  return screens && screens->_FSM.currState && screens->_FSM.currStateName == screen &&
         !screens->_已经在切换中;
}

}  // namespace

void GameTest::BootToTitle() {
  engine->OpenScene();
  Log::SetEnabled(true);
  WaitUntil("the title", [] { return SettledOn(Enum_UIState::默认主页); });
}

void GameTest::StartGame(PlayerItemDataInfo save) {
  TryAdd(save._List_对话类型_ID_已完成, static_cast<int>(Enum_对话::场景1教程));
  TryAdd(save._List_章节提示_ID_已经触发, 0);
  if (!FindInWorld<UIManager>()) BootToTitle();
  // The save is written to the store as JSON and read back from there, and this must come before
  // 开始游戏 so that play continues from it.
  Preferences::SetString(MyDataManager::_PlayerData_Key, ToJson(save));
  data()->F_读取数据();
  UIManager::Instance()->开始游戏();
  WaitForPlay();
}

void GameTest::StartOnEmptyStage(PlayerItemDataInfo save) {
  StartGame(std::move(save));
  MapManager::Instance()->F_隐藏上一个地图();
  CameraController::Instance()->F_刷新边界({-500, 0}, {500, 0}, {0, 500}, {0, -500});
  PlaceHero({0, 0});
  Step();
}

void GameTest::GoToMap(int id, int point) {
  UIManager::Instance()->F_通过传送区域切换场景(id, point);
  WaitUntil(Format("map {}", id), [&] {
    // The new map's id alone is not enough: the switch may still be running, or its screen still
    // showing.
    return map() && map()->_MapID() == id && !UIManager::Instance()->_已经在切换中 &&
           !SettledOn(Enum_UIState::切换地图);
  });
}

void GameTest::WaitForPlay() {
  WaitUntil("play", [] { return SettledOn(Enum_UIState::游戏主界面) && GameManager::_CanPlay; });
}

void GameTest::WaitUntil(const std::string& what, const std::function<bool()>& done,
                         float seconds) {
  if (!RunUntil(done, seconds)) throw std::runtime_error("waited in vain for " + what);
}

Ref<PlayerController> GameTest::hero() { return game()->ExistingHero(); }

Ref<MapController> GameTest::map() { return MapManager::Instance()->_Last_MapC; }

PlayerItemDataInfo GameTest::StoredRecord() {
  return FromJson<PlayerItemDataInfo>(Preferences::GetString(MyDataManager::_PlayerData_Key),
                                      "the save");
}

void GameTest::PlaceHero(Vec2 position) { hero()->F_SetPos(position); }

int GameTest::TimesHeard(const std::string& clipName) const {
  // Plays are looked up by file path, so clip names that share a path share a count.
  return host.TimesPlayed(data()->_SOData_Audio->_Dict_Audio.At(clipName)._音效->path);
}

}  // namespace piying
