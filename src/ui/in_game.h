// The root of the interface in play: its sub-screens, and the templates of the widgets.
#pragma once

#include "engine/scene/template.h"
#include "ui/ui_base.h"

namespace piying {

class ItemUI_BossHP;
class ItemUI_EnemyHP;
class ItemUI_EnemyHP_带盾;
class ItemUI_交互;
class ItemUI_文本;
class ItemUI_出租云;
class UI_InGame_Main;
class UI_InGame_Pause;
class UI_InGame_Tips;
class UI_InGame_对话;
class UI_InGame_得胜;
class UI_InGame_章节提示;
class UI_InGame_获得道具提示;

class UI_InGame final : public UIBase {
 public:
  void Describe(Fields& f) override;

  void F_隐藏所有子面板();
  // Out of sight and out of reach, though `_可见性` stays as it is.
  void F_隐藏();
  void F_设置技能的显示();

  Ref<ItemUI_EnemyHP> F_Get_ItemUI_EnemyHP();
  Ref<ItemUI_EnemyHP_带盾> F_Get_ItemUI_EnemyHP_带盾();
  Ref<ItemUI_BossHP> F_Get_ItemUI_BossHP();
  Ref<ItemUI_交互> F_Get_ItemUI_交互();
  Ref<ItemUI_文本> F_Get_ItemUI_文本();
  Ref<ItemUI_出租云> F_Get_ItemUI_出租云();

  Ref<UI_InGame_Main> _InGame_Main;
  Ref<UI_InGame_Pause> _InGame_Pause;
  // Not a UI_遮罩, or the manager would take it for the mask of the map switch.
  Ref<UIBase> _InGame_遮罩;
  Ref<UI_InGame_得胜> _UI_InGame_得胜;
  Ref<UI_InGame_对话> _UI_InGame_对话;
  Ref<UI_InGame_Tips> _UI_InGame_Tips;
  Ref<UI_InGame_章节提示> _UI_InGame_章节提示;
  Ref<UI_InGame_获得道具提示> _UI_InGame_获得丹药提示;

 private:
  Template<ItemUI_EnemyHP> _ItemUI_EnemyHP;
  Template<ItemUI_EnemyHP_带盾> _ItemUI_EnemyHP_带盾;
  Template<ItemUI_BossHP> _ItemUI_BossHP;
  Template<ItemUI_交互> _ItemUI_交互;
  Template<ItemUI_文本> _ItemUI_文本;
  Template<ItemUI_出租云> _ItemUI_出租云;
};

}  // namespace piying
