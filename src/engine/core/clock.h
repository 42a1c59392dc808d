// Time. Every frame is exactly 1/60 s of unscaled time, whatever the display does.
#pragma once

#include <cstdint>

namespace piying::Clock {

inline constexpr float kUnscaledDelta = 1.f / 60;

// The frame's scaled time. It is fixed once the frame's input has been handled.
float Delta();
float TimeScale();
void SetTimeScale(float scale);
// Scaled and unscaled seconds since the boot.
double Now();
double UnscaledNow();
std::int64_t Frame();

// Sums of frame times fall a hair short of round numbers; that must not cost a frame.
inline bool Reached(double now, double deadline) { return now >= deadline - 1e-5; }

}  // namespace piying::Clock
