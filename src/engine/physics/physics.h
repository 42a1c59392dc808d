// Bodies, colliders and questions about them. Box2D moves the solid bodies; triggers are found by
// an overlap pass after each step. Contacts reach components through the hooks of Component.
#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace piying {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

PIYING_ENUM(BodyType, Dynamic, Kinematic, Static);
PIYING_ENUM(Shape, Box, Capsule, UprightCapsule, Circle, Polygon, Chain);

// Moves its object, carrying the solid colliders on and below it. It never rotates. A push of v
// under drag d travels v / d. Deactivating it brings it to rest.
class Body final : public Component {
 public:
  Body() : Component(WakesFirst{}) {}
  void Describe(Fields& f) override;
  void Validate() const override;

  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
  // Acts during the next step.
  void AddForce(Vec2 force) { force_ += force; }
  // Travels there during the next step, meeting what is in the way; the velocity is kept.
  void MoveTo(Vec2 position) { destination_ = position; }

  BodyType type = BodyType::Dynamic;
  Vec2 velocity;
  float mass = 1;
  float drag = 0;
  float gravityScale = 0;

 private:
  friend class PhysicsWorld;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 force_;
  std::optional<Vec2> destination_;
};

// Every field may be changed at any time.
class Collider final : public Component {
 public:
  Collider() : Component(WakesFirst{}) {}
  void Describe(Fields& f) override;
  void Validate() const override;

  int Layer() const { return object().layer; }
  // The shape's edge in the world, for pictures and checks.
  std::vector<Vec2> Outline() const;

  Shape shape = Shape::Box;
  Vec2 offset;
  // Of a box or capsule. A circle's diameter is `size.x`.
  Vec2 size{1, 1};
  // A convex polygon of 3 to 8, or a chain from left to right that is solid from above.
  std::vector<Vec2> points;
  bool trigger = false;
  float friction = 0;
  // Makes a wall one-way: bodies pass it in this direction, and cannot come back.
  Vec2 passable;
  // If not empty, a trigger meets only these layers. Spares a crowd's wide sensors from meeting
  // the whole crowd.
  std::vector<int> meets;

 private:
  friend class PhysicsWorld;
  void OnEnable() override;
  void OnDisable() override;
};

struct Collision {
  Collider& other;
  // Of length 1, from the other collider towards the listener's.
  Vec2 normal;
};

namespace Physics {

struct RayHit {
  Ref<Collider> collider;
  Vec2 point, normal;
  float distance;
};

// Throws for a name that the settings lack.
int Layer(std::string_view name);
// One switch per pair, not counted. It acts on existing contacts at the next step.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);
// The layers of walls, which hold a body even while its own colliders are off.
void SetWallLayers(const std::vector<int>& layers);
// Until either is switched off.
void IgnorePair(Collider& a, Collider& b, bool ignore = true);
void SetQueriesHitTriggers(bool hit);

// The nearest hit. A shape that the ray starts in is not hit.
std::optional<RayHit> CastRay(Vec2 from, Vec2 direction, float length,
                              LayerMask layers = kAllLayers);
// In the order the colliders were enabled.
std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, LayerMask layers = kAllLayers);
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);
// Whether two shapes overlap where they stand now, enabled or not, whatever their layers.
bool Overlap(const Collider& a, const Collider& b);

}  // namespace Physics

}  // namespace piying
