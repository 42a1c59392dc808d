/*
 * Starts a conversation when the hero enters the trigger, unless the progress record says it was
 * heard. OnEnable reads that record and shows or hides the speaker to match; F_触发对话 opens the
 * dialogue and sets a timer that removes him.
 */
#include "level/dialogue_trigger.h"

#include "framework/timers.h"
#include "game/layers.h"
#include "level/progress.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

// Of scaled time, which stands still while they talk: the speaker leaves just after the last line.
constexpr float kLeavingDelay = 0.7114514f;

}  // namespace

void C_对话::Describe(Fields& f) {
  f("_Enum_对话类型", _Enum_对话类型);
  f("_GO_对话角色", _GO_对话角色);
  f("_GO_烟雾爆炸特效", _GO_烟雾爆炸特效);
  f("_Event_加载对话", _Event_加载对话);
  f("_Event_触发对话", _Event_触发对话);
  f("_Event_对话结束", _Event_对话结束);
}

void C_对话::Expose(Operations& operations) {
  operations("F_触发对话", this, &C_对话::F_触发对话);
  operations("F_Boss_隐藏", this, &C_对话::F_Boss_隐藏);
  operations("F_Boss_显示", this, &C_对话::F_Boss_显示);
}

void C_对话::OnEnable() {
  _已触发对话 = Heard(_Enum_对话类型);
  Log::Info("对话是否触发过<<{0}<<{1}", _Enum_对话类型, _已触发对话);
  if (_GO_对话角色) _GO_对话角色->SetActive(!_已触发对话);
  _Event_加载对话();
}

// Hiding the trigger, as F_Boss_隐藏 does, also drops a pending departure.
void C_对话::OnDisable() { Vix_TimerManager::Instance()->RemoveTimer(_this对话TimerID); }

void C_对话::OnTriggerEnter(Collider& other) {
  if (IsHero(other) && !_已触发对话) F_触发对话();
}

void C_对话::F_触发对话() {
  // Set before the dialogue opens, so walking in again cannot start it twice.
  _已触发对话 = true;
  UIManager::Instance()->F_触发对话(_Enum_对话类型);
  _Event_触发对话();
  if (!_GO_对话角色) return;
  _this对话TimerID =
      Vix_TimerManager::Instance()->AddTimer(this, kLeavingDelay, [this] { F_土地离开(); });
}

void C_对话::F_土地离开() {
  if (!_GO_对话角色) return;
  _GO_对话角色->SetActive(false);
  _Event_对话结束();
  F_生成烟雾(_GO_对话角色->Position() + Vec2{0, 1});
}

void C_对话::F_Boss_显示() {
  _已触发对话 = Heard(_Enum_对话类型);
  // Smoke appears only if the speaker will too; activating the object afterwards lets OnEnable
  // show him.
  if (!_已触发对话 && _GO_对话角色) F_生成烟雾(*_GO_对话角色);
  object().SetActive(true);
}

void C_对话::F_生成烟雾(Vec2 pos) const {
  if (_GO_烟雾爆炸特效) _GO_烟雾爆炸特效.InstantiateAt(pos);
}

}  // namespace piying
