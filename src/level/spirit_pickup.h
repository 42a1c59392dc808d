// The spirit that a fallen enemy leaves behind; absorbing it lends the hero one of its attacks.
#pragma once

#include "level/usable.h"

namespace piying {

class Sprite;

class C_精魄 final : public Usable {
 public:
  void Describe(Fields& f) override;

  void F_显示(Vec2 pos);
  void F_隐藏() { object().SetActive(false); }
  void F_开箱();
  const Ref<WorldWidget>& _ItemUI_交互键() const { return offer.prompt(); }

  int _解锁精魄ID = 0;
  Ref<Sprite> _SR_Model, _SR_影子;
  bool _已经开启 = false;

 private:
  Ref<WorldWidget> NewPrompt() override { return PromptSaying("吸取"); }
  void Use() override { F_开箱(); }
  bool Spent() const override { return _已经开启; }
  void Fade(float model, float shadow, float seconds);
};

}  // namespace piying
