#include "dev/autoplay/trainer.h"

#include "dev/autoplay/survey.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "game/data_manager.h"
#include "ui/levelling_screen.h"

namespace piying::dev {
namespace {

// Long enough for the whole page, with a popup or two on the way; the screen stops the game.
constexpr int kMostFramesOpen = 900;
// Between closing the screen and opening it again, so that it never flickers.
constexpr int kFramesBetweenVisits = 120;

MyDataManager& Data() { return *MyDataManager::Instance(); }

Vec2 CentreOf(const Object& object) { return object.ToWorld()(object.Bounds().Center()); }

// Where a point can go now, in the order the screen lists them.
std::vector<Ref<My加点ItemInfo>> Buyable(const UI_InGame_Main_修行& screen, int points) {
  std::vector<Ref<My加点ItemInfo>> buttons;
  for (const auto& button : screen._List_Btn_加点) {
    if (!button->object().Active() || !button->_CanOnClick) continue;
    if (!Data().F_判断该BtnID是否满级(button->_BtnID)) continue;
    if (Data().F_得到下一级所需消耗点数(button->_BtnID) > points) continue;
    buttons.push_back(button);
  }
  return buttons;
}

}  // namespace

bool Trainer::Close(int points) {
  hands_.Tap("east");
  leftOver_ = points;
  return true;
}

bool Trainer::Train(bool calm) {
  const auto screen = Survey::First<UI_InGame_Main_修行>();
  if (!screen) return false;
  const int points = Data()._修行点();
  if (points < leftOver_) leftOver_ = points;

  if (!screen->IsOpen()) {
    framesOpen_ = 0;
    if (++framesShut_ < kFramesBetweenVisits || !calm || points <= leftOver_) return false;
    framesShut_ = 0;
    pointsBefore_ = points;
    hands_.Tap("dpad/left");
    return true;
  }

  framesShut_ = 0;
  spent_ += std::max(0, pointsBefore_ - points);
  pointsBefore_ = points;
  // Every other frame, so that each press is a press of its own.
  if (++framesOpen_ % 2) return true;
  if (screen->_CG_弹窗->alpha > 0) {
    hands_.Tap("south");
    return true;
  }
  const auto buyable = Buyable(*screen, points);
  if (buyable.empty() || framesOpen_ > kMostFramesOpen) return Close(points);

  const Ref<Object> selected = Interface::Selected();
  const auto on = selected ? selected->Get<My加点ItemInfo>() : nullptr;
  if (on && std::ranges::find(buyable, on) != buyable.end()) {
    // The first press shows what the point gives, the second buys it.
    hands_.Tap("south");
    return true;
  }
  // Toward the first button that can take a point, along the longer way first.
  const Vec2 way = CentreOf(buyable.front()->object()) - (selected ? CentreOf(*selected) : Vec2{});
  if (!selected) {
    hands_.Tap("dpad/left");
  } else if (std::abs(way.x) > std::abs(way.y)) {
    hands_.Tap(way.x > 0 ? "dpad/right" : "dpad/left");
  } else {
    hands_.Tap(way.y > 0 ? "dpad/up" : "dpad/down");
  }
  return true;
}

}  // namespace piying::dev
