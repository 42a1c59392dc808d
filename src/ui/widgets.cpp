/*
 * Binds the parts of the world widgets, passes a tap on the prompt to the input manager as the
 * interact key, and keeps a label on its target.
 */
#include "ui/widgets.h"

#include "game/input_manager.h"

namespace piying {

void ItemUI_EnemyHP::Describe(Fields& f) { f("_ItemUI_生命值", _ItemUI_生命值, kRequired); }

void ItemUI_EnemyHP_带盾::Describe(Fields& f) {
  ItemUI_EnemyHP::Describe(f);
  f("_ItemUI_盾值", _ItemUI_盾值, kRequired);
}

void ItemUI_BossHP::Describe(Fields& f) {
  f("_Text_Name", _Text_Name, kRequired);
  f("_ItemUI_生命值", _ItemUI_生命值, kRequired);
}

void ItemUI_BossHP::F_设置名字(std::string_view str) {
  // "不能_2" shows as "不能"; without a "_" the search gives npos and the whole name stays.
  _Text_Name->text = str.substr(0, str.find('_'));
}

void ItemUI_交互::Describe(Fields& f) {
  f("_Btn_交互", _Btn_交互, kRequired);
  f("_Text", _Text, kRequired);
}

void ItemUI_交互::OnStart() { _Btn_交互->onClick.Add(this, &ItemUI_交互::F_交互); }

void ItemUI_交互::F_交互() { MyInputManager::Instance()->F_Key_Down_交互(); }

void ItemUI_文本::Describe(Fields& f) { f("_Text_文本", _Text_文本, kRequired); }

void ItemUI_文本::AfterFrame() {
  // Without a target the label stays where it was last put.
  if (_TargetPos) F_SetPos(_TargetPos->Position());
}

}  // namespace piying
