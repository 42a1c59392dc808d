// 支应僧, the monastery's porter with the crescent spade: mostly two swings that re-aim before
// each, and a leap that comes down on the spade when the hero is out of reach.
#include "enemies/chapter2/close_chase.h"
#include "enemies/chapter3/monk_attack.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

constexpr float kSwingsChance = 0.8f;

}  // namespace

class EnemyState_支应僧_攻击 final : public MonkAttack {
 public:
  void F_攻击() override {
    const float r = Random::Value();
    Perform(r < kSwingsChance && _Data->_攻击范围有敌人() ? Cor_二连() : Cor_跳劈(), 站立);
  }

 private:
  // Aimed once, at the start; two pushes carry the leap.
  Routine Cor_跳劈() {
    F_更新攻击方向();
    Replay("攻击_1");
    co_await Wait(0.3f);
    Dash(20);
    co_await Wait(0.3f);
    Dash(20);
    co_await Wait(0.55f);
  }

  Routine Cor_二连() {
    F_更新攻击方向();
    Replay("攻击_2");
    co_await Wait(0.25f);
    AimAndDash(20);
    co_await Wait(0.65f);
    AimAndDash(30);
    co_await Wait(0.45f);
  }
};

class EnemyAI_支应僧 final : public EnemyAI_狼剑客 {
 public:
  void Expose(Operations& operations) override {
    operations("F_Ani_Play_支应僧铲地", PlaysSound(this, "支应僧铲地"));
  }
  void SetUp() override { AddSoldierStates<EnemyState_石苍苍_追击, EnemyState_支应僧_攻击>(); }
};

void RegisterZhiyingSeng() {
  Registry::Add<EnemyAI_支应僧>();
  Registry::AddClips<EnemyAI_支应僧>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_支应僧>(PartsAnimator, {"攻击_1", "攻击_2"});
}

}  // namespace piying
