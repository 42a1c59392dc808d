// The fixture for tests that play the game: it starts as the program does, through the launcher.
#pragma once

#include "game/data_manager.h"
#include "game/game_manager.h"
#include "support/engine_fixture.h"

namespace piying {

class MapController;
class PlayerController;

// Whatever waits here throws if it waits in vain, which ends the test.
class GameTest : public EngineTest {
 protected:
  // From an empty world to the main menu. Set options.options["layout"] and Reboot() first for the
  // touch layout.
  void BootToTitle();
  // Boots if need be, and continues `save` until the hero can act: at its shrine, or else at the
  // start of the first map. That map's dialogue and its chapter's banner count as seen.
  void StartGame(PlayerItemDataInfo save = {});
  // The same, but on a bare, wide floor around (0, 0): no walls, zones, enemies or scenery.
  void StartOnEmptyStage(PlayerItemDataInfo save = {});
  // Travels as through a teleport zone, until the hero has arrived and the screen has settled.
  void GoToMap(int id, int point = 0);
  // Until the hero may act and the screens will take a request at once.
  void WaitForPlay();
  void WaitUntil(const std::string& what, const std::function<bool()>& done, float seconds = 10);

  static Ref<PlayerController> hero();
  static Ref<MapController> map();
  static Ref<MyDataManager> data() { return MyDataManager::Instance(); }
  static Ref<GameManager> game() { return GameManager::Instance(); }
  // The live record, and the one in the store.
  static PlayerItemDataInfo& record() { return data()->_Data_SL(); }
  static PlayerItemDataInfo StoredRecord();

  static void PlaceHero(Vec2 position);
  // At the top of the world; nothing but its hooks is called.
  template <class T = Object>
  static Ref<T> Spawn(const std::string& templatePath, Vec2 position) {
    return Template<T>::Load(templatePath).InstantiateAt(position);
  }

  // How often a clip has been started, by the name that the game plays it by.
  int TimesHeard(const std::string& clipName) const;
};

}  // namespace piying
