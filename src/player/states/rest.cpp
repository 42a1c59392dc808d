// Drinking from the gourd, and meditating.
#include "game/audio_manager.h"
#include "player/state_base.h"

namespace piying {
namespace {

// The wine heals at once, so a blow that cuts the drink short does not waste it.
class PlayerState_喝酒 final : public Player_StateBase {
  void OnEnter() override {
    Halt();
    _Ani->Play("喝酒", 0);
    _Timer = 0.6f;
    _Data->_Curr酒(_Data->_Curr酒() - 1);
    _Data->_Curr生命(_Data->_Curr生命() + _Data->_Max生命() * _Data->_葫芦_恢复());
    AudioManager::Instance()->F_Play_SFX_玩家_喝酒();
  }
};

class PlayerState_打坐 final : public Player_StateBase {
  void OnEnter() override {
    Halt();
    _Ani->Play("打坐");
    _Timer = 1.35f;
  }
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::喝酒>() {
  return std::make_unique<PlayerState_喝酒>();
}

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::打坐>() {
  return std::make_unique<PlayerState_打坐>();
}

}  // namespace piying
