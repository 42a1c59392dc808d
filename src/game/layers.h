// The physics layers, as content/settings.json names them, and the sides that fight.
#pragma once

#include "engine/physics/physics.h"

namespace piying {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kHeroLayer = 3;
inline constexpr int kEnemyLayer = 6;
inline constexpr int kHitboxLayer = 8;
inline constexpr int kSensorLayer = 9;
inline constexpr int kHittableLayer = 10;  // clones and the decoy
inline constexpr int kWallLayer = 11;
inline constexpr int kNeutralLayer = 12;  // pillars, jars, bells
inline constexpr int kAllyLayer = 13;

// On the hero's body, and on whatever enemies take for him.
inline constexpr std::string_view kPlayerTag = "Player";

// A blow never hurts its own faction.
inline constexpr int kHeroFaction = 1;
inline constexpr int kEnemyFaction = 2;
inline constexpr int kNeutralFaction = 3;

inline bool IsHero(const Collider& collider) { return collider.Layer() == kHeroLayer; }

}  // namespace piying
