#include "ui/spell_wheel.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "game/input_manager.h"
#include "game/launcher.h"

namespace piying {
namespace {

// Canvas units from the centre. A release nearer than the first is a tap, and one beyond the
// second has slid off the wheel: neither casts.
constexpr float kDeadZone = 30, kReach = 230;

}  // namespace

void UI_InGame_Player_法术::Describe(Fields& f) {
  f("_Ani", _Ani, kRequired);
  f("_RTsf", _RTsf, kRequired);
}

UI_InGame_Player_法术::Spell UI_InGame_Player_法术::SpellAt(Vec2 d) {
  const float r = std::hypot(d.x, d.y);
  if (!(r > kDeadZone && r < kReach)) return Spell::None;
  if (std::abs(d.x) > std::abs(d.y)) return d.x > 0 ? Spell::化形 : Spell::定身术;
  return d.y > 0 ? Spell::隐身 : Spell::猴子猴孙;
}

void UI_InGame_Player_法术::OnEnable() { _Ani->Play("默认", 0); }

// Until a spell is learnt there is nothing to cast, and the wheel shows no empty disc.
void UI_InGame_Player_法术::AfterFrame() {
  const auto disc = object().Get<Image>();
  if (!disc) return;
  bool anySpell = false;
  for (const auto& child : object().children()) anySpell |= child->ActiveSelf();
  disc->SetEnabled(anySpell);
}

void UI_InGame_Player_法术::OnStart() {
  // The right trigger only shows the wheel opening and closing; the trigger casts nothing.
  auto& trigger = MyInputManager::Instance()->_ZuvInput.ZuvPaly().右扳机();
  trigger.started.Add(this, [this](const InputAction&) { Open(); });
  trigger.cancelled.Add(this, [this](const InputAction&) { Close(); });
  if (const auto group = object().Get<CanvasGroup>(); group && Lunch::_关闭多余UI) group->alpha = 0;
}

// A trigger waits until it is used, so each clears the other: a close that came while the wheel
// was shut must not shut it again the moment it opens.
void UI_InGame_Player_法术::Open() {
  _Ani->SetBool("关闭", false);
  _Ani->SetTrigger("打开");
}
void UI_InGame_Player_法术::Close() {
  _Ani->SetBool("打开", false);
  _Ani->SetTrigger("关闭");
}

void UI_InGame_Player_法术::OnPointerUp(Vec2 position) {
  Close();
  const Object& wheel = *_RTsf;
  const Vec2 centre = wheel.ToWorld()(wheel.Bounds().Center());
  const Ref<MyInputManager> input = MyInputManager::Instance();
  switch (SpellAt(position - centre)) {
    case Spell::None:
      Log::Error("取消释放技能");
      break;
    case Spell::化形:
      input->F_Key_Down_化形();
      break;
    case Spell::定身术:
      input->F_Key_Down_定身术();
      break;
    case Spell::隐身:
      input->F_Key_Down_隐身();
      break;
    case Spell::猴子猴孙:
      input->F_Key_Down_猴子猴孙();
      break;
  }
}

}  // namespace piying
