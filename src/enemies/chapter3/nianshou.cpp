#include "enemies/chapter3/nianshou.h"

#include "enemy/attack_state.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/physics/physics.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

// Further than this, he comes at the hero; within it, he roars or stomps.
constexpr float kCloseRange = 8;
constexpr int kChargePushes = 8;

class EnemyState_年兽_攻击 final : public KeepsEnterDrag<UnitSizeAttack> {
  void F_攻击() override {
    StopMove();
    _目标位置 = Target();
    if (DistanceToTarget() > kCloseRange) {
      Perform(Chance(0.5f) ? Cor_泥头车() : Cor_飞扑(), 站立);
    } else {
      Perform(Chance(0.5f) ? Cor_咆哮() : Cor_踩踏(), 站立);
    }
  }

  void Begin(std::string_view clip, const MoveRow& row) {
    Replay(clip);
    Arm(row);
    Halt();
  }

  // He rears up and roars; the blast of it hurts whoever stands too close.
  Routine Cor_咆哮() {
    Begin("咆哮", 咆哮);
    co_await Wait(2);
  }

  // Two leaps, each landing on the hero's spot.
  Routine Cor_踩踏() {
    Begin("踩踏", 踩踏);
    co_await Wait(0.3f);
    F_更新攻击方向();
    co_await Wait(0.3f);
    Dash(25);
    co_await Wait(0.4f);
    F_更新攻击方向();
    co_await Wait(0.1f);
    Dash(25);
    co_await Wait(0.6f);
  }

  // A crouch, then four bounds, the middle two turned after the hero.
  Routine Cor_飞扑() {
    Begin("飞扑", 飞扑);
    F_更新攻击方向();
    co_await Wait(0.9f);
    Dash(25);
    co_await Wait(0.2f);
    AimAndDash(25);
    co_await Wait(0.2f);
    AimAndDash(25);
    co_await Wait(0.2f);
    Dash(25);
    co_await Wait(0.55f);
  }

  // Head down along one line, pushed afresh so that drag never slows him.
  Routine Cor_泥头车() {
    Begin("龙车", 泥头车);
    F_更新攻击方向();
    for (int push = 0; push < kChargePushes; ++push) {
      Dash(30);
      co_await Wait(0.15f);
    }
    co_await Wait(0.35f);
  }

  const MoveRow 咆哮 = LoadMove(8001);
  const MoveRow 踩踏 = LoadMove(8002);
  const MoveRow 飞扑 = LoadMove(8003);
  const MoveRow 泥头车 = LoadMove(8004);
};

}  // namespace

void EnemyAI_年兽::Expose(Operations& operations) {
  operations("F_Ani_Play_年兽咆哮", this, &EnemyAI_年兽::F_Ani_Play_年兽咆哮);
  operations("F_Ani_Play_砸地", this, &EnemyAI_年兽::F_Ani_Play_砸地);
}

void EnemyAI_年兽::F_Ani_Play_年兽咆哮() { Sound()->F_Play_SFX("年兽咆哮"); }
void EnemyAI_年兽::F_Ani_Play_砸地() { Sound()->F_Play_SFX_砸地(); }

void EnemyAI_年兽::F_添加状态() {
  AddSharedStates();
  AddState<EnemyState_Boss_追击>(追击);
  AddState<EnemyState_年兽_攻击>(攻击);
}

void RegisterNianshou() {
  Registry::Add<EnemyAI_年兽>();
  Registry::AddClips<EnemyAI_年兽>(
      PartsAnimator, {"站立", "移动", "受击", "倒地", "咆哮", "踩踏", "飞扑", "龙车"});
}

}  // namespace piying
