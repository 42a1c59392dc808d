// A game on a bare stage, with the means to put a small map on it.
#pragma once

#include "engine/physics/physics.h"
#include "game/layers.h"
#include "game/map_controller.h"
#include "game/map_manager.h"
#include "level/teleport_zone.h"
#include "player/hit.h"
#include "support/game_fixture.h"
#include "ui/ui_manager.h"

namespace piying {

// Stands still and remembers every blow.
struct Target final : Component, IBeAttack {
  int _阵营() const override { return faction; }
  void _阵营(int) override {}
  bool _开启反弹弹道() const override { return reflects; }
  void BeAttack(AttackInfo& blow) override { blows.push_back(blow); }

  int faction = 0;
  bool reflects = false;
  std::vector<AttackInfo> blows;
};

class LevelTest : public GameTest {
 protected:
  LevelTest() { StartOnEmptyStage(); }

  // Shows a map 64 wide with these children. The hero is at its left end.
  static void ShowMap(const std::string& children) {
    PlaceHero({-28, -4});
    const auto root = Make(R"({"extends": "maps/lands/pines", "children": [)" + children + "]}");
    MapManager::Instance()->F_显示地图(root->Get<MapController>()->Init(kFirstMap), false);
  }
  static void Revisit() { MapManager::Instance()->F_显示地图(map(), false); }
  // Whether the map's first way out lets the hero through, and beckons him on only then.
  static bool ExitOpen() {
    const auto zone = map()->_List_传送区域.at(0);
    const bool open = zone->Open();
    for (const auto& sign : zone->signs) EXPECT_EQ(sign->Active(), open) << sign->name;
    return open;
  }

  static Ref<Target> PlaceTarget(Vec2 position, int faction = kHeroFaction) {
    const auto object =
        Make(R"({"layer": 10, "Collider": {"size": [0.85, 0.375]}})", {.position = position});
    const auto target = object->Add<Target>();
    target->faction = faction;
    return target;
  }

  void StandAt(Vec2 position) {
    PlaceHero(position);
    Step(2);
  }
  void Walk(const std::string& key, float seconds) {
    Press(key);
    RunFor(seconds);
    Release(key);
  }
  static bool On(Enum_UIState screen) {
    return UIManager::Instance()->_FSM.currStateName == screen;
  }
  // Waits for a dialogue, taps through it, and gives its id.
  int HearOut() {
    WaitUntil("a dialogue", [] { return On(Enum_UIState::对话界面); });
    const int id = UIManager::Instance()->_Data()->_下一个对话ID;
    for (int taps = 0; taps < 200 && On(Enum_UIState::对话界面); ++taps) {
      Tap(kInteract);
      RunFor(0.2f);
    }
    WaitForPlay();
    return id;
  }

  template <class T>
  static size_t CountOf() {
    return WorldRoot().GetAllInChildren<T>().size();
  }

  static constexpr const char *kInteract = "keyboard/e", *kLeft = "keyboard/a",
                              *kRight = "keyboard/d";
};

}  // namespace piying
