// 拂尘道士, the Taoist with the horsetail whisk: its thrusts loose a bolt of breath along the
// floor, and a long breath drawn in sends one off as he springs back out of reach.
#include <cmath>

#include "enemies/chapter3/monk_attack.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "level/projectiles.h"

namespace piying {
namespace {

constexpr float kSweepChance = 0.35f, kThrustChance = 0.7f;
// The bolt never climbs or dives more steeply than this, per unit it goes across.
constexpr float kSteepest = 0.33f;

// Where a bolt aimed along `aim` goes: as it is, or flattened to the steepest slope allowed.
Vec2 FlattenedBolt(Vec2 aim) {
  if (std::abs(aim.y) < kSteepest * std::abs(aim.x)) return aim;
  const float y = (aim.y > 0 ? 1.f : aim.y < 0 ? -1.f : 0.f) * kSteepest * std::abs(aim.x);
  return Vec2{aim.x, y}.Normalized();
}

}  // namespace

class EnemyAI_拂尘道士 final : public EnemyAI_狼剑客 {
 public:
  void Expose(Operations& operations) override {
    operations("F_Ani_Play_拂尘道士挥拂尘", PlaysSound(this, "拂尘道士挥拂尘"));
    operations("F_Ani_Play_拂尘道士气功", PlaysSound(this, "拂尘道士气功"));
  }
  void SetUp() override;
};

class EnemyState_拂尘道士_攻击 final : public MonkAttack {
 public:
  void F_攻击() override {
    const float r = Random::Value();
    if (r < kSweepChance) {
      Perform(Cor_扫戳(), 站立);
    } else if (r < kThrustChance) {
      Perform(Cor_戳(), 站立);
    } else {
      Perform(Cor_气功(), 站立);
    }
  }

  void F_发射弓箭() const {
    Sound()->F_Play_SFX_弓狼射箭();
    const Vec2 dir = FlattenedBolt(_攻击方向);
    _Mono组件()._弓箭Prefab.InstantiateAt(Position())->F_Init(dir, _Mono组件()._C_攻击判断->_伤害);
  }

 private:
  // The sweep keeps the aim it opened with; the thrust after it aims again.
  Routine Cor_扫戳() {
    F_更新攻击方向();
    Replay("攻击_扫");
    co_await Wait(0.15f);
    Dash(26);
    co_await Wait(0.25f);
    co_await Thrust();
  }

  Routine Cor_戳() {
    F_更新攻击方向();
    co_await Thrust();
  }

  // The thrust of both moves: he aims as it comes out, and springs along the floor with the bolt.
  Routine Thrust() {
    Replay("攻击_戳");
    co_await Wait(0.25f);
    F_更新攻击方向();
    DashAcross(21);
    F_发射弓箭();
    co_await Wait(0.5f);
  }

  // He springs back from the hero as the breath leaves him.
  Routine Cor_气功() {
    F_更新攻击方向();
    Replay("攻击_气功");
    co_await Wait(0.83f);
    AimAndDash(-15);
    F_发射弓箭();
    co_await Wait(0.67f);
  }
};

void EnemyAI_拂尘道士::SetUp() {
  AddSoldierStates<EnemyState_狼剑客_追击, EnemyState_拂尘道士_攻击>();
}

void RegisterFuchenDaoshi() {
  Registry::Add<EnemyAI_拂尘道士>();
  Registry::AddClips<EnemyAI_拂尘道士>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_拂尘道士>(PartsAnimator, {"攻击_扫", "攻击_戳", "攻击_气功"});
}

}  // namespace piying
