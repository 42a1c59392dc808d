/*
 * Sets gates and hints from the saved progress when they are enabled, and changes them on the spot
 * when the story moves on. OnEnable shows a state at once, while an opening that happens in play
 * fades the barrier through Dissolve. C_前路不通 stands apart and only shows a tip while the hero is
 * inside it.
 */
#include "level/gates.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/operations.h"
#include "game/layers.h"
#include "level/landlord.h"
#include "level/progress.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

void SetStanding(Object& barrier, bool standing) {
  // Dissolve leaves the alpha at 0, so a barrier that stands again needs it back at 1.
  barrier.Get<Sprite>()->color.a = standing ? 1 : 0;
  barrier.SetActive(standing);
}

void Dissolve(const Ref<Object>& barrier, float seconds) {
  FadeTo(barrier->Get<Sprite>(), 0, seconds).Then({barrier, [barrier] {
                                                     barrier->SetActive(false);
                                                   }});
}

}  // namespace

void C_旧观音禅院_门::Describe(Fields& f) {
  f("_GO_门打开", _GO_门打开, kRequired);
  f("_GO_门碰撞", _GO_门碰撞, kRequired);
}

void C_旧观音禅院_门::OnEnable() {
  const bool open = std::ranges::all_of(Progress()._钟1, std::identity());
  _GO_门打开->SetActive(open);
  _GO_门碰撞->SetActive(!open);
}

void C_黄金之国_门::OnEnable() {
  SetStanding(*_GO_门关闭, Progress()._猪员外_阶段 != kLandlordQuestDone);
}

// Saves nothing: at the next OnEnable the gate stands again unless the progress says
// kLandlordQuestDone.
void C_黄金之国_门::F_开门() { Dissolve(_GO_门关闭, 0.5f); }

void C_卧虎寺_血池地窖::Describe(Fields& f) {
  f("_Co2D_地窖开关", _Co2D_地窖开关, kRequired);
  f("_GO_提示缺少道具", _GO_提示缺少道具, kRequired);
  f("_GO_台阶空气墙", _GO_台阶空气墙, kRequired);
  f("_GO_血池", _GO_血池, kRequired);
  f("_传送区域_地窖", _传送区域_地窖, kRequired);
  f("_GO_地窖门", _GO_地窖门, kRequired);
}

void C_卧虎寺_血池地窖::Expose(Operations& operations) {
  operations("F_虎先锋死亡", this, &C_卧虎寺_血池地窖::F_虎先锋死亡);
}

void C_卧虎寺_血池地窖::OnEnable() {
  _虎先锋死亡 = Beaten(Enum_Enemy::虎先锋);
  获得石之厉 = Progress()._获得石之厉;
  _地窖入口已开启 = Progress()._地窖入口已开启;

  const bool open = _虎先锋死亡 && _地窖入口已开启;
  // The switch works only with the tiger dead, the stone in hand and the cellar still shut; the
  // hint below does not wait for the tiger's death.
  _Co2D_地窖开关->SetEnabled(!open && _虎先锋死亡 && 获得石之厉);
  _GO_提示缺少道具->SetActive(!open && !获得石之厉);
  _GO_台阶空气墙->SetActive(!_虎先锋死亡);
  SetStanding(*_GO_血池, !open);
  ShowEntrance(open);
}

void C_卧虎寺_血池地窖::F_虎先锋死亡() {
  _GO_台阶空气墙->SetActive(false);
  _GO_提示缺少道具->SetActive(!获得石之厉);
  _Co2D_地窖开关->SetEnabled(获得石之厉);
}

void C_卧虎寺_血池地窖::OnTriggerEnter(Collider& other) {
  if (!IsHero(other)) return;
  // Off first, so that a second entry cannot start the fade and the save again.
  _Co2D_地窖开关->SetEnabled(false);
  ShowEntrance(true);
  Dissolve(_GO_血池, 1);
  Progress()._地窖入口已开启 = true;
  MyDataManager::Instance()->F_保存数据();
}

void C_卧虎寺_血池地窖::ShowEntrance(bool shown) {
  _传送区域_地窖->SetActive(shown);
  _GO_地窖门->SetActive(shown);
}

void C_前路不通::OnTriggerEnter(Collider& other) {
  if (IsHero(other)) UIManager::Instance()->F_显示Tips(_前路不通提示);
}

void C_前路不通::OnTriggerExit(Collider& other) {
  if (IsHero(other)) UIManager::Instance()->F_隐藏Tips();
}

}  // namespace piying
