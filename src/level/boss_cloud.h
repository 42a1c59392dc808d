// The cloud that comes down after a boss has fallen, and flies the hero to a shrine.
#pragma once

#include "engine/scene/object.h"
#include "game/ids.h"

namespace piying {

class Animator;
class C_对话;

class C_传送区域_筋斗云_Boss final : public Component {
 public:
  void Describe(Fields& f) override;

  // It is already waiting.
  void F_直接显示();
  void F_隐藏();
  // It lands in a while, has its say, and can then be boarded.
  void F_显示();
  void F_弹出对话();
  void F_开启传送();

  Ref<Animator> _Ani_筋斗云;
  Ref<Collider> _Co2D;
  bool _需要弹出对话 = true;
  Enum_对话 _Enum_对话 = Enum_对话::筋斗云_黑风山;
  // The map of the shrine it flies to.
  int _目标点 = 0;
  Ref<C_对话> _C_对话;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void Land();

  int landingTimer_ = 0;
};

}  // namespace piying
