/*
 * Reduces camera captures to a pixel format and optionally wraps them as pictures, turns objects
 * toward points, searches object trees by name and samples throw curves. Both name searches rest
 * on one depth-first walk, so they agree on order and on what counts as active.
 */
#include "framework/extensions.h"

namespace piying {
inline namespace Vix {
namespace {

void CollectActive(Object& object, std::vector<Ref<Object>>& found) {
  // An inactive object hides its whole subtree, even children that are active themselves.
  if (!object.Active()) return;
  found.emplace_back(&object);
  for (const auto& child : object.children()) CollectActive(*child, found);
}

}  // namespace

Asset<Picture> SpriteExts::ConvertToSprite(Bitmap texture) {
  return Asset<Picture>(std::make_shared<Picture>(std::move(texture), Vec2{0, 0}));
}

Bitmap CameraExts::CameraScreenshotAsTexture(const Camera& camera, PixelFormat textureFormat) {
  return camera.Capture().Reduced(textureFormat);
}

Bitmap CameraExts::CameraScreenshotAsTextureRGB(const Camera& camera) {
  return CameraScreenshotAsTexture(camera, PixelFormat::Rgb565);
}

Bitmap CameraExts::CameraScreenshotAsTextureRGBA(const Camera& camera) {
  return CameraScreenshotAsTexture(camera, PixelFormat::Rgba32);
}

Asset<Picture> CameraExts::CameraScreenshotAsSprite(const Camera& camera,
                                                    PixelFormat textureFormat) {
  return ConvertToSprite(CameraScreenshotAsTexture(camera, textureFormat));
}

Asset<Picture> CameraExts::CameraScreenshotAsSpriteRGB(const Camera& camera) {
  return CameraScreenshotAsSprite(camera, PixelFormat::Rgb565);
}

Asset<Picture> CameraExts::CameraScreenshotAsSpriteRGBA(const Camera& camera) {
  return CameraScreenshotAsSprite(camera, PixelFormat::Rgba32);
}

void TransformExts::LookAt2D(Object& transform, Vec2 lookAtPoint2D) {
  const Vec2 d = lookAtPoint2D - Vec2{transform.Position().x, transform.z};
  // A point right at the object gives no direction, so the old rotation stays.
  if (d == Vec2{}) return;
  const Vec2 forward = d.Normalized();
  transform.SetLocalRotation(0);
  // The parts are swapped so that yaw counts from the z axis: a point straight along +z has
  // forward (0, 1) and goes in as (1, 0).
  transform.SetYaw(Vec2{forward.y, forward.x}.Angle());
}

Ref<Object> TransformExts::FindChildren(Object& transform, std::string_view name) {
  for (const auto& object : FindChildrens(transform, name)) {
    // The shared search matches substrings and includes the root, so both are filtered out here.
    if (object != &transform && object->name == name) return object;
  }
  return nullptr;
}

std::vector<Ref<Object>> TransformExts::FindChildrens(Object& transform, std::string_view name) {
  std::vector<Ref<Object>> found;
  CollectActive(transform, found);
  std::erase_if(found, [&](const Ref<Object>& object) {
    return object->name.find(name) == std::string::npos;
  });
  return found;
}

Vec3 MyTools::贝塞尔曲线(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  return p0 * ((1 - t) * (1 - t)) + p1 * (2 * t * (1 - t)) + p2 * (t * t);
}

std::vector<Vec3> MyTools::F_抛物线路径(Vec3 抛出点, Vec3 锚点, Vec3 目标点, int 细节) {
  std::vector<Vec3> path;
  // Five points take t = 0, 0.25, 0.5, 0.75 and 1. A single point is the start, since the divisor
  // stays at least 1; zero or fewer give an empty path.
  for (int i = 0; i < 细节; ++i) {
    path.push_back(贝塞尔曲线(抛出点, 锚点, 目标点,
                              static_cast<float>(i) / static_cast<float>(std::max(细节 - 1, 1))));
  }
  return path;
}

}  // namespace Vix
}  // namespace piying
