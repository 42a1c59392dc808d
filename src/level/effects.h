// Short-lived things to look at, and the relay through which their clips make noise and end them.
#pragma once

#include "engine/scene/object.h"

namespace piying {

class Sprite;

// Its object goes at the next map switch.
class C_特效 final : public Component {
 public:
  void Expose(Operations& operations) override;
  void F_Ani_Play_爆炸();

 private:
  void OnCreate() override;
  void F_On_Event_切换地图() { object().Destroy(); }
};

// The glint of a blocked shot.
class C_特效_火花 final : public Component {
 public:
  void Describe(Fields& f) override { f("_Tsf_Model", _Tsf_Model, kRequired); }
  // It points any way, whichever way the shot came.
  void F_Init(Vec2 dir);

  Ref<Object> _Tsf_Model;
};

// While enabled, leaves fading copies of a sprite wherever its object has been.
class C_特效_残影残留 final : public Component {
 public:
  void Describe(Fields& f) override;
  void F_停止生成() { _AAA.Stop(); }

  float _残影间隔 = 0.1f;
  float _残影持续时间 = 0.5f;
  Ref<Sprite> _SR;

 private:
  void OnEnable() override;
  Routine AAA();
  void LeaveAfterimage();

  RoutineHandle _AAA;
};

// Operations for clips to call.
class C_Ani_事件 final : public Component {
 public:
  void Expose(Operations& operations) override;

  void F_销毁() { object().Destroy(); }
  void F_Ani_屏幕震动(float 持续时间);
  void F_Ani_Play_爆炸();
  void F_Ani_Play_爆炸_炸弹桶();
  void F_Ani_Play_SFX_爆炸电流();
  void F_Ani_Play_SFX_大落雷();
  void F_Ani_Play_SFX_小落雷();
};

}  // namespace piying
