// Being staggered, and dying.
#include "engine/animation/tween.h"
#include "engine/drawing/sprite.h"
#include "game/audio_manager.h"
#include "game/game_manager.h"
#include "player/state_base.h"

namespace piying {
namespace {

// Staggering plays a flinch, knocks him back and sets how long it lasts. Dying hands its sequence
// to a coroutine, from the last leap through the fall and the blinking to the call for a respawn,
// and OnExit undoes what that did to the body and the colours.
class PlayerState_受击 final : public Player_StateBase {
  void OnEnter() override {
    _Ani->Play(_Data->_本次硬直是虚弱动作 ? "虚弱动作" : "受击", 0);
    _Rb2D->drag = kHeroDrag;
    Recoil(_Mono->_BeAttack_击退力度);
    FaceBlow();
    ShowChargeGlow(false);
    // A length of 0.05 s or less counts as none given, and the default is written back to _Data.
    if (_Data->_本次受击时长 <= 0.05f) _Data->_本次受击时长 = Player_StateData::_默认受击时长;
    _Timer = _Data->_本次受击时长;
  }
};

class PlayerState_死亡 final : public Player_StateBase {
  void OnEnter() override {
    _Data->_Is死亡 = true;
    GameManager::_CanPlay = false;
    _color_影子 = _Mono组件->_SR_影子->color;
    _Cor_死亡 = _Mono->Start(Cor_死亡());
  }

  // Left empty so that the coroutine alone paces the death.
  void OnUpdate() override {}

  void OnExit() override {
    // Stopped first, or it could go on changing the colours restored below.
    _Cor_死亡.Stop();
    _Mono组件->_打飞机云->SetActive(false);
    KillTweens(_Mono组件->_SR_Model);
    KillTweens(_Mono组件->_SR_影子);
    _Rb2D->type = BodyType::Dynamic;
    _Mono组件->_SR_Model->color = kWhite;
    _Mono组件->_SR_影子->color = _color_影子;
  }

  Routine Cor_死亡() {
    _Ani->Play("死亡前跳跃");
    Recoil(30);
    _Mono->object().SetLocalScale({_Mono->_BeAttack_Pos.x > Position().x ? 1.f : -1.f, 1});
    AudioManager::Instance()->F_Play_SFX_玩家_死亡();
    co_await Seconds(0.5f);

    _Rb2D->type = BodyType::Kinematic;
    Halt();
    _Ani->Play("倒地");
    co_await Seconds(0.75f);

    // He blinks out, and stays unseen until the respawn.
    for (int blink = 0; blink < 11; ++blink) {
      // Even counts hide him and odd ones show him, so the 11 passes, 0 to 10, end with him
      // hidden.
      _Mono组件->_SR_Model->color.a = _Mono组件->_SR_影子->color.a = blink % 2 ? 1.f : 0.f;
      co_await Seconds(0.1f);
    }
    GameManager::Instance()->F_重生();
  }

  Color _color_影子;
  RoutineHandle _Cor_死亡;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::受击>() {
  return std::make_unique<PlayerState_受击>();
}

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::死亡>() {
  return std::make_unique<PlayerState_死亡>();
}

}  // namespace piying
