// The staff spin: held, it stops arrows and drains stamina. It does nothing against a blade.
#include "player/state_base.h"

namespace piying {
namespace {

// Skill-tree bonuses.
constexpr int kReflectBonus = 101, kGaugeBonus = 1101;

class PlayerState_棍花 final : public Player_StateBase {
 public:
  PlayerState_棍花() : Player_StateBase(1010) {}

 private:
  void OnEnter() override {
    F_创建攻击命中回调(false);
    _Data->_Is免疫远程 = true;
    if (Bonus(kReflectBonus) > 0.5f) _Mono->_m开启反弹弹道 = true;
    _棍势值 = _Data_Player_招式系数._棍势值 + Bonus(kGaugeBonus);
  }

  void OnUpdate() override {
    _Ani->Play(F_PlayerMove(4, true) ? "移动棍花_new2" : "棍花");
    // The move's gauge value doubles as its drain per second.
    PayStamina(_Data_Player_招式系数._棍势值 * Clock::Delta());
    if (_Data->_Curr气力() <= 2) ChangeState(正常移动);
  }

  void OnExit() override {
    _Mono->_m开启反弹弹道 = _Data->_Is免疫远程 = false;
    Disarm();
  }

  void F_棍花Up() override { ChangeState(正常移动); }
  void F_攻击命中回调() override { GainCharge(_棍势值); }

  float _棍势值 = 0;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::棍花>() {
  return std::make_unique<PlayerState_棍花>();
}

}  // namespace piying
