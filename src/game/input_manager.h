// Where keyboard, gamepad and touch become the same few events and two axes.
#pragma once

#include "framework/singleton.h"
#include "game/input_actions.h"

namespace piying {

class Stick;

class MyInputManager final : public Vix_MonoSingleton<MyInputManager> {
 public:
  // Keys or gamepad plus the on-screen stick, so each reaches 2 when both are pushed.
  static inline Global<float> Horizontal, Vertical;

  Event<> _Key_Down_交互;
  // Keys and gamepad do not raise these while the interact control is held, because the same
  // buttons then cast the spells.
  Event<> _Key_Down_轻攻击, _Key_Up_轻攻击, _Key_Down_重攻击, _Key_Up_重攻击;
  Event<> _Key_Down_翻滚, _Key_Down_跳跃, _Key_Up_跳跃;
  Event<> _Key_Down_AK, _Key_Down_出租云, _Key_Down_修行;
  // These always come through.
  Event<> _Key_Down_棍花, _Key_Up_棍花, _Key_Down_饮酒, _Key_Down_ESC;
  Event<> _Key_Down_定身术, _Key_Down_隐身, _Key_Down_猴子猴孙, _Key_Down_化形, _Key_Down_精魄;
  // The player has changed over to the keyboard, or to a gamepad.
  Event<> _Key_Down_Any键盘, _Key_Down_Any手柄;

  // For on-screen buttons, which nothing holds back.
  void F_Key_Down_交互() { _Key_Down_交互(); }
  void F_Key_Down_轻攻击() { _Key_Down_轻攻击(); }
  void F_Key_Up_轻攻击() { _Key_Up_轻攻击(); }
  void F_Key_Down_重攻击() { _Key_Down_重攻击(); }
  void F_Key_Up_重攻击() { _Key_Up_重攻击(); }
  void F_Key_Down_翻滚() { _Key_Down_翻滚(); }
  void F_Key_Down_跳跃() { _Key_Down_跳跃(); }
  void F_Key_Up_跳跃() { _Key_Up_跳跃(); }
  void F_Key_Down_AK() { _Key_Down_AK(); }
  void F_Key_Down_出租云() { _Key_Down_出租云(); }
  void F_Key_Down_修行() { _Key_Down_修行(); }
  void F_Key_Down_棍花() { _Key_Down_棍花(); }
  void F_Key_Up_棍花() { _Key_Up_棍花(); }
  void F_Key_Down_饮酒() { _Key_Down_饮酒(); }
  void F_Key_Down_定身术() { _Key_Down_定身术(); }
  void F_Key_Down_隐身() { _Key_Down_隐身(); }
  void F_Key_Down_猴子猴孙() { _Key_Down_猴子猴孙(); }
  void F_Key_Down_化形() { _Key_Down_化形(); }
  void F_Key_Down_精魄() { _Key_Down_精魄(); }

  bool _Down_交互 = false;
  bool _是手柄布局 = false;
  // The HUD's stick; none on the PC layout.
  Ref<Stick> _摇杆;
  // Its actions are enabled from the manager's first frame on.
  ZuvInput _ZuvInput;

 private:
  void OnStart() override;
  void OnFrame() override;
  void UseLayout(bool gamepad);
};

}  // namespace piying
