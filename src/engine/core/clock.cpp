/*
 * Keeps the one set of times, which AdvanceClock moves on by a fixed step while CountFrame numbers
 * the frames; the rest reads it or sets the scale.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/phases.h"

namespace piying {
namespace {

struct Times {
  float scale = 1;
  float delta = 0;
  double now = 0;
  double unscaledNow = 0;
  std::int64_t frame = 0;
};
Global<Times> times;

}  // namespace

float Clock::Delta() { return times->delta; }
float Clock::TimeScale() { return times->scale; }
void Clock::SetTimeScale(float scale) { times->scale = std::max(scale, 0.f); }
double Clock::Now() { return times->now; }
double Clock::UnscaledNow() { return times->unscaledNow; }
std::int64_t Clock::Frame() { return times->frame; }

void phases::CountFrame() { ++times->frame; }

void phases::AdvanceClock() {
  // At a scale of 0.5 this is 1/120 s. A scale set afterwards counts from the next advance.
  times->delta = Clock::kUnscaledDelta * times->scale;
  times->now += times->delta;
  times->unscaledNow += Clock::kUnscaledDelta;
}

}  // namespace piying
