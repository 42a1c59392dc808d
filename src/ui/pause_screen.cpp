/*
 * Fills the pause panel and wires its buttons. On a refresh the bag has its slots read the save,
 * each showing or hiding itself, and then puts up the empty note if none is left showing. The
 * buttons hand the change of screen to UIManager.
 */
#include "ui/pause_screen.h"

#include "engine/services/publisher.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "ui/main_menu.h"
#include "ui/overlay.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

void Click() { AudioManager::Instance()->F_Play_UISFX_点击(); }
void Advertise() { Publisher::Get().ShowInterstitial(Publisher::Interstitial::Second); }

}  // namespace

void InGame_物品栏_物品::Describe(Fields& f) { f("_物品ID", _物品ID, kRequired); }

// Runs its body once, however often F_SetUI calls it. The second child must hold the text.
void InGame_物品栏_物品::F_Init() {
  if (_IsOK_Init) return;
  _Text_物品数量 = object().Children().at(1)->Get<Text>();
  _物品UIName = MyDataManager::Instance()->_SOData_Prop->F_Porp_ID_Get_Info(_物品ID)._PorpName;
  _Text_物品数量->text = _物品UIName;
  _IsOK_Init = true;
}

void InGame_物品栏_物品::F_SetUI() {
  F_Init();
  const PlayerItemDataInfo& save = MyDataManager::Instance()->_Data_SL();
  // Items that can be carried in numbers show their count, the others merely whether they were
  // obtained. An unlisted ID hides its slot.
  switch (_物品ID) {  // clang-format off
    case 102:  return F_设置UI信息(save._道具_102);
    case 103:  return F_设置UI信息(save._道具_103);
    case 104:  return F_设置UI信息(save._道具_104);
    case 105:  return F_设置UI信息(save._道具_105);
    case 1001: return object().SetActive(save._获得醒酒石);
    case 1002: return object().SetActive(save._获得金片);
    case 1003: return object().SetActive(save._获得石之厉);
    default:   return object().SetActive(false);
  }  // clang-format on
}

// A count of 3 shows the name followed by "X 3"; 0 or less hides the slot.
void InGame_物品栏_物品::F_设置UI信息(int 数量) {
  Log::Error("{0}>>{1}", _物品ID, 数量);
  object().SetActive(数量 > 0);
  _Text_物品数量->text = Format("{0} X {1}", _物品UIName, 数量);
}

void InGame_Pause_物品栏::Describe(Fields& f) { f("emptyNote", emptyNote_, kRequired); }

void InGame_Pause_物品栏::F_更新物品栏UI() {
  // Gathered on first use and kept. The search takes in everything because slots switch themselves
  // off, and one that is hidden now may be needed later.
  if (_List_物品.empty())
    _List_物品 = object().GetAllInChildren<InGame_物品栏_物品>(Search::Everything);
  bool empty = true;
  for (const auto& slot : _List_物品) {
    slot->F_SetUI();
    if (slot->object().ActiveSelf()) empty = false;
  }
  emptyNote_->SetActive(empty);
}

void UI_InGame_Pause::Describe(Fields& f) {
  f("_Btn_继续游戏", _Btn_继续游戏, kRequired);
  f("_Btn_调戏休整", _Btn_调戏休整, kRequired);
  f("_Btn_改日再战", _Btn_改日再战, kRequired);
  f("_Text_游戏时长", _Text_游戏时长, kRequired);
  f("_Text_游戏周目", _Text_游戏周目, kRequired);
  f("_InGame_Pause_物品栏", _InGame_Pause_物品栏, kRequired);
}

void UI_InGame_Pause::OnStart() {
  _Btn_继续游戏->onClick.Add(this, [] {
    // The pause state ignores this once it is on its way out.
    UIManager::Instance()->_FSM.Find(Enum_UIState::游戏暂停界面)->F_InGame_暂停游戏_继续游戏();
    Click();
    Advertise();
  });
  _Btn_调戏休整->onClick.Add(this, [] {
    Advertise();
    Click();
  });
  _Btn_改日再战->onClick.Add(this, [] {
    UIManager::Instance()->F_InGame_返回主页();
    Click();
    Advertise();
  });
}

void UI_InGame_Pause::F_显示当前存档时间(float time) {
  _Text_游戏时长->text = "当前存档游玩时间\n" + MinutesAndSeconds(time);
  _Text_游戏周目->text = CycleCaption();
}

void UI_InGame_Pause::CloseHelp() {
  // Searches everything, so that the help is found even when switched off; Close ignores one
  // already folded.
  if (const Ref<UI_MainMenu_教学> help =
          object().GetInChildren<UI_MainMenu_教学>(Search::Everything))
    help->Close();
}

}  // namespace piying
