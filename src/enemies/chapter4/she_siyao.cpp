// 蛇司药, the snake apothecary: in reach he butts the hero three times with his head, and
// otherwise throws three bottles of venom that spread into pools where they burst.
#include "enemies/chapter2/close_chase.h"
#include "enemies/chapter3/monk_attack.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "framework/extensions.h"
#include "game/audio_manager.h"
#include "level/hazards.h"

namespace piying {
namespace {

constexpr float kButtChance = 0.5f;
constexpr int kButts = 3;
// The side bottles go as far as the aimed one, this far to either side of it.
constexpr float kSpreadDegrees = 35;
// How far a bottle may stray from its spot, across and along the floor.
constexpr Vec2 kScatter{1.5f, 0.75f};
constexpr int kVenom = 5305, kVenomDuration = 5302;

}  // namespace

class EnemyAI_蛇司药 final : public EnemyAI_狼剑客 {
 public:
  void Expose(Operations& operations) override {
    operations("F_Ani_Play_蛇司药嘶", PlaysSound(this, "蛇司药嘶"));
  }
  void Describe(Fields& f) override {
    f("_蛇司药毒瓶", _蛇司药毒瓶, kRequired);
    f("_Tsf_手", _Tsf_手, kRequired);
  }
  void SetUp() override;

  Template<C_蛇司药毒瓶> _蛇司药毒瓶;
  // Where the bottles leave his hand.
  Ref<Object> _Tsf_手;
};

class EnemyState_蛇司药_攻击 final : public StateOf<EnemyAI_蛇司药, MonkAttack> {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override {
    毒液 = LoadMove(kVenom);
    毒液其他参数 = LoadMove(kVenomDuration);
    return MonkAttack::Init(data);
  }

  // One draw each time, whether or not the hero is in reach to be butted.
  void F_攻击() override {
    const float r = Random::Value();
    if (_Data->_攻击范围有敌人() && r < kButtChance) {
      Perform(Cor_磕头(), 站立);
    } else {
      Perform(Cor_毒(), 站立);
    }
  }

  void F_生成一个毒液(Vec2 目标位置) const {
    const auto bottle = _Mono蛇司药()._蛇司药毒瓶.InstantiateAt(_Mono蛇司药()._Tsf_手->Position());
    const Vec2 landing = 目标位置 + Random::InsideUnitDisc() * kScatter;
    const float duration = Random::Range(毒液其他参数._伤害系数, 毒液其他参数._击退力度);
    bottle->F_Init(landing, Damage(毒液), 毒液._击退力度, duration, kEnemyFaction);
  }

  EnemyAI_蛇司药& _Mono蛇司药() const { return Self(); }
  // Damage a second as a share of his attack, and the pool's tick.
  MoveRow 毒液;
  // The shortest and the longest a pool lasts.
  MoveRow 毒液其他参数;

 private:
  Routine Cor_磕头() {
    for (int butt = 0; butt < kButts; ++butt) {
      F_更新攻击方向();
      Replay("攻击_磕头_1");
      co_await Wait(Random::Range(0.2f, 0.4f));
      Replay("攻击_磕头_2");
      AimAndDash(20);
      co_await Wait(0.375f);
    }
    co_await Wait(0.1f);
  }

  // All three go where the hero stood as he reached for them.
  Routine Cor_毒() {
    F_更新攻击方向();
    Replay("攻击_毒");
    co_await Wait(0.3f);
    const Vec2 from = Position();
    F_生成一个毒液(Rotate(_目标位置, kSpreadDegrees, from));
    F_生成一个毒液(_目标位置);
    F_生成一个毒液(Rotate(_目标位置, -kSpreadDegrees, from));
    co_await Wait(0.53f);
  }
};

void EnemyAI_蛇司药::SetUp() { AddSoldierStates<EnemyState_石苍苍_追击, EnemyState_蛇司药_攻击>(); }

void RegisterSheSiyao() {
  Registry::Add<EnemyAI_蛇司药>();
  Registry::AddClips<EnemyAI_蛇司药>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_蛇司药>(PartsAnimator, {"攻击_磕头_1", "攻击_磕头_2", "攻击_毒"});
}

}  // namespace piying
