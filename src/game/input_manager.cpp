/*
 * Turns the phases of the input actions into the manager's own events, and adds up the movement
 * axes each frame. OnStart makes all the subscriptions. After that the flag _Down_交互, which
 * follows the interact action, decides whether the events that it can hold back go out.
 */
#include "game/input_manager.h"

#include "engine/canvas/controls.h"
#include "ui/ui_manager.h"

namespace piying {

void MyInputManager::OnStart() {
  _ZuvInput.Enable();

  using Phase = Event<const InputAction&>;
  const auto on = [this](Phase& phase, std::function<void()> act) {
    phase.Add(this, [act = std::move(act)](const InputAction&) { act(); });
  };
  // std::cref keeps the event itself, not a copy, so that subscribers who join after OnStart are
  // called too.
  const auto relay = [&](Phase& phase, const Event<>& event) { on(phase, std::cref(event)); };
  const auto relayUnlessCasting = [&](Phase& phase, const Event<>& event) {
    on(phase, [this, &event] {
      // Tested when the phase fires, not when it is subscribed.
      if (!_Down_交互) event();
    });
  };

  const auto actions = _ZuvInput.ZuvPaly();
  on(actions.AnyKeyDown键盘().started, [this] { UseLayout(false); });
  on(actions.AnyKeyDown手柄().started, [this] { UseLayout(true); });
  on(actions.交互().started, [this] {
    // Set before the event goes out, so that its handlers already find the control marked as held.
    _Down_交互 = true;
    _Key_Down_交互();
  });
  on(actions.交互().cancelled, [this] { _Down_交互 = false; });

  relayUnlessCasting(actions.轻攻击().started, _Key_Down_轻攻击);
  relayUnlessCasting(actions.轻攻击().cancelled, _Key_Up_轻攻击);
  relayUnlessCasting(actions.重攻击().started, _Key_Down_重攻击);
  relayUnlessCasting(actions.重攻击().cancelled, _Key_Up_重攻击);
  relayUnlessCasting(actions.翻滚().started, _Key_Down_翻滚);
  relayUnlessCasting(actions.跳跃().started, _Key_Down_跳跃);
  relayUnlessCasting(actions.跳跃().cancelled, _Key_Up_跳跃);
  relayUnlessCasting(actions.AK().started, _Key_Down_AK);
  relayUnlessCasting(actions.出租云().started, _Key_Down_出租云);
  relayUnlessCasting(actions.修行().started, _Key_Down_修行);

  relay(actions.棍花().started, _Key_Down_棍花);
  relay(actions.棍花().cancelled, _Key_Up_棍花);
  relay(actions.饮酒().started, _Key_Down_饮酒);
  relay(actions.技能1().started, _Key_Down_定身术);
  relay(actions.技能2().started, _Key_Down_隐身);
  relay(actions.技能4().started, _Key_Down_化形);
  relay(actions.技能3().started, _Key_Down_猴子猴孙);
  relay(actions.精魄().started, _Key_Down_精魄);
  relay(actions.暂停().started, _Key_Down_ESC);
  // While the game loads there are no screens yet, and asking for them would bring them up.
  on(actions.返回().started, [] {
    if (const auto screens = FindInWorld<UIManager>()) screens->F_InGame_返回主页();
  });
}

void MyInputManager::OnFrame() {
  const Vec2 axes = _ZuvInput.ZuvPaly().移动().Read() + (_摇杆 ? _摇杆->Deflection() : Vec2{});
  Horizontal = axes.x;
  Vertical = axes.y;
}

void MyInputManager::UseLayout(bool gamepad) {
  // Repeated presses on the same kind of device stop here. The flag starts as false, so a first
  // key press raises nothing, while a first gamepad press raises _Key_Down_Any手柄 once.
  if (std::exchange(_是手柄布局, gamepad) == gamepad) return;
  gamepad ? _Key_Down_Any手柄() : _Key_Down_Any键盘();
}

}  // namespace piying
