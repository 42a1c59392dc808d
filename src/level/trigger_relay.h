// Passes its object's trigger contacts on to code that lives elsewhere.
#pragma once

#include "engine/scene/object.h"

namespace piying {

class C_触发器 final : public Component {
 public:
  Event<Collider&> _Enter, _Exit;

 private:
  void OnTriggerEnter(Collider& other) override { _Enter(other); }
  void OnTriggerExit(Collider& other) override { _Exit(other); }
};

}  // namespace piying
