#include "dev/autoplay/slider.h"

#include "dev/autoplay/navigator.h"
#include "dev/autoplay/survey.h"
#include "level/sand_slide.h"
#include "level/trigger_relay.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "player/player_parts.h"

namespace piying::dev {
namespace {

constexpr LayerMask kSlope = MaskOf(0);
constexpr float kOnTheSand = 0.5f;
// Slower than this, a hop throws him well forward.
constexpr float kStuck = 6;
// A hop clears a rock from about this far ahead, in seconds of his speed, to this far.
constexpr float kNearest = 0.25f, kFarthest = 1.2f;

}  // namespace

bool Slider::Ride(PlayerController& hero) {
  if (hero._FSM.currStateName != Player_StateName_Type::划沙) return false;
  const Vec2 here = hero.object().Position();
  if (Physics::OverlapCircle(here, kOnTheSand, kSlope).empty()) return true;

  const float speed = std::max(hero._Data()->_Mono组件->_Rb2D->velocity.x, 0.f);
  const bool rockAhead =
      std::ranges::any_of(Survey::All<C_滑沙_障碍物>(), [&](const Ref<C_滑沙_障碍物>& rock) {
        const float ahead = rock->object().Position().x - here.x;
        return ahead > kNearest * speed + 0.8f && ahead < kFarthest * speed + 2;
      });
  if (rockAhead || speed < kStuck) hands_.Tap("south");
  return true;
}

bool Slider::Board(const Object& map, Vec2 here) {
  const auto slide = map.GetInChildren<C_划沙器>();
  if (!slide) return false;
  const Rect entry = AreaOf(slide->_入口->object());
  if (here.y < entry.min.y || here.x > entry.Max().x) return false;
  const auto waypoint = NextWaypoint(map, here, entry.Center());
  if (waypoint) hands_.Walk(*waypoint - here);
  return waypoint.has_value();
}

}  // namespace piying::dev
