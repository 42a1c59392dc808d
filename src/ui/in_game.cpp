/*
 * Holds the sub-screens of play together and creates the floating widgets on request. The widget
 * getters differ only in template and anchor: health bars go under the HUD's enemy or boss anchor,
 * while prompts, texts and the cloud share the tips anchor. The HUD and its anchors must therefore
 * be bound before a widget is asked for.
 */
#include "ui/in_game.h"

#include "ui/banners.h"
#include "ui/dialogue_box.h"
#include "ui/hud.h"
#include "ui/pause_screen.h"
#include "ui/taxi_panel.h"
#include "ui/widgets.h"

namespace piying {
namespace {

// Clones the template under the anchor and initialises the clone before the caller sees it.
// F_Init's result is converted back to the widget's own type by As.
template <class Widget>
Ref<Widget> Make(const Template<Widget>& widget, const Ref<Object>& anchor) {
  return widget.InstantiateUnder(*anchor)->F_Init().template As<Widget>();
}

}  // namespace

void UI_InGame::Describe(Fields& f) {
  f("_ItemUI_EnemyHP", _ItemUI_EnemyHP, kRequired);
  f("_ItemUI_EnemyHP_带盾", _ItemUI_EnemyHP_带盾, kRequired);
  f("_ItemUI_BossHP", _ItemUI_BossHP, kRequired);
  f("_ItemUI_交互", _ItemUI_交互, kRequired);
  f("_ItemUI_文本", _ItemUI_文本, kRequired);
  f("_ItemUI_出租云", _ItemUI_出租云, kRequired);
  f("_InGame_Main", _InGame_Main, kRequired);
  f("_InGame_Pause", _InGame_Pause, kRequired);
  f("_InGame_遮罩", _InGame_遮罩, kRequired);
  f("_UI_InGame_得胜", _UI_InGame_得胜, kRequired);
  f("_UI_InGame_对话", _UI_InGame_对话, kRequired);
  f("_UI_InGame_Tips", _UI_InGame_Tips, kRequired);
  f("_UI_InGame_章节提示", _UI_InGame_章节提示, kRequired);
  f("_UI_InGame_获得丹药提示", _UI_InGame_获得丹药提示, kRequired);
}

// The HUD is among the screens hidden, so a caller that wants it or another screen must make it
// visible again afterwards.
void UI_InGame::F_隐藏所有子面板() {
  const Ref<UIBase> screens[] = {_InGame_遮罩,        _InGame_Main,           _InGame_Pause,
                                 _UI_InGame_得胜,     _UI_InGame_对话,        _UI_InGame_Tips,
                                 _UI_InGame_章节提示, _UI_InGame_获得丹药提示};
  for (const auto& screen : screens) screen->_可见性(false);
}

void UI_InGame::F_隐藏() {
  _CG()->alpha = 0;
  _CG()->blocksPointer = false;
}

void UI_InGame::F_设置技能的显示() { _InGame_Main->F_设置技能的显示(); }

Ref<ItemUI_EnemyHP> UI_InGame::F_Get_ItemUI_EnemyHP() {
  return Make(_ItemUI_EnemyHP, _InGame_Main->_RectBasePos_ItemUI_EnemyHP);
}

// Shielded and plain enemy bars share one anchor.
Ref<ItemUI_EnemyHP_带盾> UI_InGame::F_Get_ItemUI_EnemyHP_带盾() {
  return Make(_ItemUI_EnemyHP_带盾, _InGame_Main->_RectBasePos_ItemUI_EnemyHP);
}

Ref<ItemUI_BossHP> UI_InGame::F_Get_ItemUI_BossHP() {
  return Make(_ItemUI_BossHP, _InGame_Main->_RectBasePos_ItemUI_EnemyHP_Boss);
}

Ref<ItemUI_交互> UI_InGame::F_Get_ItemUI_交互() {
  return Make(_ItemUI_交互, _InGame_Main->_RectBasePos_Tips);
}

Ref<ItemUI_文本> UI_InGame::F_Get_ItemUI_文本() {
  return Make(_ItemUI_文本, _InGame_Main->_RectBasePos_Tips);
}

Ref<ItemUI_出租云> UI_InGame::F_Get_ItemUI_出租云() {
  return Make(_ItemUI_出租云, _InGame_Main->_RectBasePos_Tips);
}

}  // namespace piying
