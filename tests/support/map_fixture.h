// The fixture for the shipped maps: a game started on a save, then taken to a map as an exit would.
#pragma once

#include <initializer_list>

#include "support/arena_fixture.h"

namespace piying {

class C_宝箱;

class MapTest : public ArenaTest {
 protected:
  // With every dialogue seen but those in `unheard`, and a hero who outlasts a long fight.
  void Visit(int mapID, std::initializer_list<Enum_对话> unheard = {}, int point = 0,
             PlayerItemDataInfo save = {});
  void Visit(int mapID, Enum_对话 unheard) { Visit(mapID, {unheard}); }

  // The living boss of that id, or none. Shapes in a row may share one.
  static Ref<EnemyAI_Boss> Boss(Enum_Enemy id);
  // The chest of that id, hidden or not, or none.
  static Ref<C_宝箱> Chest(int id);
  static bool Talking();
  // Through the victory banner or a dialogue, and back to play.
  void ConfirmVictory();
  // Holds `key` until `done`, at most `seconds`.
  bool WalkUntil(const char* key, const std::function<bool()>& done, float seconds = 8);
  // Kills `boss` where it stands. The map's spirit, hidden while the boss lives, must then lie
  // where it fell, with the id `spirit`, and be the hero's once he stands on it and interacts.
  void ExpectSpiritWhereBossFalls(EnemyAI_Boss& boss, int spirit);
};

}  // namespace piying
