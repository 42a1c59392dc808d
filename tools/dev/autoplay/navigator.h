// Finding the way: across the floor of one map, and from map to map.
#pragma once

#include <map>
#include <set>

#include "engine/physics/physics.h"

namespace piying {
class MapExit;
}

namespace piying::dev {

// The box around a shape.
Rect BoundsOf(const Collider& collider);
// The box around an object's first trigger, on it or below it.
Rect AreaOf(const Object& object);

// The nearest point well inside `place`'s area. Where that lies in a wall that he has come up
// against, it is the point just past the wall's nearest edge, if that is still well inside: a way
// out that reaches into the wall beside him is walked into round the wall, not leant on for ever.
Vec2 SpotInside(const Object& map, const Object& place, Vec2 from);

// Sorts `things` nearest first, but `kept`, the one he is making for, goes before any that is
// nearer by less than a stride or so: on the line halfway between two, he would otherwise turn
// about on every frame and reach neither.
void NearestFirst(std::vector<Ref<Component>>& things, Vec2 from, const Ref<Component>& kept);

// Where to head now to reach `goal`, round the walls and past every way out of the map but the one
// that `goal` lies in. Empty if there is no way.
std::optional<Vec2> NextWaypoint(const Object& map, Vec2 from, Vec2 goal);

// The map an exit leads to now, or -1.
int Destination(const MapExit& exit);

// Which map leads to which, as their templates say.
class Atlas {
 public:
  Atlas();

  // A way that is shut stays so until Reopen; a blocked one, for good, such as back up a slide.
  void Shut(int from, int to) { shut_.emplace(from, to); }
  void Block(int from, int to) { blocked_.emplace(from, to); }
  void Reopen() { shut_.clear(); }
  void Unblock() { blocked_.clear(); }
  // For every map that can be reached from here, the neighbour to go to first.
  std::map<int, int> FirstSteps(int from) const;

 private:
  std::map<int, std::vector<int>> exits_;
  std::set<std::pair<int, int>> shut_, blocked_;
};

}  // namespace piying::dev
