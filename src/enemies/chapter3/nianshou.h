// 年兽, the festive beast of the new year: a roar, a double stomp, a triple pounce and a long
// charge. He has no dialogue and leaves the map's music be; the arena's firecrackers are what
// bring him down, and their blasts reach him as any other blow.
#pragma once

#include "enemy/boss.h"

namespace piying {

class EnemyAI_年兽 final : public EnemyAI_Boss {
 public:
  void Expose(Operations& operations) override;

  float _受击僵直时长() const override { return 2.85f; }
  void F_播放BossBGM() override {}
  void F_关闭BossBGM() override {}

 private:
  void F_添加状态() override;
  void F_Ani_Play_年兽咆哮();
  void F_Ani_Play_砸地();
};

}  // namespace piying
