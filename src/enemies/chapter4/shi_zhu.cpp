// 石蛛, the rock spider: it lies among the stones as one of them until it has seen the hero, then
// scuttles about him in quick dashes to random spots close by. It has no blow of its own; its
// body hurts whenever its clips keep the hitbox on.
#include "enemy/swordsman.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

// Each dash goes for a spot within this far of the hero, across and along the floor.
constexpr Vec2 kScatter{6, 3};

}  // namespace

class EnemyAI_石蛛 final : public EnemyAI_狼剑客 {
 public:
  void Expose(Operations& operations) override {
    operations("F_Ani_Play_石蛛爬行", PlaysSound(this, "石蛛爬行"));
  }
  void Describe(Fields& f) override { f("_移动速度", _移动速度); }
  void SetUp() override;
  // It has no attack: the chase's call to strike starts the next dash instead.
  void ChangeState(EnemyStateName_Type state) override {
    EnemyAI_狼剑客::ChangeState(state == 攻击 ? 追击 : state);
  }

  float _移动速度 = 14;
};

// A rock until it sees the hero; it waits out its time before it moves at all.
class EnemyState_石蛛_站立 final : public EnemyState_狼剑客 {
 public:
  void OnEnter() override {
    Play(_Data->_视野范围有敌人() ? "站立" : "站立_石头");
    Halt();
    _Timer = Random::Range(_Data->_站立时间_x, _Data->_站立时间_y);
  }
  void OnUpdate() override {
    if (CountDown() <= 0 && _Data->_视野范围有敌人()) ChangeState(追击);
  }
};

class EnemyState_石蛛_追击 final : public StateOf<EnemyAI_石蛛, EnemyState_狼剑客_追击> {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override {
    _Speed = Self()._移动速度;
    return EnemyState_狼剑客_追击::Init(data);
  }

 protected:
  // Each step is a dash, to a spot drawn about the hero.
  Vec2 StepGoal() const override { return Target() + Random::InsideUnitDisc() * kScatter; }
};

// Enters no state; it starts standing when its map shows it.
void EnemyAI_石蛛::SetUp() {
  AddState<EnemyState_石蛛_站立>(站立);
  AddState<EnemyState_石蛛_追击>(追击);
  AddState<EnemyState_狼剑客_受击>(受击);
  AddState<EnemyState_狼剑客_死亡>(死亡);
}

void RegisterShiZhu() {
  Registry::Add<EnemyAI_石蛛>();
  // It has no attack of its own.
  Registry::AddClips<EnemyAI_石蛛>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_石蛛>(PartsAnimator, {"站立_石头"});
}

}  // namespace piying
