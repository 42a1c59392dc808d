// 紫蛛儿, the last of the spider sisters and the last boss of a cycle: she fights as 二姐 does,
// with a tail of her own and eyes that blind whoever looks into them. Her arena stages her coming.
#pragma once

#include "enemies/chapter4/erjie.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/ids.h"
#include "level/arena.h"

namespace piying {

class C_Boss生成器;
class EnemyAI_紫蛛儿_眼睛;

// Her fight is a scene of its own, from her coming until her fall.
class EnemyAI_紫蛛儿 final : public EnemyAI_蜘蛛二姐 {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  Ref<Object> _Tsf_眼睛;
  Ref<EnemyAI_紫蛛儿_眼睛> _EnemyAI_紫蛛儿_眼睛;

 private:
  void F_添加状态() override;
  void OnFrame() override;
  void OnDestroy() override;
  void F_Boss死亡();
  void F_Ani_启动_眼睛();
  void F_Ani_关闭_眼睛();
  void F_Ani_强制关闭_眼睛();
};

// They follow the boss but belong to no part of her, so that no pose of hers turns or hides them.
// Her clips open and close them.
class EnemyAI_紫蛛儿_眼睛 final : public Component {
 public:
  void Describe(Fields& f) override;

  void F_同步位置(Vec2 pos) { object().SetPosition(pos); }
  void F_启动();
  void F_关闭();
  // Also forgets that the hero is near: he must come into them again.
  void F_强制关闭();
  bool Open() const { return open_; }

  float _眩晕时长 = 5;
  Ref<Animator> _Ani;
  bool _本次已经闪瞎玩家 = true;
  bool _玩家进入范围 = false;

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Blind();
  void Pierce(Collider& other) const;

  // Their glare reaches out only while they are open; their reach is always there, so that the
  // hero is known to be in it only once he has come into it.
  bool open_ = false;
  std::vector<Ref<Collider>> hittablesWithin_;
};

// The human form drops in when the hero first arrives, speaks, casts, and turns into the boss.
class Enemy_紫蛛儿_生成器 final : public Component, public IBoss生成器 {
 public:
  void Describe(Fields& f) override;
  void Init() override;

  Ref<C_Boss生成器> _Boss生成器;
  Enum_Enemy _BossName = Enum_Enemy::紫蛛儿;
  Enum_对话 _Enum_对话类型{};
  bool _已触发对话 = false;
  Ref<Object> _人形;
  Ref<Animator> _Ani_人形;
  Ref<Object> _蜘蛛;
  Template<> _GO_烟雾爆炸特效;

 private:
  void OnTriggerEnter(Collider& other) override;
  // Whatever of the entrance is still to come goes with the map.
  void OnDisable() override { StopStaging(); }
  void StopStaging();
  void HideForms();
  void F_对话结束();
  void F_生成Boss();

  int timer_ = 0;
  // From the hero's arrival until the dialogue is over.
  bool awaitingDialogue_ = false;
};

}  // namespace piying
