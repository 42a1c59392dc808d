// 金池长老 fights as 幽魂 does. Once, at half health, he rises out of reach and calls his dead
// monks, each of whom heals him if it gets there.
#pragma once

#include "enemies/chapter1/ghost.h"

namespace piying {

class AudioSource;
class Enemy_生成_金池_僵尸;

class EnemyAI_幽魂_金池 final : public EnemyAI_幽魂 {
 public:
  void Describe(Fields& f) override;
  Enum_对话 _对话类型_死亡() const override { return Enum_对话::击败金池长老后; }
  void BeAttack(AttackInfo& attackInfo) override;
  void F_定身(float 时间) override;
  // May take him above his full health.
  void F_接触僵尸_回复生命();

  Ref<Enemy_生成_金池_僵尸> _僵尸生成器;
  Ref<Object> _GO_飞升光环;
  Ref<Sprite> _SR_功德金光, _SR_光圈;

 private:
  void F_添加状态() override;
  void OnDestroy() override;
  // Fades his entrance voice out, once.
  void F_销毁音效();

  Ref<AudioSource> _AudioS_金池长老入场;
  bool _已经飞升 = false, _音效已经销毁 = false;
};

}  // namespace piying
