// The counter chain out of a light blow: a step back that parries, and the lunge that may follow.
#include "player/states/heavy_blow.h"

namespace piying {
namespace {

// No enemy can shove him.
constexpr float kImmovable = 9999;

class PlayerState_破棍式 final : public Player_StateBase {
 public:
  PlayerState_破棍式() : Player_StateBase(1015) {}

 private:
  void OnEnter() override {
    // OnExit puts the normal mass back, however the move ends.
    _Rb2D->mass = kImmovable;
    // Turning comes before the push, which takes its direction from his facing; the negative speed
    // then carries him backwards.
    FaceStick();
    Push(-10);
    Perform("破棍式");
    _NextState = 正常移动;
    _Data->_可以识破 = true;
    _Data->_识破_打中人 = _Data->_重攻击衔接切手技 = false;
    // Perform has just set _Timer to the clip's length, so the combo window outlasts the clip by
    // 0.3 seconds.
    ContinueComboWith(轻棍1, _Timer + 0.3f);
    staff->_击退力度 = 6;
    F_创建攻击命中回调(false);
  }

  void OnUpdate() override {
    const bool over = CountDown();
    // What is queued cuts the recovery short.
    if (_Timer > 0.1f) return;
    // The finisher needs a hit and a bean. Without them a queued heavy press waits for the clip's
    // end and leads to normal movement. In a clip of 0.6 seconds, queued moves start from 0.5 on.
    if (_NextState == 斩棍式 && _Data->_识破_打中人 && _Data->_Curr豆子() > 0) {
      SpendBeanOn(斩棍式);
    } else if (_NextState == 轻棍1) {
      ChangeState(轻棍1);
    } else if (over) {
      ChangeState(正常移动);
    }
  }

  void OnExit() override {
    _Rb2D->mass = kHeroMass;
    _Rb2D->drag = kHeroDrag;
    _Data->_可以识破 = _Data->_成功识破 = false;
    Disarm();
  }

  void F_攻击命中回调() override {
    Player_StateBase::F_攻击命中回调();
    _Data->_识破_打中人 = true;
    // A hit alone fills the gauge; a hit after a successful parry also gives a bean, which can pay
    // for 斩棍式 at once.
    if (_Data->_成功识破) _Data->_Curr豆子(_Data->_Curr豆子() + 1);
  }

  // The two buttons write the same field, so the last press wins.
  void F_重攻击Down() override { _NextState = 斩棍式; }
  void F_轻攻击Down() override { _NextState = 轻棍1; }
};

class PlayerState_斩棍式 final : public HeavyBlow {
 public:
  PlayerState_斩棍式() : HeavyBlow(1016) {}

 private:
  void OnEnter() override {
    _Data->_重攻击衔接切手技 = false;
    // As in 破棍式, the mass is raised for the length of the move and OnExit lowers it again.
    _Rb2D->mass = kImmovable;
    FaceStick();
    Perform("斩棍式");
    BeginRush({.pushes = 4, .speed = 14, .slowing = 1.25f, .interval = 0.075f});
    staff->_击退力度 = 6;
    F_创建攻击命中回调(false);
  }

  void OnExit() override {
    HeavyBlow::OnExit();
    _Rb2D->mass = kHeroMass;
    _Rb2D->drag = kHeroDrag;
  }

  // It earns no gauge.
  void F_攻击命中回调() override {}
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::破棍式>() {
  return std::make_unique<PlayerState_破棍式>();
}

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::斩棍式>() {
  return std::make_unique<PlayerState_斩棍式>();
}

}  // namespace piying
