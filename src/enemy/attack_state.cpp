#include "enemy/attack_state.h"

#include "enemy/enemy_ai.h"
#include "game/data_manager.h"
#include "game/layers.h"

namespace piying {

MoveRow LoadMove(int id) { return MyDataManager::Instance()->_SOData_Enemy->F_招式数值(id); }

void LetEnemiesThroughHero(bool through) {
  Physics::SetLayersCollide(kEnemyLayer, kHeroLayer, !through);
}

void LetEnemiesThroughClones(bool through) {
  Physics::SetLayersCollide(kEnemyLayer, kHittableLayer, !through);
}

void AttackState::OnEnter() {
  Halt();
  F_攻击();
}

void AttackState::OnExit() {
  StopMove();
  RestoreDrag();
  EndPassThrough();
}

void AttackState::F_更新攻击方向() {
  _目标位置 = Target();
  _攻击方向 = (_目标位置 - Position()).Normalized();
  Face(_攻击方向.x > 0);
}

void AttackState::Perform(Routine move) {
  StopMove();
  const int performance = ++performances_;
  const RoutineHandle started = _Mono组件().Start(std::move(move));
  // A move that hands over to another before its first wait must not hide that one's handle.
  if (performance == performances_) _Cor_攻击 = started;
}

void AttackState::Perform(Routine move, EnemyStateName_Type next) {
  Perform(Then(std::move(move), next, performances_ + 1));
}

// A move that has changed the state itself, or handed over to another move, has said where to go.
Routine AttackState::Then(Routine move, EnemyStateName_Type next, int performance) {
  co_await std::move(move);
  if (performance == performances_ && _Mono()._FSM.currState.Get() == this) ChangeState(next);
}

void AttackState::Arm(C_攻击判断& hitbox, const MoveRow& row) const {
  hitbox._伤害 = Damage(row);
  hitbox._击退力度 = row._击退力度;
}

Routine AttackState::Strike(std::string clip, float windUp, float speed, float followThrough) {
  Replay(clip);
  F_更新攻击方向();
  co_await Wait(windUp);
  Dash(speed);
  co_await Wait(followThrough);
}

void AttackState::AimAndDash(float speed) {
  F_更新攻击方向();
  Dash(speed);
}

}  // namespace piying
