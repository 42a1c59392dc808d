// The states that all kinds of ordinary enemy share.
#pragma once

#include "enemy/enemy_state.h"

namespace piying {

// Thrown back by the blow's full force.
class GruntStagger : public EnemyState_Base {
 public:
  void OnEnter() override;
  void OnUpdate() override;
};

class GruntDeath : public EnemyState_Base {
 public:
  void OnEnter() override;

 protected:
  void MarkDead() const;
};

// Plays "攻击" to its end, and springs forward after a wind-up.
class GruntLunge : public EnemyState_Base {
 public:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override { _Cor_动作中向前力.Stop(); }

 protected:
  GruntLunge(float windUp, float speed, EnemyStateName_Type next)
      : windUp_(windUp), speed_(speed), next_(next) {}
  virtual Routine Cor_动作中向前力();

  RoutineHandle _Cor_动作中向前力;
  bool is朝向右边 = false;

 private:
  float windUp_, speed_;
  EnemyStateName_Type next_;
};

}  // namespace piying
