// Two scenes that bring the allies in: the golden cymbals that fall after a boss, out of which
// 猪八戒 steps, and the point where 四姐 joins.
#pragma once

#include "engine/animation/animator.h"

namespace piying {

class C_传送区域_筋斗云_Boss;

class C_金铙 final : public Component {
 public:
  static constexpr int _对话类型_死亡 = 3005;

  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  // Bound to the arena spawner's events.
  void F_Boss_生成() { _Ani->Play("金铙_挂起"); }
  void F_Boss_已经死亡() { _Ani->Play("金铙_已落地"); }
  void F_Boss_死亡();
  // The cymbals' fall calls it as they land.
  void F_Ani_触发对话();

  Ref<Animator> _Ani;
  Ref<C_传送区域_筋斗云_Boss> _传送区域_筋斗云_Boss;
  Ref<Object> _Tsf_摄像机1, _Tsf_猪八戒生成位置;

 private:
  void OnDisable() override;
  void ShowCloud();
  Routine Cor_Boss死亡();

  RoutineHandle _Cor_Boss死亡;
  // From taking the view until the zoom back has begun.
  bool holdsView_ = false;
};

class C_解锁四妹 final : public Component {
 public:
  void Describe(Fields& f) override { f("_Tsf_四姐位置", _Tsf_四姐位置, kRequired); }
  void Expose(Operations& operations) override;
  void F_解锁();

  Ref<Object> _Tsf_四姐位置;
};

}  // namespace piying
