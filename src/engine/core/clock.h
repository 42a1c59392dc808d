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

// Sums of frame times fall a hair short of round numbers, or past them; that must not cost or
// gain a frame.
inline constexpr double kTolerance = 1e-5;
inline bool Reached(double now, double deadline) { return now >= deadline - kTolerance; }

// Time kept by hand: it runs out on the frame that it is due, as the routines' waits do, where a
// float counted down and tested for its sign would often take a frame more.
class Countdown {
 public:
  Countdown() = default;
  explicit Countdown(float seconds) : left_(seconds) {}

  // Takes the frame's time off, or `seconds`, and says whether it has run out.
  bool Tick() { return Tick(Delta()); }
  bool Tick(float seconds) {
    left_ -= seconds;
    if (left_ < kTolerance && left_ > -kTolerance) left_ = 0;
    return Over();
  }
  bool Over() const { return left_ <= 0; }
  float Left() const { return static_cast<float>(left_); }

 private:
  // A float drifts past the tolerance once a time is some twelve seconds long.
  double left_ = 0;
};

// The same for a time that is also read or set as a number of seconds: takes the frame's time off
// `left`, or `seconds`, and says whether it has run out.
inline bool CountDown(float& left, float seconds) {
  Countdown countdown(left);
  const bool over = countdown.Tick(seconds);
  left = countdown.Left();
  return over;
}
inline bool CountDown(float& left) { return CountDown(left, Delta()); }

}  // namespace piying::Clock
