/*
 * A launch sets a velocity and a timer that destroys the projectile when its time is up. On
 * contact, OnTriggerEnter filters out its own side and targets already struck, delivers the blow,
 * and then reflects, destroys or leaves the projectile flying. The subclasses mostly change what
 * happens before or around that launch: they turn a model, hold the shot back or fade it in. The
 * lobbed bone goes its own way, with a tweened arc that ends in its destruction in place of the
 * timer.
 */
#include "level/projectiles.h"

#include <algorithm>

#include "engine/drawing/sprite.h"
#include "framework/extensions.h"
#include "framework/timers.h"
#include "game/audio_manager.h"
#include "game/layers.h"
#include "level/aiming.h"
#include "level/spawned.h"
#include "player/hit.h"

namespace piying {
namespace {

constexpr float kReflectedDamage = 3;
// A flight by distance is timed for this speed, whatever the projectile's own.
constexpr float kAssumedSpeed = 20;
// A bone above this height passes over everybody's head.
constexpr float kHeadHeight = 2;

}  // namespace

void C_弹道::Describe(Fields& f) {
  f("_RB2D", _RB2D, kRequired);
  f("_Col2D", _Col2D, kRequired);
  f("_命中销毁", _命中销毁);
  f("_击退力度", _击退力度);
  f("_阵营", _阵营);
  f("_伤害", _伤害);
  f("_僵直伤害", _僵直伤害);
  f("_是远程伤害", _是远程伤害);
  f("_能被反弹", _能被反弹);
  f("_有僵直", _有僵直);
  f("_持续时间", _持续时间);
  f("_speed", _speed);
}

void C_弹道::OnCreate() { GoWithTheMap(object()); }

// A distance of 10 gives 10 / 20 = 0.5 seconds, so a projectile with a _speed of 10 covers only 5
// units.
void C_弹道::F_Init_按距离销毁(Vec2 dir, float dis) { Fly(dir, dis / kAssumedSpeed); }

void C_弹道::F_Init(Vec2 dir) { Fly(dir, _持续时间); }

void C_弹道::F_Init(Vec2 dir, float 伤害) {
  Fly(dir, _持续时间);
  _伤害 = 伤害;
}

void C_弹道::F_Init(Vec2 dir, float 伤害, Ref<IBeAttack> 排除对象) {
  // Listed as though already struck, which is what spares it. OnEnable clears the list, so this
  // has to follow the enabling.
  if (排除对象) _Hsah_本次受击人员.push_back(排除对象);
  F_Init(dir, 伤害);
}

void C_弹道::Fly(Vec2 dir, float seconds) {
  _RB2D->velocity = dir * _speed;
  Vix_TimerManager::Instance()->AddTimer(this, seconds, [this] { F_销毁(); });
}

// Neither the lifetime timer nor the list of struck targets starts afresh. A damage of 10 becomes
// 30.
void C_弹道::F_反弹(int 阵营) {
  _RB2D->velocity = -_RB2D->velocity;
  _阵营 = 阵营;
  _伤害 *= kReflectedDamage;
  AudioManager::Instance()->F_Play_SFX_反弹箭();
}

void C_弹道::OnTriggerEnter(Collider& other) {
  const auto target = other.object().Get<IBeAttack>();
  if (!target || target->_阵营() == _阵营 || std::ranges::count(_Hsah_本次受击人员, target)) return;
  _攻击命中回调();
  // Noted before the blow lands, so that a further contact with the same target is ignored.
  _Hsah_本次受击人员.push_back(target);

  AttackInfo blow(_伤害);
  blow.atk_僵直 = _僵直伤害;
  blow.atk_击退力度 = _击退力度;
  blow.atk_Pos = object().Position();
  blow.atk_Is远程 = _是远程伤害;
  blow.atk_有僵直 = _有僵直;
  target->BeAttack(blow);

  // Asked only after the blow has been delivered, so a reflecting target still receives it.
  // Reflection comes before _命中销毁, or the projectile would be gone instead of flying back.
  if (_是远程伤害 && _能被反弹 && target->_开启反弹弹道()) {
    F_反弹(target->_阵营());
  } else if (_命中销毁) {
    F_销毁();
  }
}

void PointedProjectile::Describe(Fields& f) {
  C_弹道::Describe(f);
  f("_Tsf_Model", _Tsf_Model, kRequired);
  f("_Tsf_影子", _Tsf_影子, kRequired);
}

void PointedProjectile::F_Init(Vec2 dir, float 伤害) {
  C_弹道::F_Init(dir, 伤害);
  PointAlong(*_Tsf_Model, dir);
  PointAlong(*_Tsf_影子, dir);
}

void C_弹道_弓箭::F_Init(Vec2 dir, float 伤害) {
  PointedProjectile::F_Init(dir, 伤害);
  // Kept for F_反弹, which turns the model to the opposite heading.
  _Dir = dir;
}

void C_弹道_弓箭::F_反弹(int 阵营) {
  PointAlong(*_Tsf_Model, -_Dir);
  C_弹道::F_反弹(阵营);
}

void C_弹道_石头::F_Init(Vec2 dir, float 伤害, Ref<IBeAttack> 排除对象) {
  _阵营 = kNeutralFaction;
  C_弹道::F_Init(dir, 伤害, std::move(排除对象));
}

void C_弹道_赤尻马猴_黑边血色剑气::F_原地保留(Vec2 dir, float 伤害) {
  _Dir = dir;
  // Stored now because F_激发 launches with the overload that takes no damage.
  _伤害 = 伤害;
}

void C_弹道_电疗针::Describe(Fields& f) {
  C_弹道::Describe(f);
  f("_Tsf_Model", _Tsf_Model, kRequired);
  f("_SR", _SR, kRequired);
}

void C_弹道_电疗针::F_Init_初始状态() { Appear(0.23f); }

void C_弹道_电疗针::F_Init_第一次瞄准(Vec2 dir) { tween = Turn(dir, 0.25f); }

void C_弹道_电疗针::F_Init_发射(Vec2 dir, float 攻击力) {
  if (tween) {
    tween->Kill();
    Turn(dir, 0.1f);
  }
  PointAlong(*_Tsf_Model, dir);
  Fire(dir, 攻击力);
}

void C_弹道_电疗针::F_Init_直接转向_直接发射(Vec2 dir, float 攻击力) {
  PointAlong(*_Tsf_Model, dir);
  Appear(0.2f).Then({this, [=, this] { Fire(dir, 攻击力); }});
}

void C_弹道_电疗针::F_Init(Vec2 dir, float 攻击力) {
  Appear(0.23f);
  // The fade ends at 0.23 seconds and the turn at 0.45; the shot hangs on the longer one, so the
  // needle is fully visible when it flies.
  Turn(dir, 0.45f).Then({this, [=, this] { Fire(dir, 攻击力); }});
}

Tween C_弹道_电疗针::Appear(float seconds) {
  // Stays off until Fire, which keeps the needle harmless while it appears and aims.
  _Col2D->SetEnabled(false);
  _SR->color.a = 0;
  return FadeTo(_SR, 1, seconds);
}

Tween C_弹道_电疗针::Turn(Vec2 dir, float seconds) {
  // The starting heading is captured once, so each step blends between two fixed directions.
  return TweenValue(this, 0, 1, seconds, [this, dir, from = Heading(*_Tsf_Model)](float t) {
    PointAlong(*_Tsf_Model, Lerp(from, dir, t));
  });
}

void C_弹道_电疗针::Fire(Vec2 dir, float damage) {
  _Col2D->SetEnabled(true);
  C_弹道::F_Init(dir, damage);
  AudioManager::Instance()->F_Play_SFX_发射();
}

void C_弹道_骨灵精::Describe(Fields& f) {
  C_弹道::Describe(f);
  f("_SR_Model", _SR_Model, kRequired);
  f("_List_投射物品", _List_投射物品, kRequired);
}

void C_弹道_骨灵精::OnStart() { _SR_Model->picture = GetRandom(_List_投射物品); }

// Unlike the other overloads, this takes a point and not a direction.
void C_弹道_骨灵精::F_Init(Vec2 目标点, float 伤害) {
  _有伤害 = true;
  _伤害 = 伤害;
  const Vec2 way = 目标点 - object().Position();
  // With the target where the bone already is, there is no direction to fly in.
  if (way.Normalized() == Vec2{}) return F_销毁();
  _RB2D->velocity = way.Normalized() * _speed;

  const Ref<Object> model = &_SR_Model->object();
  // At 10 units and a speed of 20, each half lasts 0.25 seconds and the peak is 5. The peak is
  // held between 1 and 6.
  const float halfTime = way.Length() / _speed * 0.5f;
  Sequence()
      .Append(
          MoveLocalYTo(model, Clamp(way.Length() * 0.5f, 1.f, 6.f), halfTime).Eased(Ease::OutSine))
      .Append(MoveLocalYTo(model, 0.6f, halfTime).Eased(Ease::InOutCubic))
      .Then({this, &C_弹道::F_销毁});
}

void C_弹道_骨灵精::OnStep() {
  Object& model = _SR_Model->object();
  model.SetLocalRotation(model.LocalRotation() - 8);
  const float height = model.LocalPosition().y;
  // Acts only when the height of 2 is crossed, not at every step. A throw shorter than 4 units
  // peaks below 2, so its collider stays as it is throughout.
  if (_有伤害 ? height > kHeadHeight : height < kHeadHeight) {
    _有伤害 = !_有伤害;
    _Col2D->SetEnabled(_有伤害);
  }
}

}  // namespace piying
