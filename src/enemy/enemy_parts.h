// The parts of an enemy's template, and what its clips can call. The allies and the hero's borrowed
// shapes carry one too.
#pragma once

#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "game/ids.h"
#include "player/hitbox.h"

namespace piying {

class C_AI_范围检测;
class C_弹道;
class C_弹道_剑气;
class C_弹道_弓箭;
class C_活动范围;

class EnemyMono组件 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  // An ordinary enemy's end: it is thrown back, falls, blinks, and is deactivated.
  void F_死亡(Vec2 beAttack_Pos);
  // Five blinks, in one second.
  Routine BlinkOut();
  void F_发射弹道(const Template<C_弹道>& projectile, Vec2 startPos, Vec2 endPos, float atk,
                  Ref<IBeAttack> 排除对象);

  void F_Ani_屏幕震动(float 持续时间);
  void F_Ani_生成拍地板特效(float size);
  void F_Ani_生成地裂(float 偏移距离);

  Ref<Body> _Rb2D;
  Ref<Animator> _Ani;
  Ref<C_攻击判断> _C_攻击判断;
  Ref<C_AI_范围检测> _视野范围, _攻击范围;
  Ref<Object> _GO_定身术特效;
  Ref<Sprite> _SR_Model, _SR_影子;
  Ref<Collider> _Co2D_自身碰撞器;
  Ref<Object> _Tsf_移动目标, _Tsf_HP;
  Enum_Enemy _EnemyID{}, _EnemyID2{};
  Ref<C_活动范围> _C_活动范围;
  Template<C_弹道_弓箭> _弓箭Prefab;
  Template<> _拍地板特效Prefab;
  Template<C_弹道_剑气> _C_弹道_剑气Prefab;
  bool _死亡后跳 = true;

  Event<> _Event_Evemy隐藏;
  // A listener that calls the argument keeps the enemy dead.
  Event<const Handler<>&> _Event_Evemy显示;
  Event<> _Event_Evemy死亡;

 private:
  Routine Cor_死亡(Vec2 beAttack_Pos);

  RoutineHandle _Cor_死亡;
};

// The animator that an enemy's states play on, for declaring the clips that they play. Empty for
// an object without the parts.
Ref<Animator> PartsAnimator(const Component& enemy);

}  // namespace piying
