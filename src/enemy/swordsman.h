// The wolf swordsman, and the pattern of nearly every later foot soldier: he stands, wanders,
// chases in short steps and lunges.
#pragma once

#include "enemy/enemy_ai.h"
#include "enemy/grunt_states.h"

namespace piying {

class EnemyAI_狼剑客 : public EnemyAI_Base {
 public:
 protected:
  // Enters no state; he starts standing when his map shows him.
  void SetUp() override { AddSwordsmanStates(); }
  // Adds the swordsman's state under each name that has none yet, so that a soldier who differs
  // adds his own first and calls this for the rest.
  void AddSwordsmanStates();
  // Adds the six states of a soldier who is the swordsman but for his chase and his attack, in
  // the swordsman's order. He enters none; he starts standing when his map shows him.
  template <class Chase, class Attack>
  void AddSoldierStates();
};

using Enemy_StateData_狼剑客 = Enemy_StateData_Base;
using EnemyState_狼剑客 = EnemyState_Base;
using EnemyState_狼剑客_受击 = GruntStagger;
using EnemyState_狼剑客_死亡 = GruntDeath;

class EnemyState_狼剑客_站立 : public EnemyState_狼剑客 {
 public:
  void OnEnter() override;
  void OnUpdate() override;
};

class EnemyState_狼剑客_散步 : public EnemyState_狼剑客 {
 public:
  void OnEnter() override;
  void OnUpdate() override;

  float _Speed = 2;
  Vec2 _targetPos, _StartPos, _DirSpeed;
};

class EnemyState_狼剑客_追击 : public ChaseState {
 public:
  EnemyState_狼剑客_追击() : ChaseState(0.33f) {}
  void OnEnter() override;
  void OnUpdate() override;

  float _Speed = 4;
  Vec2 _targetPos, _StartPos, _DirSpeed;
  // How much longer he goes on after losing sight.
  float _脱离视野后追击Time = 0;

 protected:
  // Where a step goes: a spot a little short of the target.
  virtual Vec2 StepGoal() const { return SpotBeforeTarget(1, 3); }
};

// What his states play but for the lunge, which a soldier who keeps them shares.
extern const std::vector<std::string> kSwordsmanClips;

class EnemyState_狼剑客_攻击 : public GruntLunge {
 public:
  EnemyState_狼剑客_攻击() : GruntLunge(0.51f, 10, 追击) {}
};

// The names are spelled out in full: g++ 12 fails on the bare ones in this template.
template <class Chase, class Attack>
void EnemyAI_狼剑客::AddSoldierStates() {
  AddState<EnemyState_狼剑客_站立>(EnemyStateName_Type::站立);
  AddState<EnemyState_狼剑客_散步>(EnemyStateName_Type::散步);
  AddState<Chase>(EnemyStateName_Type::追击);
  AddState<Attack>(EnemyStateName_Type::攻击);
  AddState<EnemyState_狼剑客_受击>(EnemyStateName_Type::受击);
  AddState<EnemyState_狼剑客_死亡>(EnemyStateName_Type::死亡);
}

}  // namespace piying
