/*
 * Computes how far along a motion is for a fraction of its time, by a named ease or by a curve
 * through keys. Only the ease-in shapes are written out; Out and InOut derive the rest by
 * mirroring them.
 */
#include "engine/animation/ease.h"

#include <algorithm>

namespace piying {
namespace {

float Sine(float t) { return 1 - Vec2::FromAngle(90 * t).x; }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) {
  // Each half is the shape at half size: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are settled first, which is how Step, 0 everywhere between, still arrives at 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {  // clang-format off
    case Ease::Linear:     break;
    case Ease::Step:       return 0;
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::InQuad:     return Quad(t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InOutQuad:  return InOut(Quad, t);
    case Ease::InCubic:    return Cubic(t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
  }  // clang-format on
  return t;
}

// A cubic between each two keys, as steep at a key as the line through its neighbours.
float Curve::At(float time) const {
  if (keys.empty()) return time;
  if (time <= keys.front().x) return keys.front().y;
  if (time >= keys.back().x) return keys.back().y;
  // The first and last keys have one neighbour, so their chord runs from or to the key itself.
  // Times must rise, or the division fails.
  const auto slope = [&](size_t i) {
    const Vec2 chord = keys[std::min(i + 1, keys.size() - 1)] - keys[i == 0 ? 0 : i - 1];
    return chord.y / chord.x;
  };
  // The last key lies after `time` by now, so the search ends within the list.
  size_t next = 1;
  while (keys[next].x <= time) ++next;
  const Vec2 a = keys[next - 1], b = keys[next];
  const float width = b.x - a.x, t = (time - a.x) / width;
  return Lerp(a.y, b.y, t * t * (3 - 2 * t)) +
         width * t * (1 - t) * (slope(next - 1) * (1 - t) - slope(next) * t);
}

}  // namespace piying
