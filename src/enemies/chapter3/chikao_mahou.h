// 赤尻马猴, the red-buttocked ape with the long blade, met three times. Below half his health he
// grows shadow wings once, and his cuts turn to blood: he teleports, glides, shoots phantom arrows
// and leaves sword waves hanging in the air to loose them together.
#pragma once

#include "enemy/boss.h"
#include "engine/drawing/sprite.h"

namespace piying {

class C_弹道_赤尻马猴_黑边血色剑气;
class C_弹道_弓箭;
class C_特效_残影残留;

class EnemyAI_赤尻马猴 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  Enum_对话 _对话类型_见面() const override { return _This_对话类型_见面; }
  Enum_对话 _对话类型_死亡() const override { return _This_对话类型_死亡; }
  // Nothing reaches him while a move makes him untouchable, not even the stagger.
  void BeAttack(AttackInfo& attackInfo) override;

  // Takes the winged colour for the light of his cuts, keeping the light's own alpha, which the
  // clips key.
  void F_刀光变色();

  Enum_对话 _This_对话类型_见面{}, _This_对话类型_死亡{};
  bool _可以转阶段_2 = true;
  bool _生成时候蓄力攻击 = false;
  bool _无敌 = false;
  Ref<Object> _Tsf_幻影攻击, _Tsf_地上剑气;
  Template<C_弹道_赤尻马猴_黑边血色剑气> _C_弹道_赤尻马猴_黑边血色剑气;
  Template<C_弹道_弓箭> _弹道_弓箭_幻影攻击;
  Ref<Sprite> _SR_刀光;
  Color _二阶段刀光颜色;
  Ref<Sprite> _SR_黑影特效;
  float _生翼_透明度 = 0.8f;
  bool _是生翼状态 = false;
  Ref<C_特效_残影残留> _C_特效_残影残留;

 protected:
  void EnterOpeningState() override;

 private:
  void F_添加状态() override;
};

}  // namespace piying
