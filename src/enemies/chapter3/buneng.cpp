// 不能: his own way of taking blows, and the chains of his attack.
#include "enemies/chapter3/buneng.h"

#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

// A hero this far away or more is far, and the moves cover the ground faster.
constexpr float kFar = 13;
// How much of a blow the guard lets through.
constexpr float kGuardedShare = 0.5f;
// How far each step of a roll or leap turns from the way it went towards the hero.
constexpr float kSteering = 0.22f;
// The openings that join the pool once he has stood his guard below half health.
constexpr int kPhase2Openings[] = {10, 10, 11, 12, 13};

}  // namespace

void EnemyAI_不能::Describe(Fields& f) { f("_转阶段", _转阶段); }

// His clips' own sounds: the whip of a kick, the gust of a palm, and the shout of his second wind.
void EnemyAI_不能::Expose(Operations& operations) {
  for (const char* sound : {"不能踢", "不能掌波", "不能怒喝"}) {
    operations(std::string("F_Ani_Play_") + sound, PlaysSound(this, sound));
  }
}

void EnemyAI_不能::F_添加状态() {
  AddSharedStates();
  AddState<EnemyState_Boss_追击>(追击, 8.f);
  AddState<EnemyState_不能_攻击>(攻击);
}

void EnemyAI_不能::BeAttack(AttackInfo& attackInfo) {
  if (_无敌 || OutOfPlay()) return;
  AddFrozenBonus(attackInfo);
  RestoreDrag();
  NoteBlow(attackInfo);
  const float damage = attackInfo.atk_生命 * (_攻击架势 ? kGuardedShare : 1);
  if (LoseHealth(damage)) return Die();

  // Every blow wears his poise, but in his guard it only pushes him back.
  Enemy_StateData_Base& data = _Data();
  data._Curr僵直数值 += attackInfo.atk_僵直;
  if (_攻击架势 || data._Curr僵直数值 < data._Max僵直数值) return YieldToBlow();
  data._Curr僵直数值 = 0;
  data._Max僵直数值 += data._僵直数值增长;
  ChangeState(受击);
}

void EnemyAI_不能::F_定身(float 时间) {
  if (_转阶段) return;
  EnemyAI_Boss::F_定身(时间);
}

void EnemyState_不能_攻击::F_攻击() {
  _Mono组件()._C_攻击判断->_伤害 = 5;
  Perform(Cor_连招(), 站立);
}

void EnemyState_不能_攻击::OnExit() {
  AttackState::OnExit();
  _Mono_不能()._攻击架势 = false;
  _Mono_不能()._无敌 = false;
}

bool EnemyState_不能_攻击::F_判断是否是远距离(float 距离) {
  F_更新攻击方向();
  return Distance(Position(), _目标位置) >= 距离;
}

// The entry: the phase change the first time it finds him below the mark, else an opening drawn
// from the pool and its chain.
Routine EnemyState_不能_攻击::Cor_连招() {
  const Enemy_StateData_Base& data = *_Data;
  if (_可以转阶段_2 && data._Curr生命 < data._MaxHP * _血量百分比_2) {
    _可以转阶段_2 = false;
    _出招序号表.insert(_出招序号表.end(), std::begin(kPhase2Openings), std::end(kPhase2Openings));
    co_await _Mono组件().Start(Cor_转阶段_攻击架势(-1));
    co_return;
  }
  _攻击序号 = _出招序号表[Random::Range(0, static_cast<int>(_出招序号表.size()))];
  co_await PlayChain(Moves(_攻击序号), Runs::Apart);
}

