/*
 * Drives a debug panel that changes cheats, unlocks, dialogues, play time, level and map. OnStart
 * wires it only if the launcher's switch is on; otherwise the panel is made invisible and ignores
 * the pointer. The cheat switches write GameManager's flags, the unlock switches write the save,
 * and the buttons act through the managers or on the save. A typed or stepped level waits in
 * level_ until the confirm button stores it. FromSave brings the widgets back in line with the
 * save when the panel is enabled and after a map change.
 */
#include "ui/test_panel.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "framework/events.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/input_manager.h"
#include "game/launcher.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// Seconds of play that each time button adds or takes.
constexpr float kTimeStep = 720;
// What the experience button gives, whatever its label says.
constexpr float kExperience = 328;
// The panel shows through by this much when it opens.
constexpr float kStartingAlpha = 0.7f;
constexpr int kFirstSpirit = 1005, kLastSpirit = 1011;

PlayerItemDataInfo& Save() { return MyDataManager::Instance()->_Data_SL(); }

void ScaleOver(const Ref<Object>& target, bool open) {
  // A second click within the 0.2 seconds must replace the running tween, not compete with it.
  KillTweens(target);
  ScaleTo(target, open ? Vec2{1, 1} : Vec2{}, 0.2f).Unscaled();
}

// The label of a debug switch is green while it is on and red while it is off.
void Colour(const Toggle& toggle, bool on) {
  if (const auto label = toggle.object().Find("Label"))
    label->Get<Text>()->color = on ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
}

// An empty or unreadable text is no number, and changes nothing.
std::optional<int> NumberIn(const std::string& text) {
  int value = 0;
  // from_chars stops at the first character that does not fit: "12ab" gives 12, while "ab" and
  // "+5" give nothing. A number too large for int becomes INT_MAX or INT_MIN, which the caller's
  // clamp turns into the highest or lowest level.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return text.starts_with('-') ? INT_MIN : INT_MAX;
  if (error != std::errc{} || end == text.data()) return std::nullopt;
  return value;
}

}  // namespace

void UI_InGame_歪瓜_传送按钮::Describe(Fields& f) {
  f("_Btn", _Btn, kRequired);
  f("_Text", _Text, kRequired);
}

void UI_InGame_歪瓜_传送按钮::F_Init(int mapID, const std::string& text) {
  _MapID = mapID;
  _Text->text = text;
  _Btn->onClick.Add(this, [mapID] { UIManager::Instance()->F_通过传送区域切换场景(mapID, 0); });
}

void UI_InGame_歪瓜::Describe(Fields& f) {
  f("_Toggle_10倍攻击", _Toggle_10倍攻击, kRequired);
  f("_Toggle_3豆状态", _Toggle_3豆状态, kRequired);
  f("_Toggle_免疫伤害", _Toggle_免疫伤害, kRequired);
  f("_Toggle_10倍移速", _Toggle_10倍移速, kRequired);
  f("_Toggle_解锁猪", _Toggle_解锁猪, kRequired);
  f("_Toggle_解锁四姐", _Toggle_解锁四姐, kRequired);
  f("_Button_喝假酒", _Button_喝假酒, kRequired);
  f("_Button_经验加66", _Button_经验加66, kRequired);
  f("_Button_初始状态", _Button_初始状态, kRequired);
  f("_Btn_神秘按钮", _Btn_神秘按钮, kRequired);
  f("_Btn_原地上香", _Btn_原地上香, kRequired);
  f("_Btn_转送", _Btn_转送, kRequired);
  f("_Button_重置技能", _Button_重置技能, kRequired);
  f("_Button_解锁四技", _Button_解锁四技, kRequired);
  f("_Button_解锁精魄", _Button_解锁精魄, kRequired);
  f("_Button_恢复所有对话", _Button_恢复所有对话, kRequired);
  f("_Button_删除所有对话", _Button_删除所有对话, kRequired);
  f("_Button_加时间", _Button_加时间, kRequired);
  f("_Button_减时间", _Button_减时间, kRequired);
  f("_Btn_减号", _Btn_减号, kRequired);
  f("_Btn_加号", _Btn_加号, kRequired);
  f("_Btn_确定等级", _Btn_确定等级, kRequired);
  f("_Prefab_龙卷风", _Prefab_龙卷风);
  f("_Btn_开关", _Btn_开关);
  f("_Tsf_传送子按钮", _Tsf_传送子按钮, kRequired);
  f("_List_Btn_章节", _List_Btn_章节);
  f("_List_Tsf_章节", _List_Tsf_章节);
  f("_Item_传送按钮", _Item_传送按钮, kRequired);
  f("_Text_等级", _Text_等级, kRequired);
  f("_Slider_透明度", _Slider_透明度, kRequired);
}

