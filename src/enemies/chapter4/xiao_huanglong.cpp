// 小黄龙's contacts and his attack state: ten chains of lunges, dashes and spins, and the air chain
// that comes only once three other chains have passed.
#include "enemies/chapter4/xiao_huanglong.h"

#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/drawing/trail.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "game/layers.h"

namespace piying {
namespace {

// The entry that is drawn as the air chain, and the one that plays in its place while it is barred.
constexpr int kAirChain = 9, kInsteadOfAir = 10;
// The gate's value once the air chain has played: three other chains must come before the next.
constexpr int kAirChainRest = 2;
// Each step of a spin bends this share of the way from where it went towards the fresh aim.
constexpr float kSpinSteering = 0.1f;

}  // namespace

void EnemyAI_小黄龙::Describe(Fields& f) {
  f("_开启固定出招", _开启固定出招);
  f("_固定出招序号", _固定出招序号);
  f("_TR_拖尾_1", _TR_拖尾_1, kRequired);
  f("_TR_拖尾_2", _TR_拖尾_2, kRequired);
}

// His clips' own sounds: the blade's swing, the roar of a dash, the drill, and the blade driven
// into the ground.
void EnemyAI_小黄龙::Expose(Operations& operations) {
  for (const char* sound : {"小黄龙挥刀", "小黄龙龙车", "小黄龙钻", "小黄龙拍地"}) {
    operations(std::string("F_Ani_Play_") + sound, PlaysSound(this, sound));
  }
}

void EnemyAI_小黄龙::F_拖尾(bool emitting) {
  _TR_拖尾_1->emitting = emitting;
  _TR_拖尾_2->emitting = emitting;
}

void EnemyAI_小黄龙::F_添加状态() {
  AddSharedStates();
  AddState<EnemyState_Boss_追击>(追击, 8.f);
  AddState<EnemyState_小黄龙_攻击>(攻击);
  F_拖尾(false);
  _冲刺中 = false;
}

void EnemyAI_小黄龙::OnCollisionEnter(const Collision& collision) {
  if (!_冲刺中) EnemyAI_Boss::OnCollisionEnter(collision);
}

void EnemyAI_小黄龙::OnCollisionStay(const Collision& collision) {
  if (_冲刺中) return;
  if (collision.other.object().tag == kPlayerTag) Parts()._Rb2D->velocity = {};
  RestoreDrag();
}

EnemyState_Base& EnemyState_小黄龙_攻击::Init(Enemy_StateData_Base& data) {
  MoveRow* const rows[] = {&单手突刺, &步进二连, &转身后摆, &横扫二连,   &反身低扫,
                           &反手横扫, &上挑,     &地面龙车, &单手旋风斩, &双手旋风斩,
                           &插刀磁暴, &空中龙车, &黄龙钻,   &丙击};
  for (int i = 0; i < 14; ++i) *rows[i] = LoadMove(14001 + i);
  _x次攻击内不会重复出升空 = 3;
  AttackState::Init(data);
  return *this;
}

void EnemyState_小黄龙_攻击::OnEnter() {
  Halt();
  _EnterDrag = _Rb2D().drag;
  _Mono组件().StopAllRoutines();
  F_攻击();
}

// The ribbons are left as they are: a drill charge cut short goes on drawing them until the next
// one ends.
void EnemyState_小黄龙_攻击::OnExit() {
  _Mono组件().StopAllRoutines();
  _Mono_小黄龙()._冲刺中 = false;
  SetDrag(_EnterDrag);
  LetEnemiesThroughHero(false);
  LetEnemiesThroughClones(false);
}

// The entry: the air chain when it is drawn and its gate is open, else the chain drawn, with chain
// 10 in place of a barred air chain; every chain but the air chain brings the gate nearer.
Routine EnemyState_小黄龙_攻击::Cor_攻击() {
  _攻击序号 = _出招序号表[Random::Range(0, static_cast<int>(_出招序号表.size()))];
  const EnemyAI_小黄龙& dragon = _Mono_小黄龙();
  if (dragon._开启固定出招) _攻击序号 = dragon._固定出招序号;

  const int gate = _x次攻击内不会重复出升空;
  if (_攻击序号 == kAirChain && gate < 0) {
    _x次攻击内不会重复出升空 = kAirChainRest;
  } else {
    if (_攻击序号 == kAirChain) _攻击序号 = kInsteadOfAir;
    _x次攻击内不会重复出升空 = gate - 1;
  }
  co_await PlayChain(Moves(_攻击序号), Runs::InChain);
}

// His chains by their entry, each move awaited in the chain; 11 only comes when it is fixed, and
// an entry he does not know plays nothing.
Chain<EnemyState_小黄龙_攻击> EnemyState_小黄龙_攻击::Moves(int entry) {
  using S = EnemyState_小黄龙_攻击;
  // The four parts of the air chain; each rise coasts out of the dash before it.
  const ChainStep<S> 起手 = &S::Cor_插刀磁暴_空中龙车_四连_1_起手;
  const ChainStep<S> 升空 = [](S& s) {
    return s.Cor_插刀磁暴_空中龙车_四连_2_冲刺后升空(s.剩余空中冲刺时间);
  };
  const ChainStep<S> 冲刺 = &S::Cor_插刀磁暴_空中龙车_四连_3_空中冲刺;
  const ChainStep<S> 拍地 = &S::Cor_插刀磁暴_空中龙车_四连_4_结束拍地;
  switch (entry) {
    case 1:
      return {&S::Cor_单手突刺_步进二连_转身后摆};
    case 2:
      return {&S::Cor_横扫二连_反身低扫};
    case 3:
      return {&S::Cor_正手_反手横扫_上挑};
    case 4:
      return {&S::Cor_地面龙车, &S::Cor_地面龙车_接_反手横扫};
    case 5:
      return {&S::Cor_单手旋风斩_二连};
    case 6:
      return {&S::Cor_地面龙车, &S::Cor_地面龙车_接_双手旋风斩};
    case 7:
      return {&S::Cor_地面龙车, &S::Cor_地面龙车_接_双手旋风斩, &S::Cor_单手旋风斩_二连};
    case 8:
      return {&S::Cor_丙击};
    case kAirChain:
      return {&S::TakeOff, 起手, 升空, 冲刺, 升空, 冲刺, 升空, 冲刺, 升空, &S::Land, 拍地};
    case 10:
      return {&S::Cor_地面龙车, &S::Cor_地面龙车_接_反手横扫, &S::Cor_黄龙钻_起手,
              &S::Cor_地面龙车_接_双手旋风斩, &S::Cor_单手旋风斩_二连};
    case 11:
      return {&S::Cor_黄龙钻_起手};
    default:
      return {};
  }
}

Routine EnemyState_小黄龙_攻击::TakeOff() {
  _Mono_小黄龙()._冲刺中 = true;
  LetEnemiesThroughHero(true);
  LetEnemiesThroughClones(true);
  co_return;
}

Routine EnemyState_小黄龙_攻击::Land() {
  LetEnemiesThroughHero(false);
  LetEnemiesThroughClones(false);
  _Mono_小黄龙()._冲刺中 = false;
  co_return;
}

float EnemyState_小黄龙_攻击::AimPast(float beyond) {
  F_更新攻击方向();
  return Distance(Position(), _目标位置 + _攻击方向 * beyond);
}

Routine EnemyState_小黄龙_攻击::Spin(int steps, float speed, float slowing, float step) {
  Vec2 d0 = _攻击方向;
  for (int i = 0; i < steps; ++i) {
    F_更新攻击方向();
    SetVelocity((d0 + (_攻击方向 - d0) * kSpinSteering) * (speed - slowing * i));
    d0 = _攻击方向;
    co_await Wait(step);
  }
}

// A thrust with one hand, two stepping cuts, and a turn that swings the blade round behind him.
Routine EnemyState_小黄龙_攻击::Cor_单手突刺_步进二连_转身后摆() {
  Replay("攻击_单手突刺_步进二连_转身后摆");
  Arm(单手突刺);
  Halt();
  F_更新攻击方向();
  co_await Wait(0.65f);
  AimAndDash(26);
  Arm(步进二连);
  co_await Wait(0.55f);
  AimAndDash(21);
  co_await Wait(0.2f);
  AimAndDash(26);
  Arm(转身后摆);
  co_await Wait(1.05f);
  AimAndDash(38);
  co_await Wait(0.1f);
  co_await Wait(0.55f);
}

Routine EnemyState_小黄龙_攻击::Cor_横扫二连_反身低扫() {
  Replay("攻击_横扫二连_反身低扫");
  Arm(横扫二连);
  Halt();
  F_更新攻击方向();
  co_await Wait(0.15f);
  AimAndDash(26);
  co_await Wait(0.6f);
  AimAndDash(22);
  Arm(反身低扫);
  co_await Wait(0.75f);
  AimAndDash(35);
  co_await Wait(0.58f);
}

Routine EnemyState_小黄龙_攻击::Cor_正手_反手横扫_上挑() {
  Replay("攻击_正手_反手横扫_上挑");
  Arm(反手横扫);
  Halt();
  F_更新攻击方向();
  co_await Wait(0.2f);
  AimAndDash(26);
  co_await Wait(0.45f);
  AimAndDash(24);
  Arm(上挑);
  co_await Wait(0.72f);
  AimAndDash(18);
  co_await Wait(0.38f);
}

// Two turns on the spot with the blade held out, each drifting after the hero and slowing.
Routine EnemyState_小黄龙_攻击::Cor_单手旋风斩_二连() {
  Replay("攻击_单手旋风斩_二连");
  Arm(单手旋风斩);
  Halt();
  F_更新攻击方向();
  co_await Wait(0.15f);
  for (int turn = 0; turn < 2; ++turn) {
    co_await Spin(5, 28, 3, 0.08f);
    co_await Wait(0.325f);
  }
}

// Low along the ground and through the hero, to two units past where he stood.
Routine EnemyState_小黄龙_攻击::Cor_地面龙车() {
  Replay("攻击_地面龙车");
  Arm(地面龙车);
  Halt();
  F_更新攻击方向();
  co_await Wait(0.83f);
  const float distance = AimPast(2);
  LetEnemiesThroughHero(true);
  SetDrag(0);
  Dash(65);
  co_await Wait(distance / 65);
  SetDrag(_EnterDrag);
  LetEnemiesThroughHero(false);
  Dash(12);
  co_await Wait(0.25f);
}

Routine EnemyState_小黄龙_攻击::Cor_地面龙车_接_反手横扫() {
  Replay("攻击_地面龙车_接_反手横扫");
  co_await Wait(0.25f);
  AimAndDash(35);
  co_await Wait(0.5f);
}

Routine EnemyState_小黄龙_攻击::Cor_地面龙车_接_双手旋风斩() {
  Replay("攻击_地面龙车_接_双手旋风斩");
  co_await Wait(0.25f);
  F_更新攻击方向();
  co_await Spin(6, 28, 2.75f, 0.12f);
  co_await Wait(0.5f);
}

// Three jabs with the pommel, a step in with each.
Routine EnemyState_小黄龙_攻击::Cor_丙击() {
  Replay("攻击_柄击");
  Arm(丙击);
  Halt();
  F_更新攻击方向();
  co_await Wait(0.25f);
  AimAndDash(18);
  co_await Wait(0.5f);
  AimAndDash(18);
  co_await Wait(0.5f);
  AimAndDash(18);
  co_await Wait(0.25f);
}

// The blade driven into the ground until it crackles, and then up and away at the hero.
Routine EnemyState_小黄龙_攻击::Cor_插刀磁暴_空中龙车_四连_1_起手() {
  Replay("攻击_插刀磁暴_空中龙车_四连_1_起手");
  Arm(插刀磁暴);
  Halt();
  F_更新攻击方向();
  co_await Wait(1.5f);
  const float distance = AimPast(5.5f);
  SetDrag(0);
  Arm(空中龙车);
  Dash(45);
  剩余空中冲刺时间 = distance / 45 / 6;
  co_await Wait(3 * 剩余空中冲刺时间);
}

// He coasts out of the dash and hangs in the air, turning after the hero.
Routine EnemyState_小黄龙_攻击::Cor_插刀磁暴_空中龙车_四连_2_冲刺后升空(float 冲刺剩余时间) {
  SetDrag(3);
  Replay("攻击_插刀磁暴_空中龙车_四连_2_冲刺后升空");
  co_await Wait(2 * 冲刺剩余时间);
  F_更新攻击方向();
  co_await Wait(0.5f);
  F_更新攻击方向();
  co_await Wait(0.5f);
  co_await Wait(0.38f);
}

Routine EnemyState_小黄龙_攻击::Cor_插刀磁暴_空中龙车_四连_3_空中冲刺() {
  Replay("攻击_插刀磁暴_空中龙车_四连_3_空中冲刺");
  Arm(空中龙车);
  Halt();
  F_更新攻击方向();
  co_await Wait(0.4f);
  SetDrag(0);
  co_await Wait(0.1f);
  const float distance = AimPast(5.5f);
  SetDrag(0);
  Dash(65);
  剩余空中冲刺时间 = distance / 65 / 6;
  co_await Wait(3 * 剩余空中冲刺时间);
}

// Down out of the air onto the hero, stopping a unit short of him.
Routine EnemyState_小黄龙_攻击::Cor_插刀磁暴_空中龙车_四连_4_结束拍地() {
  Replay("攻击_插刀磁暴_空中龙车_四连_4_结束拍地");
  Arm(空中龙车);
  Halt();
  F_更新攻击方向();
  co_await Wait(0.38f);
  const float distance = AimPast(-1);
  SetDrag(0);
  Dash(48);
  co_await Wait(distance / 48);
  SetDrag(_EnterDrag);
  Dash(9);
  co_await Wait(0.25f);
}

// Spinning like a drill, he goes through the hero and his clones alike, five units past.
Routine EnemyState_小黄龙_攻击::Cor_黄龙钻_起手() {
  Replay("攻击_黄龙钻");
  Arm(黄龙钻);
  Halt();
  F_更新攻击方向();
  co_await Wait(0.4f);
  _Mono_小黄龙().F_拖尾(true);
  const float distance = AimPast(5);
  LetEnemiesThroughHero(true);
  LetEnemiesThroughClones(true);
  SetDrag(0);
  Dash(35);
  co_await Wait(distance / 35);
  SetDrag(_EnterDrag);
  LetEnemiesThroughHero(false);
  LetEnemiesThroughClones(false);
  Dash(15);
  co_await Wait(0.1f);
  _Mono_小黄龙().F_拖尾(false);
}

void RegisterXiaoHuanglong() {
  Registry::Add<EnemyAI_小黄龙>();
  Registry::AddClips<EnemyAI_小黄龙>(
      PartsAnimator,
      {"站立", "移动", "受击", "倒地", "攻击_单手突刺_步进二连_转身后摆", "攻击_横扫二连_反身低扫",
       "攻击_正手_反手横扫_上挑", "攻击_单手旋风斩_二连", "攻击_柄击", "攻击_黄龙钻"});
  Registry::AddClips<EnemyAI_小黄龙>(
      PartsAnimator, {"攻击_地面龙车", "攻击_地面龙车_接_反手横扫", "攻击_地面龙车_接_双手旋风斩"});
  // The four parts of his long aerial move.
  Registry::AddClips<EnemyAI_小黄龙>(
      PartsAnimator,
      {"攻击_插刀磁暴_空中龙车_四连_1_起手", "攻击_插刀磁暴_空中龙车_四连_2_冲刺后升空",
       "攻击_插刀磁暴_空中龙车_四连_3_空中冲刺", "攻击_插刀磁暴_空中龙车_四连_4_结束拍地"});
}

}  // namespace piying
