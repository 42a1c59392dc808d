// The small frog: it moves only in hops, and bursts as it dies.
#include "enemy/enemy_ai.h"
#include "enemy/grunt_states.h"
#include "engine/animation/played.h"
#include "engine/core/clock.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

constexpr float kBurstDamageFactor = 5;

using Enemy_StateData_小呱呱 = Enemy_StateData_Base;
using EnemyState_小呱呱 = EnemyState_Base;
using EnemyState_小呱呱_受击 = GruntStagger;

class EnemyState_小呱呱_站立 final : public EnemyState_小呱呱 {
  void OnEnter() override {
    Play("站立");
    Halt();
    // It wanders after 0.3 to 2.8 seconds but reacts after 0.25 to 0.45, so with draws of 0.3 and
    // 0.4 it can wander off before it reacts to an enemy in sight.
    _MaxTimer = 0.3f + 2.5f * Random::Value();
    _MaxTimer2 = Random::Range(0.25f, 0.45f);
    _Timer = 0;
  }

  void OnUpdate() override {
    _Timer += Clock::Delta();
    if (_Data->_视野范围有敌人() && _Timer >= _MaxTimer2) ChangeState(追击);
    if (_Timer >= _MaxTimer) ChangeState(散步);
  }

  float _MaxTimer = 0;   // until it wanders
  float _MaxTimer2 = 0;  // until it reacts
};

class Hop : public EnemyState_小呱呱 {
 protected:
  // The goal gives only the heading and the marker; speed and time fix the length. Unhindered, a
  // wandering hop covers 6 * 0.3 = 1.8 units and a chasing one 8 * 0.35 = 2.8, even if the goal is
  // nearer or further. The caller starts the clip itself.
  void Leap(Vec2 goal, Vec2 dir, float speed, float seconds) {
    Face(dir.x > 0);
    SetVelocity(dir * speed);
    MarkGoal(goal);
    _Timer = seconds;
  }
};

class EnemyState_小呱呱_散步 final : public Hop {
  void OnEnter() override {
    Play("跳跃");
    const Vec2 goal = SpotToWanderTo();
    Leap(goal, (goal - Position()).Normalized(), 6, 0.3f);
  }

  void OnUpdate() override {
    if (CountDown() < 0) ChangeState(站立);
  }
};

class EnemyState_小呱呱_追击 final : public Hop {
  void OnEnter() override {
    if (!_Data->_视野范围有敌人()) return ChangeState(站立);
    Replay("跳跃");
    const Vec2 goal = SpotBeforeTarget(1, 3);
    Vec2 dir;
    // The heading comes back through dir, which Leap needs, so this call must precede it.
    _Mono().F_判断撞墙次数是否增加(Position(), goal, dir);
    Leap(goal, dir, 8, 0.35f);
  }

  void OnUpdate() override {
    // The chance is drawn only with an enemy in attack range. Otherwise, and in the other 55
    // percent of cases, it stands first, which puts a pause between hops.
    if (CountDown() < 0) ChangeState(_Data->_攻击范围有敌人() && Chance(0.45f) ? 攻击 : 站立);
  }
};

class EnemyState_小呱呱_攻击 final : public GruntLunge {
 public:
  // Springs at speed 8 after 0.22 seconds, and stands again once the attack clip has run its
  // length.
  EnemyState_小呱呱_攻击() : GruntLunge(0.22f, 8, 站立) {}

  void OnEnter() override {
    _Mono组件()._C_攻击判断->_伤害 = _Data->_Atk;  // an earlier death raised it
    GruntLunge::OnEnter();
  }
};

class EnemyState_小呱呱_死亡 final : public GruntDeath {
  void OnEnter() override {
    // Only the marking is taken from GruntDeath. Its OnEnter would also start F_死亡, and two death
    // sequences would then drive the same body.
    MarkDead();
    _Mono().Start(Cor_死亡());
    // An _Atk of 4 makes the hitbox deal 20. The value stays on the hitbox after death, which is
    // why the attack state sets it back on entry.
    _Mono组件()._C_攻击判断->_伤害 = kBurstDamageFactor * _Data->_Atk;
  }

  Routine Cor_死亡() {
    Play("受击");
    SetVelocity(AwayFrom(_Mono()._BeAttack_Pos, object()) * 3);
    Face(BlowCameFromRight());
    co_await Seconds(0.5f);

    _Mono组件()._Co2D_自身碰撞器->SetEnabled(false);
    Halt();
    Play("死亡");
    // Waits out the full second of blinking, so the object goes inactive 1.5 seconds after the
    // death began.
    co_await _Mono组件().BlinkOut();
    object().SetActive(false);
  }
};

class EnemyAI_小呱呱 final : public EnemyAI_Base {
  void SetUp() override {
    AddState<EnemyState_小呱呱_站立>(站立);
    AddState<EnemyState_小呱呱_散步>(散步);
    AddState<EnemyState_小呱呱_追击>(追击);
    AddState<EnemyState_小呱呱_攻击>(攻击);
    AddState<EnemyState_小呱呱_受击>(受击);
    AddState<EnemyState_小呱呱_死亡>(死亡);
  }

  void Expose(Operations& operations) override {
    operations("F_Ani_Play_AudioC_小呱呱攻击", this, &EnemyAI_小呱呱::F_Ani_Play_AudioC_小呱呱攻击);
  }

  void F_Ani_Play_AudioC_小呱呱攻击() { Sound()->F_Play_SFX_小呱呱攻击(); }
};

}  // namespace

void RegisterSmallFrog() {
  Registry::Add<EnemyAI_小呱呱>();
  // Lists every clip the six states play, including those named in GruntStagger and GruntLunge. A
  // state that plays another needs it added here.
  Registry::AddClips<EnemyAI_小呱呱>(PartsAnimator, {"站立", "跳跃", "攻击", "受击", "死亡"});
}

}  // namespace piying
