// 双刀僧, the monk with two sabres: a double cut that re-aims before each blow, or, when the hero
// stood level with him last time, one sabre thrown out spinning to come back to his hand.
#include "enemies/chapter2/close_chase.h"
#include "enemies/chapter3/monk_attack.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

constexpr float kThrowChance = 0.35f;
// The thrown sabre flies along the floor: further up or down than this, it would miss.
constexpr float kThrowDepth = 2;

}  // namespace

class EnemyState_双刀僧_攻击 final : public MonkAttack {
 public:
  // The height test reads where the hero stood at the last aim of the attack before.
  void F_攻击() override {
    const float r = Random::Value();
    if (r < kThrowChance && DepthToStoredTarget() < kThrowDepth) return Perform(Cor_回旋镖(), 追击);
    Perform(Cor_二连(), 站立);
  }

 private:
  Routine Cor_二连() {
    F_更新攻击方向();
    Replay("攻击_1");
    co_await Wait(0.5f);
    AimAndDash(30);
    co_await Wait(0.9f);
    AimAndDash(20);
    co_await Wait(0.77f);
  }

  Routine Cor_回旋镖() { return Boomerang("攻击_2"); }
};

class EnemyAI_双刀僧 final : public EnemyAI_狼剑客 {
 public:
  void Expose(Operations& operations) override {
    operations("F_Ani_Play_双刀僧挥刀", PlaysSound(this, "双刀僧挥刀"));
  }
  void SetUp() override { AddSoldierStates<EnemyState_石苍苍_追击, EnemyState_双刀僧_攻击>(); }
};

void RegisterShuangdaoSeng() {
  Registry::Add<EnemyAI_双刀僧>();
  Registry::AddClips<EnemyAI_双刀僧>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_双刀僧>(PartsAnimator, {"攻击_1", "攻击_2"});
}

}  // namespace piying
