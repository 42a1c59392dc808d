// The sand arena in small: a shown map whose enemy list holds pillars, for 沙国王 to find.
#pragma once

#include "enemies/chapter2/sand_king.h"
#include "game/map_manager.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"

namespace piying {

class SandArena : public ArenaTest {
 protected:
  explicit SandArena(std::vector<Vec2> pillarsAt) {
    EnterArena(Sturdy());
    const Ref<Object> map = Object::Create("Arena");
    MapManager::Instance()->_Last_MapC = map->Add<MapController>();
    const Ref<Object> list = Object::Create("EnemyList", map);
    const auto pillar = Template<Enemy_不济谷柱子>::Load("templates/enemies/chapter2/sand_pillar");
    for (const Vec2 at : pillarsAt) {
      pillars.push_back(pillar.Instantiate({.parent = list, .position = at}));
      pillars.back()->F_显示();
    }
  }

  static void Break(Enemy_不济谷柱子& pillar) { Hit(pillar, pillar._Curr生命); }

  std::vector<Ref<Enemy_不济谷柱子>> pillars;
};

}  // namespace piying
