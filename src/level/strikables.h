// Things in a map that are there to be struck.
#pragma once

#include "enemy/map_object.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "game/layers.h"
#include "player/hit.h"

namespace piying {

class Picture;
class Sprite;

// Counts as an enemy, so that only the hero's side can hit it.
class Strikable : public Component, public IBeAttack {
 public:
  int _阵营() const final { return kEnemyFaction; }
  void _阵营(int) final {}
};

// One of the three bells that open the old temple's door.
class C_铜钟 final : public Strikable {
 public:
  C_铜钟() { _BeAttack_击退力度 = 1; }
  void Describe(Fields& f) override;
  void BeAttack(AttackInfo& attackInfo) override;
  void F_震动();

  // From 1.
  int _铜钟ID = 0;
  Ref<Object> _Tsf_Model;

 private:
  void OnStart() override { _StartPos_Model = _Tsf_Model->LocalPosition(); }

  Vec2 _StartPos_Model;
  Tween _Tween_震动;
};

// A frozen corpse in the way. One blow breaks it, until the hero next wakes at a shrine.
class C_雪僵尸_障碍 final : public Strikable, public IEnemy {
 public:
  void Describe(Fields& f) override;
  void BeAttack(AttackInfo& attackInfo) override;

  void F_显示() override;
  void F_隐藏() override { object().SetActive(false); }
  void F_重置() override;

  Ref<Sprite> _SR_静止;
  std::vector<Asset<Picture>> _List_静止_Sprite;
  bool _已经击碎 = false;
  Template<> _GO_烟雾_Prefab;
  Vec2 _生成偏移{0, 1};
  bool _有概率爆出经验 = false;

 private:
  void OnCreate() override;
  void PickPicture();
  Routine Cor_破碎();

  // The wisp of experience: the child "C_灵蕴", if there is one.
  Ref<Object> _GO_灵蕴;
};

}  // namespace piying
