// The states that bosses share. Their pace is: stand a while, chase some steps, attack.
#pragma once

#include "enemy/enemy_state.h"

namespace piying {

class EnemyAI_Boss;

class EnemyState_Boss : public StateOf<EnemyAI_Boss> {
 protected:
  EnemyAI_Boss& _Mono_Boss() const { return Self(); }
};

class EnemyState_Boss_站立 : public EnemyState_Boss {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override;
  void OnEnter() override;
  void OnUpdate() override;
  // Takes the standing times from the data again, for a boss that changes them in mid-fight.
  void F_计算攻击欲望();

  float _1 = 0, _2 = 0;
};

class EnemyState_Boss_追击 : public ChaseState {
 public:
  explicit EnemyState_Boss_追击(float moveSpeed = 8) : ChaseState(0.2f), _MoveSpeed(moveSpeed) {}
  void OnEnter() override;
  void OnUpdate() override;

  float _MoveSpeed;
  Vec2 _MoveDirSpeed;
};

class EnemyState_Boss_受击 : public EnemyState_Boss {
 public:
  void OnEnter() override;
  void OnUpdate() override;
};

class EnemyState_Boss_死亡 : public EnemyState_Boss {
 public:
  void OnEnter() override;

  float _死亡后等待时间 = 2;

 protected:
  virtual Routine Cor_死亡();
  // The last steps of it: tells the arena, blinks, and is destroyed.
  Routine Vanish();
};

}  // namespace piying
