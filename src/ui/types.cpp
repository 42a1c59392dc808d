/*
 * Hands the component types of the interface to the scene registry, then ties clip names to the
 * animators of the components that use them. A class added to the interface, or a clip renamed in
 * an animator listed here, has to be changed in this function as well as in its own place.
 */
#include "game/types.h"

#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "ui/ad_hooks.h"
#include "ui/banners.h"
#include "ui/dialogue_box.h"
#include "ui/displays.h"
#include "ui/hud.h"
#include "ui/in_game.h"
#include "ui/levelling_screen.h"
#include "ui/main_menu.h"
#include "ui/pause_screen.h"
#include "ui/save_notice.h"
#include "ui/selection_pointer.h"
#include "ui/spell_wheel.h"
#include "ui/spirit_carousel.h"
#include "ui/taxi_panel.h"
#include "ui/test_panel.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying {

void RegisterInterfaceTypes() {
  // UIBase is registered beside the classes built on it, while WorldWidget and the ItemUIBase
  // template, which only carry shared code, are not.
  Registry::Add<UIManager, UIBase, UI_InGame, UI_InGame_Main, MyButton>();
  Registry::Add<ItemUI_能量条, ItemUI_生命值, ItemUI_Player_生命值, C_UI_蓄力>();
  Registry::Add<ItemUI_EnemyHP, ItemUI_EnemyHP_带盾, ItemUI_BossHP, ItemUI_交互, ItemUI_文本>();
  Registry::Add<UI_遮罩, UI_帧率, UI_版本号, UI_Test_测试手柄PC布局切换, KeyOrPad>();
  Registry::Add<UI_MainMenu, UI_MainMenu_作者, UI_MainMenu_教学, C_Button_三角指针>();
  Registry::Add<UI_InGame_Pause, InGame_Pause_物品栏, InGame_物品栏_物品, UI_InGame_对话>();
  Registry::Add<UI_InGame_得胜, UI_InGame_章节提示, UI_InGame_获得道具提示, UI_地图提示>();
  Registry::Add<UI_InGame_Tips, UI_InGame_Main_状态提示, SaveNotice>();
  Registry::Add<UI_InGame_Main_修行, My加点ItemInfo, My修行_精魄选择, MyUI修行精魄选择>();
  Registry::Add<AddBox_Btn, ShowAD_Btn, ShowAD_Panel, AddIconBtn, PanelManager, GameScene>();
  Registry::Add<ItemUI_出租云, UI_InGame_Player_法术, UI_InGame_歪瓜, UI_InGame_歪瓜_传送按钮>();
  // The states that their code plays. The title's are played by the states of the interface.
  Registry::AddClips<UI_MainMenu>(&UI_MainMenu::_Ani, {"默认", "进入主场景"});
  // The same class as above with another member pointer: the pointer tells whose names these are,
  // so 默认 may stand in both lists.
  Registry::AddClips<UI_MainMenu>(&UI_MainMenu::_Ani_Btn, {"默认"});
  Registry::AddClips<UI_InGame_Main>(&UI_InGame_Main::_Ani_修行按钮,
                                     {"修行按钮_浮动", "修行按钮_静止"});
  Registry::AddClips<UI_InGame_Player_法术>(&UI_InGame_Player_法术::_Ani, {"默认"});
  // OwnAnimator takes the place of a member pointer, so these two names are tied to no field of
  // the class.
  Registry::AddClips<My修行_精魄选择>(Registry::OwnAnimator, {"精魄选择_1", "精魄选择_2"});
  // The spells unfold only on a touch screen, where there are any.
  Registry::AddClips<UI_InGame_Main_修行>(&UI_InGame_Main_修行::_Ani_Player法术,
                                          {"默认_展开", "默认"}, kOptional);
  Registry::AddClips<UI_Test_测试手柄PC布局切换>(&UI_Test_测试手柄PC布局切换::_Ani_精魄,
                                                 {"键盘布局_精魄", "手柄布局_精魄"});
  // Unlike the animator above, this one has no clip named after the pad; its second name is plain
  // 默认.
  Registry::AddClips<UI_Test_测试手柄PC布局切换>(&UI_Test_测试手柄PC布局切换::_Ani_法术,
                                                 {"键盘布局_法术", "默认"});
}

}  // namespace piying
