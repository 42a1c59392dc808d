/*
 * Loads an enemy's numbers, passes them to its hitbox and health bar, and answers its states'
 * questions about targets from the sensors. The constructor only finds the parts; F_初始化 must
 * follow before the numbers mean anything. F_显示 and F_隐藏 then bring the enemy back to its start as
 * its map comes and goes.
 */
#include "enemy/enemy_data.h"

#include "enemy/enemy_ai.h"
#include "enemy/sensors.h"
#include "game/data_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying {
namespace {

constexpr float kDefaultKnockBack = 10;

}  // namespace

Enemy_StateData_Base::Enemy_StateData_Base(EnemyAI_Base& mono)
    : _Mono(&mono), _Mono组件(mono.object().Get<EnemyMono组件>()) {
  if (!_Mono组件) throw std::runtime_error("没有<<EnemyMono组件>>");
  // Kept as the value that RestoreDrag goes back to after a move has changed the drag.
  _StartDrag = _Mono组件->_Rb2D->drag;
}

void Enemy_StateData_Base::F_初始化() {
  const auto manager = Save();
  const DataInfo_Enemy基础数值 row =
      manager->_SOData_Enemy->F_基础数值(static_cast<int>(_Mono组件->_EnemyID));
  // Only health and attack are scaled by _周目加成; poise, experience and timings are used as the row
  // gives them.
  _MaxHP = row._生命值 * manager->_周目加成();
  _Atk = row._攻击力 * manager->_周目加成();
  _僵直数值上限 = row._僵直上限;
  _僵直数值增长 = row._僵直增幅;
  _Max僵直数值 = row._僵直数值;
  _击杀经验值 = row._击杀经验值;
  _站立时间_x = row._站立时间_x;
  _站立时间_y = row._站立时间_y;
  _追击时间_x = row._追击时间_x;
  _追击时间_y = row._追击时间_y;
  for (const auto& [name, length] : _Mono组件->_Ani->ClipLengths())
    _Dict_Anis_name_time.TryAdd(name, length);
  // Virtual, and placed after _MaxHP is filled because the boss's version hands that to its bar.
  F_获取血条UI();

  C_攻击判断& hitbox = *_Mono组件->_C_攻击判断;
  hitbox._伤害 = _Atk;
  hitbox._击退力度 = kDefaultKnockBack;
  hitbox._阵营 = _Mono->_阵营();
  _StartPos = _Mono->object().Position();

  // The marker must not move with the enemy that heads for it.
  const Ref<Object> parent = _Mono->object().Parent();
  _Mono组件->_Tsf_移动目标->SetParent(parent ? parent->Parent() : nullptr);
}

bool Enemy_StateData_Base::_视野范围有敌人() {
  return _Mono组件->_视野范围->_范围内发现敌人() || _Mono组件->_攻击范围->_范围内发现敌人();
}

bool Enemy_StateData_Base::_攻击范围有敌人() { return _Mono组件->_攻击范围->_范围内发现敌人(); }

Vec2 Enemy_StateData_Base::_Pos_追击目标位置() { return _Mono组件->_视野范围->_目标位置(); }

void Enemy_StateData_Base::F_强制清空追击() {
  for (const auto& sensor : {_Mono组件->_视野范围, _Mono组件->_攻击范围}) {
    if (sensor) sensor->Clear();
  }
}

void Enemy_StateData_Base::F_获取血条UI() {
  _UI_HP = Ui()->F_Get_ItemUI_EnemyHP();
  _UI_HP->F_SetVal(1, 1);
}

void Enemy_StateData_Base::F_设置UI血量(float currHP, float maxHP, bool _可见性) {
  // A boss fills _UI_BossHP instead and leaves this one null, hence the checks here and in the
  // functions below.
  if (!_UI_HP) return;
  _UI_HP->_可见性(_可见性);
  _UI_HP->F_SetVal(currHP, maxHP);
}

void Enemy_StateData_Base::F_设置UI位置(Vec2 pos) {
  if (_UI_HP) _UI_HP->F_SetPos(pos);
}

// Leaves _Is死亡 alone; F_重置死亡状态 is what clears it.
void Enemy_StateData_Base::F_显示() {
  _Mono->_Is被定 = false;
  _Mono组件->_Co2D_自身碰撞器->SetEnabled(true);
  _Is虚幻 = false;
  _Curr僵直数值 = 0;
  _Curr生命 = _MaxHP;
  _Mono->object().SetPosition(_StartPos);
  _Mono组件->_SR_Model->color.a = _Mono组件->_SR_影子->color.a = 1;
  // Follows the move home, so that a target sensed at the old place is not chased from there.
  F_强制清空追击();
  // The full bar stays hidden until a blow, when LoseHealth shows it.
  F_设置UI血量(_Curr生命, _MaxHP, false);
  _Mono组件->_Tsf_移动目标->SetActive(true);
}

void Enemy_StateData_Base::F_隐藏() {
  _Mono->object().SetPosition(_StartPos);
  F_强制清空追击();
  _Mono组件->_Tsf_移动目标->SetActive(false);
  if (_UI_HP) _UI_HP->_可见性(false);
}

void Enemy_StateData_Base::F_销毁() {
  if (_UI_HP) _UI_HP->object().Destroy();
}

}  // namespace piying
