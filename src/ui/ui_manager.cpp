/*
 * Runs the switches between screens as coroutines that queue behind one busy flag, and passes
 * gameplay's calls on to the screen concerned. What a switch is to do travels in the shared
 * UIStateData, written before the switch is asked for, because ChangeState itself carries just a
 * state name. Screens are found or made on first use, so a call from gameplay may be what creates
 * the in-game screen.
 */
#include "ui/ui_manager.h"

#include <stdexcept>

#include "engine/scene/operations.h"
#include "engine/services/publisher.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/launcher.h"
#include "game/map_manager.h"
#include "ui/banners.h"
#include "ui/displays.h"
#include "ui/hud.h"
#include "ui/in_game.h"
#include "ui/main_menu.h"
#include "ui/save_notice.h"
#include "ui/screen_states.h"
#include "ui/widgets.h"

namespace piying {
namespace {

// How long a screen that has been entered is left in peace.
constexpr int kSettlingFrames = 5;

template <class Screen>
Ref<Screen> FindOrLoad(Ref<Screen>& cached, const UIStateData& data, const char* path) {
  if (cached) return cached;
  Object& manager = data._Mono()->object();
  cached = manager.GetInChildren<Screen>();
  // A screen already placed below the manager wins over the template; its path is loaded only when
  // the search finds none.
  if (!cached) cached = Template<Screen>::Load(path).InstantiateUnder(manager);
  return cached;
}

bool HeroIsInPlay() { return !GameManager::_暂停游戏 && GameManager::_CanPlay; }

}  // namespace

// The initialiser must set _mMono before the body runs: both calls reach it through _Mono(), which
// throws when it is empty.
UIStateData::UIStateData(Ref<UIManager> mono) : _mMono(std::move(mono)) {
  _UI_地图提示();  // nothing calls on this banner; it has to be there to listen
  Notice();        // nor on this, from the first frame of the title
}

Ref<UIManager> UIStateData::_Mono() const {
  if (!_mMono) throw std::runtime_error("_mMono为空！");
  return _mMono;
}

Ref<UI_MainMenu> UIStateData::_UI_MainMenu() {
  return FindOrLoad(_mUI_MainMenu, *this, "UI/UI_MainMenu");
}

Ref<UI_InGame> UIStateData::_UI_InGame() {
  // The layout is chosen when the screen is first made; while that one is cached, a change of
  // _PCUI has no effect.
  return FindOrLoad(_mUI_InGame, *this, Lunch::_PCUI ? "UI/UI_InGame_PC" : "UI/UI_InGame");
}

Ref<UI_遮罩> UIStateData::_UI_遮罩() { return FindOrLoad(_mUI_遮罩, *this, "UI/UI_遮罩"); }

Ref<SaveNotice> UIStateData::Notice() { return FindOrLoad(notice_, *this, "UI/save_notice"); }

Ref<UI_地图提示> UIStateData::_UI_地图提示() {
  return FindOrLoad(_mUI_地图提示, *this, "UI/UI_地图提示");
}

void UIStateData::F_Set_Next_MapInfo(bool next_Is_上香点, int next_MapID, int next_传送点ID) {
  _Next_Is_上香点 = next_Is_上香点;
  // The ids then keep the values of the last teleport, so they mean nothing while the flag is set.
  if (next_Is_上香点) return;
  _Next_MapID = next_MapID;
  _Next_传送点ID = next_传送点ID;
}

void UIManager::Expose(Operations& operations) {
  operations("F_InGame_继续游戏", this, &UIManager::F_InGame_继续游戏);
}

Ref<UIStateData> UIManager::_Data() {
  if (std::exchange(_首次更新Data, false) || !_mData) _mData = std::make_unique<UIStateData>(this);
  return _mData.get();
}

void UIManager::OnStart() {
  // All five states hold this one object. It stays in place because _Data() makes another only on
  // its first call or when _mData is empty.
  UIStateData& data = *_Data();
  _FSM.Add<UIState_默认主页>(Enum_UIState::默认主页, data);
  _FSM.Add<UIState_切换地图>(Enum_UIState::切换地图, data);
  _FSM.Add<UIState_游戏InGame界面>(Enum_UIState::游戏主界面, data);
  _FSM.Add<UIState_游戏暂停界面>(Enum_UIState::游戏暂停界面, data);
  _FSM.Add<UIState_对话界面>(Enum_UIState::对话界面, data);
  ChangeState(Enum_UIState::默认主页, false);
}

// The new state may not have been entered when this returns, as the routine may have to wait its
// turn first.
void UIManager::ChangeState(Enum_UIState stateName, bool 需要等待) {
  Start(Cor_ChangeState(stateName, 需要等待));
}

// Nothing cuts into a journey between maps, and no dialogue cuts into another.
bool UIManager::MustWait(Enum_UIState stateName) const {
  if (_已经在切换中) return true;
  // A pause asked for during a journey, for example, waits until 游戏主界面 has been entered and has
  // settled.
  if (_当前状态_只读 == Enum_UIState::切换地图) return stateName != Enum_UIState::游戏主界面;
  return _当前状态_只读 == Enum_UIState::对话界面 && stateName == Enum_UIState::对话界面;
}

Routine UIManager::Cor_ChangeState(Enum_UIState stateName, bool 需要等待) {
  // A switch that waits for the screen it was asked from to finish leaving is given up if another
  // switch has left that screen first: no other screen would ever say that it is done.
  const Enum_UIState askedFrom = _FSM.currStateName;
  while (MustWait(stateName)) co_await NextFrame();
  if (需要等待 && _FSM.currStateName != askedFrom) co_return;
  // Nothing is awaited between the last MustWait and this line, so of several waiting requests one
  // gets through and the others find the flag set.
  _已经在切换中 = true;
  const Ref<UIStateData> data = _Data();
  // Set before OnExit, so that a state which finishes leaving inside OnExit is not overwritten and
  // then waited for without end.
  data->_Exit结束 = !需要等待;

  // A state that fails must not leave the machine busy for good.
  if (UIState_Base* next = _FSM.Find(stateName)) {
    if (_FSM.currState) Guarded([this] { _FSM.currState->OnExit(); });
    while (需要等待 && !data->_Exit结束) co_await NextFrame();
    // The names and the pointer change before OnEnter, so the new state already finds itself
    // current and the one it came from in _上一个状态.
    _当前状态_只读 = stateName;
    data->_上一个状态 = std::exchange(_FSM.currStateName, stateName);
    _FSM.currState = next;
    Guarded([next] { next->OnEnter(); });
  } else {
    // The old state has not been left in this case and stays current, though the settling frames
    // below still pass.
    Log::Error("不存在状态--{0}--无法切换。", stateName);
  }

  for (int frame = 0; frame < kSettlingFrames; ++frame) co_await NextFrame();
  _已经在切换中 = false;
}

void UIManager::开始游戏() {
  Publisher::Get().ShowInterstitial(Publisher::Interstitial::Second);
  F_重生();
  EventArgs_开始游戏::Trigger();
}

void UIManager::F_再入轮回() {
  MyDataManager::Instance()->F_重置数据_再入轮回();
  开始游戏();
}

void UIManager::F_新的轮回() {
  MyDataManager::Instance()->F_重置数据();
  开始游戏();
}

void UIManager::F_重生() {
  // Both flags must be in the shared data before the switch is asked for.
  _Data()->_Is重生 = true;
  MapManager::Instance()->F_重置();
  _Data()->_Next_Is_上香点 = true;
  ChangeState(Enum_UIState::切换地图, false);
}

void UIManager::F_通过传送区域切换场景(int next_MapID, int next_传送点ID) {
  _Data()->F_Set_Next_MapInfo(false, next_MapID, next_传送点ID);
  ChangeState(Enum_UIState::切换地图, false);
}

void UIManager::F_InGame_暂停游戏() {
  if (HeroIsInPlay()) Start(PauseInTurn());
}

Routine UIManager::PauseInTurn() {
  while (_已经在切换中) co_await NextFrame();
  // Asked again because the switch just waited for may have taken the hero out of play.
  if (HeroIsInPlay()) ChangeState(Enum_UIState::游戏暂停界面, false);
}

void UIManager::F_InGame_继续游戏() { ChangeState(Enum_UIState::游戏主界面, false); }

void UIManager::F_InGame_返回主页() {
  if (_FSM.currState) _FSM.currState->F_InGame_返回主页();
}

void UIManager::F_触发对话(Enum_对话 对话类型, Handler<> 对话回调) {
  Start(TalkInTurn(对话类型, std::move(对话回调)));
}

// There is one slot for the id and one for the callback, so they are filled only after the wait;
// filled earlier, they would replace those of a dialogue still to be entered.
Routine UIManager::TalkInTurn(Enum_对话 dialogue, Handler<> onEnd) {
  while (MustWait(Enum_UIState::对话界面)) co_await NextFrame();
  // The callback is dropped here without being called.
  if (_当前状态_只读 == Enum_UIState::默认主页) co_return;
  _Data()->_下一个对话ID = static_cast<int>(dialogue);
  _Data()->_下一个对话回调 = std::move(onEnd);
  ChangeState(Enum_UIState::对话界面, false);
}

void UIManager::F_显示得胜(Enum_Enemy name, Handler<> action) {
  InGame()._UI_InGame_得胜->F_显示得胜(name, std::move(action));
}

void UIManager::F_显示Tips(const std::string& str) {
  InGame()._UI_InGame_Tips->F_显示Tips_前路不通(str);
}

void UIManager::F_隐藏Tips() { InGame()._UI_InGame_Tips->F_隐藏Tips_前路不通(); }

void UIManager::F_UI_定身术CD(float time) { Hud().F_UI_定身术CD(time); }
void UIManager::F_UI_聚形散气CD(float time) { Hud().F_UI_聚形散气CD(time); }
void UIManager::F_UI_身外身法CD(float time) { Hud().F_UI_身外身法CD(time); }
void UIManager::F_UI_化形CD(float time) { Hud().F_UI_化形CD(time); }
void UIManager::F_UI_精魄CD(float time) { Hud().F_UI_精魄CD(time); }

Ref<ItemUI_EnemyHP> UIManager::F_Get_ItemUI_EnemyHP() { return InGame().F_Get_ItemUI_EnemyHP(); }
Ref<ItemUI_EnemyHP_带盾> UIManager::F_Get_ItemUI_EnemyHP_带盾() {
  return InGame().F_Get_ItemUI_EnemyHP_带盾();
}
Ref<ItemUI_BossHP> UIManager::F_Get_ItemUI_BossHP() { return InGame().F_Get_ItemUI_BossHP(); }
Ref<ItemUI_交互> UIManager::F_Get_ItemUI_交互() { return InGame().F_Get_ItemUI_交互(); }
Ref<ItemUI_文本> UIManager::F_Get_ItemUI_文本() { return InGame().F_Get_ItemUI_文本(); }
Ref<ItemUI_出租云> UIManager::F_Get_ItemUI_出租云() { return InGame().F_Get_ItemUI_出租云(); }

void UIManager::F_设置摇杆类型(bool 是固定摇杆) {
  // Stored first, since the HUD is told of the change without being given the value.
  _是固定摇杆 = 是固定摇杆;
  Hud().F_设置摇杆类型();
}

UI_InGame& UIManager::InGame() { return *_Data()->_UI_InGame(); }

UI_InGame_Main& UIManager::Hud() { return *InGame()._InGame_Main; }

SaveNotice& UIManager::Notice() { return *_Data()->Notice(); }

}  // namespace piying