// _CG is set in OnStart, so an enable that comes before it reads nothing; later ones take the
// save's values again.
void UI_InGame_歪瓜::OnEnable() {
  // Without the launcher's switch nothing is wired, and the switches would write the save.
  if (Lunch::_开启面板 && _CG) FromSave();
}

// The panel outlives any one journey, so it reads the save again whenever one may have changed.
void UI_InGame_歪瓜::FromSave() {
  _Toggle_解锁猪->SetOn(Save()._解锁_猪八戒);
  _Toggle_解锁四姐->SetOn(Save()._解锁_四姐);
  SetLevel(Save()._Player等级);
}

void UI_InGame_歪瓜::OnStart() {
  _CG = object().Get<CanvasGroup>();
  if (!Lunch::_开启面板) {
    _CG->alpha = 0;
    _CG->interactable = _CG->blocksPointer = false;
    if (_Btn_开关) _Btn_开关->object().SetActive(false);
    return;
  }
  _ = true;
  _CG->alpha = 1;
  _CG->blocksPointer = true;
  MyInputManager::Instance()->_ZuvInput.ZuvPaly().面板().started.Add(
      this, [this](const InputAction&) { F_切换显示(); });
  if (_Btn_开关) _Btn_开关->onClick.Add(this, &UI_InGame_歪瓜::F_切换显示);

  WireSwitches();
  WireButtons();
  F_传送按钮部分();

  EventArgs_切换地图_结束::Subscribe(this, [this](const EventArgs_切换地图_结束&) { FromSave(); });

  _Slider_透明度->SetAmount(kStartingAlpha);
  _CG->alpha = kStartingAlpha;
  _Slider_透明度->onChange.Add(this, [this](float alpha) { _CG->alpha = alpha; });
}

// Hiding changes only the alpha and the pointer blocking. The object stays active, so the panel
// key still reaches it and OnEnable does not run when it is shown again.
void UI_InGame_歪瓜::F_切换显示() {
  _ = !_;
  // Shown again at the transparency its slider is set to.
  _CG->alpha = _ ? _Slider_透明度->Amount() : 0;
  _CG->blocksPointer = _;
}

void UI_InGame_歪瓜::WireSwitches() {
  // The value is set before the listener is added, so wiring writes nothing back. The listener
  // keeps a reference to the flag, which must outlive it: pass a static, not a local.
  const auto wire = [this](const Ref<Toggle>& toggle, Global<bool>& flag) {
    toggle->SetOn(flag);
    Colour(*toggle, flag);
    toggle->onChange.Add(this, [toggle, &flag](bool on) {
      flag = on;
      Colour(*toggle, on);
    });
  };
  wire(_Toggle_10倍攻击, GameManager::_10倍攻击);
  wire(_Toggle_3豆状态, GameManager::_3豆状态);
  wire(_Toggle_免疫伤害, GameManager::_免疫伤害);
  wire(_Toggle_10倍移速, GameManager::_10倍移速);

  _Toggle_解锁猪->SetOn(Save()._解锁_猪八戒);
  _Toggle_解锁四姐->SetOn(Save()._解锁_四姐);
  // These call Save() at each change instead of holding a reference, so they write to the save
  // that is current then.
  _Toggle_解锁猪->onChange.Add(this, [](bool on) { Save()._解锁_猪八戒 = on; });
  _Toggle_解锁四姐->onChange.Add(this, [](bool on) { Save()._解锁_四姐 = on; });
}

