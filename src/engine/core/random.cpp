/*
 * Advances one 64-bit state and derives every kind of draw from its 32-bit outputs, so an added or
 * dropped call changes all the draws after it.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace piying::Random {
namespace {

Global<std::uint64_t> state;

}  // namespace

void Seed(std::uint64_t seed) { state = seed; }

// SplitMix64.
std::uint32_t Bits() {
  std::uint64_t mixed = *state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // Scales the 32 bits to the span without a modulo: Range(0, 10) with 0x80000000 gives 5. Both
  // factors are below 2^32, so the product fits 64 bits.
  return static_cast<int>(low + static_cast<std::int64_t>(span * Bits() >> 32));
}

// A float holds 24 bits exactly, so both 0 and 1 can come up.
float Value() { return static_cast<float>(Bits() >> 8) / 0xffffff; }

float Range(float low, float high) {
  return Clamp(Lerp(low, high, Value()), std::fmin(low, high), std::fmax(low, high));
}

Vec2 InsideUnitDisc() {
  // The square root spreads points evenly over the area; a plain radius would crowd them at the
  // centre.
  const float radius = std::sqrt(Value());
  return Vec2::FromAngle(Range(0.f, 360.f)) * radius;
}

}  // namespace piying::Random
