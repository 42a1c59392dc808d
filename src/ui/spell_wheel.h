// The touch layout's spell wheel: press it, drag toward a spell and let go to cast that spell,
// exactly as its key would.
#pragma once

#include "engine/canvas/controls.h"

namespace piying {

class Animator;

class UI_InGame_Player_法术 final : public Component, public PointerListener {
 public:
  void Describe(Fields& f) override;

  // The spell that a release this far from the centre casts; none for a tap or a slip off the
  // wheel.
  enum class Spell { None, 化形, 定身术, 隐身, 猴子猴孙 };
  static Spell SpellAt(Vec2 fromCentre);

  Ref<Animator> _Ani;
  // Its centre is the wheel's.
  Ref<Object> _RTsf;

 private:
  void OnEnable() override;
  void OnStart() override;
  void AfterFrame() override;
  void OnPointerDown(Vec2) override { Open(); }
  void OnPointerUp(Vec2 position) override;

  void Open();
  void Close();
};

}  // namespace piying
