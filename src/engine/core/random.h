// The one source of randomness. A seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace piying::Random {

void Seed(std::uint64_t seed);
std::uint32_t Bits();
// In [low, high); `low` when that is empty.
int Range(int low, int high);
// In [low, high].
float Range(float low, float high);
// In [0, 1].
float Value();
Vec2 InsideUnitDisc();

}  // namespace piying::Random
