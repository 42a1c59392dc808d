#include "dev/autoplay/faller.h"

#include <cmath>

#include "dev/autoplay/navigator.h"
#include "dev/autoplay/survey.h"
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

// A floor this far above the lower edge of the view is safe to drop on to: the dark only sinks
// away from it while he falls.
constexpr float kAboveTheDark = 1.5f;
// This near the top of the view, the webs are upon him and anything below will do.
constexpr float kUnderTheWebs = 4;
// Level with a floor's middle to this, he lets himself drop.
constexpr float kOverIt = 0.6f;
// How high two jumps take him, and a little less.
constexpr float kReach = 6;
// Half his footprint: this far past a floor's end he still stands on it.
constexpr float kFoot = 0.5f;
// His height, and a little more: a floor is in his way until its underside is above his head.
constexpr float kHead = 0.3f;
// How far from the shaft's middle a floor's end can be stepped off, clear of its walls.
constexpr float kOpenShaft = 8.5f;
// How he falls: his running speed, his top speed down and how soon he reaches it and from how
// high; and the share of that sideways drift that he counts on, and half a floor.
constexpr float kRunSpeed = 12, kTopFall = 16.5f, kFullSpeedAfter = 0.15f, kFullSpeedBelow = 1.2f;
constexpr float kSureDrift = 0.8f, kHalfFloor = 1.5f;

void Toward(Hands& hands, float from, float to) {
  if (std::abs(to - from) > kOverIt) hands.Walk({to > from ? 1.f : -1.f, 0});
}

// The highest floor below him, other than the one he makes for, that he would come down on or
// brush before reaching `goal`: anywhere across his way to it, as he drifts there while he falls,
// and until he is wholly below it. Counted only under his feet, he would step off its end, head
// back over it, or under it while still level with it, for the goal, and be on it again.
std::optional<Rect> FloorBetween(const C_是Tobble就下地狱100层& shaft, Vec2 here, Vec2 goal,
                                 const Object* aim) {
  const auto [left, right] = std::minmax(here.x, goal.x);
  std::optional<Rect> found;
  for (const auto& floor : shaft.Floors()) {
    if (&floor->object() == aim) continue;
    for (const auto& shape : floor->object().GetAllInChildren<Collider>()) {
      if (shape->trigger || !shape->Running()) continue;
      const Rect box = BoundsOf(*shape);
      const float top = box.Max().y;
      if (box.min.y > here.y + kHead || top <= goal.y + 0.2f || right < box.min.x - kFoot ||
          left > box.Max().x + kFoot)
        continue;
      if (!found || top > found->Max().y) found = box;
    }
  }
  return found;
}

// A floor `drop` below whose middle is `across` from where he leaves his own lies within what he
// can drift sideways on the way down.
bool WithinReach(float across, float drop) {
  const float seconds = kFullSpeedAfter + std::max(0.f, drop - kFullSpeedBelow) / kTopFall;
  return std::abs(across) <= kSureDrift * kRunSpeed * seconds + kHalfFloor;
}

// Neither thorns nor silk that throws him back up.
bool Holds(const C_平台& floor) {
  return !floor.object().Get<C_平台_尖刺平台>() && !floor.object().Get<C_平台_弹跳平台>();
}

}  // namespace

bool Faller::Down() {
  const auto shaft = Survey::First<C_是Tobble就下地狱100层>();
  return shaft && shaft->_是Tobble就下地狱100层_底部->_到达底部;
}

bool Faller::Fall(PlayerController& hero) {
  const bool falling = hero._FSM.currStateName == Player_StateName_Type::下地狱100层;
  const auto shafts = Survey::All<C_是Tobble就下地狱100层>();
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

  // The view sinks and the floors rise in it toward the webs, so he goes as low as is safe: to
  // the lowest floor below him that stands clear of the dark and will hold him, or to the bottom.
  // With the webs upon him, silk that throws him will do too.
  const Camera& camera = *Camera::Main();
  const float lowest = camera.object().Position().y - camera.size + kAboveTheDark;
  const bool pressed = here.y > camera.object().Position().y + camera.size - kUnderTheWebs;
  std::optional<Vec2> goal;
  const Object* aim = nullptr;
  if (bottom._到达底部) goal = bottom.object().Position();
  // Standing, he can walk to the end of his floor before he drops.
  const auto standing = FloorBetween(shaft, here, here - Vec2{0, 0.5f}, nullptr);
  for (const auto& floor : shaft.Floors()) {
    const Vec2 at = floor->object().Position();
    const bool holds = Holds(*floor) || (pressed && !floor->object().Get<C_平台_尖刺平台>());
    const float from = standing ? Clamp(at.x, standing->min.x - 1, standing->Max().x + 1) : here.x;
    if (bottom._到达底部 || !holds || at.y > here.y - 0.5f || at.y < lowest ||
        !WithinReach(at.x - from, here.y - at.y))
      continue;
    if (!goal || at.y < goal->y) {
      goal = at;
      aim = &floor->object();
    }
  }
  const auto underfoot = Physics::OverlapCircle(here, 0.3f, MaskOf(kWallLayer));
  const bool onThorns = std::ranges::any_of(underfoot, [](const auto& shape) {
    return bool(shape->object().template Get<C_平台_尖刺平台>());
  });
  const float rising = hero._Data()->_Mono组件->_Rb2D->velocity.y;
  if (goal) {
    // With a floor between him and it, such as one that bounces him or the one he stands on, he
    // steps off the end of it nearer the goal, or the other where that end lies against the
    // shaft's walls.
    const auto between = FloorBetween(shaft, here, *goal, aim);
    if (between) {
      const float middle = shaft.object().Position().x;
      std::optional<float> off;
      for (const float end : {between->min.x - 1, between->Max().x + 1}) {
        if (std::abs(end - middle) < kOpenShaft &&
            (!off || std::abs(end - goal->x) < std::abs(*off - goal->x)))
          off = end;
      }
      Toward(hands_, here.x, off.value_or(goal->x));
    } else {
      Toward(hands_, here.x, goal->x);
    }
    if (onThorns) hands_.Tap("south");
    return true;
  }
  // Standing with nothing safe below, he waits for the next floor to come up out of the dark.
  if (!underfoot.empty() && !onThorns) return true;
  // Falling with nothing to land on, or on thorns: to the nearest floor without thorns, up with a
  // second jump at the top of the first if need be.
  std::optional<Vec2> nearest;
  for (const auto& floor : shaft.Floors()) {
    const Vec2 at = floor->object().Position();
    if (!Holds(*floor) || at.y > here.y + kReach) continue;
    if (!nearest || Distance(at, here) < Distance(*nearest, here)) nearest = at;
  }
  if (nearest) Toward(hands_, here.x, nearest->x);
  if (nearest && nearest->y > here.y && (!underfoot.empty() || rising < 0)) hands_.Tap("south");
  return true;
}

}  // namespace piying::dev
