/*
 * Steers the autoplayer at two scales. Within a map, colliders become boxes grown by the hero's
 * clearance, so he can be handled as a point, and a search over their corners gives the next spot
 * to walk to. Between maps, the atlas reads the exits out of every map's template once, when it is
 * built, and answers from that graph less the ways shut or blocked since. The floor search keeps
 * nothing from call to call, so it follows walls that move or switch off.
 */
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
// Has to be above zero: a line that merely touches a box counts as crossing it, so a stop right on
// a corner could never be reached.
constexpr float kCornerRoom = 0.4f;
// The lead of the errand under way: well over a frame's stride, either way.
constexpr float kKeptLead = 1;
// Nearer a wall than this, he has come up against it.
constexpr float kAgainst = 0.5f;

// Clips the line to the box one axis at a time, as fractions of its length; it crosses if some
// stretch is inside on both axes. From (0,0) to (8,0), a box spanning x 2 to 4 and y -1 to 1 gives
// 0.25 to 0.5, so it is hit.
bool Crosses(const Rect& box, Vec2 from, Vec2 to) {
  float enters = 0, leaves = 1;
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    const float step = to.*axis - from.*axis, low = box.min.*axis - from.*axis,
                high = box.Max().*axis - from.*axis;
    // A line square to this axis can't be divided by its step: it either lies within the box's
    // span all along or misses.
    if (step == 0) {
      if (low > 0 || high < 0) return false;
    } else {
      enters = std::max(enters, std::min(low / step, high / step));
      leaves = std::min(leaves, std::max(low / step, high / step));
    }
  }
  return enters <= leaves;
}

// What he may not walk into: the walls that hold him both ways, and every way out of the map.
bool Blocks(const Collider& collider, bool waysOut = true) {
  const Object& object = collider.object();
  const bool blocks =
      collider.trigger ? waysOut && (object.Get<MapExit>() || object.Get<C_传送区域_筋斗云_Boss>())
                       : collider.Layer() != kEnemyLayer && collider.passable == Vec2{};
  return blocks && collider.Running();
}

Rect Room(const Collider& collider) {
  const Rect bounds = BoundsOf(collider);
  return {bounds.min - kClearance, bounds.size + kClearance * 2};
}

std::vector<Rect> Obstacles(const Object& map, Vec2 from, Vec2 goal) {
  std::vector<Rect> boxes;
  for (const auto& collider : map.GetAllInChildren<Collider>()) {
    if (!Blocks(*collider)) continue;
    const Rect box = Room(*collider);
    // A box around either end would cut every line from that end. Leaving it out lets him walk off
    // a wall he is pressed to, and into the one exit he is bound for.
    if (!box.Contains(from) && !box.Contains(goal)) boxes.push_back(box);
  }
  return boxes;
}

// The wall boxes that hold `point`.
std::vector<Rect> WallsAt(const Object& map, Vec2 point) {
  std::vector<Rect> walls;
  for (const auto& collider : map.GetAllInChildren<Collider>()) {
    if (Blocks(*collider, false) && Room(*collider).Contains(point))
      walls.push_back(Room(*collider));
  }
  return walls;
}

// Out of `box` across its nearest edge, just beyond it.
Vec2 OutOf(const Rect& box, Vec2 point) {
  // Expects a point inside the box. The extra hair matters, since a point on the edge may still
  // count as held by the wall.
  constexpr float kBeyond = 0.01f;
  const float left = point.x - box.min.x, right = box.Max().x - point.x,
              below = point.y - box.min.y, above = box.Max().y - point.y;
  const float least = std::min({left, right, below, above});
  if (least == left) return {box.min.x - kBeyond, point.y};
  if (least == right) return {box.Max().x + kBeyond, point.y};
  if (least == below) return {point.x, box.min.y - kBeyond};
  return {point.x, box.Max().y + kBeyond};
}

}  // namespace

Rect BoundsOf(const Collider& collider) {
  // The outline must have at least one point, as an empty range has no least or greatest.
  const auto outline = collider.Outline();
  const auto [left, right] = std::ranges::minmax(outline, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(outline, {}, &Vec2::y);
  return {{left.x, bottom.y}, {right.x - left.x, top.y - bottom.y}};
}

Rect AreaOf(const Object& object) {
  for (const auto& collider : object.GetAllInChildren<Collider>()) {
    if (collider->trigger) return BoundsOf(*collider);
  }
  // Without a trigger the area is a bare point, and the spot inside it is then the object's own
  // position.
  return {object.Position(), {}};
}

Vec2 SpotInside(const Object& map, const Object& place, Vec2 from) {
  const Rect area = AreaOf(place), inside = area.Grown(-0.4f * std::min(area.size.x, area.size.y));
  const Vec2 nearest{Clamp(from.x, inside.min.x, inside.Max().x),
                     Clamp(from.y, inside.min.y, inside.Max().y)};
  const std::vector<Rect> walls = WallsAt(map, nearest);
  // With two or more walls over the spot, stepping out of one could lead into another, so the
  // plain nearest point stands.
  if (walls.size() != 1 || !walls.front().Grown(kAgainst).Contains(from)) return nearest;
  const Vec2 beside = OutOf(walls.front(), nearest);
  return inside.Contains(beside) && WallsAt(map, beside).empty() ? beside : nearest;
}

void NearestFirst(std::vector<Ref<Component>>& things, Vec2 from, const Ref<Component>& kept) {
  std::ranges::stable_sort(things, {}, [&](const Ref<Component>& thing) {
    // A kept thing 5.5 away counts as 4.5: it goes before one at 4.6 but after one at 4.4.
    const float distance = Distance(from, thing->object().Position());
    return thing == kept ? distance - kKeptLead : distance;
  });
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
    // Corners that fall inside another box need no weeding out: no line from them is clear, so
    // they are never reached.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}})
      open.push_back({box.Grown(kCornerRoom).At(corner)});
  }

  while (!open.empty()) {
    // Cost is the way already found from the stop to the goal; the straight line to him is the
    // least that can remain. So the first stop taken that he can walk straight to is on a shortest
    // path, and no other need be tried.
    const auto best = std::ranges::min_element(
        open, {}, [&](const Stop& stop) { return stop.cost + Distance(stop.position, from); });
    const Stop stop = *best;
    // Only stops that nothing has reached are left.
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
    // Exits that are switched off in the template are wanted too, as the graph is not built again
    // later.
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

// Searches breadth first, so each map is found by the fewest crossings, and hands the first step
// down the line. With exits 1 to 2, 1 to 3 and 2 to 4, starting at 1 gives 2 for map 4. The start
// maps to itself, and a map out of reach has no entry.
std::map<int, int> Atlas::FirstSteps(int from) const {
  std::map<int, int> firstSteps{{from, from}};
  for (std::deque<int> queue{from}; !queue.empty(); queue.pop_front()) {
    const int here = queue.front();
    if (!exits_.contains(here)) continue;
    for (const int next : exits_.at(here)) {
      if (shut_.contains({here, next}) || blocked_.contains({here, next})) continue;
      // Only a map not met before is queued, which also ends the search when exits lead in
      // circles.
      if (firstSteps.try_emplace(next, here == from ? next : firstSteps[here]).second)
        queue.push_back(next);
    }
  }
  return firstSteps;
}

}  // namespace piying::dev
