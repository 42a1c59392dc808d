#include "dev/autoplay/shooter.h"

#include <algorithm>

#include "dev/autoplay/survey.h"
#include "enemies/chapter3/qingfu.h"
#include "level/projectiles.h"
#include "player/player_controller.h"
#include "player/player_data.h"

namespace piying::dev {
namespace {

// A dart nearer than this, and coming his way, is met with the spin or dodged.
constexpr float kDartNear = 3;
// Enough stamina to block one more dart, and to be worth starting a spin at a bat.
constexpr float kBlockStamina = 27, kSpinStamina = 20;
// He strikes a bat from just in front of it: to its left, level with it.
constexpr Vec2 kStrikeFrom{-1.2f, 0};
constexpr float kSpinReach = 2.4f;
constexpr Vec2 kHome{-9, 0};

}  // namespace

bool Pilot::Fly(PlayerController& hero) {
  if (hero._FSM.currStateName != Player_StateName_Type::打飞机) return false;
  const Vec2 here = hero.object().Position();
  const float stamina = hero._Data()->_Curr气力();

  Ref<C_弹道_弓箭> dart;
  for (const auto& flying : Survey::All<C_弹道_弓箭>()) {
    const Vec2 towards = here - flying->object().Position();
    if (flying->_阵营 == hero._阵营() || towards.Length() > kDartNear) continue;
    if (Dot(towards, flying->_Dir) <= 0) continue;
    if (!dart ||
        Distance(here, flying->object().Position()) < Distance(here, dart->object().Position()))
      dart = flying;
  }

  Ref<EnemyAI_青蝠_飞机> prey;
  for (const auto& bat : Survey::All<EnemyAI_青蝠_飞机>()) {
    if (bat->_Data()._Is死亡) continue;
    if (!prey ||
        Distance(here, bat->object().Position()) < Distance(here, prey->object().Position()))
      prey = bat;
  }

  const bool spinning = hero._Data()->_Is免疫远程;
  if (dart && (spinning ? stamina > 1 : stamina > kBlockStamina)) {
    hands_.Hold("leftTrigger");
  } else if (dart) {
    // Out of its line, up or down, whichever is nearer the middle of the sky.
    const Vec2 across{-dart->_Dir.y, dart->_Dir.x};
    hands_.Walk(Dot(across, Vec2{0, 1} - here) > 0 ? across : across * -1);
    return true;
  }

  if (!prey) {
    hands_.Walk(kHome - here);
    return true;
  }
  const Vec2 goal = prey->object().Position() + kStrikeFrom;
  hands_.Walk(goal - here);
  const bool inReach = Distance(here, prey->object().Position()) < kSpinReach;
  if (inReach && (spinning ? stamina > 1 : stamina > kSpinStamina)) hands_.Hold("leftTrigger");
  return true;
}

}  // namespace piying::dev
