// For tests that read what a screen shows.
#pragma once

#include "engine/canvas/controls.h"
#include "support/game_fixture.h"
#include "ui/ui_manager.h"

namespace piying {

class ScreenTest : public GameTest {
 protected:
  // An object below the screen of that type.
  template <class Screen>
  static Object& On(std::string_view path = ".") {
    return *FindInWorld<Screen>()->object().Find(path);
  }
  static const std::string& Writing(const Object& label) { return label.Get<Text>()->text; }
  static float Opacity(const Object& object) {
    return object.Active() ? GroupState::Of(object).alpha : 0;
  }
  static Enum_UIState Showing() { return UIManager::Instance()->_当前状态_只读; }
};

}  // namespace piying
