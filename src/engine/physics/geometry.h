// A collider's shape as Box2D shapes, with its rotation and scale worked in. Internal to physics.
#pragma once

#include <box2d/box2d.h>

#include <variant>

#include "engine/physics/physics.h"

namespace piying {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

// All that a geometry depends on.
struct ShapeRecipe {
  static ShapeRecipe Of(const Collider& collider, const Affine& placement) {
    return {collider.shape, collider.size, collider.points,
            placement * Affine::Move(collider.offset)};
  }
  // Equal, but for the rounding that moving an object about brings.
  bool Resembles(const ShapeRecipe& other) const;

  Shape shape = Shape::Box;
  Vec2 size;
  std::vector<Vec2> points;
  Affine placement;
};

class Geometry {
 public:
  Geometry() = default;
  // A shape scaled down to nothing has no parts.
  explicit Geometry(const ShapeRecipe& recipe);

  // Geometries are built around an origin, and put in place by these positions.
  bool Overlaps(Vec2 at, const Geometry& other, Vec2 otherAt) const;
  std::optional<b2RayCastOutput> CastRay(Vec2 at, Vec2 from, Vec2 to) const;
  b2AABB Bounds(Vec2 at) const {
    return {bounds_.lowerBound + ToBox2D(at), bounds_.upperBound + ToBox2D(at)};
  }

  size_t PartCount() const { return parts_.size(); }
  const b2Shape& Part(size_t index) const;

 private:
  void AddPolygon(const std::vector<Vec2>& corners, const Affine& placement);
  void AddCircle(Vec2 center, float radius);
  void AddCapsule(const ShapeRecipe& recipe);
  void AddChain(const ShapeRecipe& recipe);

  std::vector<std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape>> parts_;
  b2AABB bounds_{{0, 0}, {0, 0}};
};

std::vector<Vec2> OutlineOf(const ShapeRecipe& recipe);

}  // namespace piying
