/*
 * Collects the enabled drawables of an object tree, sorts them back to front and lets each append
 * its marks to a draw list. Camera supplies the view for this, and a shared list of cameras tells
 * which one is current.
 */
#include "engine/drawing/camera.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/data/settings.h"
#include "engine/services/host.h"

namespace piying {
namespace {

Global<std::vector<Ref<Camera>>> cameras;  // in the order they were enabled

// What an object hands down to its children.
struct Depth {
  int layer;
  std::optional<float> feet = {};
  float z = 0;
};

struct Sorted {
  std::pair<int, float> order;
  const Drawable* drawable;
};

void Gather(const Object& object, Depth depth, std::vector<Sorted>& found) {
  depth.layer = object.drawLayer.value_or(depth.layer);
  depth.z += object.z;
  // Depth is passed by value, so feet and z set here reach the objects below but not the siblings.
  if (object.feet) depth.feet = object.Position().y;
  for (const auto& component : object.components()) {
    const Drawable* drawable = component->AsDrawable();
    if (!drawable || !component->Enabled()) continue;
    // The sort ascends, so y is negated: feet at 5 give -5 and are drawn before, thus behind, feet
    // at 2.
    found.push_back(
        {{depth.layer, -(depth.feet.value_or(object.Position().y) + depth.z)}, drawable});
  }
  for (const auto& child : object.children()) {
    if (child->ActiveSelf()) Gather(*child, depth, found);
  }
}

}  // namespace

void DrawWorld(const Object& root, const View& view, DrawList& list) {
  const Settings& settings = Settings::Get();
  const auto actors =
      std::ranges::find(settings.drawLayers, settings.actorLayer) - settings.drawLayers.begin();
  std::vector<Sorted> found;
  Gather(root, {static_cast<int>(actors)}, found);
  std::ranges::stable_sort(found, {}, &Sorted::order);
  for (const Sorted& entry : found) entry.drawable->Draw(view, list);
}

Ref<Camera> Camera::Main() {
  // Cameras are not taken out when disabled, so stale entries are dropped here before the last is
  // chosen.
  std::erase_if(*cameras, [](const Ref<Camera>& camera) { return !camera || !camera->Running(); });
  return cameras->empty() ? nullptr : cameras->back();
}

void Camera::Describe(Fields& f) {
  f("size", size);
  f("background", background);
}

void Camera::OnEnable() { cameras->emplace_back(this); }

View Camera::view() const {
  const Vec2 half{size * kAspect, size};
  // The detail comes from the size at creation, not the current one, so zooming leaves it
  // unchanged.
  return {Affine::Between({object().Position() - half, half * 2}, kCanvas),
          kCanvas.size.y / (2 * homeSize_)};
}

Bitmap Camera::Capture() const {
  DrawList list{background, {}};
  DrawWorld(WorldRoot(), view(), list);
  return Host::Get().Render(list);
}

}  // namespace piying
