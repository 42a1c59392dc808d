/*
 * Keeps the hero's numbers and decides what a blow does to him. Maxima come first, from the
 * level's table row, the skill tree and the permanent bonuses, and current values are filled or
 * clamped against them. Experience raises the level, whose setter stores it, reruns the set-up and
 * announces the result. Charge and beans drive each other through their two setters. States set
 * the flags that BeAttack reads, and it answers through the gauges and by changing his state.
 */
#include "player/player_data.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/drawing/particles.h"
#include "engine/physics/physics.h"
#include "framework/events.h"
#include "framework/timers.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/launcher.h"
#include "level/effects.h"
#include "player/hitbox.h"
#include "player/player_controller.h"
#include "player/player_effects.h"
#include "player/state_base.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

using enum Player_StateName_Type;

// An emptied gauge rests just below zero.
constexpr float kEmpty = -0.01f;
constexpr float kLowHealth = 0.2f;
constexpr float kBlockStamina = 5;

// Skill-tree bonuses.
constexpr int kAttackBonus = 1001, kHealthBonus = 1002, kManaBonus = 1003, kStaminaBonus = 1004;
constexpr int kChargeSpeedBonus = 1301, kHeavyArmourBonus = 1303;
constexpr int kDrinkStrengthBonus = 1801, kDrinkCountBonus = 1802;

const PlayerItemDataInfo& Save() { return MyDataManager::Instance()->_Data_SL(); }
const Player_BuffInfo& Permanent() { return Save()._Player_BuffInfo_永久; }

}  // namespace

Player_StateData::Player_StateData(PlayerController& owner)
    : _Mono(&owner), _Mono组件(owner.object().Get<PlayerMono组件>()) {
  if (!_Mono组件) throw std::runtime_error("没有<<PlayerMono组件>>");
}

void Player_StateData::F_初始化组件() {
  _Mono组件->_Player_蓄力特效->F_Init();
  _Mono组件->_C_攻击判断->_阵营 = _Mono->_阵营();
  for (const auto& [name, length] : _Mono组件->_Ani->ClipLengths()) {
    _Dict_AniName_time.TryAdd(name, length);
  }
  _Mono->_FSM.OnStateChange.Add(this, [this](auto, auto next) { 当前状态_仅显示 = next; });
}

// Order matters: the level picks the table row, F_计算加点加成 turns the row into maxima, and the gauges
// are filled from those. Fields are written directly, so nothing reaches the bus from here;
// _Curr等级 follows up with F_触发所有事件.
void Player_StateData::F_初始化属性(bool 游戏中升级) {
  _mMax等级 = static_cast<int>(HeroTable()._List_Player等级.size()) - 1;
  _mCurr等级 = Clamp(MyDataManager::Instance()->_玩家等级(), 0, _mMax等级);
  _mMax下一级所需经验 = HeroTable().F_Get_Player_等级数值(_mCurr等级)._下一级所需经验;
  F_计算加点加成();

  _mCurr生命 = _Max生命();
  _mCurr法力 = _Max法力();
  _mCurr气力 = _Max气力();
  _mMax蓄力 = HeroTable().棍势_一段;
  _mCurr蓄力 = 0;
  if (游戏中升级) return;

  _释放豆子 = 0;
  _释放蓄力状态 = _Is聚形散气 = _Is腾空 = _Is死亡 = _触发完美闪避 = false;
  _重攻击衔接切手技 = _可以识破 = _成功识破 = _能保留豆子 = false;
  _可以受击 = true;
  _State_攻击连段_判定 = 轻棍1;
  _State_攻击连段_判定Timer = 0;

  _朝向右边 = true;
  _Mono->object().SetLocalScale({1, 1});
  _mCurr豆子 = 0;
  _mCurr经验 = Save()._Player经验;
  _mCurr酒 = _mMax酒;
  Log::Info("GM_Player经验<<{0}<<_mCurr经验<<{1}", Save()._Player经验, _mCurr经验);
}

