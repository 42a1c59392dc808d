// The orb that a boss sends at one of the hero's clones: it flies to the clone and turns it.
#pragma once

#include "engine/scene/object.h"

namespace piying {

class EnemyAI_猴子猴孙;

class C_策反Test final : public Component {
 public:
  void F_绑定猴子猴孙(Ref<EnemyAI_猴子猴孙> clone);

  Ref<EnemyAI_猴子猴孙> _策反目标_EnemyAI_猴子猴孙;
  Vec2 _TargetPos;
  bool _完成移动 = false;

 private:
  void OnFrame() override;
};

}  // namespace piying
