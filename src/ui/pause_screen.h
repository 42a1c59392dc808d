// The pause panel: the time played, what the hero carries, and the ways on.
#pragma once

#include "engine/canvas/controls.h"
#include "ui/ui_base.h"

namespace piying {

// One slot, which is there only while the hero has its item.
class InGame_物品栏_物品 final : public Component {
 public:
  void Describe(Fields& f) override;

  void F_Init();
  void F_SetUI();
  void F_设置UI信息(int 数量);

 private:
  int _物品ID = 0;
  Ref<Text> _Text_物品数量;
  std::string _物品UIName;
  bool _IsOK_Init = false;
};

class InGame_Pause_物品栏 final : public Component {
 public:
  void Describe(Fields& f) override;
  void F_更新物品栏UI();

 private:
  std::vector<Ref<InGame_物品栏_物品>> _List_物品;
  // Shown in place of the slots while there are none.
  Ref<Object> emptyNote_;
};

class UI_InGame_Pause final : public UIBase {
 public:
  void Describe(Fields& f) override;
  void F_显示当前存档时间(float time);
  // The help on the controls folds away with the screen, so that the next pause opens on the bag.
  void CloseHelp();

  Ref<Button> _Btn_继续游戏;
  Ref<InGame_Pause_物品栏> _InGame_Pause_物品栏;

 private:
  void OnStart() override;

  Ref<Button> _Btn_调戏休整, _Btn_改日再战;
  Ref<Text> _Text_游戏时长, _Text_游戏周目;
};

}  // namespace piying
