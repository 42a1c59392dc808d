#include "ui/screen_states.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/services/audio.h"
#include "engine/services/publisher.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/input_manager.h"
#include "game/layers.h"
#include "game/map_manager.h"
#include "ui/dialogue_box.h"
#include "ui/displays.h"
#include "ui/hud.h"
#include "ui/in_game.h"
#include "ui/main_menu.h"
#include "ui/pause_screen.h"
#include "ui/save_notice.h"

namespace piying {
namespace {

constexpr float kPauseFade = 0.15f;

// The hero and the world's sounds go and stop together.
void AllowPlay(bool allowed) {
  GameManager::_暂停游戏 = !allowed;
  GameManager::_CanPlay = allowed;
  SetListenerPaused(!allowed);
}

}  // namespace

void FreezeWorld() {
  AllowPlay(false);
  Clock::SetTimeScale(0);
}

void UIState_默认主页::OnEnter() {
  const Ref<UI_MainMenu> menu = _Data->_UI_MainMenu();
  // A roll or a dash may have been cut short with this pair switched off.
  Physics::SetLayersCollide(kEnemyLayer, kHeroLayer, true);
  AllowPlay(false);
  Clock::SetTimeScale(1);
  EventArgs_回到主页::Trigger();

  menu->_可见性(true);
  _Data->_UI_InGame()->_可见性(false);
  _Data->_UI_遮罩()->_可见性(false);
  menu->_Ani_Btn->Play("默认");
  menu->_GO_Zentiq->SetActive(false);
  menu->_Ani->Play("进入主场景");

  GameManager::_开启时间积累 = false;
  AudioManager::Instance()->F_Play_BGM_云宫迅音();
  _CanOk = true;
  menu->F_刷新UI();
  MapManager::Instance()->F_清空地图缓存();
}

void UIState_默认主页::OnExit() {
  _Data->_UI_MainMenu()->_CG()->interactable = false;
  _Data->_UI_InGame()->_CG()->interactable = true;
  _CanOk = false;
  GameManager::_开启时间积累 = true;
  AudioManager::Instance()->F_Play_BGM_Vesperin_悟空();
  _Data->_UI_MainMenu()->_Ani->Play("默认");
}

void UIState_游戏InGame界面::OnEnter() {
  AllowPlay(true);
  GameManager::_Can上香 = true;
  Clock::SetTimeScale(1);
  MyInputManager::Instance()->_Key_Down_ESC.Add(this, &UIState_Base::F_InGame_暂停游戏_继续游戏);
}

void UIState_游戏InGame界面::OnExit() {
  MyInputManager::Instance()->_Key_Down_ESC.Remove(this, &UIState_Base::F_InGame_暂停游戏_继续游戏);
}

void UIState_游戏InGame界面::F_InGame_暂停游戏_继续游戏() { _Data->_Mono()->F_InGame_暂停游戏(); }

void UIState_游戏暂停界面::OnEnter() {
  const Ref<UI_InGame_Pause> panel = _Data->_UI_InGame()->_InGame_Pause;
  Publisher::Get().ShowInterstitial(Publisher::Interstitial::Second);
  panel->_InGame_Pause_物品栏->F_更新物品栏UI();
  FreezeWorld();

  panel->_CG()->SetUsable(true);
  FadeTo(panel->_CG(), 1, kPauseFade).Unscaled();
  panel->F_显示当前存档时间(MyDataManager::Instance()->_Data_SL()._该存档游玩时间);
  _Data->_Mono()->Hud().ShowProgress(true);

  _CanOk = true;
  Interface::Select(&panel->_Btn_继续游戏->object());
  MyInputManager::Instance()->_Key_Down_ESC.Add(this, &UIState_Base::F_InGame_暂停游戏_继续游戏);
}

void UIState_游戏暂停界面::OnExit() {
  MyInputManager::Instance()->_Key_Down_ESC.Remove(this, &UIState_Base::F_InGame_暂停游戏_继续游戏);
  _CanOk = false;
  Clock::SetTimeScale(1);
  _Data->_Mono()->Hud().ShowProgress(false);
  _Data->_UI_InGame()->_InGame_Pause->CloseHelp();

  Log::Error("_Data._Exit结束>>{0}", _Data->_Exit结束);
  if (_Data->_Exit结束) {
    const Ref<CanvasGroup> panel = _Data->_UI_InGame()->_InGame_Pause->_CG();
    panel->SetUsable(false);
    FadeTo(panel, 0, kPauseFade).Unscaled();
    return;
  }

  // The switch waits: the player is going home, behind the mask.
  _Data->_UI_遮罩()->ShowFallen(false);
  const Ref<CanvasGroup> mask = _Data->_UI_遮罩()->_CG();
  const auto onCovered = [this] {
    MapManager::Instance()->F_隐藏上一个地图();
    _Data->_Exit结束 = true;
  };
  mask->SetUsable(true);
  FadeTo(mask, 1, kMaskFade).Eased(Ease::OutCubic).Unscaled().Then({this, onCovered});
}

// The first way out that is asked for is the only one, even while it waits for its turn.
void UIState_游戏暂停界面::F_InGame_暂停游戏_继续游戏() {
  // The pause key answers the question about leaving, if one is asked, and does nothing more.
  if (_Data->_Mono()->Notice().Asking()) return;
  if (std::exchange(_CanOk, false)) _Data->_Mono()->F_InGame_继续游戏();
}

void UIState_游戏暂停界面::F_InGame_返回主页() {
  if (!_CanOk) return;
  // While the last save failed, going home would lose what it held: the player says first.
  if (_Data->_Mono()->Notice().AskBeforeLeaving({this, &UIState_游戏暂停界面::GoHome})) return;
  GoHome();
}

void UIState_游戏暂停界面::GoHome() {
  if (std::exchange(_CanOk, false)) _Data->_Mono()->ChangeState(Enum_UIState::默认主页, true);
}

void UIState_对话界面::OnEnter() {
  FreezeWorld();
  GameManager::_Can上香 = false;

  // A dialogue that the table lacks is reported, and passes as one without lines.
  DataInfo_一条对话 row;
  row._对话ID = _Data->_下一个对话ID;
  Guarded([&] { row = MyDataManager::Instance()->_SOData_对话->F_得到一条对话(row._对话ID); });
  Log::Error("触发对话>>{0}", static_cast<Enum_对话>(row._对话ID));

  const auto onEnd = [this, id = row._对话ID, reward = row._回调事件ID,
                      callback = _Data->_下一个对话回调] {
    _Data->_Mono()->ChangeState(Enum_UIState::游戏主界面, false);
    callback();
    GameManager::Instance()->F_对话结束回调(id, reward);
  };
  _Data->_UI_InGame()->_UI_InGame_对话->F_开始对话(row, {this, onEnd});
}

void UIState_对话界面::OnExit() { _Data->_UI_InGame()->_UI_InGame_对话->F_关闭对话(); }

}  // namespace piying
