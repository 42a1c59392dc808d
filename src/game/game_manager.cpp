/*
 * Turns what happens in the world, such as prayers, opened chests, sittings and finished
 * dialogues, into changes to the hero, the save record and the screen. The record is the live one
 * owned by MyDataManager and is changed in place through Save(), so a change reaches the store
 * only with the next F_保存数据. OnFrame calls that on a timer while play is open. Unlocks come in
 * through F_对话结束回调, whose event id picks one of the unlock methods. The allies in the scene follow
 * flags in the record, and F_开始游戏Args matches the two whenever a game starts.
 */
#include "game/game_manager.h"

#include "engine/core/clock.h"
#include "engine/scene/template.h"
#include "engine/services/application.h"
#include "framework/events.h"
#include "framework/extensions.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/map_manager.h"
#include "level/ally.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/hud.h"
#include "ui/in_game.h"
#include "ui/touch_button.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// What an item does. The pill that does each has the same number for its id.
enum ItemEffect { kExperience = 101, kAttack, kHealth, kMana, kStamina };
// Compared with an item's own id, never with its effect; the later two count on to 1002 and 1003.
enum QuestItem { kSoberingStone = 1001, kGoldLeaf, kStoneEssence };

// The cloud comes knowing the way to these shrines.
constexpr int kFirstCloudStops[] = {101, 104, 105, 107, 110, 201, 202};

constexpr const char* kPigTemplate = "NPCAI_猪八戒";
constexpr const char* kSisterTemplate = "NPCAI_四姐";

// A reference into the live record, which is read from the store if nothing has asked for it yet.
PlayerItemDataInfo& Save() { return MyDataManager::Instance()->_Data_SL(); }

Ref<UI_InGame_Main> Hud() { return UIManager::Instance()->_Data()->_UI_InGame()->_InGame_Main; }

void Reveal(const Ref<Component>& button) {
  if (button) button->object().SetActive(true);
}

// Goes by the effect, so several items can share one. Amounts add up over all chests, and an
// effect outside these four changes nothing.
void Strengthen(Player_BuffInfo& hero, const DataInfo_Porp& item) {
  if (item._效果ID == kAttack) hero._攻击力 += item._效果Val;
  if (item._效果ID == kHealth) hero._生命值 += item._效果Val;
  if (item._效果ID == kMana) hero._法力值 += item._效果Val;
  if (item._效果ID == kStamina) hero._气力值 += item._效果Val;
}

// Goes by the item's id, not its effect: item 102 raises _道具_102, while another item with effect
// 102 strengthens the hero but is not counted here.
void Pocket(PlayerItemDataInfo& save, int itemID) {
  if (itemID == kAttack) ++save._道具_102;
  if (itemID == kHealth) ++save._道具_103;
  if (itemID == kMana) ++save._道具_104;
  if (itemID == kStamina) ++save._道具_105;
  if (itemID == kSoberingStone) save._获得醒酒石 = true;
  if (itemID == kGoldLeaf) save._获得金片 = true;
  if (itemID == kStoneEssence) save._获得石之厉 = true;
}

}  // namespace

void GameManager::OnStart() {
  EventArgs_开始游戏::Subscribe(this, &GameManager::F_开始游戏Args);
  Log::Info("设备模型：{0}", Application::DeviceModel());
  Log::Info("设备名称：{0}", Application::DeviceName());
  Log::Info("设备类型：{0}", Application::DeviceType());
}

void GameManager::OnFrame() {
  if (!_CanPlay) return;
  if (_开启时间积累) Save()._该存档游玩时间 += Clock::Delta();
  // F_保存数据 also winds this timer back to kAutosavePeriod, so a save made for another reason puts
  // the autosave off by a full period. Neither it nor the play time moves while _CanPlay is false.
  if (_SaveTimeTimer >= 0) {
    Clock::CountDown(_SaveTimeTimer);
  } else {
    _SaveTimeTimer = kAutosavePeriod;
    MyDataManager::Instance()->F_保存数据();
  }
}

Ref<PlayerController> GameManager::_PC() {
  if (!_mPC) {
    // Held before Init, whose listeners may ask for him.
    _mPC = Template<PlayerController>::Load("Player").InstantiateUnder(object());
    _mPC->Init();
  }
  return _mPC;
}

