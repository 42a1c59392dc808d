// Everything that flies and hurts on contact. The kinds differ only in how they are shown, aimed or
// held before they fly.
#pragma once

#include "engine/animation/tween.h"
#include "engine/data/resources.h"
#include "engine/scene/object.h"

namespace piying {

class Body;
class IBeAttack;
class Picture;
class Sprite;

// Hits each target of another faction once. Until it is launched it stays where it was made.
class C_弹道 : public Component {
 public:
  void Describe(Fields& f) override;

  // `dir` is a unit vector. The first flies `dis` only at the default speed.
  virtual void F_Init_按距离销毁(Vec2 dir, float dis);
  virtual void F_Init(Vec2 dir);
  virtual void F_Init(Vec2 dir, float 伤害);
  // `排除对象`, which may be empty, is never hit.
  virtual void F_Init(Vec2 dir, float 伤害, Ref<IBeAttack> 排除对象);
  // Flies back for the reflector's side, three times as hard.
  virtual void F_反弹(int 阵营);
  void F_销毁() { object().Destroy(); }

  Ref<Body> _RB2D;
  Ref<Collider> _Col2D;
  bool _命中销毁 = true;
  float _击退力度 = 5;
  int _阵营 = 0;
  float _伤害 = 10;
  float _僵直伤害 = 0;
  bool _是远程伤害 = true;
  bool _能被反弹 = false;
  bool _有僵直 = true;
  float _持续时间 = 5;
  float _speed = 20;
  // For each new target, before it is hit.
  Event<> _攻击命中回调;

 private:
  void OnCreate() override;
  void OnEnable() override { _Hsah_本次受击人员.clear(); }
  void OnTriggerEnter(Collider& other) override;
  void Fly(Vec2 dir, float seconds);

  std::vector<Ref<IBeAttack>> _Hsah_本次受击人员;
};

// Turns its model and its shadow the way it flies, when it is launched with a damage.
class PointedProjectile : public C_弹道 {
 public:
  void Describe(Fields& f) override;
  using C_弹道::F_Init;
  void F_Init(Vec2 dir, float 伤害) override;

  Ref<Object> _Tsf_Model, _Tsf_影子;
};

// A sword wave.
class C_弹道_剑气 final : public PointedProjectile {};

// An arrow, or anything else that also turns round when it is reflected.
class C_弹道_弓箭 : public PointedProjectile {
 public:
  using C_弹道::F_Init;
  void F_Init(Vec2 dir, float 伤害) override;
  void F_反弹(int 阵营) override;

  Vec2 _Dir;
};

// A stone, which spares nobody but its thrower.
class C_弹道_石头 final : public C_弹道_弓箭 {
 public:
  using C_弹道_弓箭::F_Init;
  void F_Init(Vec2 dir, float 伤害, Ref<IBeAttack> 排除对象) override;
};

// The tiger's blood tornado.
class C_弹道_血龙卷 final : public C_弹道 {};

// A wave that hangs in the air until it is released.
class C_弹道_赤尻马猴_黑边血色剑气 final : public C_弹道 {
 public:
  void F_原地保留(Vec2 dir, float 伤害);
  void F_激发() { F_Init(_Dir); }

  Vec2 _Dir{1, 0};
};

// A needle of lightning: it fades in and takes aim, and is harmless until it flies.
class C_弹道_电疗针 final : public C_弹道 {
 public:
  void Describe(Fields& f) override;

  // In three steps.
  void F_Init_初始状态();
  void F_Init_第一次瞄准(Vec2 dir);
  void F_Init_发射(Vec2 dir, float 攻击力);
  // In one: appearing already aimed, or turning as it appears.
  void F_Init_直接转向_直接发射(Vec2 dir, float 攻击力);
  using C_弹道::F_Init;
  void F_Init(Vec2 dir, float 攻击力) override;

  Ref<Object> _Tsf_Model;
  Ref<Sprite> _SR;

 private:
  Tween Appear(float seconds);
  Tween Turn(Vec2 dir, float seconds);
  void Fire(Vec2 dir, float damage);

  std::optional<Tween> tween;
};

// A bone lobbed at a point. It hurts only while it is low.
class C_弹道_骨灵精 final : public C_弹道 {
 public:
  void Describe(Fields& f) override;
  using C_弹道::F_Init;
  void F_Init(Vec2 目标点, float 伤害) override;

  Ref<Sprite> _SR_Model;
  std::vector<Asset<Picture>> _List_投射物品;
  bool _有伤害 = false;

 private:
  void OnStart() override;
  void OnStep() override;
};

}  // namespace piying
