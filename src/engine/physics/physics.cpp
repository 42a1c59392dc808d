#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <list>
#include <memory_resource>
#include <set>
#include <unordered_map>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/data/settings.h"
#include "engine/phases.h"
#include "engine/physics/contacts.h"
#include "engine/physics/geometry.h"

namespace piying {
namespace {

constexpr Vec2 kGravity{0, -9.81f};
constexpr int kLayerCount = 32;
constexpr float kLongestRay = 1e4f;

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

// The components are plain data. Before each step the world is brought in line with them, which is
// why they can be changed at any time, from any callback.
class PhysicsWorld : b2ContactListener {
  struct Simulated;

 public:
  // An enabled collider. Its geometry lies around `anchor`: its body's position, or else its own.
  struct Placed : Tracked {
    Presence presence;
    // It is enabled for as long as it is placed.
    Collider* self = nullptr;
    Ref<Body> body;
    Simulated* carrier = nullptr;  // what Box2D has of `body`
    // When `body` was found, as counted by reparentings. It holds until an object changes parents
    // or a body comes or goes above the collider, which forgets it.
    std::optional<std::uint64_t> bodyFoundAt;
    Vec2 anchor;
    ShapeRecipe recipe;
    Geometry geometry;
    unsigned reshaped = 0;  // how often `geometry` was built
    bool built = false;
    b2AABB bounds;
    // What Box2D has of it, if it is solid. Without a Body it has a static one to itself.
    std::vector<b2Fixture*> fixtures;
    b2Body* ownBody = nullptr;

    Collider& collider() const { return *self; }
  };

  PhysicsWorld() {
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
  }

  void Add(Body& body) {
    const b2BodyDef definition;
    b2Body* simulated = world_.CreateBody(&definition);
    simulated->SetFixedRotation(true);
    ForgetCarriers(body.object());
    Simulated& added = bodies_.emplace_back();
    added.body = &body;
    added.simulated = simulated;
    simulatedOf_[&body] = std::prev(bodies_.end());
  }

  void Remove(Body& body) {
    ForgetCarriers(body.object());
    const auto found = simulatedOf_.extract(&body).mapped();
    // In the order they were enabled. A keeper's fixtures have no Placed.
    std::vector<Placed*> carried;
    for (b2Fixture* fixture = found->simulated->GetFixtureList(); fixture;
         fixture = fixture->GetNext()) {
      if (auto* placed = reinterpret_cast<Placed*>(fixture->GetUserData().pointer))
        carried.push_back(placed);
    }
    std::ranges::sort(carried, {}, [](const Placed* placed) { return placed->presence.id; });
    for (Placed* placed : carried) DropFixtures(*placed);
    droppingThrough_.erase(found->simulated);
    world_.DestroyBody(found->simulated);
    bodies_.erase(found);
  }

  void Add(Collider& collider) {
    Placed& placed = colliders_.emplace_back();
    placed.presence = {++lastId_, &collider, placed.life()};
    placed.self = &collider;
    placedOf_[&collider] = std::prev(colliders_.end());
  }

  void Remove(Collider& collider) {
    const auto found = placedOf_.extract(&collider).mapped();
    const std::uint64_t id = found->presence.id;
    std::erase_if(ignored_,
                  [&](Contacts::Key pair) { return pair.first == id || pair.second == id; });
    DropFixtures(*found);
    colliders_.erase(found);
  }

  void Ignore(Collider& a, Collider& b, bool ignore) {
    if (!a.Running() || !b.Running()) return;
    const auto pair = Contacts::KeyOf(placedOf_.at(&a)->presence, placedOf_.at(&b)->presence);
    if (ignore) {
      ignored_.insert(pair);
    } else {
      ignored_.erase(pair);
    }
  }

  void Step(float seconds) {
    for (Placed& placed : colliders_) {
      Refresh(placed);
      RefreshFixtures(placed);
      // The body's own collider, where it has one, is its footprint.
      if (placed.body && !placed.fixtures.empty()) {
        const Placed*& solid = placed.carrier->solidNow;
        if (!solid || &placed.collider().object() == &placed.body->object()) solid = &placed;
      }
    }
    KeepOutOfWalls();
    for (Simulated& body : bodies_) {
      Push(*body.body, *body.simulated, seconds);
      body.start = body.simulated->GetPosition();
    }
    world_.Step(seconds, 8, 3);
    for (const Simulated& body : bodies_) Pull(*body.body, *body.simulated, body.start);
    FindTriggerContacts();
    contacts_.Deliver();
  }

