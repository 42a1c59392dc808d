// 巡山鬼, who walks the snow passes for the monastery: a leaping chop when the hero is in reach, a
// run of three leaping cuts, or his crescent blade thrown out to come back when the hero stood
// level with him last time.
#include "enemies/chapter2/close_chase.h"
#include "enemies/chapter3/monk_attack.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"

namespace piying {
namespace {

constexpr float kThrowChance = 0.35f, kLeapChance = 0.7f;
constexpr float kThrowDepth = 2;

}  // namespace

class EnemyState_巡山鬼_攻击 final : public MonkAttack {
 public:
  // One roll serves every rule, in turn: a throw that the height forbids falls through to the leap.
  void F_攻击() override {
    const float r = Random::Value();
    if (r < kThrowChance && DepthToStoredTarget() < kThrowDepth) return Perform(Cor_回旋镖(), 追击);
    if (r < kLeapChance && _Data->_攻击范围有敌人()) return Perform(Cor_跳劈(), 站立);
    Perform(Cor_跳跃突进3连(), 站立);
  }

 private:
  // Aimed once, at the start: he comes down where the hero was.
  Routine Cor_跳劈() {
    F_更新攻击方向();
    Replay("攻击_1");
    co_await Wait(0.3f);
    Dash(30);
    co_await Wait(0.71f);
  }

  // Two pushes make the leap in; he stops, then cuts twice, each time at the hero.
  Routine Cor_跳跃突进3连() {
    ArmFull();
    F_更新攻击方向();
    Replay("攻击_2");
    co_await Wait(0.3f);
    Dash(30);
    co_await Wait(0.3f);
    Dash(30);
    co_await Wait(0.4f);
    Halt();
    co_await Wait(0.45f);
    AimAndDash(30);
    co_await Wait(1);
    AimAndDash(30);
    co_await Wait(0.72f);
  }

  Routine Cor_回旋镖() { return Boomerang("攻击_3"); }
};

class EnemyAI_巡山鬼 final : public EnemyAI_狼剑客 {
 public:
  void SetUp() override { AddSoldierStates<EnemyState_石苍苍_追击, EnemyState_巡山鬼_攻击>(); }
};

void RegisterXunshanGui() {
  Registry::Add<EnemyAI_巡山鬼>();
  Registry::AddClips<EnemyAI_巡山鬼>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_巡山鬼>(PartsAnimator, {"攻击_1", "攻击_2", "攻击_3"});
}

}  // namespace piying
