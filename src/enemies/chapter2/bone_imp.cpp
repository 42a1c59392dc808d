// 骨灵精, the bone imp: the wolf archer's stance, but it lobs one bone at the spot where its target
// stood when it threw.
#include "enemy/archer.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "level/projectiles.h"

namespace piying {
namespace {

constexpr float kThrowAfter = 0.4f;

}  // namespace

// Enters no state; it starts standing when its map shows it.
class EnemyAI_骨灵精 final : public EnemyAI_狼弓手 {
 public:
  void Describe(Fields& f) override { f("_投射物Prefab", _投射物Prefab, kRequired); }

  Template<C_弹道_骨灵精> _投射物Prefab;

 protected:
  void SetUp() override;
};

class EnemyState_骨灵精_攻击 final : public StateOf<EnemyAI_骨灵精, EnemyState_狼弓手_攻击> {
 public:
  EnemyAI_骨灵精& _Mono_骨灵精() const { return Self(); }

 protected:
  Routine Cor_攻击控制() override {
    co_await Wait(kThrowAfter);
    Sound()->F_Play_SFX_弓狼射箭();
    _Mono_骨灵精()._投射物Prefab.InstantiateAt(Position())->F_Init(Target(), _Data->_Atk);
  }
};

void EnemyAI_骨灵精::SetUp() { AddSoldierStates<EnemyState_骨灵精_攻击>(); }

void RegisterBoneImp() {
  Registry::Add<EnemyAI_骨灵精>();
  Registry::AddClips<EnemyAI_骨灵精>(PartsAnimator, kArcherClips);
}

}  // namespace piying
