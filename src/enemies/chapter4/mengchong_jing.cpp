// The grasshopper's cocoon, its standing, and its chains.
#include "enemies/chapter4/mengchong_jing.h"

#include "enemies/chapter2/close_chase.h"
#include "enemies/chapter3/monk_attack.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "level/projectiles.h"

namespace piying {
namespace {

// Of the cocoons that the map shows, this share break out by themselves.
constexpr float kBreaksOutChance = 0.2f;
constexpr float kDoubleStrikeChance = 0.5f;
constexpr float kShurikenAfterDoubleChance = 0.5f, kShurikenAfterLeapChance = 0.7f;

}  // namespace

class EnemyState_蜢虫精_站立 final : public StateOf<EnemyAI_蜢虫精, EnemyState_狼剑客> {
 public:
  void OnEnter() override {
    if (_Mono蜢虫精()._茧状态) {
      // Each cocoon sways out of step with its neighbours.
      _Ani().Play("站立_茧", Random::Value());
      Halt();
      _会主动出击 = Random::Value() < kBreaksOutChance;
      return;
    }
    Play("站立");
    Halt();
    _Timer = Random::Range(_Data->_站立时间_x, _Data->_站立时间_y);
  }
  void OnUpdate() override {
    if (_Mono蜢虫精()._茧状态) {
      if (_会主动出击 && _Data->_攻击范围有敌人()) _Mono蜢虫精().F_取消茧状态();
      return;
    }
    CountDown();
    if (_Data->_视野范围有敌人()) ChangeState(追击);
    if (_Timer <= 0) {
      _Timer = Random::Range(_Data->_站立时间_x, _Data->_站立时间_y);
      ChangeState(散步);
    }
  }

  EnemyAI_蜢虫精& _Mono蜢虫精() const { return Self(); }
  // Drawn afresh each time the cocoon stands.
  bool _会主动出击 = false;
};

// A chain of moves, one after another, ending with a shuriken thrown from a backstep more often
// than not. The moves are steps of the chain, so a blow that ends the attack ends them too.
class EnemyState_蜢虫精_攻击 final : public StateOf<EnemyAI_蜢虫精, MonkAttack>,
                                     ChainWords<EnemyState_蜢虫精_攻击> {
 public:
  void F_攻击() override { Perform(Cor_攻击(), 站立); }

  void F_发射弓箭() const {
    Sound()->F_Play_SFX_弓狼射箭();
    const Vec2 from = Position();
    _Mono组件()._弓箭Prefab.InstantiateAt(from)->F_Init((Target() - from).Normalized(),
                                                        _Data->_Atk);
  }

  EnemyAI_蜢虫精& _Mono蜢虫精() const { return Self(); }

 private:
  // Each move runs apart on its parts: a blow that staggers it stops the chain, not the move in
  // hand.
  Routine Cor_攻击() { co_await PlayChain(Moves(), Runs::Apart); }

  Chain<EnemyState_蜢虫精_攻击> Moves() {
    using S = EnemyState_蜢虫精_攻击;
    if (std::exchange(_Mono蜢虫精()._下次攻击_破茧攻击, false)) {
      return {&S::Cor_破茧二连_0, &S::Cor_破茧二连_1, &S::Cor_破茧二连_2,
              Draw(kShurikenAfterDoubleChance, {&S::Cor_手里剑})};
    }
    return {
        Draw(kDoubleStrikeChance,
             {&S::Cor_二连_1, &S::Cor_二连_2, Draw(kShurikenAfterDoubleChance, {&S::Cor_手里剑})},
             {&S::Cor_突刺, &S::Cor_跳砸, Draw(kShurikenAfterLeapChance, {&S::Cor_手里剑})})};
  }

  // Splitting the silk: the lunges that follow play no clip of their own.
  Routine Cor_破茧二连_0() {
    Replay("攻击_破茧二连");
    co_await Wait(0.58f);
  }
  Routine Cor_破茧二连_1() {
    AimAndDash(8);
    co_await Wait(0.1f);
    AimAndDash(16);
  }
  Routine Cor_破茧二连_2() {
    co_await Wait(0.34f);
    AimAndDash(21);
    co_await Wait(0.29f);
  }

  Routine Cor_二连_1() {
    F_更新攻击方向();
    Replay("攻击_二连");
    co_await Wait(0.1f);
    AimAndDash(8);
    co_await Wait(0.1f);
    AimAndDash(16);
  }
  Routine Cor_二连_2() {
    co_await Wait(0.34f);
    AimAndDash(21);
    co_await Wait(0.29f);
  }

  Routine Cor_突刺() {
    F_更新攻击方向();
    Replay("攻击_突刺");
    co_await Wait(0.15f);
    AimAndDash(30);
    co_await Wait(0.35f);
  }

  Routine Cor_跳砸() {
    F_更新攻击方向();
    Replay("攻击_跳砸");
    co_await Wait(0.12f);
    AimAndDash(30);
    co_await Wait(0.16f);
    Halt();
    co_await Wait(0.3f);
  }

  // Springs back twice and throws as it lands.
  Routine Cor_手里剑() {
    F_更新攻击方向();
    Replay("攻击_手里剑");
    Dash(-30);
    co_await Wait(0.1f);
    Dash(-30);
    co_await Wait(0.2f);
    F_发射弓箭();
    Dash(-9);
    co_await Wait(0.2f);
  }
};

void EnemyAI_蜢虫精::Describe(Fields& f) {
  f("_需要隐藏", _需要隐藏);
  f("_追击速度", _追击速度);
}

void EnemyAI_蜢虫精::Expose(Operations& operations) {
  operations("F_Ani_Play_蜢虫精破茧", PlaysSound(this, "蜢虫精破茧"));
  operations("F_Ani_Play_蜢虫精振翅", PlaysSound(this, "蜢虫精振翅"));
}

void EnemyAI_蜢虫精::BeAttack(AttackInfo& attackInfo) {
  EnemyAI_狼剑客::BeAttack(attackInfo);
  if (_Data()._Curr生命 > 0 && _茧状态) F_取消茧状态();
}

void EnemyAI_蜢虫精::F_取消茧状态() {
  _茧状态 = false;
  _下次攻击_破茧攻击 = true;
  ChangeState(攻击);
}

void EnemyAI_蜢虫精::F_重置() {
  EnemyAI_狼剑客::F_重置();
  _下次攻击_破茧攻击 = false;
  _茧状态 = _需要隐藏;
}

// Enters no state; it stands, as a cocoon or not, when its map shows it.
void EnemyAI_蜢虫精::SetUp() {
  _茧状态 = _需要隐藏;
  AddState<EnemyState_蜢虫精_站立>(站立);
  AddState<EnemyState_狼剑客_散步>(散步);
  AddState<EnemyState_石苍苍_追击>(追击)._Speed = _追击速度;
  AddState<EnemyState_蜢虫精_攻击>(攻击);
  AddState<EnemyState_狼剑客_受击>(受击);
  AddState<EnemyState_狼剑客_死亡>(死亡);
}

void RegisterMengchongJing() {
  Registry::Add<EnemyAI_蜢虫精>();
  Registry::AddClips<EnemyAI_蜢虫精>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_蜢虫精>(PartsAnimator, {"站立_茧", "攻击_破茧二连", "攻击_二连",
                                                     "攻击_突刺", "攻击_跳砸", "攻击_手里剑"});
}

}  // namespace piying
