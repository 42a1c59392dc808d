/*
 * Runs the zombies of the elder's airborne phase and the spawner that raises them. The spawner
 * picks a spot and hands each zombie its target and a callback; the zombie is then pushed towards
 * that target every step. Arrival and a blow both end in Finish, which reports to the elder's
 * state, but only arrival heals him.
 */
#include "enemies/chapter1/zombie.h"

#include "enemies/chapter1/elder.h"
#include "engine/animation/tween.h"
#include "engine/scene/delay.h"
#include "game/audio_manager.h"
#include "level/spawned.h"

namespace piying {
namespace {

constexpr float kArrivalDistance = 1.5f;
constexpr float kFadeSeconds = 2;

}  // namespace

void Enemy_金池_僵尸::Describe(Fields& f) {
  f("_GO_定身术特效", _GO_定身术特效, kRequired);
  f("_Speed", _Speed);
}

void Enemy_金池_僵尸::OnCreate() {
  _Rb2D = object().Get<Body>();
  _Ani = object().Get<Animator>();
  _Co2D_自身碰撞器 = object().Get<Collider>();
  _SR_Model = object().Find("Model")->Get<Sprite>();
  _SR_影子 = object().Find("影子")->Get<Sprite>();
  GoWithTheMap(object());
}

void Enemy_金池_僵尸::F_SetTaget(const Ref<Object>& tsf, Handler<> 死亡回调) {
  _Tsf_Target = tsf;
  _金池长老 = tsf->Get<EnemyAI_幽魂_金池>();
  _死亡回调 = std::move(死亡回调);
}

void Enemy_金池_僵尸::OnStep() {
  // Does nothing until F_SetTaget has supplied a target.
  if (!_Tsf_Target || _Is死亡 || _Is被定) return;
  const Vec2 here = object().Position(), there = _Tsf_Target->Position();
  _Rb2D->AddForce((there - here).Normalized() * _Speed);
  FaceAtUnitSize(object(), there.x > here.x);
  if (Distance(here, there) >= kArrivalDistance) return;

  // Finish sets the dead flag, which stops later steps from healing him again during the 3 seconds
  // before removal.
  Finish();
  FadeAway();
  if (_金池长老) _金池长老->F_接触僵尸_回复生命();
  Delay::Call(3, {this, &Enemy_金池_僵尸::F_销毁});
}

void Enemy_金池_僵尸::BeAttack(AttackInfo& attackInfo) {
  // Guards against a second blow and against one that lands after arrival. The blow's damage is
  // never read, and a frozen zombie can be felled too.
  if (_Is死亡) return;
  _BeAttack_Pos = attackInfo.atk_Pos;
  Finish();
  Start(Cor_死亡());
}

Routine Enemy_金池_僵尸::Cor_死亡() {
  // Switched off first, so the body takes no further part in collisions while it is flung back and
  // fades.
  _Co2D_自身碰撞器->SetEnabled(false);
  _Ani->Play("受击");
  _Rb2D->velocity = AwayFrom(_BeAttack_Pos, object()) * 15;
  FaceAtUnitSize(object(), _BeAttack_Pos.x > object().Position().x);
  AudioManager::Instance()->F_Play_SFX_小妖死亡();
  co_await Seconds(0.5f);

  _Rb2D->velocity = {};
  _Ani->Play("死亡");
  co_await Seconds(2.5f);

  FadeAway();
  // Outlasts the 2 second fade. From blow to removal takes 0.5 + 2.5 + 2.5 = 5.5 seconds.
  co_await Seconds(2.5f);
  F_销毁();
}

void Enemy_金池_僵尸::Finish() {
  // Set before the callback runs, so the zombie already counts as dead to whatever that calls.
  _Is死亡 = true;
  if (_死亡回调) _死亡回调();
}

void Enemy_金池_僵尸::FadeAway() {
  FadeTo(_SR_Model, 0, kFadeSeconds);
  FadeTo(_SR_影子, 0, kFadeSeconds);
}

void Enemy_金池_僵尸::F_定身(float 时间) {
  SetFrozen(true);
  _Rb2D->velocity = {};
  _GO_定身术特效->SetLocalScale(object().LocalScale());
  Delay::Call(时间, {this, &Enemy_金池_僵尸::F_定身结束});
}

void Enemy_金池_僵尸::SetFrozen(bool frozen) {
  _Is被定 = frozen;
  _Ani->speed = frozen ? 0 : 1;
  _GO_定身术特效->SetActive(frozen);
}

void Enemy_生成_金池_僵尸::Describe(Fields& f) {
  f("_金池僵尸Prefab", _金池僵尸Prefab, kRequired);
  f("_GO_烟雾特效Prefab", _GO_烟雾特效Prefab, kRequired);
}

void Enemy_生成_金池_僵尸::OnStart() {
  // Taken once, before any zombie exists: zombies become children of this object later and must
  // not be mistaken for spots.
  _List_生成点位 = object().Children();
  object().SetParent(nullptr);
  object().SetPosition({});
  // Or it would stay mirrored if the elder faces left.
  object().SetLocalScale({1, 1});
}

void Enemy_生成_金池_僵尸::F_生成一只僵尸(const Ref<Object>& tag, Handler<> 死亡回调) {
  const int count = static_cast<int>(_List_生成点位.size());
  // The upper bound is excluded, so five spots give indices 0 to 4. There must be at least one
  // spot, and the same one may be drawn twice running.
  const Vec2 spot = _List_生成点位.at(Random::Range(0, count))->Position();
  _GO_烟雾特效Prefab.InstantiateAt(spot + Vec2{0, 1})->z = -3;
  // As a child it goes with the elder, even if it rises after a map switch has begun.
  _金池僵尸Prefab.Instantiate({.parent = &object(), .position = spot})
      ->F_SetTaget(tag, std::move(死亡回调));
}

}  // namespace piying
