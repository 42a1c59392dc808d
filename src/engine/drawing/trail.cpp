/*
 * Records where an object has been and draws it as a chain of four-cornered patches. After a
 * frame, points that have outlived the trail are dropped and a new one is added if the object has
 * moved far enough. Drawing turns each joined pair of points into a patch that narrows and fades
 * with age.
 */
#include "engine/drawing/trail.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace piying {
namespace {

constexpr float kShortestSegment = 0.1f;

}  // namespace

void Trail::Describe(Fields& f) {
  f("color", color);
  f("width", width_);
  f("seconds", seconds_);
  f("blending", blending_);
  f("emitting", emitting);
}

void Trail::AfterFrame() {
  std::erase_if(points_, [&](const Point& point) { return Clock::Now() - point.born >= seconds_; });
  // False for the first point after a pause in emitting, or once every point has expired, so no
  // patch bridges the gap.
  const bool joined = std::exchange(wasEmitting_, emitting) && !points_.empty();
  const Vec2 here = object().Position();
  if (emitting && (!joined || Distance(points_.back().position, here) >= kShortestSegment)) {
    points_.push_back({here, Clock::Now(), joined});
  }
}

void Trail::Draw(const View& view, DrawList& list) const {
  const auto strength = [&](size_t i) {
    return 1 - static_cast<float>(Clock::Now() - points_[i].born) / seconds_;
  };
  // Neighbouring segments share their edge, so the ribbon has neither gaps nor overlaps.
  const auto across = [&](size_t i) {
    // A neighbour across a break is left out, so the end of one stroke does not bend towards the
    // next.
    const size_t before = i > 0 && points_[i].joined ? i - 1 : i;
    const size_t after = i + 1 < points_.size() && points_[i + 1].joined ? i + 1 : i;
    return (points_[after].position - points_[before].position).Normalized().Rotated(90) *
           (width_ / 2 * strength(i));
  };
  for (size_t i = 1; i < points_.size(); ++i) {
    if (!points_[i].joined) continue;
    const Vec2 a = points_[i - 1].position, b = points_[i].position;
    list.marks.emplace_back(
        Patch{.toCanvas = view.toCanvas,
              .color = color.Faded(strength(i)),
              .blending = blending_,
              .outline = {a - across(i - 1), b - across(i), b + across(i), a + across(i - 1)}});
  }
}

}  // namespace piying
