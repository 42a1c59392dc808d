/*
 * Brings the cloud in by stages after a boss's death, or at once when the arena is already beaten.
 * The collider is the gate for boarding: hiding the cloud disables it, and F_开启传送 enables it again
 * as the last stage.
 */
#include "level/boss_cloud.h"

#include "engine/animation/animator.h"
#include "engine/scene/delay.h"
#include "framework/timers.h"
#include "game/audio_manager.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "level/dialogue_trigger.h"

namespace piying {

void C_传送区域_筋斗云_Boss::Describe(Fields& f) {
  f("_Ani_筋斗云", _Ani_筋斗云, kRequired);
  f("_Co2D", _Co2D, kRequired);
  f("_需要弹出对话", _需要弹出对话);
  f("_Enum_对话", _Enum_对话);
  f("_目标点", _目标点);
  f("_C_对话", _C_对话, kRequired);
}

void C_传送区域_筋斗云_Boss::OnCreate() { _C_对话->_Enum_对话类型 = _Enum_对话; }

void C_传送区域_筋斗云_Boss::F_直接显示() {
  object().SetActive(true);
  F_开启传送();
}

void C_传送区域_筋斗云_Boss::F_隐藏() {
  _Co2D->SetEnabled(false);
  object().SetActive(false);
}

void C_传送区域_筋斗云_Boss::F_显示() {
  _C_对话->object().SetActive(false);
  const auto timers = Vix_TimerManager::Instance();
  // The ID is drawn once and kept, so repeated calls name the same timer.
  if (!landingTimer_) landingTimer_ = timers->FreshID();
  timers->AddTimer(this, landingTimer_, 2.f, [this] { Land(); });
}

void C_传送区域_筋斗云_Boss::Land() {
  object().SetActive(true);
  _Ani_筋斗云->Play("降落");
  Delay::Call(0.8f, {this, &C_传送区域_筋斗云_Boss::F_弹出对话});
  // Boarding opens 0.5 after the dialogue and 3.3 after F_显示 (2 + 1.3).
  Delay::Call(1.3f, {this, &C_传送区域_筋斗云_Boss::F_开启传送});
}

void C_传送区域_筋斗云_Boss::F_弹出对话() {
  if (_需要弹出对话) _C_对话->object().SetActive(true);
}

void C_传送区域_筋斗云_Boss::F_开启传送() { _Co2D->SetEnabled(true); }

void C_传送区域_筋斗云_Boss::OnTriggerEnter(Collider& other) {
  if (!IsHero(other)) return;
  AudioManager::Instance()->F_Play_UISFX_使用筋斗云();
  GameManager::Instance()->F_上香(_目标点, false);
}

}  // namespace piying
