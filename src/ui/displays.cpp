#include "ui/displays.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/services/application.h"
#include "framework/events.h"
#include "game/input_manager.h"
#include "game/launcher.h"

namespace piying {

void UI_帧率::Describe(Fields& f) {
  f("_Text_帧率", _Text_帧率, kRequired);
  f("_更新间隔", _更新间隔);
}

// Once for each picture shown, on the real time since the one before, which is what the player
// sees; while time stands still the rate is nought.
void UI_帧率::OnFrame() {
  const Host::Pictures pictures = Application::PicturesShown();
  if (std::exchange(lastPicture_, pictures.shown) == pictures.shown || pictures.apart <= 0) return;
  _Timer -= pictures.apart;
  _累积时间 += Clock::TimeScale() / pictures.apart;
  ++_间隔内运行帧数;
  if (_Timer > 0) return;
  _Text_帧率->text = Format("FPS:{0:.2f}", _累积时间 / static_cast<float>(_间隔内运行帧数));
  _累积时间 = 0;
  _间隔内运行帧数 = 0;
  _Timer = _更新间隔;
}

void UI_遮罩::ShowFallen(bool fallen) {
  if (fallen_) fallen_->SetActive(fallen);
}

void UI_版本号::OnStart() {
  object().GetInChildren<Text>()->text =
      Lunch::_修改_L ? "" : Format("v{}", Application::Version());
  EventArgs_回到主页::Subscribe(this, [this](const EventArgs_回到主页&) { Sit(true); });
  EventArgs_开始游戏::Subscribe(this, [this](const EventArgs_开始游戏&) { Sit(false); });
}

// On the title the apron's buttons fill the lower edge, and the selection's brackets would cover
// the label there, so it goes up into the corner of the eaves; in play the lower corner is free.
void UI_版本号::Sit(bool onTheTitle) {
  Frame frame = *object().frame();
  const float corner = onTheTitle ? 1 : 0;
  frame.anchorMin.y = frame.anchorMax.y = frame.pivot.y = corner;
  object().SetFrame(frame);
}

void KeyOrPad::Describe(Fields& f) {
  f("key", key_, kRequired);
  f("pad", pad_, kRequired);
}

void KeyOrPad::OnStart() {
  const Vec2 middle = (key_->LocalPosition() + pad_->LocalPosition()) / 2;
  key_->SetLocalPosition({middle.x, key_->LocalPosition().y});
  pad_->SetLocalPosition({middle.x, pad_->LocalPosition().y});
  const auto input = MyInputManager::Instance();
  Show(input->_是手柄布局);
  input->_Key_Down_Any键盘.Add(this, [this] { Show(false); });
  input->_Key_Down_Any手柄.Add(this, [this] { Show(true); });
}

void KeyOrPad::Show(bool gamepad) {
  key_->SetActive(!gamepad);
  pad_->SetActive(gamepad);
}

void UI_Test_测试手柄PC布局切换::Describe(Fields& f) {
  f("_Ani_精魄", _Ani_精魄, kRequired);
  f("_Ani_法术", _Ani_法术, kRequired);
}

void UI_Test_测试手柄PC布局切换::OnStart() {
  const auto input = MyInputManager::Instance();
  ShowKeyboard();
  input->_Key_Down_Any键盘.Add(this, &UI_Test_测试手柄PC布局切换::ShowKeyboard);
  input->_Key_Down_Any手柄.Add(this, &UI_Test_测试手柄PC布局切换::ShowGamepad);
  // A button pressed during the loading has been announced already.
  if (input->_是手柄布局) ShowGamepad();
}

void UI_Test_测试手柄PC布局切换::ShowKeyboard() {
  _Ani_精魄->Play("键盘布局_精魄", 0);
  _Ani_法术->Play("键盘布局_法术", 0);
}

void UI_Test_测试手柄PC布局切换::ShowGamepad() {
  _Ani_精魄->Play("手柄布局_精魄", 0);
  _Ani_法术->Play("默认", 0);
}

}  // namespace piying
