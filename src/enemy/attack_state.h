// The vocabulary of moves. An attack state picks a move in F_攻击 and performs it; the move is a
// routine that reads like its choreography and ends by changing state.
#pragma once

#include "enemy/chain.h"
#include "enemy/enemy_state.h"
#include "game/tables.h"

namespace piying {

using MoveRow = DataInfo_Enemy招式数值;
MoveRow LoadMove(int id);

// Enemies and the hero, or enemies and his clones, for the whole world.
void LetEnemiesThroughHero(bool through);
void LetEnemiesThroughClones(bool through);

class AttackState : public EnemyState_Base {
 public:
  // Comes to a halt and attacks.
  void OnEnter() override;
  // Stops the move, and puts back the drag and the collisions with the hero.
  void OnExit() override;
  virtual void F_攻击() = 0;

  // Turns to the target, and notes where it is and the way there.
  virtual void F_更新攻击方向();

 protected:
  // Runs on the enemy's parts, in place of the move before.
  void Perform(Routine move);
  // The same, and when the move is over the enemy goes into `next`; a move that is stopped, or
  // that has handed over to another, goes nowhere.
  void Perform(Routine move, EnemyStateName_Type next);
  // Stops the move, and with it the move in hand of a chain played in turn.
  void StopMove() {
    _Cor_攻击.Stop();
    inHand_.Stop();
  }

  // Where a chain's moves run: in the chain's own routine, so that stopping the chain stops the
  // move in hand too; or apart, each started as a routine of the enemy's parts and awaited, so
  // that a stagger stops only what would follow; or in turn, each started apart but held as the
  // move in hand, so that StopMove stops it along with the chain.
  enum class Runs { InChain, Apart, InTurn };
  // Plays a chain of this state's moves (a table of ChainWords) one after another.
  template <class State>
  Routine PlayChain(Chain<State> chain, Runs runs);

  // The clip's windows decide when it hurts.
  void Arm(const MoveRow& row) const { Arm(*_Mono组件()._C_攻击判断, row); }
  void Arm(C_攻击判断& hitbox, const MoveRow& row) const;
  float Damage(const MoveRow& row) const { return row._伤害系数 * _Data->_Atk; }

  // One push along the aim; it carries speed / drag.
  void Dash(float speed) const { SetVelocity(_攻击方向 * speed); }
  void AimAndDash(float speed);
  // The commonest blow: start the clip afresh and aim, wind up, dash, follow through.
  Routine Strike(std::string clip, float windUp, float speed, float followThrough);
  void SetDrag(float drag) const { _Rb2D().drag = drag; }
  void RestoreDrag() const { SetDrag(_Data->_StartDrag); }
  void BeginPassThrough() const { LetEnemiesThroughHero(true); }
  void EndPassThrough() const { LetEnemiesThroughHero(false); }

  // How far the target is out of line, up or down the floor.
  float DepthToTarget() const { return std::abs(Position().y - Target().y); }
  Vec2 Ahead(float distance) const { return Position() + Vec2{distance * Facing(object()), 0}; }

  Vec2 _目标位置, _攻击方向;
  RoutineHandle _Cor_攻击;

 private:
  Routine Then(Routine move, EnemyStateName_Type next, int performance);

  int performances_ = 0;
  RoutineHandle inHand_;
};

// The attack of a figure drawn at unit size: each aim turns it with its size set back to one.
class UnitSizeAttack : public AttackState {
 public:
  void F_更新攻击方向() override {
    AttackState::F_更新攻击方向();
    FaceAtUnitSize(_攻击方向.x > 0);
  }
};

// An attack whose moves set the drag as they go: it leaves with the drag it came in with, which
// `_EnterDrag` keeps meanwhile, rather than the enemy's own.
template <class Base = AttackState>
class KeepsEnterDrag : public Base {
 public:
  void OnEnter() override {
    _EnterDrag = this->_Rb2D().drag;
    Base::OnEnter();
  }
  void OnExit() override {
    Base::OnExit();
    this->SetDrag(_EnterDrag);
  }

 protected:
  float _EnterDrag = 0;
};

template <class State>
Routine AttackState::PlayChain(Chain<State> chain, Runs runs) {
  State& self = static_cast<State&>(*this);
  for (ChainStep<State>& step : chain) {
    if (step.action) {
      step.action(self);
    } else if (step.test) {
      co_await PlayChain(step.test(self) ? std::move(step.then) : std::move(step.otherwise), runs);
    } else if (!step.move) {
      co_await PlayChain(std::move(step.then), runs);
    } else if (runs == Runs::Apart && !step.here) {
      co_await _Mono组件().Start(step.move(self));
    } else if (runs == Runs::InTurn && !step.here) {
      const RoutineHandle move = _Mono组件().Start(step.move(self));
      inHand_ = move;
      co_await move;
    } else {
      co_await step.move(self);
    }
  }
}

}  // namespace piying
