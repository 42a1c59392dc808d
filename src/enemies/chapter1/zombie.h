// The dead monks that 金池长老 calls. They harm nobody: they walk to him and heal him, unless one
// blow fells them first.
#pragma once

#include "engine/scene/template.h"
#include "game/layers.h"
#include "player/hit.h"

namespace piying {

class Animator;
class Body;
class EnemyAI_幽魂_金池;
class Sprite;

class Enemy_金池_僵尸 final : public Component, public IBeAttack, public I定身术 {
 public:
  void Describe(Fields& f) override;
  // The callback is called once, when the zombie is killed or arrives.
  void F_SetTaget(const Ref<Object>& tsf, Handler<> 死亡回调);

  int _阵营() const override { return kEnemyFaction; }
  void _阵营(int) override {}
  void BeAttack(AttackInfo& attackInfo) override;

  void F_定身(float 时间) override;
  void F_定身结束() { SetFrozen(false); }
  int F_得到阵营() const override { return _阵营(); }

  void F_销毁() { object().Destroy(); }

  float _Speed = 3;  // a force; the body's mass and drag make a pace of it
  bool _Is死亡 = false;

 private:
  void OnCreate() override;
  void OnStep() override;

  void Finish();
  void FadeAway();
  void SetFrozen(bool frozen);
  Routine Cor_死亡();

  Handler<> _死亡回调;
  Ref<Object> _GO_定身术特效, _Tsf_Target;
  Ref<EnemyAI_幽魂_金池> _金池长老;
  Ref<Body> _Rb2D;
  Ref<Animator> _Ani;
  Ref<Collider> _Co2D_自身碰撞器;
  Ref<Sprite> _SR_Model, _SR_影子;
};

// Its children are the spots where zombies rise. It leaves the elder for the world's origin, so
// their local positions are places in the arena.
class Enemy_生成_金池_僵尸 final : public Component {
 public:
  void Describe(Fields& f) override;
  void F_生成一只僵尸(const Ref<Object>& tag, Handler<> 死亡回调);

 private:
  void OnStart() override;

  std::vector<Ref<Object>> _List_生成点位;
  Template<Enemy_金池_僵尸> _金池僵尸Prefab;
  Template<> _GO_烟雾特效Prefab;
};

}  // namespace piying
