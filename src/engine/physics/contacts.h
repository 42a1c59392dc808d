// Turns what touches what after each step into enter, stay and exit calls. Internal to physics.
#pragma once

#include <cstdint>
#include <map>

#include "engine/physics/physics.h"

namespace piying {

// One spell of a collider being enabled. Off and on again is a new presence, and so a new contact.
struct Presence {
  std::uint64_t id = 0;
  Ref<Collider> collider;
  Life lasting;
};

class Contacts {
 public:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  static Key KeyOf(const Presence& a, const Presence& b) { return std::minmax(a.id, b.id); }

  struct Contact {
    Presence a, b;
    bool solid = false;
    Vec2 normal = {};      // from a to b
    bool passing = false;  // through a one-way wall
    bool announced = false;
  };

  // Notes a touch in this step. A contact that goes on keeps its `passing`.
  Contact& Touch(Contact contact);
  // All exits come before any enter, each in the order the colliders were enabled.
  void Deliver();

 private:
  enum class Phase { Enter, Stay, Exit };
  static void Tell(Collider& listener, const Collision& collision, bool solid, Phase phase);
  static void TellBoth(const Contact& contact, Phase phase);

  std::map<Key, Contact> before_, now_;
};

}  // namespace piying
