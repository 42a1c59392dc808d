// 执杖道士, the Taoist with the iron-shod staff: three lunging blows that re-aim before each, or
// a rising thrust that comes down on the hero's head.
#include "enemies/chapter3/monk_attack.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

constexpr float kThreeBlowsChance = 0.5f;

}  // namespace

class EnemyState_执杖道士_攻击 final : public MonkAttack {
 public:
  void F_攻击() override {
    // Perform sends him to 站立 once the chosen blows are over, unless the state has changed or
    // another move has taken over by then.
    if (Random::Value() < kThreeBlowsChance) {
      Perform(Cor_三连(), 站立);
    } else {
      Perform(Cor_顶砸(), 站立);
    }
  }

 private:
  // One clip holds all three blows, so the waits add up from its start: the dashes come at 0.25,
  // 0.80 and 1.33 seconds and the move ends at 1.91. Changing one wait shifts the later dashes
  // against the clip.
  Routine Cor_三连() {
    F_更新攻击方向();
    Replay("攻击_三连");
    co_await Wait(0.25f);
    AimAndDash(15);
    co_await Wait(0.55f);
    AimAndDash(18);
    co_await Wait(0.53f);
    AimAndDash(21);
    co_await Wait(0.58f);
  }

  // Timed along its clip in the same way, with dashes at 0.2 and 0.73 seconds and the end at 1.25.
  Routine Cor_顶砸() {
    F_更新攻击方向();
    Replay("攻击_顶砸");
    co_await Wait(0.2f);
    AimAndDash(15);
    co_await Wait(0.53f);
    AimAndDash(21);
    co_await Wait(0.52f);
  }
};

class EnemyAI_执杖道士 final : public EnemyAI_狼剑客 {
 public:
  void Expose(Operations& operations) override {
    operations("F_Ani_Play_执杖道士挥杖", PlaysSound(this, "执杖道士挥杖"));
    operations("F_Ani_Play_执杖道士砸地", PlaysSound(this, "执杖道士砸地"));
  }
  void SetUp() override { AddSoldierStates<EnemyState_狼剑客_追击, EnemyState_执杖道士_攻击>(); }
};

void RegisterZhizhangDaoshi() {
  Registry::Add<EnemyAI_执杖道士>();
  Registry::AddClips<EnemyAI_执杖道士>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_执杖道士>(PartsAnimator, {"攻击_三连", "攻击_顶砸"});
}

}  // namespace piying
