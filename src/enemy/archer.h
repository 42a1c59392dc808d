// The wolf archer, and the pattern of every later shooter: he never moves, but turns and shoots.
#pragma once

#include "enemy/enemy_ai.h"
#include "enemy/grunt_states.h"

namespace piying {

class EnemyAI_狼弓手 : public EnemyAI_Base {
 protected:
  // Adds the archer's state under each name that has none yet, and starts him standing.
  void SetUp() override;
  // Adds the four states of a shooter who is the archer but for his attack, in the archer's order.
  // He enters none; he starts standing when his map shows him.
  template <class Attack>
  void AddSoldierStates();
};

using Enemy_StateData_狼弓手 = Enemy_StateData_Base;
using EnemyState_狼弓手 = EnemyState_Base;
using EnemyState_狼弓手_受击 = GruntStagger;
using EnemyState_狼弓手_死亡 = GruntDeath;

class EnemyState_狼弓手_站立 : public EnemyState_狼弓手 {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override;
  void OnEnter() override;
  void OnUpdate() override;

  // The range of the time between shots, which his row gives as chase times.
  float _1 = 0, _2 = 0;
  float _攻击间隔 = 0;
};

class EnemyState_狼弓手_攻击 : public EnemyState_狼弓手 {
 public:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override { _Cor_攻击控制.Stop(); }
  void F_三连CD() { _Can三连 = true; }
  void F_发射弓箭() const;

 protected:
  virtual Routine Cor_攻击控制();

  RoutineHandle _Cor_攻击控制;
  bool _Can三连 = true;
};

// What his states play, which a shooter who keeps his attack's clip shares.
extern const std::vector<std::string> kArcherClips;

// The names are spelled out in full: g++ 12 fails on the bare ones in this template.
template <class Attack>
void EnemyAI_狼弓手::AddSoldierStates() {
  AddState<EnemyState_狼弓手_站立>(EnemyStateName_Type::站立);
  AddState<Attack>(EnemyStateName_Type::攻击);
  AddState<EnemyState_狼弓手_受击>(EnemyStateName_Type::受击);
  AddState<EnemyState_狼弓手_死亡>(EnemyStateName_Type::死亡);
}

}  // namespace piying
