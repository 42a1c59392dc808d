// 鼠校尉, and whoever else carries his shield: a swordsman whose shield has a health of its own and
// takes every blow from the side he faces, until it breaks.
#pragma once

#include "enemy/swordsman.h"

namespace piying {

class ItemUI_EnemyHP_带盾;

class Enemy_StateData_鼠校尉 : public Enemy_StateData_狼剑客 {
 public:
  Enemy_StateData_鼠校尉(EnemyAI_Base& mono, bool 有盾);

  // The constructor has made the bar.
  void F_获取血条UI() override {}
  void F_设置UI血量(float currHP, float maxHP, bool _可见性) override;
  void F_设置UI血量_盾(float currHP, float maxHP, bool _可见性);
  // Whole again, and so is the shield.
  void F_显示() override;

  float _护盾血量Max = 0;
  // Below 0 for good without a shield.
  float _Curr生命_盾 = 0;
  bool _有盾 = true;
  Ref<ItemUI_EnemyHP_带盾> _UI_HP_带盾;
};

class EnemyAI_鼠校尉 : public EnemyAI_狼剑客 {
 public:
  void Describe(Fields& f) override { f("_有盾", _有盾); }
  void BeAttack(AttackInfo& attackInfo) override;

  // Made at the first call, as _Data is.
  Enemy_StateData_鼠校尉& _Data_鼠校尉() {
    _Data();
    return *_mData_鼠校尉;
  }
  // Whether the shield takes a blow from there.
  bool F_挡得住(Vec2 from);

  bool _有盾 = true;

 protected:
  // Kept as its own kind where it is made.
  std::unique_ptr<Enemy_StateData_Base> MakeData() final {
    auto data = std::make_unique<Enemy_StateData_鼠校尉>(*this, _有盾);
    _mData_鼠校尉 = data.get();
    return data;
  }

 private:
  Ref<Enemy_StateData_鼠校尉> _mData_鼠校尉;
};

}  // namespace piying
