// Small stateless helpers on lists and on the engine's types.
#pragma once

#include <algorithm>

#include "engine/core/random.h"
#include "engine/drawing/camera.h"

namespace piying {
inline namespace Vix {

inline namespace ListExts {

template <class T>
void TryAdd(std::vector<T>& list, const std::type_identity_t<T>& item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

// Duplicates are not filtered.
template <class T>
void TryAddRange(std::vector<T>& list, std::type_identity_t<std::vector<T>> items) {
  list.insert(list.end(), items.begin(), items.end());
}

// Throws for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
  return list.at(static_cast<size_t>(Random::Range(0, static_cast<int>(list.size()))));
}

template <class T>
void RandOrder(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i)
    std::iter_swap(list.begin() + i, list.begin() + Random::Range(0, count));
}

}  // namespace ListExts

inline namespace AlphaExts {

// Of a text, an image or a sprite.
inline void SetAlpha(const Ref<Tinted>& target, float alpha) { target->color.a = alpha; }

}  // namespace AlphaExts

inline namespace SpriteExts {

// With the pivot at the lower left corner.
Asset<Picture> ConvertToSprite(Bitmap texture);

}  // namespace SpriteExts

inline namespace CameraExts {

Bitmap CameraScreenshotAsTexture(const Camera& camera, PixelFormat textureFormat);
Bitmap CameraScreenshotAsTextureRGB(const Camera& camera);
Bitmap CameraScreenshotAsTextureRGBA(const Camera& camera);
Asset<Picture> CameraScreenshotAsSprite(const Camera& camera, PixelFormat textureFormat);
Asset<Picture> CameraScreenshotAsSpriteRGB(const Camera& camera);
Asset<Picture> CameraScreenshotAsSpriteRGBA(const Camera& camera);

}  // namespace CameraExts

inline namespace TransformExts {

// Turns about the vertical axis to face a point of the horizontal (x, z) plane.
void LookAt2D(Object& transform, Vec2 lookAtPoint2D);
// The first active descendant of exactly that name, depth first.
Ref<Object> FindChildren(Object& transform, std::string_view name);
// All active objects whose name contains the text, `transform` itself included and first.
std::vector<Ref<Object>> FindChildrens(Object& transform, std::string_view name);

}  // namespace TransformExts

inline namespace VectorExts {

// Both give the squared distance.
constexpr float Distance_2(Vec2 v1, Vec2 v2) { return (v2 - v1).LengthSquared(); }
constexpr float Distance_2_2(Vec2 v1, Vec2 v2) { return Distance_2(v1, v2); }
// Between space and the horizontal plane.
constexpr Vec2 ConvertToVector2(Vec3 v) { return {v.x, v.z}; }
constexpr Vec3 ConvertToVector3(Vec2 v, float y = 0) { return {v.x, y, v.y}; }
inline Vec2 Rotate(Vec2 v, float angle, Vec2 pivot = {}) {
  return pivot + (v - pivot).Rotated(angle);
}

}  // namespace VectorExts

inline namespace MyTools {

// The quadratic Bézier curve; `t` is not clamped.
Vec3 贝塞尔曲线(Vec3 p0, Vec3 p1, Vec3 p2, float t);
// `细节` points of that curve, from the throw to the target.
std::vector<Vec3> F_抛物线路径(Vec3 抛出点, Vec3 锚点, Vec3 目标点, int 细节 = 10);

}  // namespace MyTools

class Vix_Tools {};
class Vix_SceneManager final : public Component {};

}  // namespace Vix
}  // namespace piying
