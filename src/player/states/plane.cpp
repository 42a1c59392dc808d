// Riding a cloud through the sky in the shooter. He flies fast wherever the stick points, always
// facing the way he flies, and holds the staff spin up against the arrows: it stops them, wears
// his stamina away, and strikes whatever bat he spins into.
#include "engine/drawing/particles.h"
#include "framework/events.h"
#include "player/state_base.h"

namespace piying {
namespace {

constexpr float kFlyingSpeed = 16;
// Spinning drains this many times the move's gauge value a second.
constexpr float kSpinDrain = 5;
constexpr float kBlockedArrowStamina = 25;
// Skill-tree bonuses.
constexpr int kReflectBonus = 101, kGaugeBonus = 1101;

class PlayerState_打飞机 final : public Player_StateBase {
 public:
  PlayerState_打飞机() : Player_StateBase(1010) {}

 private:
  void OnEnter() override {
    _Ani->Play("站立");
    _Mono组件->_打飞机云->SetActive(true);
    _NextState_Is死亡状态 = false;
  }

  void OnUpdate() override {
    F_PlayerMove(kFlyingSpeed, false);
    if (!_Data->_Is免疫远程) return;
    PayStamina(kSpinDrain * _Data_Player_招式系数._棍势值 * Clock::Delta());
    if (_Data->_Curr气力() < 1) F_棍花Up();
  }

  // Whatever ends the ride, the spin ends with it: a hero left immune to arrows, or with his staff
  // still filling the gauge, would carry it into every later fight.
  void OnExit() override {
    StopSpinning();
    _Mono->_静止玩家 = false;
    if (!_NextState_Is死亡状态) _Mono组件->_打飞机云->SetActive(false);
  }

  void F_棍花Down() override {
    if (_Data->_Is免疫远程 || _Data->_Curr气力() < 1) return;
    _Ani->Play("棍花");
    F_创建攻击命中回调(false);
    _Data->_Is免疫远程 = true;
    if (Bonus(kReflectBonus) > 0.5f) _Mono->_m开启反弹弹道 = true;
    _棍势值 = _Data_Player_招式系数._棍势值 + Bonus(kGaugeBonus);
  }

  void F_棍花Up() override {
    _Ani->Play("站立");
    StopSpinning();
  }

  void F_攻击命中回调() override { GainCharge(_棍势值); }

  // The spin stops arrows but not a blade; nothing staggers him off his cloud.
  void BeAttack(AttackInfo& blow) override {
    if (_Mono->_静止玩家) return;
    if (_Data->_Is免疫远程 && blow.atk_Is远程) return _Data->Block(blow, kBlockedArrowStamina);

    _Data->Wound(blow.atk_生命);
    _Mono->_BeAttack_Pos = blow.atk_Pos;
    _Mono->_BeAttack_击退力度 = blow.atk_击退力度;
    if (_Data->_Curr生命() > 0) return;
    _NextState_Is死亡状态 = true;
    ChangeToState(死亡);
    EventArgs_Player_死亡::Trigger();
  }

  void StopSpinning() {
    _Mono->_m开启反弹弹道 = false;
    _Data->_Is免疫远程 = false;
    Disarm();
  }

  float _棍势值 = 0;
  bool _NextState_Is死亡状态 = false;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::打飞机>() {
  return std::make_unique<PlayerState_打飞机>();
}

}  // namespace piying
