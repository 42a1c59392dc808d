// The gun: he walks with it levelled, and fires along the floor for as long as an attack button is
// held. Blows stun him briefly but do not make him put it away; only the gun button does.
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/drawing/particles.h"
#include "framework/events.h"
#include "game/audio_manager.h"
#include "level/projectiles.h"
#include "player/state_base.h"

namespace piying {
namespace {

constexpr float kWalkSpeed = 8, kFiringSpeed = 6;
constexpr float kStunSeconds = 0.22f;
// Shots leave the muzzle a little above or below its line.
constexpr float kScatter = 0.2f;

class PlayerState_AK final : public Player_StateBase {
  void OnEnter() override {
    _Timer = 0;
    _开火 = false;
    pressedIn_.reset();
    _Mono->_m开启反弹弹道 = false;
    _受击Timer = Clock::Countdown(-1);
    _Ani->SetFloat("AK", 1);
    // A release during the map switch never reaches him, so a switch stops the fire.
    EventArgs_切换地图_开始::Subscribe(this, &PlayerState_AK::CeaseFire);
  }

  void OnExit() override {
    _Ani->SetFloat("AK", 0);
    EventArgs_切换地图_开始::UnSubscribe(this, &PlayerState_AK::CeaseFire);
  }

  void OnUpdate() override {
    // A press is answered from the frame after it: the first shot comes in the next frame.
    if (pressedIn_ && *pressedIn_ < Clock::Frame()) {
      if (std::exchange(pressedIn_, std::nullopt), held_) {
        _Timer = 0;
        _开火 = true;
      } else {
        _开火 = false;
      }
    }
    if (!_受击Timer.Over()) {
      _受击Timer.Tick();
      return;
    }
    const bool moved = F_PlayerMove(_开火 ? kFiringSpeed : kWalkSpeed, !_开火);
    _Ani->Play(moved ? "AK_移动" : "AK_站立");
    if (_开火 && CountDown()) F_开火();
  }

  void F_开火() {
    AudioManager::Instance()->F_Play_SFX_玩家_AK();
    const Ref<Object> flash = _Mono组件->_GO_枪焰.InstantiateAt(_Mono组件->_Tsf_枪焰->Position());
    flash->SetLocalScale(_Mono->object().LocalScale());
    _Timer = _Mono组件->_子弹间隔CD;
    const Vec2 muzzle =
        _Mono组件->_Tsf_子弹->Position() + Vec2{0, Random::Range(-kScatter, kScatter)};
    _Mono组件->_GO_子弹.InstantiateAt(muzzle)->F_Init({_Data->Facing(), 0});
  }

  void F_重攻击Down() override { Hold(true); }
  void F_重攻击Up() override { Hold(false); }
  void Hold(bool held) {
    held_ = held;
    pressedIn_ = Clock::Frame();
  }
  void F_轻攻击Down() override { F_重攻击Down(); }
  void F_轻攻击Up() override { F_重攻击Up(); }
  void F_装备AK() override { ChangeToState(正常移动); }
  void CeaseFire() {
    _开火 = false;
    pressedIn_.reset();
  }

  // Full damage, none of his usual factors, and no flinch state: the gun stays out.
  void BeAttack(AttackInfo& blow) override {
    _Data->NoteBlow(blow);
    _Data->Wound(blow.atk_生命);
    if (_Data->_Curr生命() <= 0) return _Mono->_FSM.ChangeState(死亡), void();

    _受击Timer = Clock::Countdown(kStunSeconds);
    _Ani->Play("受击", 0);
    Recoil(_Mono->_BeAttack_击退力度);
    FaceBlow();
  }

  Clock::Countdown _受击Timer{-1};
  bool _开火 = false;
  // The last press or release of fire, until it is answered.
  bool held_ = false;
  std::optional<std::int64_t> pressedIn_;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::AK>() {
  return std::make_unique<PlayerState_AK>();
}

}  // namespace piying
