#include "dev/autoplay/faller.h"

#include <cmath>

#include "dev/autoplay/navigator.h"
#include "engine/drawing/camera.h"
#include "engine/physics/physics.h"
#include "game/layers.h"
#include "level/descent.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "player/player_parts.h"

namespace piying::dev {
namespace {

// A floor this far above the lower edge of the view is safe to drop on to.
constexpr float kAboveTheDark = 3;
// Level with a floor's middle to this, he lets himself drop.
constexpr float kOverIt = 0.6f;
// How high two jumps take him, and a little less.
constexpr float kReach = 6;
// Half his footprint: this far past a floor's end he still stands on it.
constexpr float kFoot = 0.5f;
// How far from the shaft's middle a floor's end can be stepped off, clear of its walls.
constexpr float kOpenShaft = 8.5f;

void Toward(Hands& hands, float from, float to) {
  if (std::abs(to - from) > kOverIt) hands.Walk({to > from ? 1.f : -1.f, 0});
}

// The highest floor below him that he would come down on before reaching `goal`.
std::optional<Rect> FloorBetween(const C_是Tobble就下地狱100层& shaft, Vec2 here, Vec2 goal) {
  std::optional<Rect> found;
  for (const auto& floor : shaft.Floors()) {
    for (const auto& shape : floor->object().GetAllInChildren<Collider>()) {
      if (shape->trigger || !shape->Running()) continue;
      const Rect box = BoundsOf(*shape);
      const float top = box.Max().y;
      if (top > here.y + 0.2f || top <= goal.y + 0.2f || here.x < box.min.x - kFoot ||
          here.x > box.Max().x + kFoot)
        continue;
      if (!found || top > found->Max().y) found = box;
    }
  }
  return found;
}

}  // namespace

bool Faller::Down() {
  const auto shaft = WorldRoot().GetInChildren<C_是Tobble就下地狱100层>();
  return shaft && shaft->_是Tobble就下地狱100层_底部->_到达底部;
}

bool Faller::Fall(PlayerController& hero) {
  const bool falling = hero._FSM.currStateName == Player_StateName_Type::下地狱100层;
  const auto shafts = WorldRoot().GetAllInChildren<C_是Tobble就下地狱100层>();
  if (shafts.empty()) return falling;
  const C_是Tobble就下地狱100层& shaft = *shafts.front();
  const Vec2 here = hero.object().Position();

  // At the bottom, out by the tunnel, whatever still shoots from the shaft above.
  const auto& bottom = *shaft._是Tobble就下地狱100层_底部;
  if (bottom._到达底部 && (!falling || here.y < bottom.object().Position().y + 1)) {
    if (const auto exit = bottom.object().GetInChildren<MapExit>())
      hands_.Walk((exit->object().Position() - here).Normalized());
    return true;
  }
  // Hurt on the way down, he is still in the shaft: nothing there is worth climbing after.
  if (!falling) return !bottom._到达底部 && shaft._镜头来时向下移动;

  // Before the descent, on to the slab that starts it.
  if (!shaft._镜头来时向下移动) {
    if (const auto first = shaft.object().GetInChildren<C_第一块开始平台>();
        first && first->_Co_触发器->Enabled()) {
      Toward(hands_, here.x, first->object().Position().x);
      return true;
    }
  }

  // The nearest floor below without thorns that the dark has not yet reached, or the bottom.
  const float lowest = Camera::Main()->object().Position().y - Camera::Main()->size + kAboveTheDark;
  std::optional<Vec2> goal;
  if (bottom._到达底部) goal = bottom.object().Position();
  for (const auto& floor : shaft.Floors()) {
    const Vec2 at = floor->object().Position();
    if (floor->object().Get<C_平台_尖刺平台>() || at.y > here.y - 0.5f || at.y < lowest) continue;
    if (!goal || at.y > goal->y) goal = at;
  }
  const auto underfoot = Physics::OverlapCircle(here, 0.3f, MaskOf(kWallLayer));
  const bool onThorns = std::ranges::any_of(underfoot, [](const auto& shape) {
    return bool(shape->object().template Get<C_平台_尖刺平台>());
  });
  const float rising = hero._Data()->_Mono组件->_Rb2D->velocity.y;
  if (goal) {
    // With a floor between him and it, such as one that bounces him, he steps off the nearer of
    // its ends that does not lie against the shaft's walls.
    const auto between = FloorBetween(shaft, here, *goal);
    if (between && goal->x > between->min.x && goal->x < between->Max().x) {
      const float middle = shaft.object().Position().x;
      std::optional<float> off;
      for (const float end : {between->min.x - 1, between->Max().x + 1}) {
        if (std::abs(end - middle) < kOpenShaft &&
            (!off || std::abs(end - here.x) < std::abs(*off - here.x)))
          off = end;
      }
      Toward(hands_, here.x, off.value_or(goal->x));
    } else {
      Toward(hands_, here.x, goal->x);
    }
    if (onThorns) hands_.Tap("south");
    return true;
  }
  // Nothing safe below: up through the floors above, with a second jump at the top of the first.
  std::optional<Vec2> above;
  for (const auto& floor : shaft.Floors()) {
    const Vec2 at = floor->object().Position();
    if (floor->object().Get<C_平台_尖刺平台>() || at.y < here.y + 0.5f || at.y > here.y + kReach)
      continue;
    if (!above || at.y < above->y) above = at;
  }
  if (above) Toward(hands_, here.x, above->x);
  if (!underfoot.empty() || rising < 0) hands_.Tap("south");
  return true;
}

}  // namespace piying::dev
