/*
 * Builds Box2D shapes from a ShapeRecipe and answers overlap and ray queries against them. The
 * recipe's turning and stretching are worked into the corners once, so a query needs just a
 * position. A capsule becomes two circles and a box, a chain one edge per segment, and a shape too
 * thin for Box2D may end up with no parts at all. Queries go through the parts one by one.
 */
#include "engine/physics/geometry.h"

#include <algorithm>

namespace piying {
namespace {

// Box2D welds closer points together, and cannot cope with what is left.
constexpr float kThinnest = 4 * b2_linearSlop;

b2Transform At(Vec2 position) { return {ToBox2D(position), b2Rot(0)}; }

std::vector<Vec2> CornersOf(Vec2 size) {
  const Vec2 half = size / 2;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

// A capsule is all that lies within `radius` of a segment; for a circle the segment is a point.
struct Spine {
  explicit Spine(const ShapeRecipe& recipe) {
    const Vec2 stretch = recipe.placement.Stretch(), size = recipe.size * stretch;
    const bool upright = recipe.shape == Shape::UprightCapsule;
    const float length = recipe.shape == Shape::Circle ? 0 : upright ? size.y : size.x;
    // A circle stays round under uneven stretching and takes the larger factor.
    radius = (recipe.shape == Shape::Circle ? recipe.size.x * std::max(stretch.x, stretch.y)
              : upright                     ? size.x
                                            : size.y) /
             2;
    // An upright capsule of 1 by 3 has radius 0.5 and half-length 1. One of 2 by 1 would come to
    // -0.5, so it is cut to 0 and becomes a circle.
    halfLength = std::max(length / 2 - radius, 0.f);
    const Vec2 axis = upright ? recipe.placement.yAxis : recipe.placement.xAxis;
    // Carries position and angle alone, since the stretch is already in the lengths.
    placement = Affine::Place(recipe.placement.origin, axis.Angle());
  }

  Affine placement;  // the segment lies along its x axis
  float halfLength, radius;
};

}  // namespace

bool ShapeRecipe::Resembles(const ShapeRecipe& other) const {
  // Placements may differ by about 0.0003 units, while sizes and points must match exactly.
  const auto near = [](Vec2 a, Vec2 b) { return (a - b).LengthSquared() < 1e-7f; };
  return shape == other.shape && size == other.size && points == other.points &&
         near(placement.origin, other.placement.origin) &&
         near(placement.xAxis, other.placement.xAxis) &&
         near(placement.yAxis, other.placement.yAxis);
}

Geometry::Geometry(const ShapeRecipe& recipe) {
  switch (recipe.shape) {
    case Shape::Box:
      AddPolygon(CornersOf(recipe.size), recipe.placement);
      break;
    case Shape::Polygon:
      AddPolygon(recipe.points, recipe.placement);
      break;
    case Shape::Chain:
      AddChain(recipe);
      break;
    default:
      AddCapsule(recipe);
  }
  for (size_t i = 0; i < parts_.size(); ++i) {
    b2AABB part;
    Part(i).ComputeAABB(&part, At({}), 0);
    // The first part is combined with itself, so whatever the bounds held before does not count.
    bounds_.Combine(i == 0 ? part : bounds_, part);
  }
}

void Geometry::AddPolygon(const std::vector<Vec2>& corners, const Affine& placement) {
  if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return;
  std::vector<b2Vec2> placed;
  float doubleArea = 0, girth = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    // Measured without the origin, so that a shape far out loses no precision in its area.
    const Vec2 a = placement.Direction(corners[i]),
               b = placement.Direction(corners[(i + 1) % corners.size()]);
    doubleArea += Cross(a, b);
    girth += Distance(a, b);
    placed.push_back(ToBox2D(placement.origin + a));
  }
  // For a long strip of length L and thickness t this compares 2Lt with about 2L times half of
  // kThinnest, so t must exceed roughly that half. The absolute value admits mirrored shapes,
  // whose area is negative, and the negated test also rejects NaN.
  if (!(std::abs(doubleArea) > girth * kThinnest / 2)) return;
  b2PolygonShape polygon;
  polygon.Set(placed.data(), static_cast<int>(placed.size()));
  parts_.emplace_back(polygon);
}

void Geometry::AddCircle(Vec2 center, float radius) {
  if (radius < kThinnest) return;
  b2CircleShape circle;
  circle.m_p = ToBox2D(center);
  circle.m_radius = radius;
  parts_.emplace_back(circle);
}

void Geometry::AddCapsule(const ShapeRecipe& recipe) {
  const Spine spine(recipe);
  AddCircle(spine.placement({spine.halfLength, 0}), spine.radius);
  // A circle, or a capsule no longer than it is wide, needs no second end and no middle.
  if (spine.halfLength == 0) return;
  AddCircle(spine.placement({-spine.halfLength, 0}), spine.radius);
  // Thinner than the ends, so that its corners never catch on the seam between two walls.
  AddPolygon(CornersOf(Vec2{spine.halfLength, spine.radius - 2 * b2_polygonRadius} * 2),
             spine.placement);
}

void Geometry::AddChain(const ShapeRecipe& recipe) {
  std::vector<Vec2> points = OutlineOf(recipe);
  const auto repeats =
      std::ranges::unique(points, [](Vec2 a, Vec2 b) { return Distance(a, b) < kThinnest; });
  points.erase(repeats.begin(), repeats.end());
  // An edge is solid from its right-hand side.
  if (recipe.placement.Determinant() > 0) std::ranges::reverse(points);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 a = points[i], b = points[i + 1];
    // Box2D uses the neighbouring points to glide over seams. At an open end the edge is continued
    // straight: for (0, 0) to (1, 0) they are (-1, 0) and (2, 0).
    const Vec2 before = i > 0 ? points[i - 1] : a * 2 - b;
    const Vec2 after = i + 2 < points.size() ? points[i + 2] : b * 2 - a;
    b2EdgeShape edge;
    edge.SetOneSided(ToBox2D(before), ToBox2D(a), ToBox2D(b), ToBox2D(after));
    parts_.emplace_back(edge);
  }
}