// The chains by their opening, each follow-up after it. The chain plays the three rolling openings
// itself and starts every other move apart on his parts: a stagger, which stops only the chain,
// lets the move in hand run to its end.
Chain<EnemyState_不能_攻击> EnemyState_不能_攻击::Moves(int opening) {
  using S = EnemyState_不能_攻击;
  // The punches that crown most chains of his second phase.
  const Chain<S> punches = {Draw(0.4f, {&S::Cor_攻击_冲拳}), &S::Cor_攻击_三连拳_2,
                            &S::Cor_攻击_上勾拳};
  const Step kickOrKneeAndQuickKick =
      Draw(0.5f, {&S::Cor_攻击_回旋踢}, {&S::Cor_攻击_膝顶, &S::Cor_攻击_回旋踢_快});
  switch (opening) {
    case 1:
      return {Here(&S::Cor_二连翻滚),
              When(&S::Crowned, {Draw(0.4f, {&S::Cor_攻击_三连拳_2}), &S::Cor_攻击_上勾拳},
                   {Draw(0.5f, {&S::Cor_攻击_回旋踢}, {&S::Cor_攻击_膝顶})})};
    case 2:
      return {Here(&S::Cor_街舞),
              When(&S::Crowned, punches, {&S::Cor_攻击_回旋踢_快, kickOrKneeAndQuickKick})};
    case 3:
      return {Here(&S::Cor_翻滚跳踩),
              When(&S::Crowned,
                   {Draw(0.3f, {&S::Cor_攻击_三连拳_1, &S::Cor_攻击_三连拳_2, &S::Cor_攻击_上勾拳},
                         {Draw(0.8f, {&S::Cor_攻击_三连拳_2, &S::Cor_攻击_上勾拳},
                               {&S::Cor_攻击_跳砸})})},
                   {&S::Cor_攻击_回旋踢, kickOrKneeAndQuickKick})};
    case 4:
      return {&S::Cor_攻击_回旋踢, &S::Cor_攻击_回旋踢_快, &S::Cor_攻击_回旋踢_快,
              When(&S::InPhase2, {&S::Cor_攻击_回旋踢_快})};
    case 5:
      return {&S::Cor_攻击_膝顶, &S::Cor_攻击_回旋踢, &S::Cor_攻击_膝顶,
              When(&S::InPhase2, {Draw(0.6f, {&S::Cor_攻击_上勾拳}, {&S::Cor_攻击_冲拳})})};
    case 6:
      return {&S::Cor_攻击_回旋踢, &S::Cor_攻击_回旋踢, When(&S::InPhase2, punches)};
    case 7:
      return {&S::Cor_攻击_膝顶, &S::Cor_攻击_回旋踢, When(&S::InPhase2, punches)};
    case 10:
      return {[](S& s) { return s.Cor_攻击架势(-1); }, &S::Cor_攻击_三连拳_1, &S::Cor_攻击_三连拳_2,
              &S::Cor_攻击_三连拳_3, &S::Cor_攻击_三连拳_4};
    case 11:
      return {&S::Cor_攻击_冲拳, &S::Cor_攻击_三连拳_2, &S::Cor_攻击_上勾拳};
    case 12:
      return {&S::Cor_攻击_跳砸, &S::Cor_攻击_跳砸, &S::Cor_攻击_跳砸,
              Draw(0.5f, {&S::Cor_攻击_跳砸})};
    case 13:
      return {&S::Cor_攻击_跳砸, &S::Cor_攻击_冲拳, &S::Cor_攻击_三连拳_2, &S::Cor_攻击_上勾拳};
    default:
      return {};
  }
}

void EnemyState_不能_攻击::Begin(std::string_view clip, const MoveRow& row) {
  Play(clip);
  Arm(row);
}

void EnemyState_不能_攻击::Lunge(float a, float b) const {
  SetVelocity({_攻击方向.x * a, _攻击方向.y * b});
}

void EnemyState_不能_攻击::SteeredStep(Vec2& d0, float speed) const {
  SetVelocity((d0 + (_攻击方向 - d0) * kSteering) * speed);
  d0 = _攻击方向;
}

// Two rolls at him, each a little slower as it goes and bending towards him.
Routine EnemyState_不能_攻击::Cor_二连翻滚() {
  Begin("攻击_二连翻滚", 二连翻滚);
  const float s = F_判断是否是远距离(kFar) ? 28.f : 24.f;
  for (int roll = 0; roll < 2; ++roll) {
    F_更新攻击方向();
    Vec2 d0 = _攻击方向;
    for (int i = 0; i < 6; ++i) {
      F_更新攻击方向();
      SteeredStep(d0, s - 2.f * i);
      co_await Wait(0.1f);
    }
    co_await Wait(0.4f);
  }
}

// Spinning on his back with his legs sweeping, he skids after the hero.
Routine EnemyState_不能_攻击::Cor_街舞() {
  Begin("攻击_街舞", 街舞);
  co_await Wait(0.1f);
  const float s = F_判断是否是远距离(kFar) ? 24.f : 18.f;
  Vec2 d0 = _攻击方向;
  for (int k = 0; k < 12; ++k) {
    F_更新攻击方向();
    SteeredStep(d0, s - 0.8f * k);
    co_await Wait(0.1f);
  }
  co_await Wait(0.35f);
}

// A roll that ends in a leap; from its top to the stomp no blow reaches him.
Routine EnemyState_不能_攻击::Cor_翻滚跳踩() {
  Begin("攻击_翻滚跳踩", 跳砸);
  co_await Wait(0.25f);
  const float s = F_判断是否是远距离(kFar) ? 28.f : 24.f;
  Vec2 d0 = _攻击方向;
  for (int k = 0; k < 5; ++k) {
    if (k < 3) F_更新攻击方向();
    if (k == 3) _Mono_不能()._无敌 = true;
    SteeredStep(d0, s - 2.f * k);
    co_await Wait(0.1f);
  }
  _Mono_不能()._无敌 = false;
  co_await Wait(0.65f);
}

// Each kick steps in on its wind-up and then twice more as it lands.
Routine EnemyState_不能_攻击::Cor_攻击_回旋踢() {
  Begin("攻击_回旋踢", 回旋踢);
  co_await Wait(0.1f);
  const float s = F_判断是否是远距离(kFar) ? 35.f : 26.f;
  Lunge(0.65f * s, 0.65f * s);
  co_await Wait(0.35f);
  F_更新攻击方向();
  Lunge(s, s);
  co_await Wait(0.08f);
  Lunge(s, s);
  co_await Wait(0.52f);
}