void Player_StateData::F_计算加点加成() {
  // With the switch off, the row for level 0 serves at every level.
  const auto row = HeroTable().F_Get_Player_等级数值(Lunch::_开启旧升级_等级数值 ? _mCurr等级 : 0);
  _mMax生命 = row._生命 * MyDataManager::Instance()->_已三连();
  _mMax法力 = row._法力;
  _mMax气力 = row._气力;
  _m攻击力 = row._攻击力;
  _蓄力额外速度 = row._蓄力额外速度;
  _mMax酒 = HeroTable().葫芦_数量;
  _m葫芦_恢复 = HeroTable().葫芦_恢复;
  if (!Lunch::_开启新升级系统) return;

  // These add to values just assigned from the row, so running this again does not stack the
  // bonuses.
  _m攻击力 += Bonus(kAttackBonus);
  _mMax生命 += Bonus(kHealthBonus);
  _mMax法力 += Bonus(kManaBonus);
  _mMax气力 += Bonus(kStaminaBonus);
  _蓄力额外速度 += Bonus(kChargeSpeedBonus);
  _mMax酒 += RoundToInt(Bonus(kDrinkCountBonus));
  _m葫芦_恢复 += Bonus(kDrinkStrengthBonus);
}

// Expects the maxima to be up to date already. It only trims: against a new maximum of 100, 120
// becomes 100 and 80 stays 80.
void Player_StateData::F_加点后调用() {
  _mCurr法力 = std::min(_mCurr法力, _Max法力());
  _mCurr生命 = std::min(_mCurr生命, _Max生命());
  _mCurr气力 = std::min(_mCurr气力, _Max气力());
  F_触发所有事件();
}

void Player_StateData::F_触发所有事件() {
  EventArgs_Player_等级_Change::Trigger(_mCurr等级);
  EventArgs_Player_酒_Change::Trigger(_mCurr酒, 1, _mMax酒);
  EventArgs_Player_生命_Change::Trigger(_mCurr生命, 1, _Max生命());
  EventArgs_Player_法力_Change::Trigger(_mCurr法力, 1, _Max法力());
  EventArgs_Player_气力_Change::Trigger(_mCurr气力, 1, _Max气力());
  EventArgs_Player_蓄力_Change::Trigger(_mCurr蓄力, 1, _mMax蓄力);
  EventArgs_Player_豆子_Change::Trigger(_Curr豆子(), 1, kMostBeans);
  EventArgs_Player_经验_Change::Trigger(_mCurr经验, 0, _mMax下一级所需经验);
  EventArgs_Player_豆子_Change::Trigger(_Curr豆子(), 1, kMostBeans);
  AnnounceLowHealth();
  EventArgs_Player_化形_生命_Change::Trigger(1, 1, 1);
  EventArgs_Player_化形_神力_Change::Trigger(1, 1, 1);
  EventArgs_Player_化形_蓄力_Change::Trigger(0, 1, 1);
}

void Player_StateData::F_增加经验(float val) {
  // At the last level a gain is dropped, with no event and no save.
  if (_mCurr等级 == _mMax等级) return;
  _mCurr经验 += val;
  // The last level ends it: past it the level stands still, and so would a huge gain.
  while (_mCurr等级 < _mMax等级 && _mCurr经验 >= _mMax下一级所需经验) {
    Log::Info("======升级======");
    // Subtract before raising the level, because that setter replaces the threshold. With
    // thresholds of 100 and then 150, a gain of 270 from zero leaves 170 after the first level and
    // 20 after the second.
    _mCurr经验 -= _mMax下一级所需经验;
    _Curr等级(_mCurr等级 + 1);
  }
  EventArgs_Player_经验_Change::Trigger(_mCurr经验, val, _mMax下一级所需经验);
  MyDataManager::Instance()->_Data_SL()._Player经验 = _mCurr经验;
  MyDataManager::Instance()->F_保存数据();
}

