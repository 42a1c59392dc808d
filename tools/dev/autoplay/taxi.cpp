#include "dev/autoplay/taxi.h"

#include "dev/autoplay/survey.h"
#include "engine/canvas/controls.h"
#include "game/data_manager.h"
#include "game/map_manager.h"
#include "level/taxi_cloud.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/taxi_panel.h"

namespace piying::dev {
namespace {

// A list's fade must be over before its buttons take a touch.
constexpr int kFramesBetweenTouches = 20;

bool Shown(const CanvasGroup& list) { return list.alpha > 0.99f && list.interactable; }

// The button among `buttons` whose label reads `label`.
Ref<Button> Saying(const std::vector<Ref<Button>>& buttons, const std::string& label) {
  for (const auto& button : buttons) {
    const auto text = button->object().GetInChildren<Text>(Search::Everything);
    if (button->object().Active() && text && text->text == label) return button;
  }
  return nullptr;
}

}  // namespace

bool Taxi::Ride(PlayerController& hero, int map) {
  ++framesSinceTouch_;
  const auto panel = Survey::First<ItemUI_出租云>();
  if (panel && panel->_打开云) {
    if (framesSinceTouch_ < kFramesBetweenTouches) return true;
    const auto& maps = *MyDataManager::Instance()->_SOData_Map;
    const auto& chapters = maps._List_章节地图Name;
    const size_t chapter = static_cast<size_t>(map / 100);
    Ref<Button> button;
    if (Shown(*panel->_CG_小地图))
      button = Saying(panel->_List_小地图, maps.F_Map_ID_Get_Name(map));
    // Another chapter's shrines may be open: its own button opens the right ones.
    if (!button && Shown(*panel->_CG_大地图) && chapter < chapters.size())
      button = Saying(panel->_List_大地图, chapters[chapter]);
    if (!button) return true;
    hands_.Touch(button->object());
    framesSinceTouch_ = 0;
    return true;
  }
  // Whatever holds play meanwhile, such as a toast, is answered first, as if he were not flying.
  if (!hero._能否操作()) return false;
  if (panel && panel->_可见性()) {
    hands_.Tap("rightTrigger");
    return true;
  }
  // Landing, or taking off after an earlier call.
  if (Survey::First<C_出租云>()) return true;
  if (!hero._Data()->_IsOk_出租云() || !hero._Is_正常移动()) return false;
  hands_.Tap("dpad/down");
  return true;
}

}  // namespace piying::dev
