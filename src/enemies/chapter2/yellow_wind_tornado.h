// The tornadoes that 黄风大圣 raises in the last part of his fight: each wanders the arena on its
// own, turning now and then and bouncing off walls, hurts the hero it sweeps over, and dies down.
#pragma once

#include "engine/physics/physics.h"
#include "player/hitbox.h"

namespace piying {

class EnemyAI_黄风带圣_龙卷风 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_Init(float 伤害) { _C_攻击判断->_伤害 = 伤害; }
  // Harmless from now on, and gone a little later, once its dust has settled.
  void F_停止龙卷风();
  void F_销毁() { object().Destroy(); }

  Ref<Collider> _自身碰撞器, _伤害触发器;
  Ref<Body> _Rb2D;
  float _移动速度1 = 4, _移动速度2 = 7;
  float _Speed = 0;
  // Drawn inside the unit circle and never normalised, so some tornadoes crawl.
  Vec2 _MoveDir;
  Ref<C_攻击判断> _C_攻击判断;
  float _Timer = 0;
  float _生命时间1 = 10, _生命时间2 = 20;

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnCollisionEnter(const Collision& collision) override;

  void DrawSpeed();
};

}  // namespace piying
