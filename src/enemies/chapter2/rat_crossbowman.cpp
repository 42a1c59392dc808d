// 鼠弩手, the rat with the crossbow: the wolf archer's stance, but every attack is a string of
// three bolts, each aimed afresh.
#include "enemy/archer.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "level/projectiles.h"

namespace piying {
namespace {

constexpr float kFirstBolt = 0.85f;
constexpr float kBetweenBolts = 0.2f;
constexpr int kBolts = 3;

}  // namespace

class EnemyState_鼠弩手_攻击 final : public EnemyState_狼弓手_攻击 {
 protected:
  Routine Cor_攻击控制() override {
    co_await Wait(kFirstBolt);
    F_发射弓箭();
    for (int bolt = 1; bolt < kBolts; ++bolt) {
      co_await Wait(kBetweenBolts);
      F_发射弓箭();
    }
  }

  // Each bolt leaves from where he stands, aimed afresh.
  void F_发射弓箭() const {
    Sound()->F_Play_SFX_弓狼射箭();
    _Mono组件()
        ._弓箭Prefab.InstantiateAt(Position())
        ->F_Init((Target() - Position()).Normalized(), _Data->_Atk);
  }
};

class EnemyAI_鼠弩手 final : public EnemyAI_狼弓手 {
 public:
  void SetUp() override { AddSoldierStates<EnemyState_鼠弩手_攻击>(); }
};

void RegisterRatCrossbowman() {
  Registry::Add<EnemyAI_鼠弩手>();
  Registry::AddClips<EnemyAI_鼠弩手>(PartsAnimator, kArcherClips);
}

}  // namespace piying
