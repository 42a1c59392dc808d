/*
 * Handles blows on two kinds of map object. A bell reports its number to the game manager and
 * shakes, as often as it is struck; a frozen corpse breaks once, in a routine that may give
 * experience before it hides the object. Its broken flag outlasts hiding and showing until a reset
 * clears it.
 */
#include "level/strikables.h"

#include "engine/drawing/sprite.h"
#include "framework/extensions.h"
#include "game/audio_manager.h"
#include "game/game_manager.h"

namespace piying {
namespace {

constexpr float kWispChance = 0.6f, kWispExperience = 10;

}  // namespace

void C_铜钟::Describe(Fields& f) {
  f("_铜钟ID", _铜钟ID);
  f("_Tsf_Model", _Tsf_Model, kRequired);
}

void C_铜钟::BeAttack(AttackInfo&) {
  // Bells count from 1 but the manager is given a number from 0, so bell 3 rings as 2.
  GameManager::Instance()->F_敲钟(_铜钟ID - 1);
  F_震动();
  AudioManager::Instance()->F_Play_SFX_玩家_敲钟();
}

void C_铜钟::F_震动() {
  _Tween_震动.Kill();
  // A blow in mid-shake starts again from rest; otherwise the displaced spot would become the new
  // centre and the bell could creep away.
  _Tsf_Model->SetLocalPosition(_StartPos_Model);
  _Tween_震动 = Shake(_Tsf_Model, 0.5f, 0.2f, 10);
}

void C_雪僵尸_障碍::Describe(Fields& f) {
  f("_SR_静止", _SR_静止, kRequired);
  f("_List_静止_Sprite", _List_静止_Sprite, kRequired);
  f("_GO_烟雾_Prefab", _GO_烟雾_Prefab, kRequired);
  f("_生成偏移", _生成偏移);
  f("_有概率爆出经验", _有概率爆出经验);
}

void C_雪僵尸_障碍::OnCreate() {
  PickPicture();
  _GO_灵蕴 = object().Find("C_灵蕴");
}

void C_雪僵尸_障碍::PickPicture() { _SR_静止->picture = GetRandom(_List_静止_Sprite); }

void C_雪僵尸_障碍::BeAttack(AttackInfo&) {
  // The exchange returns the old value, so further blows during the 0.15 second pause start no
  // second routine.
  if (!std::exchange(_已经击碎, true)) Start(Cor_破碎());
}

Routine C_雪僵尸_障碍::Cor_破碎() {
  _GO_烟雾_Prefab.InstantiateAt(object().Position() + _生成偏移);
  if (_有概率爆出经验 && Random::Value() < kWispChance) {
    if (_GO_灵蕴) _GO_灵蕴->SetActive(true);
    AudioManager::Instance()->F_Play_SFX_收集灵韵();
    GameManager::Instance()->F_获得经验(kWispExperience);
    co_await Seconds(0.15f);
  }
  F_隐藏();
}

void C_雪僵尸_障碍::F_显示() {
  PickPicture();
  // A reset alone does not bring the corpse back into view; that takes this call after it.
  object().SetActive(!_已经击碎);
}

void C_雪僵尸_障碍::F_重置() {
  _已经击碎 = false;
  if (_GO_灵蕴) _GO_灵蕴->SetActive(false);
}

}  // namespace piying
