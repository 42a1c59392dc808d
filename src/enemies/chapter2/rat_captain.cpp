/*
 * Splits each blow between two pools of health: one from the faced side drains the shield while it
 * holds, and any other goes on to health and poise. The state data owns the shield's health and
 * picks the bar, while the AI decides which pool pays. The animator's parameter has to follow the
 * shield, so it is set to 1 when the shield is made or restored and to 0 when it breaks.
 */
#include "enemies/chapter2/rat_captain.h"

#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "game/data_manager.h"
#include "game/tables.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying {
namespace {

// The animations hold the shield up while this is 1.
constexpr const char* kShieldParameter = "_有盾";
// Being below 0, it fails the test in F_挡得住, so a bearer without a shield needs no case of his own
// there.
constexpr float kNoShield = -100;

}  // namespace

Enemy_StateData_鼠校尉::Enemy_StateData_鼠校尉(EnemyAI_Base& mono, bool 有盾)
    : Enemy_StateData_狼剑客(mono), _有盾(有盾) {
  if (_有盾) {
    // The shield's row is not made harder by a new cycle.
    _护盾血量Max =
        Save()->_SOData_Enemy->F_基础数值(static_cast<int>(_Mono组件->_EnemyID2))._生命值;
    _UI_HP_带盾 = Ui()->F_Get_ItemUI_EnemyHP_带盾();
    // Both references name the same bar, so health and shield are drawn on one widget.
    _UI_HP = _UI_HP_带盾;
    _Mono组件->_Ani->SetFloat(kShieldParameter, 1);
  } else {
    _Curr生命_盾 = kNoShield;
    _UI_HP = Ui()->F_Get_ItemUI_EnemyHP();
  }
}

void Enemy_StateData_鼠校尉::F_设置UI血量(float currHP, float maxHP, bool _可见性) {
  if (!_UI_HP) return;
  _UI_HP->_可见性(_可见性);
  _UI_HP->F_SetVal(currHP, maxHP);
}

void Enemy_StateData_鼠校尉::F_设置UI血量_盾(float currHP, float maxHP, bool _可见性) {
  if (!_UI_HP_带盾) return;
  _UI_HP_带盾->_可见性(_可见性);
  _UI_HP_带盾->F_SetVal_盾(currHP, maxHP);
}

void Enemy_StateData_鼠校尉::F_显示() {
  Enemy_StateData_狼剑客::F_显示();
  if (!_有盾) return;
  _Curr生命_盾 = _护盾血量Max;
  F_设置UI血量(_Curr生命, _MaxHP, false);
  F_设置UI血量_盾(_Curr生命_盾, _护盾血量Max, false);
  _Mono组件->_Ani->SetFloat(kShieldParameter, 1);
}

bool EnemyAI_鼠校尉::F_挡得住(Vec2 from) {
  const bool facingRight = object().LocalScale().x > 0;
  // Facing right at x 5, he blocks a blow from 7 but not one from 3.
  return facingRight == (from.x > object().Position().x) && _Data_鼠校尉()._Curr生命_盾 > 0;
}

void EnemyAI_鼠校尉::BeAttack(AttackInfo& attackInfo) {
  if (OutOfPlay()) return;
  RestoreDrag();
  Log::Info("<<{0}>>被攻击<<{1}>>", object().name, attackInfo.atk_生命);
  _BeAttack_Pos = attackInfo.atk_Pos;
  _BeAttack_击退力度 = attackInfo.atk_击退力度;

  Enemy_StateData_鼠校尉& data = _Data_鼠校尉();
  if (F_挡得住(attackInfo.atk_Pos)) {
    Log::Error("护盾吸收伤害");
    // What exceeds the shield is lost: a blow of 20 on a shield with 5 left breaks it and staggers
    // him, but costs no health.
    data._Curr生命_盾 -= attackInfo.atk_生命;
    data.F_设置UI血量_盾(data._Curr生命_盾, data._护盾血量Max, true);
    if (data._Curr生命_盾 > 0) return;
    Parts()._Ani->SetFloat(kShieldParameter, 0);
    return ChangeState(受击);
  }

  Flash();
  if (LoseHealth(attackInfo.atk_生命)) return Die();
  // Every blow that gets past the shield tells on the poise, whatever kind it is.
  if (LosePoise(attackInfo.atk_僵直)) return ChangeState(受击);
  YieldToBlow();
}

void RegisterRatCaptain() {
  Registry::Add<EnemyAI_鼠校尉>();
  Registry::AddClips<EnemyAI_鼠校尉>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_鼠校尉>(PartsAnimator, {"攻击"});
}

}  // namespace piying
