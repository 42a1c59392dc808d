// Shapes of motion: maps from the fraction of time to the fraction of the way.
#pragma once

#include "engine/data/fields.h"

namespace piying {

// Step stays at the start until the very end.
PIYING_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
            OutCubic, InOutCubic);

float Eased(Ease ease, float t);

// A smooth line through keys, written {"keys": [[time, value], ...]}. Without keys, the identity.
struct Curve {
  void Describe(Fields& f) { f("keys", keys); }
  float At(float time) const;

  std::vector<Vec2> keys;
};

// Where `time` lies among keys sorted by `.time`: between two of them, or on one end twice.
template <class Key>
struct Span {
  Span(const std::vector<Key>& keys, float time) : from(&keys.front()), to(from) {
    for (const Key& key : keys) {
      to = &key;
      if (key.time > time) break;
      from = to;
    }
    t = from == to ? 0 : (time - from->time) / (to->time - from->time);
  }

  const Key *from, *to;
  float t;
};

}  // namespace piying
