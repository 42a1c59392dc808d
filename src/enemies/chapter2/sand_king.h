// 沙国王, who fights beside 沙二郎 from the tops of the arena's pillars, and the pillars
// themselves.
#pragma once

#include "enemy/boss.h"
#include "engine/animation/tween.h"
#include "level/projectiles.h"

namespace piying {

// A pillar of the sand arena, in its map's enemy list. Both sides' blows wear it down; when it
// breaks, whoever stood on it comes down.
class Enemy_不济谷柱子 final : public Component, public IBeAttack, public IEnemy {
 public:
  void Describe(Fields& f) override;

  // Neither side's, so that every hitbox meets it.
  int _阵营() const override { return 3; }
  void _阵营(int) override;
  void BeAttack(AttackInfo& attackInfo) override;
  void F_震动();
  Vec2 F_得到站立的位置() const { return _柱子顶->Position(); }

  void F_隐藏() override {}
  void F_显示() override;
  void F_重置() override;

  Ref<Animator> _Ani;
  Ref<Object> _柱子顶, _Tsf_Model;
  bool _Is死亡 = false;
  float _Max生命 = 200, _Curr生命 = 200;
  Event<Ref<Enemy_不济谷柱子>> _On_碎裂;

 private:
  void OnCreate() override;

  Vec2 _StartPos_Model;
  Tween _Tween_震动;
};

class EnemyAI_沙国王 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override;

  void F_柱子碎裂(Ref<Enemy_不济谷柱子> 不济谷柱子);
  void F_沙二郎死亡();
  void F_注销_沙二郎死亡();

  bool _在地面() const { return _m在地面; }
  // On the ground it can be struck; up on a pillar blows pass under it.
  void _在地面(bool value);

  std::vector<Ref<Enemy_不济谷柱子>> _List_不济谷柱子;
  Ref<Enemy_不济谷柱子> _当前柱子;
  Template<> _GO_烟雾特效Prefab;
  Template<C_弹道_石头> _石头Prefab;

 private:
  void F_添加状态() override;

  bool _m在地面 = true;
};

}  // namespace piying
