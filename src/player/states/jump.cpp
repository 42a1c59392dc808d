// The jump and the blow from the air. Height is only drawn; all it changes is that ground blows
// miss.
#include "game/audio_manager.h"
#include "player/state_base.h"

namespace piying {
namespace {

class PlayerState_跳跃 final : public Player_StateBase {
 public:
  PlayerState_跳跃() : Player_StateBase(1013) {}

 private:
  static constexpr float _跳跃移动速度 = 5;

  void OnEnter() override {
    _Data->_Is腾空 = true;
    Perform("跳跃");
    PayStamina(_Data_Player_招式系数._气力消耗);
    AudioManager::Instance()->F_Play_SFX_玩家_跳跃_翻滚();
  }

  void OnUpdate() override {
    F_PlayerMove(_跳跃移动速度, false);
    if (CountDown()) ChangeState(正常移动);
  }

  void OnExit() override { _Data->_Is腾空 = false; }

  void F_轻攻击Down() override { ChangeToState(跳跃重击); }
  void F_重攻击Down() override { ChangeToState(跳跃重击); }
};

class PlayerState_跳跃重击 final : public Player_StateBase {
 public:
  PlayerState_跳跃重击() : Player_StateBase(1014) {}

 private:
  void OnEnter() override {
    _Data->_Is腾空 = _Data->_释放蓄力状态 = true;
    FaceStick();
    _Ani->SetTrigger("跳跃重击");
    _Timer = _Data->_Dict_AniName_time.At("跳跃重击");
    Push(30);
    staff->_击退力度 = 8;
    F_创建攻击命中回调(false);
  }

  void OnExit() override {
    _Data->_Is腾空 = _Data->_释放蓄力状态 = false;
    // Cut short in its very first frame, the blow must not be left waiting for the next jump.
    _Ani->SetBool("跳跃重击", false);
    Disarm();
  }
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::跳跃>() {
  return std::make_unique<PlayerState_跳跃>();
}

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::跳跃重击>() {
  return std::make_unique<PlayerState_跳跃重击>();
}

}  // namespace piying
