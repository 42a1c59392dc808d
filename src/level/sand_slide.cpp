#include "level/sand_slide.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "framework/events.h"
#include "level/trigger_relay.h"
#include "player/player_controller.h"

namespace piying {

using enum EventArgs_特殊场景::Type_EventArgs_特殊场景;

void C_划沙器::Describe(Fields& f) {
  f("_入口", _入口, kRequired);
  f("_出口", _出口, kRequired);
  f("_Tsf_Start", _Tsf_Start, kRequired);
}

void C_划沙器::OnStart() {
  _入口->_Enter.Add(this, &C_划沙器::F_进入);
  _出口->_Exit.Add(this, &C_划沙器::F_离开);
}

// A hero who is dying, flung into the trigger by the blow, is left to die where he lands.
void C_划沙器::F_进入(Collider& other) {
  const auto hero = other.object().Get<PlayerController>();
  if (!hero || hero->F_玩家已经死亡()) return;
  hero->F_SetPos(_Tsf_Start->Position());
  hero->F_进入滑沙场地();
  EventArgs_特殊场景::Trigger(滑沙, true);
}

// Only a hero on the slide is let off it: a map hidden round him also makes him leave.
void C_划沙器::F_离开(Collider& other) {
  const auto hero = other.object().Get<PlayerController>();
  if (!hero || hero->_当前状态 != Player_StateName_Type::划沙) return;
  hero->F_离开滑沙场地();
  EventArgs_特殊场景::Trigger(滑沙, false);
}

void C_滑沙_障碍物::Describe(Fields& f) {
  f("_Co2D", _Co2D, kRequired);
  f("_GO_死亡特效", _GO_死亡特效, kRequired);
  f("_阵营", _阵营);
  f("_伤害", _伤害);
  f("_击退力度", _击退力度);
}

// The map hides and shows its whole list; a broken one stays away through both.
void C_滑沙_障碍物::Show() {
  if (_Is死亡) return object().SetActive(false);
  _Co2D->SetEnabled(true);
  object().SetActive(true);
}

void C_滑沙_障碍物::F_隐藏() { Show(); }
void C_滑沙_障碍物::F_显示() { Show(); }

void C_滑沙_障碍物::F_重置() {
  _Is死亡 = false;
  _Co2D->SetEnabled(true);
}

void C_滑沙_障碍物::OnTriggerEnter(Collider& other) {
  const Ref<IBeAttack> target = other.object().Get<IBeAttack>();
  if (!target || target->_阵营() == _阵营) return;
  if (std::ranges::find(_Hsah_本次受击人员, target) != _Hsah_本次受击人员.end()) return;

  _攻击命中回调();
  _Hsah_本次受击人员.push_back(target);
  AttackInfo blow(_伤害);
  blow.atk_击退力度 = _击退力度;
  blow.atk_Pos = object().Position();
  target->BeAttack(blow);

  _Is死亡 = true;
  _GO_死亡特效.InstantiateAt(object().Position());
  object().SetActive(false);
}

}  // namespace piying
