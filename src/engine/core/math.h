// Vectors, rectangles, colours and 2D transforms, all in 32-bit float. Angles are degrees,
// counter-clockwise.
#pragma once

#include <cmath>

namespace piying {

inline constexpr float kRadiansPerDegree = 0.017453292f;

// The lower bound is tested first, so if the bounds cross, a value below `low` gives `low` and
// anything else gives `high`. A NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}
constexpr int Clamp(int value, int low, int high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  // The difference is rounded before it is added, so t = 1 can land a hair off `to`. A caller that
  // must stay within the ends clamps the result, as Random::Range does.
  return from + (to - from) * t;
}

struct Vec2 {
  float x = 0, y = 0;

  static Vec2 FromAngle(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
  }

  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // Runs from -180 to 180, so two nearly equal directions either side of the negative x axis read
  // almost 360 apart. A zero vector reads as 0.
  float Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }
  // Zero for a vector too short to have a direction.
  Vec2 Normalized() const {
    const float length = Length();
    // The threshold also keeps the division away from zero. (3, 4) has length 5 and gives (0.6,
    // 0.8).
    return length > 1e-5f ? *this / length : Vec2{};
  }
  Vec2 Rotated(float degrees) const {
    const Vec2 turn = FromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
  }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Vectors multiply and divide component by component, as scaling needs; Dot and Cross are the
  // products of geometry.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  // Exact, with no tolerance: results that differ only by rounding compare as different.
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies counter-clockwise of `a`: (1, 0) and (0, 1) give 1, and swapped they give
// -1. Parallel vectors give 0.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

struct Vec2i {
  int x = 0, y = 0;
  constexpr bool operator==(const Vec2i&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr bool operator==(const Vec3&) const = default;
};

struct Rect {
  Vec2 min, size;

  constexpr Vec2 Max() const { return min + size; }
  // The point at a fraction of the width and of the height.
  constexpr Vec2 At(Vec2 fraction) const { return min + size * fraction; }
  constexpr Vec2 Center() const { return At({0.5f, 0.5f}); }
  // The margin is added on all four sides, so the size grows by twice as much: 10 by 4 at the
  // origin, grown by 1, is 12 by 6 at (-1, -1). A negative margin shrinks it, and past half the
  // size leaves a negative size, which contains no point.
  constexpr Rect Grown(float margin) const {
    return {min - Vec2{margin, margin}, size + Vec2{margin, margin} * 2};
  }
  // All four edges count as inside, so a point on the edge shared by two rectangles is in both.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }
  // Sums and differences are not clamped. Lerp relies on that, since the difference of two colours
  // may well be negative.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  static constexpr Affine Move(Vec2 by) { return {{1, 0}, {0, 1}, by}; }
  static constexpr Affine Scale(Vec2 by) { return {{by.x, 0}, {0, by.y}, {}}; }
  // Scales, then turns, then moves.
  static Affine Place(Vec2 position, float degrees, Vec2 scale = {1, 1}) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    // The axes are the turned unit vectors, each stretched by its own scale. With position (5, 0),
    // 90 degrees and scale (2, 1), the point (1, 0) is scaled to (2, 0), turned to (0, 2) and
    // moved to (5, 2).
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }
  // Stretches one rectangle onto another.
  static constexpr Affine Between(const Rect& from, const Rect& to) {
    const Vec2 scale = to.size / from.size;
    // The origin is chosen so that from.min lands on to.min. `from` needs a width and a height,
    // because its size is divided by.
    return {{scale.x, 0}, {0, scale.y}, to.min - from.min * scale};
  }

  // Leaves the origin out: use it for offsets and directions, and the call operator for points.
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  // `inner` is applied first.
  constexpr Affine operator*(const Affine& inner) const {
    // The inner axes are directions and must not pick up this origin, while the inner origin is a
    // point and must. Move({5, 0}) * Scale({2, 2}) sends (1, 1) to (7, 2).
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }
  // The factor by which areas grow: negative when the transform mirrors, zero when it flattens.
  constexpr float Determinant() const { return Cross(xAxis, yAxis); }
  // Lengths have no sign, so a mirrored axis reads as positive: a scale of (-2, 3) gives (2, 3).
  Vec2 Stretch() const { return {xAxis.Length(), yAxis.Length()}; }
  // A flattened transform has no inverse; it gets one that maps everything to the origin.
  constexpr Affine Inverse() const {
    const float d = Determinant();
    if (d == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
    // Set only once the axes are in place, because Direction uses them. For a scale of 2 and a
    // move by (6, 0), the inverse axes are 0.5 long and the origin is (-3, 0), so (8, 0) goes back
    // to (1, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  constexpr bool operator==(const Affine&) const = default;
};

}  // namespace piying
