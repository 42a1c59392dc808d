// 雷长老, the thunder elder of the monastery: he never walks, but turns to the hero and, when his
// time comes, either throws three thunder balls from the orb of his staff or calls lightning down
// four times on the spot where the hero stands.
#include "enemy/archer.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "level/projectiles.h"

namespace piying {
namespace {

constexpr float kBallsChance = 0.5f;
constexpr int kBalls = 3, kStrikes = 4;

}  // namespace

class EnemyAI_雷长老 final : public EnemyAI_狼弓手 {
 public:
  void Describe(Fields& f) override {
    f("_雷电球Prefab", _雷电球Prefab, kRequired);
    f("_落雷Prefab", _落雷Prefab, kRequired);
    f("_Tsf_法球", _Tsf_法球, kRequired);
  }
  void SetUp() override;

  Template<C_弹道> _雷电球Prefab;
  // Each marks its spot on the floor before it falls.
  Template<C_攻击判断> _落雷Prefab;
  // Where the balls leave, on the floor below the orb.
  Ref<Object> _Tsf_法球;
};

class EnemyState_雷长老_攻击 final : public StateOf<EnemyAI_雷长老, EnemyState_狼弓手> {
 public:
  void OnEnter() override {
    Halt();
    _Cor_攻击控制 = _Mono().Start(Cor_攻击控制());
  }
  void OnUpdate() override {}
  void OnExit() override {
    _Cor_攻击控制.Stop();
    _Cor_攻击控制 = {};
  }

  void F_更新攻击方向() {
    _目标位置 = Target();
    _攻击方向 = (_目标位置 - Position()).Normalized();
    Face(_攻击方向.x > 0);
  }

  EnemyAI_雷长老& _Mono_雷长老() const { return Self(); }
  Vec2 _目标位置, _攻击方向;

 private:
  Routine Cor_攻击控制() {
    if (Random::Value() < kBallsChance) {
      co_await Cor_雷电球();
    } else {
      co_await Cor_落雷();
    }
    ChangeState(站立);
  }

  // Each ball flies from the orb at where the hero is as it leaves.
  Routine Cor_雷电球() {
    Replay("攻击_1");
    co_await Wait(0.75f);
    for (int ball = 0; ball < kBalls; ++ball) {
      F_更新攻击方向();
      const Vec2 orb = _Mono_雷长老()._Tsf_法球->Position();
      _目标位置 = Target();
      _攻击方向 = (_目标位置 - orb).Normalized();
      Sound()->F_Play_SFX_呱呱释放电球();
      _Mono_雷长老()._雷电球Prefab.InstantiateAt(orb)->F_Init(_攻击方向, Armed());
      co_await Wait(0.33f);
    }
    co_await Wait(0.2f);
    co_await Wait(0.2f);
  }

  // Each bolt falls where the hero stands at that moment.
  Routine Cor_落雷() {
    Replay("攻击_2");
    co_await Wait(0.7f);
    for (int strike = 0; strike < kStrikes; ++strike) {
      F_更新攻击方向();
      Sound()->F_Play_SFX_呱呱电流();
      _Mono_雷长老()._落雷Prefab.InstantiateAt(_目标位置)->_伤害 = Armed();
      co_await Wait(0.25f);
    }
    co_await Wait(0.2f);
  }

  // His own hitbox keeps the attack it was given when he was made.
  float Armed() const { return _Mono组件()._C_攻击判断->_伤害; }

  RoutineHandle _Cor_攻击控制;
};

void EnemyAI_雷长老::SetUp() { AddSoldierStates<EnemyState_雷长老_攻击>(); }

void RegisterLeiZhanglao() {
  Registry::Add<EnemyAI_雷长老>();
  Registry::AddClips<EnemyAI_雷长老>(PartsAnimator,
                                     {"站立", "受击", "死亡前跳跃", "倒地", "攻击_1", "攻击_2"});
}

}  // namespace piying
