/*
 * Runs the things bosses leave in the world, from their entrance to their removal. A caller hands
 * over the numbers, which go on to the hit boxes or to what is spawned: rings, spikes, a pool, a
 * shock wave. Tweens, routines, delays and clips then carry the work along, and Hazard ties its
 * subclasses to the map, so one cut short is still removed.
 */
#include "level/hazards.h"

#include "engine/animation/tween.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/delay.h"
#include "engine/scene/operations.h"
#include "framework/extensions.h"
#include "game/audio_manager.h"
#include "game/layers.h"
#include "level/aiming.h"
#include "level/spawned.h"

namespace piying {

// A subclass with its own OnCreate must call this one, as C_大呱呱4_毒液 does, or it loses its tie to
// the map.
void Hazard::OnCreate() { GoWithTheMap(object()); }

void C_亢金_雷枪::Describe(Fields& f) {
  f("_飞行速度", _飞行速度);
  f("_Tsf_雷枪", _Tsf_雷枪, kRequired);
  f("_SR_雷枪", _SR_雷枪, kRequired);
  f("_SR_影子", _SR_影子, kRequired);
  f("_C_攻击判断_自身", _C_攻击判断_自身, kRequired);
  f("_C_电圈_Prefab", _C_电圈_Prefab, kRequired);
  f("landingMark", landingMark_, kRequired);
}

void C_亢金_雷枪::F_Init_生成(Vec2 pos_雷枪, Vec2 dir_雷枪, float dis_距离) {
  _Tsf_雷枪->SetPosition(pos_雷枪);
  PointAlong(*_Tsf_雷枪, dir_雷枪);
  _dis_距离 = dis_距离;
  _SR_影子->color.a = _SR_雷枪->color.a = landingMark_->color.a = 0;
  FadeTo(_SR_雷枪, 1, 0.25f);
  FadeTo(landingMark_, 1, 0.25f);
}

void C_亢金_雷枪::F_设置伤害(float 雷枪_伤害, float 雷枪_击退, float 电圈_伤害, float 电圈_击退) {
  _C_攻击判断_自身->_伤害 = 雷枪_伤害;
  _C_攻击判断_自身->_击退力度 = 雷枪_击退;
  _电圈_伤害 = 电圈_伤害;
  _电圈_击退 = 电圈_击退;
}

Routine C_亢金_雷枪::Cor_发射() {
  co_await NextFrame();
  const float flight = _dis_距离 / _飞行速度;
  // The local origin is where the object stands, so the spear ends on the spot the rings come
  // from. A distance of 10 at speed 20 takes 0.5 seconds.
  MoveLocalTo(_Tsf_雷枪, {}, flight).Eased(Ease::InCubic);

  // The shadow is full just as the spear lands.
  constexpr float kShadowTime = 0.25f;
  // A flight of 0.5 waits 0.25 and then fades for 0.25. One of 0.3 would leave only 0.05 to wait,
  // so the shadow starts at once and the wait is the whole 0.3.
  const bool longFlight = flight - kShadowTime > 0.1f;
  if (longFlight) co_await Seconds(flight - kShadowTime);
  FadeTo(_SR_影子, 1, kShadowTime);
  co_await Seconds(longFlight ? kShadowTime : flight);

  F_生成电圈(object().Position());
  for (int more = Random::Range(2, 5); more > 0; --more) {
    co_await Seconds(1.75f);
    F_生成电圈(object().Position());
  }
  co_await Seconds(0.75f);

  FadeTo(_SR_雷枪, 0, 0.45f);
  FadeTo(_SR_影子, 0, 0.45f);
  FadeTo(landingMark_, 0, 0.45f);
  co_await Seconds(0.55f);
  object().Destroy();
}

void C_亢金_雷枪::F_生成电圈(Vec2 pos) {
  const auto ring = _C_电圈_Prefab.InstantiateAt(pos);
  ring->_伤害 = _电圈_伤害;
  ring->_击退力度 = _电圈_击退;
  ring->_是地面伤害 = false;
}

void C_地刺生成器::F_Init(float 延时, Vec2 dir, int count, float 伤害) {
  Start(Cor_Init(延时, dir, count, 伤害));
}

Routine C_地刺生成器::Cor_Init(float 延时, Vec2 dir, int count, float 伤害) {
  const Pause lead = 延时 > 0.01f ? Seconds(延时) : NextFrame();
  co_await lead;
  // A count of 3 raises four spikes, at 2, 3, 4 and 5 times dir from the object. Each lasts 0.33
  // seconds and the next comes after 0.175, so two overlap.
  for (int i = 0; i <= count; ++i) {
    AudioManager::Instance()->F_Play_SFX_弓狼射箭();
    const auto spike = _地刺1.InstantiateAt(object().Position() + dir * static_cast<float>(i + 2));
    spike->_伤害 = 伤害;
    spike->object().DestroyAfter(0.33f);
    co_await Seconds(0.175f);
  }
  object().DestroyAfter(0.1f);
}

void C_大呱呱4_毒液::Describe(Fields& f) {
  f("_SR_Model", _SR_Model, kRequired);
  f("_C_攻击判断", _C_攻击判断, kRequired);
}

void C_大呱呱4_毒液::OnCreate() {
  Hazard::OnCreate();
  _SR_Model->color.a = 0;
  FadeTo(_SR_Model, 0.8f, 0.5f);
  _C_攻击判断->_开启僵直效果 = false;
}

void C_大呱呱4_毒液::F_Init(int 阵营, float 伤害, float 频率, float 持续时间) {
  _C_攻击判断->_阵营 = 阵营;
  _C_攻击判断->_伤害 = 伤害;
  _C_攻击判断->_僵直伤害 = 0;
  Delay::Repeat(频率, 频率, {this, &C_大呱呱4_毒液::F_对范围内敌人造成伤害});
  Delay::Call(持续时间, {this, &C_大呱呱4_毒液::F_结束});
}

void C_大呱呱4_毒液::F_结束() { FadeTo(_SR_Model, 0, 1.5f).Then({&object(), &Object::Destroy}); }

void C_蛇司药毒瓶::Describe(Fields& f) {
  f("_飞行速度", _飞行速度);
  f("_Tsf_Model", _Tsf_Model, kRequired);
  f("_毒液_Prefab", _毒液_Prefab, kRequired);
  f("_AC", _AC);
  f("_阵营", _阵营);
  f("_每次伤害", _每次伤害);
  f("_频率", _频率);
  f("_持续时间", _持续时间);
  f("landingMark", landingMark_, kRequired);
}

void C_蛇司药毒瓶::F_Init(Vec2 目标位置, int 阵营) {
  _阵营 = 阵营;
  const float flight = Distance(object().Position(), 目标位置) / _飞行速度;
  // The object glides to the target while the model's own height goes to 0 in the same time;
  // together they make the arc.
  MoveLocalYTo(_Tsf_Model, 0, flight).Eased(_AC);
  MoveTo(&object(), 目标位置, flight).Eased(Ease::Linear).Then({this, &C_蛇司药毒瓶::F_爆炸});
  // The mark comes towards the bottle as fast as the bottle carries it away.
  landingMark_->SetPosition(目标位置);
  MoveLocalTo(landingMark_, {}, flight).Eased(Ease::Linear);
}

void C_蛇司药毒瓶::F_Init(Vec2 目标位置, float 每秒伤害, float 频率, float 持续时间, int 阵营) {
  _频率 = Clamp(频率, 0.1f, 1.f);
  // Scaled by the clamped interval, so the damage per second holds: 20 a second at 0.25 gives 5 a
  // time, while 0.02 is raised to 0.1 and gives 2.
  _每次伤害 = _频率 * 每秒伤害;
  _持续时间 = 持续时间;
  F_Init(目标位置, 阵营);
}

void C_蛇司药毒瓶::OnTriggerEnter(Collider& other) {
  if (other.object().tag == kPlayerTag) F_爆炸();
}

void C_蛇司药毒瓶::F_爆炸() {
  // Both the end of the flight and the hero's touch lead here, and the bottle lingers for 0.25
  // seconds; only the first call makes a pool.
  if (std::exchange(burst_, true)) return;
  KillTweens(_Tsf_Model);
  KillTweens(&object());
  landingMark_->SetActive(false);
  F_生成一个毒液();
  object().DestroyAfter(0.25f);
}

void C_蛇司药毒瓶::F_生成一个毒液() {
  _毒液_Prefab.InstantiateAt(object().Position())->F_Init(_阵营, _每次伤害, _频率, _持续时间);
}

void C_黄风带圣_召唤蝜蝂::Describe(Fields& f) {
  f("_C_攻击判断", _C_攻击判断, kRequired);
  f("_Rb2D", _Rb2D, kRequired);
  f("_Speed", _Speed);
  f("_震荡波Prefab", _震荡波Prefab, kRequired);
}

void C_黄风带圣_召唤蝜蝂::Expose(Operations& operations) {
  operations("F_Ani_生成震荡波", this, &C_黄风带圣_召唤蝜蝂::F_Ani_生成震荡波);
}

void C_黄风带圣_召唤蝜蝂::F_Init(Vec2 dir, float 伤害, int 阵营) {
  const float way = dir.x > 0 ? 1 : -1;
  object().SetLocalScale({-way, 1});  // it is drawn facing left
  // It starts 4 units back from where it was put: at x 10 heading right, from 6. A dir.x of 0
  // counts as left.
  object().SetPosition(object().Position() - Vec2{4 * way, 0});
  _Rb2D->velocity = {way * _Speed, 0};
  _C_攻击判断->_伤害 = 伤害;
  _C_攻击判断->_阵营 = 阵营;
}

void C_黄风带圣_召唤蝜蝂::F_Ani_生成震荡波() {
  AudioManager::Instance()->F_Play_SFX_地震();
  const auto wave = _震荡波Prefab.InstantiateAt(object().Position());
  wave->GetInChildren<C_攻击判断>(Search::Everything)->_伤害 = _C_攻击判断->_伤害;
}

void C_大呱呱3_随机冰锥::Describe(Fields& f) {
  f("_SR_冰锥", _SR_冰锥, kRequired);
  f("_List_冰锥", _List_冰锥, kRequired);
}

void C_大呱呱3_随机冰锥::OnCreate() { _SR_冰锥->picture = GetRandom(_List_冰锥); }

void C_黄眉金身反击::OnStep() {
  // The steps see 3, 2, 1 and 0, so it goes off on the fourth one after being enabled.
  if (_几帧后关闭-- == 0) object().SetActive(false);
}

}  // namespace piying