  // The colliders that a query on these layers can find, as they stand now.
  std::vector<const Placed*> Candidates(LayerMask layers) {
    std::vector<const Placed*> found;
    for (Placed& placed : colliders_) {
      const Collider& collider = placed.collider();
      if (!(layers & MaskOf(collider.Layer())) || (collider.trigger && !queriesHitTriggers))
        continue;
      Refresh(placed);
      found.push_back(&placed);
    }
    return found;
  }

  std::array<LayerMask, kLayerCount> apart{};
  LayerMask walls = 0;
  bool queriesHitTriggers = true;

 private:
  struct Simulated {
    Ref<Body> body;
    b2Body* simulated;
    b2Vec2 start{0, 0};  // of this step
    // The shape of its last solid collider, which stands in for it against walls while it has none.
    std::optional<Geometry> footprint;
    // Its collider and that collider's geometry that the footprint was copied from.
    std::pair<std::uint64_t, unsigned> footprintFrom{};
    std::vector<b2Fixture*> keeper;
    bool solid = false;  // in the last step
    const Placed* solidNow = nullptr;
  };

  // A moving body whose colliders are all off is still held by walls, and by nothing else: a dying
  // enemy's leap or the hero dropping through a floor never takes anyone into the rock.
  void KeepOutOfWalls() {
    for (Simulated& body : bodies_) {
      const Placed* solid = std::exchange(body.solidNow, nullptr);
      if (walls == 0) continue;
      const bool wasSolid = std::exchange(body.solid, solid != nullptr);
      if (body.solid) {
        if (const std::pair from{solid->presence.id, solid->reshaped}; body.footprintFrom != from) {
          body.footprint = solid->geometry;
          body.footprintFrom = from;
        }
        // A collider just switched back on has no contacts yet, so the keeper stays a step longer.
        if (wasSolid) {
          for (b2Fixture* fixture : std::exchange(body.keeper, {}))
            body.simulated->DestroyFixture(fixture);
        }
      } else if (body.footprint && body.keeper.empty()) {
        for (size_t i = 0; i < body.footprint->PartCount(); ++i) {
          b2FixtureDef definition;
          definition.shape = &body.footprint->Part(i);
          body.keeper.push_back(body.simulated->CreateFixture(&definition));
        }
        NoteFloorsToDropThrough(body);
      }
      if (body.keeper.empty()) droppingThrough_.erase(body.simulated);
    }
  }

  // The one-way walls that a body stands on as its collider goes off are what it drops through;
  // every other one holds its keeper as it would hold the body.
  void NoteFloorsToDropThrough(const Simulated& body) {
    constexpr float kTouching = 0.05f;
    b2AABB reach = body.footprint->Bounds(FromBox2D(body.simulated->GetPosition()));
    reach.lowerBound -= b2Vec2(kTouching, kTouching);
    reach.upperBound += b2Vec2(kTouching, kTouching);
    std::vector<std::uint64_t>& through = droppingThrough_[body.simulated];
    through.clear();
    for (Placed& placed : colliders_) {
      if (placed.collider().passable == Vec2{} || !(walls & MaskOf(placed.collider().Layer())))
        continue;
      Refresh(placed);
      if (b2TestOverlap(reach, placed.bounds)) through.push_back(placed.presence.id);
    }
  }

  // A body that comes or goes may carry the colliders on and below its object, and no others.
  void ForgetCarriers(const Object& object) {
    for (const auto& component : object.components()) {
      const Component& candidate = *component;
      if (typeid(candidate) != typeid(Collider)) continue;
      const auto found = placedOf_.find(static_cast<const Collider*>(&candidate));
      if (found != placedOf_.end()) found->second->bodyFoundAt.reset();
    }
    for (const auto& child : object.children()) ForgetCarriers(*child);
  }

  static Body* CarrierOf(const Object& object) {
    for (const auto& component : object.components()) {
      const Component& candidate = *component;
      if (typeid(candidate) == typeid(Body) && candidate.Running())
        return static_cast<Body*>(component.get());
    }
    const Ref<Object> parent = object.Parent();
    return parent ? CarrierOf(*parent) : nullptr;
  }

