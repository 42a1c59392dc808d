// How enemies and followers perceive: trigger areas that keep track of who is inside.
#pragma once

#include "game/layers.h"

namespace piying {

// Looks for the hero and his clones. Clones draw attention first, in the order they came.
class C_AI_范围检测 : public Component {
 public:
  virtual bool _范围内发现敌人() const;
  // Where the target is, or else where it was last known to be.
  virtual Vec2 _目标位置();
  void Clear();
  // Its own note of the hero, which a spell that hides him does not clear.
  bool HeroInside() const { return _范围内有玩家; }

 protected:
  void OnDisable() override { Clear(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  // Notes where the first unit is. A destroyed one empties the whole list.
  void FollowFirstUnit();

  std::vector<Ref<Object>> _List_范围内非玩家单位;
  bool _范围内有玩家 = false;
  Vec2 _m目标位置;
};

// Looks for enemies, on the hero's behalf; with none in range it points at the hero.
class C_AI_范围检测_猴子猴孙 final : public C_AI_范围检测 {
 public:
  void Describe(Fields& f) override { f("_敌人层级", _敌人层级); }
  bool _范围内发现敌人() const override { return !_List_范围内非玩家单位.empty(); }
  Vec2 _目标位置() override;

  int _敌人层级 = kEnemyLayer;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

// The box that an enemy wanders in.
class C_活动范围 final : public Component {
 public:
  Vec2 F_得到范围内随机点() const;

 private:
  void OnStart() override;

  Vec2 _Pos1, _Pos2;
};

}  // namespace piying
