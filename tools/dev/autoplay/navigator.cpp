#include "dev/autoplay/navigator.h"

#include <deque>

#include "engine/scene/template.h"
#include "game/layers.h"
#include "game/map_manager.h"
#include "game/tables.h"
#include "level/boss_cloud.h"
#include "level/teleport_zone.h"

namespace piying::dev {
namespace {

// A little under half the hero's footprint, so that leaning on a wall is not being in it.
constexpr Vec2 kClearance{0.33f, 0.12f};
constexpr float kCornerRoom = 0.4f;

bool Crosses(const Rect& box, Vec2 from, Vec2 to) {
  float enters = 0, leaves = 1;
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    const float step = to.*axis - from.*axis, low = box.min.*axis - from.*axis,
                high = box.Max().*axis - from.*axis;
    if (step == 0) {
      if (low > 0 || high < 0) return false;
    } else {
      enters = std::max(enters, std::min(low / step, high / step));
      leaves = std::min(leaves, std::max(low / step, high / step));
    }
  }
  return enters <= leaves;
}

std::vector<Rect> Obstacles(const Object& map, Vec2 from, Vec2 goal) {
  std::vector<Rect> boxes;
  for (const auto& collider : map.GetAllInChildren<Collider>()) {
    const Object& object = collider->object();
    const bool blocks = collider->trigger
                            ? object.Get<MapExit>() || object.Get<C_传送区域_筋斗云_Boss>()
                            : collider->Layer() != kEnemyLayer && collider->passable == Vec2{};
    if (!blocks || !collider->Running()) continue;
    const Rect bounds = BoundsOf(*collider),
               box{bounds.min - kClearance, bounds.size + kClearance * 2};
    if (!box.Contains(from) && !box.Contains(goal)) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace

Rect BoundsOf(const Collider& collider) {
  const auto outline = collider.Outline();
  const auto [left, right] = std::ranges::minmax(outline, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(outline, {}, &Vec2::y);
  return {{left.x, bottom.y}, {right.x - left.x, top.y - bottom.y}};
}

Rect AreaOf(const Object& object) {
  for (const auto& collider : object.GetAllInChildren<Collider>()) {
    if (collider->trigger) return BoundsOf(*collider);
  }
  return {object.Position(), {}};
}

// The shortest path round boxes runs from corner to corner; this searches back from the goal.
std::optional<Vec2> NextWaypoint(const Object& map, Vec2 from, Vec2 goal) {
  const std::vector<Rect> boxes = Obstacles(map, from, goal);
  const auto clear = [&](Vec2 a, Vec2 b) {
    return std::ranges::none_of(boxes, [&](const Rect& box) { return Crosses(box, a, b); });
  };
  struct Stop {
    Vec2 position;
    float cost = INFINITY;
  };
  std::vector<Stop> open{{goal, 0}};
  for (const Rect& box : boxes) {
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}})
      open.push_back({box.Grown(kCornerRoom).At(corner)});
  }

  while (!open.empty()) {
    const auto best = std::ranges::min_element(
        open, {}, [&](const Stop& stop) { return stop.cost + Distance(stop.position, from); });
    const Stop stop = *best;
    if (stop.cost == INFINITY) break;
    if (clear(from, stop.position)) return stop.position;
    open.erase(best);
    for (Stop& next : open) {
      const float cost = stop.cost + Distance(stop.position, next.position);
      if (cost < next.cost && clear(stop.position, next.position)) next.cost = cost;
    }
  }
  return std::nullopt;
}

int Destination(const MapExit& exit) {
  if (const auto* gate = dynamic_cast<const C_传送区域_小雷音寺大门*>(&exit))
    return gate->Destination().x;
  return exit._Next_MapID;
}

Atlas::Atlas() {
  for (const DataInfo_Map& row : MapManager::_Data_Map()._List_Map_Infp) {
    const auto map = LoadTree(DataInfo_Map::ResourcePath(row._Path_MapC_Prefab));
    std::vector<int>& exits = exits_[row._MapID];
    for (const auto& exit : map->GetAllInChildren<MapExit>(Search::Everything)) {
      if (exit->_Next_MapID >= 0) exits.push_back(exit->_Next_MapID);
      // Wherever the story has got to, the gate leads to one of these.
      if (const auto gate = exit.As<C_传送区域_小雷音寺大门>()) {
        for (const Vec2i way :
             {gate->_黄眉1_Map_传送点, gate->_人种袋_Map_传送点, gate->_黄眉2_Map_传送点})
          exits.push_back(way.x);
      }
    }
  }
}

std::map<int, int> Atlas::FirstSteps(int from) const {
  std::map<int, int> firstSteps{{from, from}};
  for (std::deque<int> queue{from}; !queue.empty(); queue.pop_front()) {
    const int here = queue.front();
    if (!exits_.contains(here)) continue;
    for (const int next : exits_.at(here)) {
      if (shut_.contains({here, next}) || blocked_.contains({here, next})) continue;
      if (firstSteps.try_emplace(next, here == from ? next : firstSteps[here]).second)
        queue.push_back(next);
    }
  }
  return firstSteps;
}

}  // namespace piying::dev
