// An earthen jar among a map's enemies. The first blow from the hero's side breaks it, and now and
// then a wisp of spirit rises from the shards and gives the hero a little experience.
#pragma once

#include "enemy/map_object.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "player/hit.h"

namespace piying {

class Animator;
class Collider;

class Enemy_罐子1 final : public Component, public IBeAttack, public IEnemy {
 public:
  // Always the enemies' side, so that only the hero's blows and shots break it.
  int _阵营() const override;
  void _阵营(int faction) override;
  // Any blow breaks it, whatever it carries.
  void BeAttack(AttackInfo& attackInfo) override;

  void Validate() const override;

  void F_隐藏() override {}
  void F_显示() override;
  void F_重置() override;

  // The wisp: the child "C_灵蕴".
  Ref<Object> _GO_灵蕴;
  Ref<Animator> _Ani;
  Ref<Collider> _Co2D;
  bool _Is死亡 = false;

 private:
  void OnCreate() override;
  Routine Cor_破碎();

  RoutineHandle _Cor_破碎;
};

}  // namespace piying