  void Refresh(Placed& placed) {
    const Object& object = placed.collider().object();
    if (placed.bodyFoundAt != Object::Reparentings()) {
      placed.bodyFoundAt = Object::Reparentings();
      Body* body = CarrierOf(object);
      if (body != placed.body.Get()) {
        DropFixtures(placed);
        placed.body = body;
      }
      placed.carrier = body ? &*simulatedOf_.at(body) : nullptr;
    }
    Affine placement = object.ToWorld();
    if (IsFinite(placement.origin)) {
      placed.anchor = placed.body ? placed.body->object().Position() : placement.origin;
      placement.origin -= placed.anchor;
      ShapeRecipe recipe = ShapeRecipe::Of(placed.collider(), placement);
      if (!std::exchange(placed.built, true) || !recipe.Resembles(placed.recipe)) {
        DropFixtures(placed);
        placed.geometry = Geometry(recipe);
        ++placed.reshaped;
        placed.recipe = std::move(recipe);
      }
    }
    placed.bounds = placed.geometry.Bounds(placed.anchor);
  }

  void RefreshFixtures(Placed& placed) {
    if (placed.collider().trigger) return DropFixtures(placed);
    if (!placed.body) {
      const b2BodyDef definition;
      if (!placed.ownBody) placed.ownBody = world_.CreateBody(&definition);
      Teleport(*placed.ownBody, placed.anchor);
    }
    while (placed.fixtures.size() < placed.geometry.PartCount()) {
      b2FixtureDef definition;
      definition.shape = &placed.geometry.Part(placed.fixtures.size());
      definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&placed);
      b2Body* carrier = placed.body ? placed.carrier->simulated : placed.ownBody;
      placed.fixtures.push_back(carrier->CreateFixture(&definition));
    }
  }

  void DropFixtures(Placed& placed) {
    for (b2Fixture* fixture : std::exchange(placed.fixtures, {}))
      fixture->GetBody()->DestroyFixture(fixture);
    if (placed.ownBody) world_.DestroyBody(std::exchange(placed.ownBody, nullptr));
  }

  static void Teleport(b2Body& simulated, Vec2 position) {
    if (FromBox2D(simulated.GetPosition()) != position)
      simulated.SetTransform(ToBox2D(position), 0);
  }

  static void Push(Body& body, b2Body& simulated, float seconds) {
    Object& object = body.object();
    if (!IsFinite(object.Position()) || !IsFinite(body.velocity) || !IsFinite(body.force_)) {
      ReportFault(
          Format("{} was given a position, velocity or force that is no number", object.Path()));
      object.SetPosition(FromBox2D(simulated.GetPosition()));
      body.velocity = body.force_ = {};
    }
    constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    simulated.SetType(kTypes[static_cast<int>(body.type)]);
    if (simulated.GetMass() != body.mass) {
      const b2MassData mass{body.mass, {0, 0}, 0};
      simulated.SetMassData(&mass);
    }
    Teleport(simulated, object.Position());

    const bool led = body.destination_ && IsFinite(*body.destination_);
    simulated.SetLinearVelocity(
        ToBox2D(led ? (*body.destination_ - object.Position()) / seconds : body.velocity));
    simulated.SetLinearDamping(led ? 0 : body.drag);
    simulated.SetGravityScale(led ? 0 : body.gravityScale);
    simulated.ApplyForceToCenter(ToBox2D(std::exchange(body.force_, {})), true);
  }

  // A body that has not moved is left alone, and so rides on whatever its object hangs from.
  static void Pull(Body& body, const b2Body& simulated, b2Vec2 start) {
    if (!std::exchange(body.destination_, std::nullopt))
      body.velocity = FromBox2D(simulated.GetLinearVelocity());
    if (simulated.GetPosition() != start)
      body.object().SetPosition(FromBox2D(simulated.GetPosition()));
  }

  bool MayMeet(const Placed& a, const Placed& b) const {
    return !(apart[a.collider().Layer()] & MaskOf(b.collider().Layer())) &&
           !(a.body && a.body == b.body) &&
           !ignored_.contains(Contacts::KeyOf(a.presence, b.presence));
  }