void Player_StateData::OnUpdate() {
  if (_气力回转timer > 0) {
    Clock::CountDown(_气力回转timer);
  } else if (_mCurr气力 < _Max气力()) {
    // Written directly, since the setter would restart the wait and hold up regeneration after one
    // step.
    _mCurr气力 = Clamp(_mCurr气力 + Clock::Delta() * HeroTable().气力_恢复速度, 0.f, _Max气力());
    EventArgs_Player_气力_Change::Trigger(_mCurr气力, 1, _Max气力());
  }
}

// Gauges.

float Player_StateData::_Max生命() const { return _mMax生命 + Permanent()._生命值; }
float Player_StateData::_Max法力() const { return _mMax法力 + Permanent()._法力值; }
float Player_StateData::_Max气力() const { return _mMax气力 + Permanent()._气力值; }

float Player_StateData::_攻击力() const {
  return (_m攻击力 + Permanent()._攻击力) * (GameManager::_10倍攻击 ? 20.f : 1.f);
}

float Player_StateData::蓄力状态承受伤害() const {
  const float factor = HeroTable().蓄力状态承受伤害;
  // The bonus comes off the factor: 0.5 less 0.2 lets 0.3 of the damage through. The floor of 0.01
  // keeps a large bonus from turning damage into healing.
  return Clamp(factor - Bonus(kHeavyArmourBonus), 0.01f, factor);
}

void Player_StateData::_Curr等级(int value) {
  _mCurr等级 = Clamp(value, 0, _mMax等级);
  // Store the level first: F_初始化属性 reads it back from the data manager and would otherwise restore
  // the old one.
  MyDataManager::Instance()->_玩家等级(_mCurr等级);
  F_初始化属性(true);
  F_触发所有事件();
  EventArgs_Player_等级_Change::Trigger(_mCurr等级);
  AudioManager::Instance()->F_Play_SFX_玩家_等级();
}

void Player_StateData::_Curr生命(float value) {
  _mCurr生命 = Clamp(value, kEmpty, _Max生命());
  AnnounceLowHealth();
  EventArgs_Player_生命_Change::Trigger(_mCurr生命, 1, _Max生命());
}

// Sends false as well as true, so the same call raises the warning and clears it. 19 of 100 counts
// as low, 20 does not.
void Player_StateData::AnnounceLowHealth() const {
  EventArgs_Player状态提示_生命过低::Trigger(_mCurr生命 / _Max生命() < kLowHealth);
}

void Player_StateData::_Curr法力(float value) {
  _mCurr法力 = Clamp(value, kEmpty, _Max法力());
  EventArgs_Player_法力_Change::Trigger(_mCurr法力, 1, _Max法力());
}

void Player_StateData::_Curr气力(float value) {
  _气力回转timer = HeroTable().气力_回转时间;
  _mCurr气力 = Clamp(value, kEmpty, _Max气力());
  EventArgs_Player_气力_Change::Trigger(_mCurr气力, 1, _Max气力());
}

void Player_StateData::_Curr酒(int value) {
  _mCurr酒 = Clamp(value, 0, _mMax酒);
  EventArgs_Player_酒_Change::Trigger(_mCurr酒, 1, _mMax酒);
}

// Beans.

int Player_StateData::F_获取当前豆子上限() const {
  if (_mCurr等级 >= HeroTable().第三个豆等级) return 3;
  return _mCurr等级 >= HeroTable().第二个豆等级 ? 2 : 1;
}

// Works with the bean setter, which picks the next stage's maximum and, at the cap, fills the
// gauge. With a cap of 2, the first full gauge gives one bean and starts again from 0; the second
// gives the other and stays full.
void Player_StateData::_Curr蓄力(float value) {
  const int cap = F_获取当前豆子上限();
  _mCurr蓄力 = Clamp(value, kEmpty, _mMax蓄力);
  if (_mCurr蓄力 + 0.01f >= _mMax蓄力 && _Curr豆子() != cap) {
    _Curr豆子(_Curr豆子() + 1);
    if (_Curr豆子() != cap) _mCurr蓄力 = 0;
  }
  EventArgs_Player_蓄力_Change::Trigger(_mCurr蓄力, 1, _mMax蓄力);
}

