// The levelling screen: points spent on stats and spells, the spirit to carry, and the rewards that
// an advertisement earns. The game stands still while it is open.
#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/controls.h"
#include "engine/core/global.h"
#include "ui/ui_base.h"

namespace piying {

class Animator;
class My修行_精魄选择;
class UI_InGame_Main_修行;

// One point button. A first click selects it and shows what the next point gives; a second buys it.
class My加点ItemInfo final : public Component, public PointerListener {
 public:
  void Describe(Fields& f) override;

  // Finds its parts; the screen calls it before anything else.
  void OnAwake();
  void OnShow();

  int _BtnID = 0;
  Ref<CanvasGroup> _CG;
  Ref<Text> _Text_点数提示;
  Ref<Button> _Btn_点数;
  // What turns green while the button is selected: its own picture unless the template says.
  Ref<Image> _Img;
  Ref<UI_InGame_Main_修行> _UI_InGame_Main_修行;
  // Its spell is unlocked.
  bool _CanOnClick = true;
  bool _已选中 = false;

 private:
  void OnSelect() override;
  void OnDeselect() override;
  void OnClick();
  void Refresh();

  bool _awake = false;
  // A mark shown once every point is bought, if the template has one.
  Ref<Object> full_;
};

class UI_InGame_Main_修行 final : public UIBase {
 public:
  // The spirit that the next spirit reward unlocks. Not saved: every run starts again with 1007.
  static inline Global<int> ID_精魄{1007};

  void Describe(Fields& f) override;

  void F_打开修行面板();
  void F_关闭修行();
  bool IsOpen() const { return _open; }

  // `tip_修行点数` is the cost to show under the words, if any.
  void F_文字提示(const std::string& tips, bool _会消失, std::optional<std::string> tip_修行点数);
  // What the next point of the button gives, or that it is full.
  void F_文本提示(int _BtnID);
  // `_BtnID` -1 shows no tip once the popup closes.
  void F_弹窗提示(const std::string& text, int _BtnID);
  void F_清空完本Tip();
  void F_更新玩家数值UI();
  void F_测试更新数值显示();
  static void F_CG_设置可见(CanvasGroup& cg, bool 可见);

  // Grants a reward if the id is its own.
  void GrantReward(const std::string& expected, const std::string& rewardId);

  Ref<My修行_精魄选择> _My修行_精魄选择;
  std::vector<Ref<My加点ItemInfo>> _List_Btn_加点;
  Ref<Button> _Btn_关闭修行, _Btn_关闭修行_2, _Btn_重置, _Btn_关闭弹窗;
  Ref<Button> _Btn_激励_数值提升, _Btn_激励_葫芦装满, _Btn_激励_等级提升, _Btn_激励_解锁精魄,
      _Btn_激励_提前解锁猪猪;
  Ref<CanvasGroup> _CG_修行页面, _CG_弹窗;
  int _CurrBtnID = -1;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void CloseThePopup();
  void Reset();
  void OnLevel();
  void OnLevellingKey();

  friend void RegisterInterfaceTypes();  // which declares what it plays
  Ref<Animator> _Ani_Player法术;
  Ref<Text> _Text_修行点数;
  Ref<Object> _GO_Btns, _GO_底图;
  Ref<Text> _Text_文字提示, _Text_文字提示_修行点数;
  Ref<Object> RTsf_文字提示;
  Tween sequence;
  Ref<Text> _Text_弹窗提示;
  Ref<Object> _打开弹窗前的GO;
  Ref<Text> _Text_攻击, _Text_生命, _Text_法力, _Text_气力;
  Ref<Object> _GO_定身术, _GO_聚形散气, _GO_化形, _GO_身外身法;
  Ref<Button> _Btn_定身术, _Btn_聚形散气, _Btn_化形, _Btn_身外身法;
  Ref<My加点ItemInfo> _My加点ItemInfo_定身术, _My加点ItemInfo_聚形散气, _My加点ItemInfo_化形,
      _My加点ItemInfo_身外身法;
  bool _open = false;
};

}  // namespace piying