Ref<Object> GameManager::F_EnemyGetPlayerPos() { return &_PC()->object(); }

// What the world does for the hero.

void GameManager::F_获得经验(float val) { _PC()->_Data()->F_增加经验(val); }

void GameManager::F_上香() {
  Log::Error("_Can上香<<{0}", *_Can上香);
  if (_CanPlay && _Can上香) F_上香(MapManager::Instance()->F_得到当前地图()->_MapID(), true);
}

void GameManager::F_上香(int mapID, bool 需要提示) {
  if (!_CanPlay && !_Can上香) return;
  // The names first: an unknown map throws before it can become the place to wake at.
  std::string chapter, place;
  MapManager::Instance()->F_传入地图ID获得大小地图名字(mapID, chapter, place);

  // Closed before the listeners run, so F_上香() cannot start a second prayer until something opens
  // the gate again.
  _Can上香 = false;
  MyDataManager::Instance()->F_上香(mapID);
  EventArgs_上香::Trigger(chapter, place, 需要提示);
  AudioManager::Instance()->F_Play_SFX_玩家_上香();
  F_重生();
}

void GameManager::F_重生() {
  UIManager::Instance()->F_重生();
  EventArgs_Player重生::Trigger();
}

void GameManager::F_敲钟(int 铜钟ID) {
  Log::Error("敲钟");
  MyDataManager::Instance()->F_敲钟(铜钟ID);
}

void GameManager::F_开箱(int 物品ID) {
  const Ref<MyDataManager> data = MyDataManager::Instance();
  const DataInfo_Porp& item = data->_SOData_Prop->F_Porp_ID_Get_Info(物品ID);
  Log::Error("获得物品ID<<{0}", 物品ID);
  EventArgs_道具提示::Trigger(item);
  // Experience goes to the hero's own data, so such an item leaves the bonuses and counts alone
  // and does not save here.
  if (item._效果ID == kExperience) return F_获得经验(item._效果Val);
  Strengthen(Save()._Player_BuffInfo_永久, item);
  Pocket(Save(), 物品ID);
  data->F_保存数据();
}

void GameManager::F_打坐(int 打坐点ID, Vec2 pos) {
  if (!_CanPlay) return;
  // The check also records the point, so the experience is granted once and later sittings only
  // play the sitting itself.
  if (MyDataManager::Instance()->F_判断并保存该打坐点(打坐点ID)) {
    F_获得经验(_PC()->_Data()->_mMax下一级所需经验);
  }
  _PC()->F_打坐(pos);
}

void GameManager::F_喝假酒() {
  const Ref<Player_StateData> stats = _PC()->_Data();
  stats->_Curr酒(stats->_Curr酒() + 1);
  stats->_Curr法力(stats->_Curr法力() + 66);
  _PC()->F_喝酒();
}

void GameManager::F_对话结束回调(int 对话类型ID, int 对话回调事件ID) {
  const auto reward = static_cast<Enum_对话回调事件>(对话回调事件ID);
  Log::Error("对话类型>>{0}----对话回调事件>>{1}", static_cast<Enum_对话>(对话类型ID), reward);
  // Before F_完成对话, which saves: the unlocks do not save themselves, and this way their flags are
  // stored together with the finished dialogue.
  Unlock(reward);
  MyDataManager::Instance()->F_完成对话(对话类型ID);
}

// Unlocks.

void GameManager::Unlock(Enum_对话回调事件 reward) {
  using enum Enum_对话回调事件;
  // clang-format off
  switch (reward) {
    case 解锁_定身术: return F_解锁_定身术();
    case 解锁_化形_广智: return F_解锁_化形_广智();
    case 解锁_精魄_幽魂: return F_解锁_精魄_幽魂();
    case 解锁_聚形散气: return F_解锁_聚形散气();
    case 解锁_身外身法: return F_解锁_身外身法();
    case 解锁_出租云: return F_解锁_出租云();
    case 解锁_AK: return F_解锁_AK();
    case 解锁_猪八戒: return F_解锁_猪八戒();
    case 解锁_四姐: return F_解锁_四姐();
    // Changes nothing here, though the caller still records the dialogue as done.
    case 解锁_削弱黄风大圣:
    case None: return;
  }
  // clang-format on
}