int Player_StateData::_Curr豆子() const { return GameManager::_3豆状态 ? kMostBeans : _mCurr豆子; }

void Player_StateData::_Curr豆子(int value) {
  if (GameManager::_3豆状态) value = kMostBeans;
  if (value == _mCurr豆子) return;
  const int cap = F_获取当前豆子上限();
  // Spending one bean from the cap empties the full gauge. The old count still stands here, so the
  // nested call cannot award a bean.
  if (_mCurr豆子 == cap && value == cap - 1) _Curr蓄力(0);
  _mCurr豆子 = Clamp(value, 0, cap);

  // Each maximum is the price of the next bean. At the cap none of these lines matches, so the
  // maximum in force stays.
  if (_mCurr豆子 == 0) _mMax蓄力 = HeroTable().棍势_一段;
  if (_mCurr豆子 == 1 && cap >= 2) _mMax蓄力 = HeroTable().棍势_二段;
  if (_mCurr豆子 == 2 && cap == 3) _mMax蓄力 = HeroTable().棍势_三段;
  // The gauge stays full for as long as the beans are.
  if (_mCurr豆子 == cap) {
    _mCurr蓄力 = _mMax蓄力;
    EventArgs_Player_蓄力_Change::Trigger(_mMax蓄力, 1, _mMax蓄力);
  }
  EventArgs_Player_豆子_Change::Trigger(_mCurr豆子, 1, kMostBeans);
}

// Skills.

void Player_StateData::ShowTip(std::string tip) const {
  EventArgs_Player状态提示::Trigger(std::move(tip), _Mono组件->_TipsUI);
}

void Player_StateData::ShowExhaustion() const {
  ShowTip("气力不足!");
  AudioManager::Instance()->F_Play_SFX_玩家_力竭();
}

bool Player_StateData::CooledDown(bool ready) const {
  if (!ready) ShowTip("冷却中...");
  return ready;
}

bool Player_StateData::HasManaFor(int skill) const {
  const bool enough = _mCurr法力 >= HeroTable().F_Get_Player_技能(skill)._法力消耗;
  if (!enough) ShowTip("法力不足!");
  return enough;
}

// The order of the tests matters: a locked skill stays silent, and mana is looked at only after
// the cooldown, so at most one tip appears. Mana is checked here, not spent.
bool Player_StateData::_IsOk_定身术() const {
  return Save()._解锁_定身术 && CooledDown(_mIsOk_定身术) && HasManaFor(101);
}

bool Player_StateData::_IsOk_聚形散气() const {
  return Save()._解锁_聚形散气 && CooledDown(_mIsOk_聚形散气) && HasManaFor(102);
}

bool Player_StateData::_IsOk_身外身法() const {
  return Save()._解锁_身外身法 && CooledDown(_mIsOk_身外身法) && HasManaFor(104);
}

bool Player_StateData::_IsOk_化形() const {
  return Save()._解锁_化形_广智 && CooledDown(_mIsOk_化形);
}

bool Player_StateData::_IsOk_精魄() const {
  // A spirit with no entry gives null and counts as locked.
  const bool* unlocked = Save()._Dict_精魄解锁状态.Find(Save()._当前使用精魄);
  return unlocked && *unlocked && CooledDown(_mIsOk_精魄);
}

bool Player_StateData::_IsOk_出租云() const { return Save()._解锁_出租云; }
bool Player_StateData::_IsOk_AK() const { return Save()._解锁_AK; }

