// Marks an object as the developers' own: it is there only while the launcher's switch is on.
#pragma once

#include "game/launcher.h"

namespace piying {

class C_测试入口 final : public Component {
  void OnCreate() override { FollowSwitch(); }
  void OnEnable() override { FollowSwitch(); }
  void FollowSwitch() { object().SetActive(Lunch::_开启测试入口); }
};

}  // namespace piying
