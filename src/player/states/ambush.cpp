// The strike that ends stealth. The whole world slows down for it.
#include "game/audio_manager.h"
#include "game/camera_controller.h"
#include "player/state_base.h"

namespace piying {
namespace {

constexpr float kSlowMotion = 0.8f;
constexpr int kAmbushBonus = 1701;

class PlayerState_破隐一击 final : public Player_StateBase {
 public:
  PlayerState_破隐一击() : Player_StateBase(1017) {}

 private:
  void OnEnter() override {
    AudioManager::Instance()->F_Play_SFX_破隐一击();
    Clock::SetTimeScale(kSlowMotion);
    _Ani->Play("破影一击", 0);
    FaceStick();
    Push(50);
    _Timer = 0.33f;
    CameraController::Instance()->F_屏幕缩放_闪一下(_Timer, 1);
    _Data->_重攻击衔接切手技 = false;

    staff->_击退力度 = 12;
    // It breaks guards if the blow before it did.
    F_创建攻击命中回调(staff->_是强破坏力);
    staff->_伤害 += Bonus(kAmbushBonus);
  }

  void OnExit() override {
    // A map switch or a screen may have taken the clock over meanwhile.
    if (Clock::TimeScale() == kSlowMotion) Clock::SetTimeScale(1);
    Disarm();
  }

  void F_攻击命中回调() override {
    Player_StateBase::F_攻击命中回调();
    CameraController::Instance()->F_屏幕震动(0.5f, 0.1f, 10);
  }

  void F_翻滚() override { ChangeState(翻滚); }
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::破隐一击>() {
  return std::make_unique<PlayerState_破隐一击>();
}

}  // namespace piying
