// Spirits that enemies leave behind. A drop is remembered in the save until it is absorbed, and an
// enemy that has dropped its spirit stays dead.
#pragma once

#include "enemy/enemy_parts.h"
#include "enemy/map_object.h"

namespace piying {

class C_精魄;

// Beside the carrier's parts. The pickup must not be the carrier's child, which goes with the body.
class Enemy_精魄生成 final : public Component {
 public:
  void Describe(Fields& f) override;
  bool F_判断精魄是否解锁() const;

  Ref<C_精魄> _精魄;
  int _解锁精魄ID = 0;

 private:
  void OnCreate() override;
  void OnShown(const Handler<>& keepDead);
  void OnDied();
  bool StillToBeWon() const;
};

// Stands in for a boss in the map's enemy list, and carries its spirit.
class Enemy_Boss精魄控制器 final : public Component, public IEnemy {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_隐藏() override { _Mono组件->_Event_Evemy隐藏(); }
  void F_显示() override;
  void F_重置() override {}
  // For the arena's event of the boss's death.
  void F_空降显示(Vec2 pos);

 private:
  void OnCreate() override;
  bool BossIsBeaten() const;

  Enum_Enemy _BossName{};
  // Maps may set it; the spirit lands where the arena's event puts it either way.
  bool _需要同步位置 = false;
  Ref<Object> _Model;
  Ref<EnemyMono组件> _Mono组件;
};

}  // namespace piying