void GameManager::Announce(int cooldownID) { _PC()->_Data()->F_设置技能CD(cooldownID, 1); }

void GameManager::F_解锁_定身术() {
  Save()._解锁_定身术 = true;
  Announce(Player_StateData::_定身术TimerID);
}

void GameManager::F_解锁_聚形散气() {
  Save()._解锁_聚形散气 = true;
  Announce(Player_StateData::_聚形散气TimerID);
}

void GameManager::F_解锁_化形_广智() {
  Save()._解锁_化形_广智 = true;
  Announce(Player_StateData::_化形TimerID);
}

void GameManager::F_解锁_身外身法() {
  Save()._解锁_身外身法 = true;
  Announce(Player_StateData::_身外身法TimerID);
}

void GameManager::F_解锁_精魄技能(int 技能ID) {
  // Checked before anything is written, so an unknown id never becomes a key of the unlock table.
  if (!MyDataManager::Instance()->_SOData_Player->F_存在该ID技能(技能ID)) {
    Log::Error("不存在技能ID>>{0}", 技能ID);
    return ReportFault(Format("there is no spirit {}", 技能ID));
  }
  // Must come before the id is added below, or the count would never be 0. With an empty table,
  // winning 1005 also puts it in use; a later spirit leaves the choice alone.
  if (Save()._Dict_精魄解锁状态.Count() == 0) Save()._当前使用精魄 = 技能ID;
  Save()._Dict_精魄解锁状态[技能ID] = true;
  const DataInfo_Player技能 spirit = MyDataManager::F_Get_Player_技能(技能ID);
  EventArgs_Tips_获得精魄::Trigger(spirit._技能图标, spirit._技能Name);
  Announce(Player_StateData::_精魄TimerID);
}

void GameManager::F_解锁_出租云() {
  Save()._解锁_出租云 = true;
  // Only the list of known shrines grows; the place to wake at stays as it was.
  for (const int map : kFirstCloudStops) TryAdd(Save()._List_所有上香的地图ID, map);
  Reveal(Hud()->_MyBtn_电话);
}

void GameManager::F_解锁_AK() {
  Save()._解锁_AK = true;
  Reveal(Hud()->_MyBtn_AK);
}

void GameManager::F_解锁_猪八戒(std::optional<Vec2> pos) {
  UnlockAlly(Save()._解锁_猪八戒, _m_NPCAI_猪八戒, kPigTemplate, "已经解锁猪八戒", pos);
}

void GameManager::F_解锁_四姐(std::optional<Vec2> pos) {
  UnlockAlly(Save()._解锁_四姐, _m_NPCAI_四姐, kSisterTemplate, "已经解锁四姐", pos);
}

// The flag is a reference into the live record and the ally one to the field here, so both are
// changed for the caller.
void GameManager::UnlockAlly(bool& flag, Ref<NPCAI_猪八戒>& ally, const char* templateName,
                             const char* warning, std::optional<Vec2> pos) {
  if (flag) return Log::Warning(warning);
  flag = true;
  // Relies on the flag being set already, as F_开始游戏Args reads it again from the record. It goes
  // over both allies, not just this one.
  if (!pos) return F_开始游戏Args();
  if (ally) return;
  ally = Template<NPCAI_猪八戒>::Load(templateName).InstantiateAt(*pos);
  ally->F_To正常移动();
}

// Allies.

void GameManager::F_开始游戏Args() {
  KeepInStep(Save()._解锁_猪八戒, _m_NPCAI_猪八戒, kPigTemplate);
  KeepInStep(Save()._解锁_四姐, _m_NPCAI_四姐, kSisterTemplate);
}

// Does nothing when flag and ally already agree, so it can be called again without making a second
// ally. A new one appears within one unit of the hero, who is created if there is none yet.
void GameManager::KeepInStep(bool unlocked, Ref<NPCAI_猪八戒>& ally, const char* templateName) {
  if (unlocked && !ally) {
    ally = Template<NPCAI_猪八戒>::Load(templateName)
               .InstantiateAt(_PC()->object().Position() + Random::InsideUnitDisc());
    ally->F_切换场景_PlayerTo正常移动();
  } else if (!unlocked && ally) {
    ally->object().Destroy();
    // Emptied so that a later unlock finds no ally and creates a new one.
    ally = nullptr;
  }
}

}  // namespace piying
