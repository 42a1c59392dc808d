#include "enemies/chapter1/ghost.h"

#include "enemy/attack_state.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/core/clock.h"
#include "engine/scene/registry.h"

namespace piying {
namespace {

// How far it paces to either side of its home.
constexpr float kBeat = 6;

class EnemyState_幽魂_站立 final : public EnemyState_Boss {
  void OnEnter() override {
    Play("站立");
    Halt();
    _Timer = _Data->_视野范围有敌人() ? Random::Range(0.4f, 0.6f) : Random::Range(1.5f, 2.f);
  }

  void OnUpdate() override {
    if (CountDown() <= 0) ChangeState(_Data->_视野范围有敌人() ? 追击 : 散步);
  }
};

// Here `_Timer` is the distance walked.
class EnemyState_幽魂_散步 final : public EnemyState_Boss {
  void OnEnter() override {
    Play("移动");
    _StartPos = Position();
    const Vec2 home = _Data->_StartPos;
    _targetPos = home + Vec2{kBeat * Side(_StartPos.x < home.x), 0};
    FaceAtUnitSize(_targetPos.x > _StartPos.x);
    MarkGoal(_targetPos);
    _Distance = Distance(_StartPos, _targetPos);
    _Timer = 0;
  }

  void OnUpdate() override {
    if (_Data->_视野范围有敌人()) return ChangeState(站立);
    _Timer += Clock::Delta() * _Speed;
    if (_Timer > _Distance) ChangeState(站立);
    _Rb2D().MoveTo(Lerp(_StartPos, _targetPos, Clamp01(_Timer / _Distance)));
  }

  Vec2 _StartPos, _targetPos;
  float _Speed = 1, _Distance = 0;
};

class EnemyState_幽魂_攻击 final : public AttackState, ChainWords<EnemyState_幽魂_攻击> {
  using S = EnemyState_幽魂_攻击;

  // It drifts on into its attack, and changes neither drag nor collisions.
  void OnEnter() override { F_攻击(); }
  void OnExit() override { StopMove(); }

  // Now and then the shock waves, else a combination of a drawn length. Each move in its turn is
  // the move in hand, so that leaving the state stops it, and the chain with it.
  void F_攻击() override {
    Chain<S> chain =
        Chance(0.15f) ? Shockwaves() : Combination(Random::Range(_Ran连击次数.x, _Ran连击次数.y));
    Perform(PlayChain(std::move(chain), Runs::InTurn), 站立);
  }

  // Four shock waves, and on even odds (a draw above a half) the energy blast after them.
  static Chain<S> Shockwaves() { return {&S::Cor_震荡波四连, Draw(0.5f, {}, {&S::Cor_龟派气功})}; }

  // So many blows, each drawn afresh from the five as the one before it ends.
  static Chain<S> Combination(int blows) {
    const Chain<S> blow = {Here(&S::Cor_空白),
                           OneOf({&S::Cor_龟派气功, &S::Cor_双峰贯耳, &S::Cor_扫地, &S::Cor_磕头,
                                  &S::Cor_震荡波_一段})};
    Chain<S> combination;
    for (int i = 0; i < blows; ++i) combination.insert(combination.end(), blow.begin(), blow.end());
    return combination;
  }

  // A frame of this between blows lets the same clip start again.
  Routine Cor_空白() {
    Play("New State");
    co_return;
  }

  void F_攻击朝向和冲力(float 冲力) {
    AimAndDash(冲力 * 4);
    FaceAtUnitSize(TargetIsRight());
  }

  Routine Cor_双峰贯耳() { return Blow("双峰贯耳", 双峰贯耳, 10); }
  Routine Cor_扫地() { return Blow("扫地", 扫地, 10); }
  Routine Cor_磕头() { return Blow("磕头", 磕头, 10); }
  Routine Cor_震荡波_一段() { return Blow("震荡波_一段", 震荡波_一段, 0); }

  // Each blow lasts as long as its clip.
  Routine Blow(std::string clip, MoveRow row, float 冲力) {
    co_await NextFrame();
    Arm(row);
    F_攻击朝向和冲力(冲力);
    Play(clip);
    co_await Wait(ClipLength(clip));
  }

  Routine Cor_龟派气功() {
    co_await NextFrame();
    Arm(龟派气功_释放);
    F_攻击朝向和冲力(0);
    Play("龟派气功_蓄力");
    co_await Wait(Random::Range(0.6f, 1.5f));

    Play("龟派气功_释放");
    co_await Wait(Random::Range(0.8f, 1.2f));
  }

  Routine Cor_震荡波四连() {
    co_await NextFrame();
    Arm(震荡波_四连);
    Play("震荡波_四连");
    co_await Wait(ClipLength("震荡波_四连"));
  }

  const MoveRow 双峰贯耳 = LoadMove(1001);
  const MoveRow 扫地 = LoadMove(1002);
  const MoveRow 磕头 = LoadMove(1003);
  const MoveRow 震荡波_一段 = LoadMove(1004);
  const MoveRow 震荡波_四连 = LoadMove(1005);
  const MoveRow 龟派气功_释放 = LoadMove(1006);

  // Blows in a combination: from x up to, but without, y.
  static constexpr struct { int x, y; } _Ran连击次数{3, 6};
};

}  // namespace

void EnemyAI_幽魂::F_添加状态() {
  AddState<EnemyState_Boss_追击>(追击);
  AddState<EnemyState_Boss_受击>(受击);
  AddState<EnemyState_Boss_死亡>(死亡);
  AddState<EnemyState_幽魂_站立>(站立);
  AddState<EnemyState_幽魂_散步>(散步);
  AddState<EnemyState_幽魂_攻击>(攻击);
}

const std::vector<std::string> kGhostClips = {
    "站立", "移动", "受击",        "倒地",          "New State",     "双峰贯耳",
    "扫地", "磕头", "震荡波_一段", "龟派气功_蓄力", "龟派气功_释放", "震荡波_四连"};

void RegisterGhost() {
  Registry::Add<EnemyAI_幽魂>();
  Registry::AddClips<EnemyAI_幽魂>(PartsAnimator, kGhostClips);
}

}  // namespace piying