  // Deciding here, not in Box2D's filter, is what makes a switch act on existing contacts.
  void PreSolve(b2Contact* touch, const b2Manifold*) override {
    // A keeper has no Placed of its own.
    const auto* a = reinterpret_cast<Placed*>(touch->GetFixtureA()->GetUserData().pointer);
    const auto* b = reinterpret_cast<Placed*>(touch->GetFixtureB()->GetUserData().pointer);
    b2WorldManifold manifold;
    touch->GetWorldManifold(&manifold);
    const Vec2 normal = FromBox2D(manifold.normal);
    // A one-way wall holds only what comes at it against its direction.
    const auto letsIn = [](const Placed& wall, Vec2 outward) {
      const Vec2 way = wall.collider().object().ToWorld().Direction(wall.collider().passable);
      return way != Vec2{} && Dot(way.Normalized(), outward) < 0.5f;
    };
    if (!a || !b) {
      // Nobody hears of a keeper's touch: to the game the body meets nothing. It holds only what
      // comes at a wall, so that one put on top of it, as onto a pillar, stays where it was put.
      const Placed* wall = a ? a : b;
      const b2Body& kept = *(a ? touch->GetFixtureB() : touch->GetFixtureA())->GetBody();
      const Vec2 intoTheWall = a ? -normal : normal;
      const auto dropsThrough = [&] {
        const auto found = droppingThrough_.find(&kept);
        return found != droppingThrough_.end() &&
               std::ranges::find(found->second, wall->presence.id) != found->second.end();
      };
      const bool holds = wall && (walls & MaskOf(wall->collider().Layer())) &&
                         Dot(FromBox2D(kept.GetLinearVelocity()), intoTheWall) > 0 &&
                         !letsIn(*wall, a ? normal : -normal) && !dropsThrough();
      touch->SetEnabled(holds);
      if (holds) touch->SetFriction(wall->collider().friction);
      return;
    }
    if (!MayMeet(*a, *b)) return touch->SetEnabled(false);
    const bool passing = letsIn(*a, normal) || letsIn(*b, -normal);
    touch->SetEnabled(!contacts_.Touch({a->presence, b->presence, true, normal, passing}).passing);
    touch->SetFriction(b2MixFriction(a->collider().friction, b->collider().friction));
  }

  static LayerMask LayersMetBy(const Collider& collider) {
    if (!collider.trigger || collider.meets.empty()) return kAllLayers;
    LayerMask layers = 0;
    for (const int layer : collider.meets) layers |= MaskOf(layer);
    return layers;
  }

  // Since every collider was refreshed at the step's start, only bodies have moved, and what they
  // carry has moved with them, as it lay.
  void FollowBodies(Placed& placed) {
    if (placed.body) placed.anchor = placed.body->object().Position();
    placed.bounds = placed.geometry.Bounds(placed.anchor);
  }

  // Each trigger is tested against the bounds of every collider on the layers it meets, and a
  // crowd's are thousands: those bounds lie side by side, apart from the rest of each collider.
  void FindTriggerContacts() {
    for (auto& layer : byLayer_) layer.clear();
    triggers_.clear();
    LayerMask occupied = 0;
    for (Placed& placed : colliders_) {
      FollowBodies(placed);
      const Collider& collider = placed.collider();
      const int layer = collider.Layer();
      byLayer_[layer].push_back({placed.bounds, &placed});
      occupied |= MaskOf(layer);
      if (collider.trigger) triggers_.push_back(&placed);
    }
    for (const Placed* a : triggers_) {
      const int own = a->collider().Layer();
      for (LayerMask left = occupied & LayersMetBy(a->collider()) & ~apart[own]; left;
           left &= left - 1) {
        for (const auto& [bounds, b] : byLayer_[std::countr_zero(left)]) {
          if (!b2TestOverlap(a->bounds, bounds)) continue;
          const bool seenFromTheOtherSide =
              b->collider().trigger && b->presence.id <= a->presence.id;
          if (seenFromTheOtherSide || !(LayersMetBy(b->collider()) & MaskOf(own)) ||
              !MayMeet(*a, *b))
            continue;
          if (a->geometry.Overlaps(a->anchor, b->geometry, b->anchor))
            contacts_.Touch({a->presence, b->presence});
        }
      }
    }
  }

  b2World world_{ToBox2D(kGravity)};
  // Every step walks the lists, whose nodes therefore come from a pool of their own, close
  // together, and not from among all else that the game allocates for an enemy.
  std::pmr::unsynchronized_pool_resource nodes_;
  std::pmr::list<Simulated> bodies_{&nodes_};
  // In the order they were enabled; fixtures point into it.
  std::pmr::list<Placed> colliders_{&nodes_};
  // Where each enabled one is in the lists above.
  std::unordered_map<const Body*, std::pmr::list<Simulated>::iterator> simulatedOf_;
  std::unordered_map<const Collider*, std::pmr::list<Placed>::iterator> placedOf_;
  // For the triggers' pass, in the order the colliders were enabled.
  struct Bounded {
    b2AABB bounds;
    const Placed* placed;
  };
  std::array<std::vector<Bounded>, kLayerCount> byLayer_;
  std::vector<const Placed*> triggers_;
  std::set<Contacts::Key> ignored_;
  // By the body that a keeper stands in for, the floors it drops through.
  std::unordered_map<const b2Body*, std::vector<std::uint64_t>> droppingThrough_;
  std::uint64_t lastId_ = 0;
  Contacts contacts_;
};

namespace {

Global<PhysicsWorld> world;

std::vector<Ref<Collider>> Overlapping(Shape shape, Vec2 center, Vec2 size, LayerMask layers) {
  const Geometry area({shape, size, {}, {}});
  std::vector<Ref<Collider>> found;
  for (const auto* placed : world->Candidates(layers)) {
    if (area.Overlaps(center, placed->geometry, placed->anchor))
      found.push_back(placed->presence.collider);
  }
  return found;
}

void ExpectLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount)
    throw std::out_of_range(Format("there is no layer {}", layer));
}

}  // namespace

