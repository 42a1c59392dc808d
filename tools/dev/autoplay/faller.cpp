#include "dev/autoplay/faller.h"

#include <cmath>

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

void Toward(Hands& hands, float from, float to) {
  if (std::abs(to - from) > kOverIt) hands.Walk({to > from ? 1.f : -1.f, 0});
}

}  // namespace

bool Faller::Fall(PlayerController& hero) {
  if (hero._FSM.currStateName != Player_StateName_Type::下地狱100层) return false;
  const auto shafts = WorldRoot().GetAllInChildren<C_是Tobble就下地狱100层>();
  if (shafts.empty()) return true;
  const C_是Tobble就下地狱100层& shaft = *shafts.front();
  const Vec2 here = hero.object().Position();

  // At the bottom, out by the tunnel.
  const auto& bottom = *shaft._是Tobble就下地狱100层_底部;
  if (bottom._到达底部 && here.y < bottom.object().Position().y + 1) {
    if (const auto exit = bottom.object().GetInChildren<MapExit>())
      hands_.Walk((exit->object().Position() - here).Normalized());
    return true;
  }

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
    Toward(hands_, here.x, goal->x);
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