Routine EnemyState_不能_攻击::Cor_攻击_回旋踢_快() {
  Begin("攻击_回旋踢_快", 回旋踢);
  co_await Wait(0.05f);
  const float s = F_判断是否是远距离(kFar) ? 30.f : 24.f;
  Lunge(0.65f * s, 0.65f * s);
  co_await Wait(0.25f);
  F_更新攻击方向();
  Lunge(s, s);
  co_await Wait(0.08f);
  Lunge(s, s);
  co_await Wait(0.4f);
}

Routine EnemyState_不能_攻击::Cor_攻击_膝顶() {
  Begin("攻击_膝顶", 膝顶);
  co_await Wait(0.15f);
  const float s = F_判断是否是远距离(kFar) ? 30.f : 24.f;
  Lunge(s, s);
  co_await Wait(0.53f);
}

Routine EnemyState_不能_攻击::Cor_攻击_冲拳() {
  Begin("攻击_冲拳", 冲拳);
  co_await Wait(0.18f);
  F_更新攻击方向();
  Lunge(45, 18);
  co_await Wait(0.52f);
}

Routine EnemyState_不能_攻击::Cor_攻击_上勾拳() {
  Begin("攻击_上勾拳", 上勾拳);
  co_await Wait(0.18f);
  F_更新攻击方向();
  Lunge(45, 24);
  co_await Wait(0.57f);
}

Routine EnemyState_不能_攻击::Cor_攻击_三连拳_1() {
  Begin("攻击_三连拳_1", 三连拳_1_2);
  F_更新攻击方向();
  co_await Wait(0.2f);
  Lunge(35, 24);
  co_await Wait(0.35f);
}

Routine EnemyState_不能_攻击::Cor_攻击_三连拳_2() {
  Begin("攻击_三连拳_2", 三连拳_1_2);
  F_更新攻击方向();
  co_await Wait(0.2f);
  Lunge(35, 24);
  co_await Wait(0.6f);
}

// The two palm blows throw him back from the side he strikes at.
Routine EnemyState_不能_攻击::Cor_攻击_三连拳_3() {
  Begin("攻击_三连拳_3", 二连掌_1);
  F_更新攻击方向();
  co_await Wait(0.1f);
  SetVelocity({_攻击方向.x > 0 ? -18.f : 18.f, 0});
  co_await Wait(0.95f);
}

Routine EnemyState_不能_攻击::Cor_攻击_三连拳_4() {
  Begin("攻击_三连拳_4", 二连掌_2);
  co_await Wait(0.1f);
  F_更新攻击方向();
  SetVelocity({_攻击方向.x > 0 ? -22.f : 22.f, 0});
  co_await Wait(0.85f);
}

Routine EnemyState_不能_攻击::Cor_攻击_跳砸() {
  Begin("攻击_跳砸", 跳砸);
  co_await Wait(0.25f);
  const float s = F_判断是否是远距离(kFar) ? 36.f : 28.f;
  Vec2 d0 = _攻击方向;
  for (int i = 0; i < 5; ++i) {
    F_更新攻击方向();
    SteeredStep(d0, s - 2.f * i);
    co_await Wait(0.1f);
  }
  co_await Wait(0.51f);
}

// The guard holds for a drawn time; it is dropped at its end, or sooner if he leaves the attack.
Routine EnemyState_不能_攻击::Cor_攻击架势(float time) {
  Begin("攻击架势", 攻击架势);
  _Mono_不能()._攻击架势 = true;
  const float t = time == -1 ? Random::Range(0.66f, 1.66f) : std::max(time, 0.66f);
  co_await Wait(t);
  _Mono_不能()._攻击架势 = false;
}

Routine EnemyState_不能_攻击::Cor_转阶段_攻击架势(float time) {
  Begin("转阶段_攻击架势", 攻击架势);
  _Mono_不能()._攻击架势 = true;
  const float t = time == -1 ? Random::Range(2.f, 2.66f) : std::max(time, 2.f);
  co_await Wait(t);
  _Mono_不能()._攻击架势 = false;
}

void RegisterBuneng() {
  Registry::Add<EnemyAI_不能>();
  Registry::AddClips<EnemyAI_不能>(
      PartsAnimator,
      {"站立", "移动", "受击", "倒地", "攻击_二连翻滚", "攻击_街舞", "攻击_翻滚跳踩", "攻击_回旋踢",
       "攻击_回旋踢_快", "攻击_膝顶", "攻击_冲拳", "攻击_上勾拳", "攻击_三连拳_1", "攻击_三连拳_2",
       "攻击_三连拳_3", "攻击_三连拳_4", "攻击_跳砸", "攻击架势", "转阶段_攻击架势"});
}

}  // namespace piying