const b2Shape& Geometry::Part(size_t index) const {
  return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, parts_[index]);
}

bool Geometry::Overlaps(Vec2 at, const Geometry& other, Vec2 otherAt) const {
  // A cheap test of the bounding boxes spares most distant pairs the work below.
  if (!b2TestOverlap(Bounds(at), other.Bounds(otherAt))) return false;
  for (size_t i = 0; i < PartCount(); ++i) {
    for (size_t j = 0; j < other.PartCount(); ++j) {
      if (b2TestOverlap(&Part(i), 0, &other.Part(j), 0, At(at), At(otherAt))) return true;
    }
  }
  return false;
}

std::optional<b2RayCastOutput> Geometry::CastRay(Vec2 at, Vec2 from, Vec2 to) const {
  std::optional<b2RayCastOutput> nearest;
  for (size_t i = 0; i < PartCount(); ++i) {
    // A ray that starts inside any part hits nothing, even if another part has already been hit.
    if (Part(i).TestPoint(At(at), ToBox2D(from))) return std::nullopt;
    // The ray is cut at the nearest hit so far, so a later part can replace it only by being no
    // farther away.
    const b2RayCastInput ray{ToBox2D(from), ToBox2D(to), nearest ? nearest->fraction : 1};
    if (b2RayCastOutput hit; Part(i).RayCast(&hit, ray, At(at), 0)) nearest = hit;
  }
  return nearest;
}

std::vector<Vec2> OutlineOf(const ShapeRecipe& recipe) {
  if (recipe.shape == Shape::Box || recipe.shape == Shape::Polygon ||
      recipe.shape == Shape::Chain) {
    std::vector<Vec2> points = recipe.shape == Shape::Box ? CornersOf(recipe.size) : recipe.points;
    for (Vec2& point : points) point = recipe.placement(point);
    return points;
  }
  const Spine spine(recipe);
  std::vector<Vec2> points;
  // Each end is a half circle of 9 points. Multiplying by -1 turns the second one by 180 degrees,
  // so the 18 points run round the outline in one direction.
  for (const float end : {1.f, -1.f}) {
    for (float angle = -90; angle <= 90; angle += 22.5f) {
      points.push_back(spine.placement(
          (Vec2{spine.halfLength, 0} + Vec2::FromAngle(angle) * spine.radius) * end));
    }
  }
  return points;
}

}  // namespace piying
