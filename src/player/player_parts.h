// The hero's component bag: the body, looks, effects and templates that his states work with.
#pragma once

#include "engine/scene/template.h"

namespace piying {

class Animator;
class Body;
class C_出租云;
class C_弹道;
class C_弹道_弓箭;
class C_攻击判断;
class C_特效_火花;
class C_蛇司药毒瓶;
class EnemyAI_猴子猴孙;
class EnemyAI_猴子猴孙_聚形散气;
class EnemyMono组件;
class Particles;
class Player_蓄力特效;
class Sprite;

class PlayerMono组件 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  // Called by the clips as the staff swings.
  void F_Ani_Paly_AudioC_轻击();
  void F_Ani_Paly_AudioC_重击();

  Ref<Object> _Tsf_Model, _Tsf_影子;
  Ref<Sprite> _SR_Model, _SR_影子;
  Ref<Animator> _Ani;
  Ref<Body> _Rb2D;
  Ref<C_攻击判断> _C_攻击判断;
  // Status tips appear here, above his head.
  Ref<Object> _TipsUI;

  // The body is a footprint, except among the falling floors, where it stands upright.
  Ref<Collider> _Co_自身碰撞器;
  Vec2 _碰撞器_默认偏移{0.05f, 0.05f}, _碰撞器_默认大小{0.85f, 0.375f};
  Vec2 _碰撞器_下地狱偏移{0.05f, 0.7f}, _碰撞器_下地狱大小{1.12f, 1.5f};

  Ref<Player_蓄力特效> _Player_蓄力特效;
  Ref<Particles> _PS_识破特效;
  // Played when a blow costs him health.
  Ref<Particles> woundSparks;
  Template<> _GO_完美闪避残影Prefab, _GO_烟雾特效Prefab;
  Template<C_特效_火花> _特效_火花Prefab;

  // The clone spell's monkeys, and the decoy that stealth leaves where he stood.
  Template<EnemyAI_猴子猴孙> _PlayerAI_猴子猴孙;
  Template<EnemyAI_猴子猴孙_聚形散气> _PlayerAI_猴子猴孙_聚形散气;

  // The shape of 广智, which he takes for a while.
  Ref<EnemyMono组件> _Mono组件_广智;

  // The spirits: models that stay hidden until they are borrowed, and what the spirits let fly.
  Ref<EnemyMono组件> _Mono组件_幽魂, _Mono组件_巡山鬼, _Mono组件_沙二郎, _Mono组件_不能,
      _Mono组件_二姐;
  Template<C_攻击判断> _C_攻击判断_小呱呱爆炸Prefab;
  Template<C_弹道_弓箭> _C_弹道_弓箭_精魄鼠弩手Prefab;
  Template<C_蛇司药毒瓶> _精魄二姐_毒液_Prefab;

  // The mini-games.
  Ref<Object> _GO_拖尾, _GO_拖尾2, _打飞机云;

  // The gun.
  Template<> _GO_枪焰;
  Template<C_弹道> _GO_子弹;
  Ref<Object> _Tsf_枪焰, _Tsf_子弹;
  float _子弹间隔CD = 0.03f;

  // The cloud taxi.
  Template<C_出租云> _C_出租云Prefab;
};

}  // namespace piying
