// The title screen, with its settings, its credits and its help on the controls.
#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/controls.h"
#include "engine/core/global.h"
#include "ui/ui_base.h"

namespace piying {

class UI_MainMenu final : public UIBase {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_刷新UI();
  // Gives the selection to the start button.
  void F_TTT();
  // The player's applause, which earns a lasting fifth more health.
  void F_三连();
  void ShowApplauded();

  Ref<Animator> _Ani, _Ani_Btn;
  Ref<Object> _GO_Zentiq;

 private:
  void OnStart() override;
  void RestoreSettings();
  void StoreSettings() const;
  void WireButtons();
  void ToggleJourneys();
  void ToggleSettings();
  void Back();
  void Continue();
  void AskForANewGame();
  void NewGame();
  void ClosePage();
  void Quit();

  Ref<CanvasGroup> _CG_三连成功文本提示;
  Ref<Button> _Btn_开始游戏, _Btn_载入游戏, _Btn_新的轮回, _Btn_再入轮回, _Btn_调息休整,
      _Btn_退出游戏, _Btn_点赞, _Btn_投币, _Btn_收藏;
  Ref<Text> _Btn_再入轮回_白字, _Btn_再入轮回_黑字;
  Ref<Slider> _Slider_音乐, _Slider_音效;
  Ref<Toggle> _Toggle_固定摇杆;
  bool _启动再入轮回 = false;
};

// A card with two names, which turns over to show the link of the one that was pressed.
class UI_MainMenu_作者 final : public UIBase {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_显示_Link();
  void F_隐藏_Link();

 private:
  void OnStart() override;
  void OnFrame() override;
  void WireAuthor(const std::string& name, const Ref<Button>& button, const Ref<Button>& link);
  Routine Flip(Ref<CanvasGroup> from, Ref<Object> fromSide, Ref<CanvasGroup> to,
               Ref<Object> toSide);

  Ref<Button> _Btn_Aldrew, _Btn_Velmira, _Btn_Link_Aldrew, _Btn_Link_Velmira;
  Ref<CanvasGroup> _CG_文字Btn, _CG_跳转Btn;
  Ref<Object> _Tsf_文字Btn, _Tsf_跳转Btn;
  bool _IsTween = false, _IsCanSee = false;
  float _Speed = 0.2f;
};

// The controls of the device last used, behind a question mark that pulses until it is pressed.
class UI_MainMenu_教学 final : public UIBase {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;
  void Close();
  bool IsOpen() const { return _IsLook; }
  // The button that opens and closes it.
  const Ref<Button>& Opener() const { return _Btn_教学; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void ToggleContent();

  static inline Global<int> _没有点击过教学{1};

  Ref<Button> _Btn_教学;
  Ref<CanvasGroup> _CG_教学内容;
  // Groups, since each picture is made of keys and their captions.
  Ref<CanvasGroup> _Img_键盘, _Img_手柄;
  Ref<Object> _Tsf_问号;  // the pause screen's help has none
  bool _IsLook = false;
};

}  // namespace piying
