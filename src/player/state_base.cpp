/*
 * Supplies the default life cycle of a hero state and the steps that the concrete moves are built
 * from. Init takes the handles that those steps use out of the shared data, so it has to run
 * before OnEnter or any step. An attack arms the one staff that all states share: that sets its
 * damage, stagger and guard-breaking, pays the stamina and subscribes the hit callback, which
 * fills the gauge until Disarm removes it. _Timer and _NextState carry a state to its end, where
 * OnUpdate changes to the next one.
 */
#include "player/state_base.h"

#include "game/data_manager.h"
#include "game/input_manager.h"
#include "game/layers.h"
#include "player/player_effects.h"

namespace piying {

const SOData_Player& HeroTable() { return *MyDataManager::Instance()->_SOData_Player; }

float Bonus(int id) { return MyDataManager::Instance()->F_Get_PlayerLevel_BuffVal(id); }

Player_StateBase::Player_StateBase(int moveID)
    : _Data_Player_招式系数(MyDataManager::F_Get_Player_招式系数(moveID)) {}

Player_StateBase& Player_StateBase::Init(Player_StateData& data) {
  _Mono = data._Mono;
  _Mono组件 = data._Mono组件;
  _Rb2D = _Mono组件->_Rb2D;
  _Ani = _Mono组件->_Ani;
  staff = _Mono组件->_C_攻击判断;
  return Vix_State::Init(data);
}

void Player_StateBase::OnEnter() {
  _Timer = 1;
  _NextState = 正常移动;
}

void Player_StateBase::OnUpdate() {
  if (CountDown()) ChangeState(_NextState);
}

void Player_StateBase::F_创建攻击命中回调(bool 是强破坏力) {
  F_创建攻击命中回调(_Data_Player_招式系数, 是强破坏力);
}

void Player_StateBase::F_创建攻击命中回调(const DataInfo_Player招式& move, bool 是强破坏力) {
  // Overwrites what the last move left, so a state adds or multiplies its own bonuses only after
  // this call.
  staff->_伤害 = _Data->_攻击力() * move._伤害系数;
  PayStamina(move._气力消耗);
  // Stays subscribed until Disarm removes this same pair; a state left without it would go on
  // earning gauge from other moves' hits.
  staff->_攻击命中回调.Add(this, &Player_StateBase::F_攻击命中回调);
  staff->_僵直伤害 = move._僵直伤害;
  staff->_是强破坏力 = 是强破坏力;
}

void Player_StateBase::Disarm() {
  staff->_攻击命中回调.Remove(this, &Player_StateBase::F_攻击命中回调);
}

void Player_StateBase::F_攻击命中回调() { GainCharge(_Data_Player_招式系数._棍势值); }

bool Player_StateBase::CountDown() { return Clock::CountDown(_Timer); }

void Player_StateBase::Perform(const std::string& clip) {
  _Ani->Play(clip, 0);
  _Timer = _Data->_Dict_AniName_time.At(clip);
}

void Player_StateBase::Walk(float speed) {
  _Ani->Play(F_PlayerMove(speed, true) ? "跑步" : "站立");
}

void Player_StateBase::FaceStick() { F_玩家转向(MyInputManager::Horizontal); }

void Player_StateBase::Recoil(float speed) {
  // Only x counts: standing at 3 and struck from 5, the difference is -2, which normalizes to -1,
  // so he moves left at the given speed.
  _Rb2D->velocity = Vec2{Position().x - _Mono->_BeAttack_Pos.x, 0}.Normalized() * speed;
}

void Player_StateBase::PassThroughEnemies(bool pass) {
  Physics::SetLayersCollide(kEnemyLayer, kHeroLayer, !pass);
}

void Player_StateBase::ShowChargeGlow(bool shown) {
  _Mono组件->_Player_蓄力特效->object().SetActive(shown);
}

void Player_StateBase::ContinueComboWith(Player_StateName_Type next, float seconds) {
  _Data->_State_攻击连段_判定 = next;
  _Data->_State_攻击连段_判定Timer = seconds;
}

void Player_StateBase::SpendBeanOn(Player_StateName_Type finisher) {
  ChangeToState(finisher);
  _Data->_Curr豆子(_Data->_Curr豆子() - 1);
}

}  // namespace piying
