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
    // Range plays no part in the choice: about two times in five he makes four lunges, otherwise
    // two.
    if (Random::Value() < kFourBlowsChance) {
      Perform(Cor_三连(), 站立);
    } else {
      Perform(Cor_二连(), 站立);
    }
  }

 private:
  // Four lunges, at 16, 16, 24 and 24, over 1.5 seconds of waits. The clip is started once and not
  // restarted between them, so the waits alone keep each lunge in step with it.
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

  // The same scheme with two lunges, at 16 and 24, over 0.93 seconds of waits.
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
  void SetUp() override { AddSoldierStates<EnemyState_狼剑客_追击, EnemyState_虫校尉_攻击>(); }
};

void RegisterChongXiaowei() {
  Registry::Add<EnemyAI_虫校尉>();
  Registry::AddClips<EnemyAI_虫校尉>(PartsAnimator, kSwordsmanClips);
  // These must be the names that the two chains pass to Replay.
  Registry::AddClips<EnemyAI_虫校尉>(PartsAnimator, {"攻击_三连", "攻击_二连"});
}

}  // namespace piying
