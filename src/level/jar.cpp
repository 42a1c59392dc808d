/*
 * A blow sets off a short chain: BeAttack turns the collider off and starts a routine that plays
 * the break, may pay out the wisp and its experience, and at last hides the object. The flag _Is死亡
 * ties the paths together, since it refuses further blows and makes F_显示 keep a broken jar hidden
 * until F_重置 clears it.
 */
#include "level/jar.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/audio_manager.h"
#include "game/game_manager.h"
#include "game/layers.h"

namespace piying {
namespace {

constexpr float kWispChance = 0.4f, kWispExperience = 5;
// The shards lie a while before they go.
constexpr float kPayoutDelay = 0.1f, kShardsStay = 3;

}  // namespace

int Enemy_罐子1::_阵营() const { return kEnemyFaction; }

void Enemy_罐子1::_阵营(int) { Log::Error("？？？？？"); }

void Enemy_罐子1::Validate() const {
  const auto animator = object().Get<Animator>();
  if (!animator || !animator->HasState("破碎"))
    throw std::runtime_error("expected an Animator with the state 破碎");
  if (!object().Get<Collider>()) throw std::runtime_error("expected a Collider to be struck");
  if (!object().Find("C_灵蕴")) throw std::runtime_error("expected the wisp, a child named C_灵蕴");
}

void Enemy_罐子1::OnCreate() {
  _Ani = object().Get<Animator>();
  _GO_灵蕴 = object().Find("C_灵蕴");
  _Co2D = object().Get<Collider>();
}

void Enemy_罐子1::BeAttack(AttackInfo&) {
  if (_Is死亡) return;
  // Off before the routine starts, so that the shards are not struck again.
  _Co2D->SetEnabled(false);
  _Cor_破碎 = Start(Cor_破碎());
}

Routine Enemy_罐子1::Cor_破碎() {
  _Ani->Play("破碎");
  AudioManager::Instance()->F_Play_SFX_打碎罐子();
  _Is死亡 = true;
  co_await Seconds(kPayoutDelay);

  if (Random::Value() < kWispChance) {
    _GO_灵蕴->SetActive(true);
    AudioManager::Instance()->F_Play_SFX_收集灵韵();
    GameManager::Instance()->F_获得经验(kWispExperience);
  }
  // Runs with or without a wisp, so the object goes 0.1 + 3 = 3.1 seconds after the blow.
  co_await Seconds(kShardsStay);
  object().SetActive(false);
}

void Enemy_罐子1::F_显示() { object().SetActive(!_Is死亡); }

void Enemy_罐子1::F_重置() {
  _Is死亡 = false;
  _Co2D->SetEnabled(true);
  _GO_灵蕴->SetActive(false);
  // A jar broken just before the hero fell may still lie in shards, about to go: it stands whole.
  _Cor_破碎.Stop();
  // A jar already hidden skips this; with the flag clear, the next F_显示 brings it back.
  if (object().Active()) _Ani->Play(_Ani->Animations().defaultState, 0);
}

}  // namespace piying
