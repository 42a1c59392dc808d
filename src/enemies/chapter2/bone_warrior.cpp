// 骨悚然, the bone warrior: 鼠校尉's shield, and while it holds, a bash or a charge behind it as
// often as a plain combination.
#include "enemies/chapter2/rat_captain.h"
#include "enemy/attack_state.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"

namespace piying {
namespace {

constexpr float kShieldMoveChance = 0.6f, kBashChance = 0.5f;
constexpr float kChargeWindUp = 0.48f, kChargeStride = 0.13f;
constexpr int kChargeStrides = 5;
constexpr float kStrikeSpeed = 25;
constexpr float kSecondBlowChance = 0.33f;

}  // namespace

class EnemyAI_骨悚然 final : public EnemyAI_鼠校尉 {
 protected:
  void SetUp() override;
};

class EnemyState_骨耸然_攻击 final : public StateOf<EnemyAI_骨悚然, AttackState> {
 public:
  void OnEnter() override {
    _Mono组件()._C_攻击判断->_伤害 = _Data->_Atk;
    AttackState::OnEnter();
  }
  void F_攻击() override {
    const bool shielded = _Data_骨悚然()._Curr生命_盾 > 0;
    // After a charge he chases on; after a bash or a combination he stands.
    if (shielded && Chance(kShieldMoveChance)) {
      if (Chance(kBashChance)) return Perform(Cor_盾击(), 站立);
      return Perform(Cor_开车(), 追击);
    }
    Perform(Cor_普通攻击(), 站立);
  }

  Enemy_StateData_鼠校尉& _Data_骨悚然() const { return Self()._Data_鼠校尉(); }

 private:
  Routine Cor_盾击() {
    F_更新攻击方向();
    Play("盾击");
    co_await Wait(ClipLength("盾击"));
  }
  // Head down behind the shield, in five strides along one line.
  Routine Cor_开车() {
    _Mono组件()._C_攻击判断->_伤害 = _Data->_Atk;
    F_更新攻击方向();
    Play("开车");
    co_await Wait(kChargeWindUp);
    for (int stride = 0; stride < kChargeStrides; ++stride) {
      Dash(kStrikeSpeed);
      co_await Wait(kChargeStride);
    }
  }
  Routine Cor_普通攻击() {
    F_更新攻击方向();
    Play("攻击");
    co_await Wait(0.2f);
    Dash(kStrikeSpeed);
    co_await Wait(0.55f);
    if (Chance(kSecondBlowChance)) {
      F_更新攻击方向();
      Play("攻击_1");
      co_await Wait(0.15f);
      Dash(kStrikeSpeed);
      co_await Wait(0.45f);
    }
  }
};

void EnemyAI_骨悚然::SetUp() {
  AddState<EnemyState_骨耸然_攻击>(攻击);
  AddSwordsmanStates();
}

void RegisterBoneWarrior() {
  Registry::Add<EnemyAI_骨悚然>();
  Registry::AddClips<EnemyAI_骨悚然>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_骨悚然>(PartsAnimator, {"盾击", "开车", "攻击", "攻击_1"});
}

}  // namespace piying
