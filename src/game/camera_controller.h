// Follows the hero within the map's bounds. It moves a holder, while shakes and the view's offset
// move the camera within that holder, so the two never fight.
#pragma once

#include "engine/animation/tween.h"
#include "engine/drawing/camera.h"
#include "framework/singleton.h"

namespace piying {

class CameraController final : public Vix_MonoSingleton<CameraController> {
 public:
  void Describe(Fields& f) override { f("_Tsf_CameraPos", _Tsf_CameraPos, kRequired); }

  // All four edges of what may be seen. Ends any catch-up and any outside control.
  void F_刷新边界(Vec2 左边界X, Vec2 右边界X, Vec2 上边界Y, Vec2 下边界Y);
  // An axis along which the map is no larger than the view stays in the middle.
  void F_检测边界是否固定();
  // One edge, with `time` to catch up in.
  void F_更新上边界(float 上边界Y, float time);
  void F_更新下边界(float 下边界Y, float time);
  void F_更新左边界(float 左边界X, float time);
  void F_更新右边界(float 右边界X, float time);
  // Leaves the locks as they are.
  void F_更新上下边界(float 上边界Y, float 下边界Y);
  // Eases after the hero for a while instead of jumping, unless it is doing so already.
  void F_设置补间跟随时间(float time);

  void F_屏幕震动(float 持续时间, float 震动幅度, int 震动频率);
  void F_屏幕缩放_闪一下(float 持续时间, float 缩放幅度);

  Ref<Object> _Tsf_Player;
  Ref<Object> _Tsf_CameraPos;  // the holder
  Ref<Camera> _Camera;
  bool _水平保持中间 = false, _垂直保持0 = false;
  // Where the holder may go.
  float _CameraMaxX = 0, _CameraMinX = 0, _CameraMaxY = 0, _CameraMinY = 0;
  bool _启动补间跟随 = false;
  float _启动补间跟随Time = 0, _启动补间跟随Timer = 0;
  // A scripted scene has the rig.
  bool _由外部控制中 = false;
  // The hero's x, in every frame in which the view is free to follow it.
  Event<float> _On_LateUpdate;

 private:
  void OnStart() override;
  void AfterFrame() override;
  void ResetZoom();
  Vec2 CatchUp(Vec2 goal);
  void MoveBound(float& bound, float to, float time);
  // The holder's range if the view's edge is to stop at this point.
  Vec2 LowestFor(Vec2 edge) const;
  Vec2 HighestFor(Vec2 edge) const;
  Vec2 Middle() const;

  Tween shake_;
};

}  // namespace piying