void Body::Describe(Fields& f) {
  f("type", type);
  f("mass", mass);
  f("drag", drag);
  f("gravityScale", gravityScale);
}

void Body::Validate() const {
  if (mass <= 0 || drag < 0)
    throw std::runtime_error("expected a mass above 0 and no drag below 0");
}

void Body::OnEnable() { world->Add(*this); }

void Body::OnDisable() {
  world->Remove(*this);
  velocity = force_ = {};
  destination_.reset();
}

void Collider::Describe(Fields& f) {
  f("shape", shape);
  f("offset", offset);
  f("size", size);
  f("points", points);
  f("trigger", trigger);
  f("friction", friction);
  f("passable", passable);
  f("meets", meets);
}

void Collider::Validate() const {
  for (const int layer : meets) ExpectLayer(layer);
  if (Geometry(ShapeRecipe::Of(*this, {})).PartCount() == 0) {
    throw std::runtime_error(
        "expected a size above 0, a polygon of 3 to 8 points or a chain of 2 or more");
  }
}

std::vector<Vec2> Collider::Outline() const {
  return OutlineOf(ShapeRecipe::Of(*this, object().ToWorld()));
}

void Collider::OnEnable() { world->Add(*this); }
void Collider::OnDisable() { world->Remove(*this); }

int Physics::Layer(std::string_view name) {
  const int* layer = FindNamed(Settings::Get().layers, name);
  if (!layer) throw std::out_of_range(Format("there is no layer \"{}\"", name));
  return *layer;
}

void Physics::SetWallLayers(const std::vector<int>& layers) {
  world->walls = 0;
  for (const int layer : layers) {
    ExpectLayer(layer);
    world->walls |= MaskOf(layer);
  }
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
  for (const auto& [one, other] : {std::pair(a, b), std::pair(b, a)}) {
    ExpectLayer(one);
    ExpectLayer(other);
    LayerMask& apart = world->apart[one];
    apart = collide ? apart & ~MaskOf(other) : apart | MaskOf(other);
  }
}

bool Physics::LayersCollide(int a, int b) { return !(world->apart.at(a) & MaskOf(b)); }

void Physics::IgnorePair(Collider& a, Collider& b, bool ignore) { world->Ignore(a, b, ignore); }

void Physics::SetQueriesHitTriggers(bool hit) { world->queriesHitTriggers = hit; }

std::optional<Physics::RayHit> Physics::CastRay(Vec2 from, Vec2 direction, float length,
                                                LayerMask layers) {
  const Vec2 reach = direction.Normalized() * std::min(length, kLongestRay);
  std::optional<RayHit> nearest;
  if (!(length > 0) || reach == Vec2{}) return nearest;
  for (const auto* placed : world->Candidates(layers)) {
    const auto hit = placed->geometry.CastRay(placed->anchor, from, from + reach);
    if (!hit) continue;
    const float distance = reach.Length() * hit->fraction;
    if (nearest && nearest->distance <= distance) continue;
    nearest = {placed->presence.collider, from + reach * hit->fraction, FromBox2D(hit->normal),
               distance};
  }
  return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec2 center, Vec2 size, LayerMask layers) {
  return Overlapping(Shape::Box, center, size, layers);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  return Overlapping(Shape::Circle, center, {2 * radius, 2 * radius}, layers);
}

bool Physics::Overlap(const Collider& a, const Collider& b) {
  const auto placed = [](const Collider& c) {
    return Geometry(ShapeRecipe::Of(c, c.object().ToWorld()));
  };
  return placed(a).Overlaps({}, placed(b), {});
}

void phases::StepPhysics() { world->Step(Clock::Delta()); }

}  // namespace piying
