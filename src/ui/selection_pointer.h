// The little pointer beside a button while it is selected. Hovering over the button selects it.
#pragma once

#include "engine/canvas/controls.h"

namespace piying {

class C_Button_三角指针 final : public Component, public PointerListener {
 public:
  void Describe(Fields& f) override { f("_GO_三角指针", _GO_三角指针, kRequired); }

 private:
  // A page may have given the button the selection in the very frame it appeared.
  void OnStart() override { _GO_三角指针->SetActive(Interface::Selected() == &object()); }
  void OnPointerEnter() override {
    const Ref<Selectable> control = object().Get<Selectable>();
    if (!control || control->Usable()) Interface::Select(&object());
  }
  void OnSelect() override { _GO_三角指针->SetActive(true); }
  void OnDeselect() override { _GO_三角指针->SetActive(false); }

  Ref<Object> _GO_三角指针;
};

}  // namespace piying