void Player_StateData::F_设置技能CD(int id, float time) {
  // Drop the old timer first, or it would still set the flag at its own time: with 5 seconds left
  // on it, a new cooldown of 30 would end after 5.
  Vix_TimerManager::Instance()->RemoveTimer(id);
  const auto begin = [&](bool& ready, void (UIManager::*display)(float)) {
    ready = false;
    (*UIManager::Instance().*display)(time);
    // The lambda outlives this call, but its reference is bound to the member passed in, not to a
    // local.
    Vix_TimerManager::Instance()->AddTimer(this, id, time, [&ready] { ready = true; });
  };
  switch (id) {
    case _定身术TimerID:
      return begin(_mIsOk_定身术, &UIManager::F_UI_定身术CD);
    case _聚形散气TimerID:
      return begin(_mIsOk_聚形散气, &UIManager::F_UI_聚形散气CD);
    case _身外身法TimerID:
      return begin(_mIsOk_身外身法, &UIManager::F_UI_身外身法CD);
    case _化形TimerID:
      return begin(_mIsOk_化形, &UIManager::F_UI_化形CD);
    case _精魄TimerID:
      return begin(_mIsOk_精魄, &UIManager::F_UI_精魄CD);
  }
}

void Player_StateData::F_重生技能CD() {
  // Walks the ids as numbers, so they must stay consecutive, from 定身术 to 精魄. The ready flags start
  // false, so a skill is usable only once a cooldown has run out.
  for (int id = _定身术TimerID; id <= _精魄TimerID; ++id) F_设置技能CD(id, 1);
}

// Blows.

void Player_StateData::BeAttack(const AttackInfo& blow) {
  // A blocked shot returns before NoteBlow, so drag and recoil stay as they were.
  if (_Is免疫远程 && blow.atk_Is远程) return Block(blow, kBlockStamina);

  NoteBlow(blow);

  if (blow.atk_可以被闪避 && _可以识破) {
    // The exchange plays the effect for the first such blow only, until the flag is cleared.
    if (!std::exchange(_成功识破, true)) _Mono组件->_PS_识破特效->Play();
  } else if (blow.atk_可以被闪避 && _触发完美闪避) {
    _Mono->ChangeToState(完美闪避);
    _Curr豆子(_Curr豆子() + 1);
  } else if (!_可以受击) {
    return;
  } else if (!blow.atk_强制受击 && _释放蓄力状态) {
    Endure(blow.atk_生命 * 蓄力状态承受伤害());
  } else if (!blow.atk_强制受击 && _Is聚形散气) {
    Endure(blow.atk_生命 * HeroTable().影身状态承受伤害);
  } else {
    TakeHit(blow);
  }
}

void Player_StateData::Block(const AttackInfo& blow, float stamina) {
  _Curr气力(_mCurr气力 - stamina);
  const Vec2 towardsHero = (_Mono->object().Position() - blow.atk_Pos).Normalized();
  _Mono组件->_特效_火花Prefab.InstantiateAt(blow.atk_Pos)->F_Init(towardsHero);
}

void Player_StateData::NoteBlow(const AttackInfo& blow) {
  _Mono组件->_Rb2D->drag = kHeroDrag;
  _Mono->_BeAttack_Pos = blow.atk_Pos;
  _Mono->_BeAttack_击退力度 = blow.atk_击退力度;
}

void Player_StateData::Wound(float damage) {
  _Curr生命(_mCurr生命 - damage);
  if (damage > 0) _Mono组件->woundSparks->Play();
}

void Player_StateData::Endure(float damage) {
  Wound(damage);
  if (_mCurr生命 <= 0) _Mono->ChangeToState(死亡);
}

void Player_StateData::TakeHit(const AttackInfo& blow) {
  Wound(blow.atk_生命);
  if (_mCurr生命 <= 0) {
    _Mono->ChangeToState(死亡);
    EventArgs_Player_死亡::Trigger();
  } else if (blow.atk_有僵直) {
    // A duration of 0.05 or less falls back to 0.3, while 0.5 is kept. Both fields are filled
    // before the change of state, so that 受击 does not start with the previous blow's values.
    _本次受击时长 = blow.atk_受击时长 > 0.05f ? blow.atk_受击时长 : _默认受击时长;
    _本次硬直是虚弱动作 = blow.atk_硬直是虚弱动作;
    _Mono->ChangeToState(受击);
  }
}

}  // namespace piying
