// Small displays: the mask, the frame rate, the version and the key hints.
#pragma once

#include "ui/ui_base.h"

namespace piying {

class Animator;

// Covers the screen while maps change. After a fall it says so, that the road back to the shrine
// does not pass for an ordinary change of map.
class UI_遮罩 final : public UIBase {
 public:
  void Describe(Fields& f) override { f("fallen", fallen_); }
  void ShowFallen(bool fallen);

 private:
  Ref<Object> fallen_;
};

// The frames really drawn per second, also while the game is paused.
class UI_帧率 final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void OnCreate() override { object().KeepAcrossScenes(); }
  void OnStart() override { _Timer = _更新间隔; }
  void OnFrame() override;

  Ref<Text> _Text_帧率;
  float _更新间隔 = 0.33f;
  float _累积时间 = 0;  // the sum of the rates in this interval
  int _间隔内运行帧数 = 0;
  float _Timer = 0;
  std::int64_t lastPicture_ = -1;  // the last one counted
};

class UI_版本号 final : public UIBase {
 public:
  void Sit(bool onTheTitle);

 private:
  void OnCreate() override { object().KeepAcrossScenes(); }
  void OnStart() override;
};

// A prompt's key and its gamepad button: only the one of what the player used last, where the pair
// stood.
class KeyOrPad final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void OnStart() override;
  void Show(bool gamepad);

  Ref<Object> key_, pad_;
};

// Shows the keys or the gamepad's buttons, whichever the player used last.
class UI_Test_测试手柄PC布局切换 final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void OnStart() override;
  void ShowKeyboard();
  void ShowGamepad();

  friend void RegisterInterfaceTypes();  // which declares what these play
  Ref<Animator> _Ani_精魄, _Ani_法术;
};

}  // namespace piying
