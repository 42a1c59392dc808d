// 虫校尉, the insect officer with the hooked glaive: a quick chain of four lunges, or two, each
// aimed afresh.
#include "enemies/chapter3/monk_attack.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

constexpr float kFourBlowsChance = 0.4f;

}  // namespace

class EnemyState_虫校尉_攻击 final : public MonkAttack {
 public:
  void F_攻击() override {
    if (Random::Value() < kFourBlowsChance) {
      Perform(Cor_三连(), 站立);
    } else {
      Perform(Cor_二连(), 站立);
    }
  }

 private:
  Routine Cor_三连() {
    F_更新攻击方向();
    Replay("攻击_三连");
    co_await Wait(0.1f);
    AimAndDash(16);
    co_await Wait(0.3f);
    AimAndDash(16);
    co_await Wait(0.35f);
    AimAndDash(24);
    co_await Wait(0.25f);
    AimAndDash(24);
    co_await Wait(0.5f);
  }

  Routine Cor_二连() {
    F_更新攻击方向();
    Replay("攻击_二连");
    co_await Wait(0.1f);
    AimAndDash(16);
    co_await Wait(0.5f);
    AimAndDash(24);
    co_await Wait(0.33f);
  }
};

class EnemyAI_虫校尉 final : public EnemyAI_狼剑客 {
 public:
  void Expose(Operations& operations) override {
    operations("F_Ani_Play_虫校尉挥刃", PlaysSound(this, "虫校尉挥刃"));
  }
  // Enters no state; he starts standing when his map shows him.
  void SetUp() override {
    AddState<EnemyState_狼剑客_站立>(站立);
    AddState<EnemyState_狼剑客_散步>(散步);
    AddState<EnemyState_狼剑客_追击>(追击);
    AddState<EnemyState_虫校尉_攻击>(攻击);
    AddState<EnemyState_狼剑客_受击>(受击);
    AddState<EnemyState_狼剑客_死亡>(死亡);
  }
};

void RegisterChongXiaowei() {
  Registry::Add<EnemyAI_虫校尉>();
  Registry::AddClips<EnemyAI_虫校尉>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_虫校尉>(PartsAnimator, {"攻击_三连", "攻击_二连"});
}

}  // namespace piying