void UI_InGame_歪瓜::WireButtons() {
  const Ref<GameManager> game = GameManager::Instance();
  const auto on = [this](const Ref<Button>& button, std::function<void()> act) {
    button->onClick.Add(this, std::move(act));
  };
  // The prefab is optional, and the hero is looked up at the click, not at the wiring.
  on(_Btn_神秘按钮, [this] {
    if (_Prefab_龙卷风)
      _Prefab_龙卷风.InstantiateAt(GameManager::Instance()->_PC()->object().Position());
  });
  on(_Button_喝假酒, [game] { game->F_喝假酒(); });
  on(_Button_经验加66, [game] { game->F_获得经验(kExperience); });
  on(_Button_重置技能, [] {
    PlayerItemDataInfo& save = Save();
    save._解锁_定身术 = save._解锁_聚形散气 = save._解锁_化形_广智 = save._解锁_身外身法 = false;
    save._解锁_精魄_幽魂 = false;
    save._Dict_精魄解锁状态.Clear();
  });
  on(_Button_解锁四技, [game] {
    game->F_解锁_定身术();
    game->F_解锁_聚形散气();
    game->F_解锁_化形_广智();
    game->F_解锁_身外身法();
  });
  on(_Button_解锁精魄, [game] {
    game->F_解锁_精魄_幽魂();
    // Both ends count: 1005 to 1011 makes seven spirits.
    for (int spirit = kFirstSpirit; spirit <= kLastSpirit; ++spirit) game->F_解锁_精魄技能(spirit);
  });
  on(_Button_初始状态, [] { Save()._List_Boss已击败 = {}; });
  on(_Btn_原地上香, [game] { game->F_上香(); });
  on(_Btn_转送, [this] { ScaleOver(_Tsf_传送子按钮, listOpen_ = !listOpen_); });
  on(_Button_恢复所有对话, [] { Save()._List_对话类型_ID_已完成 = {}; });
  on(_Button_删除所有对话, [] {
    for (const Enum_对话 dialogue : MembersOf<Enum_对话>())
      MyDataManager::Instance()->F_完成对话(static_cast<int>(dialogue));
  });
  on(_Button_加时间, [] { Save()._该存档游玩时间 += kTimeStep; });
  // Never below nothing, or the journey list would show a negative time.
  on(_Button_减时间, [] {
    float& time = Save()._该存档游玩时间;
    time = std::max(0.f, time - kTimeStep);
  });
}

void UI_InGame_歪瓜::F_传送按钮部分() {
  _Tsf_传送子按钮->SetLocalScale({});
  for (size_t i = 0; i < _List_Btn_章节.size(); ++i) {
    _List_Btn_章节[i]->onClick.Add(this, [this, i] { F_点击章节按钮(static_cast<int>(i)); });
  }
  for (const DataInfo_Map& row : MyDataManager::Instance()->_SOData_Map->_List_Map_Infp) {
    // The chapter number is itself the index: map 203 goes under _List_Tsf_章节[2]. A row whose
    // chapter has no entry in that list gets no button.
    const int chapter = row._MapID / 100;
    if (chapter < 0 || chapter >= static_cast<int>(_List_Tsf_章节.size())) continue;
    _Item_传送按钮.InstantiateUnder(*_List_Tsf_章节[chapter])->F_Init(row._MapID, row._MapName);
  }
  // kNone results in kNone whether or not it equals currID, so this folds the chapter lists.
  F_点击章节按钮(kNone);

  // Levels are indexes into the table, so 60 rows would give 59 as the highest. An empty table
  // gives -1, which the clamps raise to 0 because std::clamp needs a high bound no lower than the
  // low one. SetLevel depends on this value, so it comes first.
  maxLevel_ =
      static_cast<int>(MyDataManager::Instance()->_SOData_Player->_List_Player等级.size()) - 1;
  SetLevel(Save()._Player等级);
  // Typing changes only level_; the text is not rewritten while the player edits it, as SetLevel
  // would do.
  const auto typed = [this](const std::string& text) {
    if (const auto number = NumberIn(text)) level_ = std::clamp(*number, 0, std::max(maxLevel_, 0));
  };
  _Text_等级->onChange.Add(this, typed);
  _Text_等级->onEndEdit.Add(this, typed);
  _Btn_减号->onClick.Add(this, [this] { SetLevel(level_ - 1); });
  _Btn_加号->onClick.Add(this, [this] { SetLevel(level_ + 1); });
  _Btn_确定等级->onClick.Add(this, [this] {
    // Level and experience go into the save, then the stats are initialised, and the events go
    // last so that listeners find the new values in place.
    Save()._Player等级 = level_;
    Save()._Player经验 = 0;
    Player_StateData& stats = *GameManager::Instance()->_PC()->_Data();
    // As at the start of play, or he would keep the experience of the level he left.
    stats.F_初始化属性(false);
    stats.F_触发所有事件();
  });
}

void UI_InGame_歪瓜::SetLevel(int level) {
  level_ = std::clamp(level, 0, std::max(maxLevel_, 0));
  _Text_等级->SetContent(std::to_string(level_));
}

void UI_InGame_歪瓜::F_点击章节按钮(int index) {
  // A click on the open chapter closes it, and a click on another replaces it: from 2, clicking 2
  // gives kNone and clicking 3 gives 3. At most one list is therefore open.
  currID = index == currID ? kNone : index;
  for (size_t i = 0; i < _List_Tsf_章节.size(); ++i)
    ScaleOver(_List_Tsf_章节[i], static_cast<int>(i) == currID);
}

}  // namespace piying
