// Sliding down a dune on the staff, like a sled. A press hops him off the sand, holding it turns
// him over backwards, and a flip that ends on his feet sends him on faster; one that ends on his
// head hurts and all but stops him. Gravity holds him to the slope while it lasts, and the camera
// draws back the faster he goes.
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/trail.h"
#include "framework/events.h"
#include "framework/timers.h"
#include "game/audio_manager.h"
#include "game/game_manager.h"
#include "game/launcher.h"
#include "player/state_base.h"

namespace piying {
namespace {

// Slopes lie on the default layer, and only they carry him.
constexpr LayerMask kSlope = MaskOf(0);
constexpr float kRayLength = 10000;

constexpr float kSlideDrag = 0.018f, kSlideGravity = 1.25f;
constexpr Vec2 kStartPush{50, 0};
// A hop from the sand: a big shove forward when he is slow, a small one when he is under way.
constexpr float kSlowBelow = 10, kSlowHop = 80, kFastHop = 20, kHopUp = 60;
// Nearer to the sand than this he is on it; the hop needs it within this circle.
constexpr float kOnTheSand = 0.5f;

constexpr float kHoldBeforeFlip = 0.15f;
constexpr float kFlipSpeed = 140, kRightingSpeed = 60;
constexpr float kLevelEnough = 0.05f;
// More turn than this since he left the sand, and he has flipped.
constexpr float kFlipAngle = 160;
constexpr float kBoost = 100, kBoostTrailSeconds = 1.18f, kFirstBoostTrailSeconds = 0.1f;

// His up and the sand's face further apart than this, and he has come down on his head.
constexpr float kHeadFirst = 0.3f;
constexpr float kHeadLandingDamage = 30;
constexpr Vec2 kHeadLandingBounce{10, 40};
constexpr float kRecoverySpeed = 1.8f, kUprightWithin = 10;

constexpr float kBlowPush = 40;
constexpr float kWidestView = 25;
constexpr float kZoomRate = 5, kZoomBackSeconds = 0.75f;

// He turns about his middle, not about his feet.
constexpr Vec2 kTurningPoint{0, 0.95f};

float Wrapped(float degrees) {
  const float wrapped = std::fmod(degrees, 360.f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

class PlayerState_划沙 final : public Player_StateBase {
  void OnEnter() override {
    _TR_拖尾 = _Mono组件->_GO_拖尾->Get<Trail>();
    _TR_拖尾2 = _Mono组件->_GO_拖尾2->Get<Trail>();
    _modelRest = _Mono组件->_Tsf_Model->LocalPosition();
    _shadowRest = _Mono组件->_Tsf_影子->LocalPosition();
    // The slopes run down to the right.
    F_玩家转向(1);

    _Rb2D->drag = kSlideDrag;
    _Rb2D->AddImpulse(kStartPush);
    _Rb2D->gravityScale = kSlideGravity;
    _开启按住跳 = false;

    _Mono组件->_GO_拖尾->SetActive(true);
    _Mono组件->_GO_拖尾2->SetActive(true);
    _Ani->Play("滑行_金箍棒", 0);
    _TR_拖尾->emitting = true;
    _TR_拖尾2->emitting = false;
    _ID_拖尾2 = Vix_TimerManager::Instance()->AddTimer(&_TR_拖尾2->object(),
                                                       kFirstBoostTrailSeconds, BoostTrailOff());

    _头着地回正中 = false;
    _完成后空翻 = false;
    _按住跳跃延时旋转Timer = Clock::Countdown(kHoldBeforeFlip);
    _旋转角度 = 0;
    Turn(-_angle);
    if (const Ref<Camera> camera = Camera::Main()) KillTweens(camera);
  }

  void OnUpdate() override {
    const float dt = Clock::Delta();
    Zoom();

    Vec2 ground{0, 1};
    float height = 1;
    if (const auto hit = Physics::CastRay(Position(), {0, -1}, kRayLength, kSlope)) {
      _Mono组件->_Tsf_影子->SetPosition(hit->point);
      ground = hit->normal;
      height = hit->distance;
    }

    if (_头着地回正中) {
      _头着地回正中Timer += dt * kRecoverySpeed;
      Turn(_头着地回正中StartAng * (1 - Clamp01(_头着地回正中Timer)) - _angle);
      if (Wrapped(_angle) <= kUprightWithin) _头着地回正中 = false;
      return;
    }

    const bool flipping = height > kOnTheSand && _开启按住跳;
    if (flipping) {
      if (!_按住跳跃延时旋转Timer.Over()) {
        _按住跳跃延时旋转Timer.Tick(dt);
      } else {
        Turn(kFlipSpeed * dt);
        _旋转角度 += kFlipSpeed * dt;
      }
    } else if (height < kOnTheSand) {
      if (Dot(ModelUp(), ground) < kHeadFirst) return LandOnHead();
      if (_旋转角度 > kFlipAngle) Boost();
      _旋转角度 = 0;
    }

    if (!flipping) {
      // He settles along the sand below him.
      const float tilt = Dot(ground, ModelRight());
      const float turn = tilt > kLevelEnough    ? -kRightingSpeed * dt
                         : tilt < -kLevelEnough ? kRightingSpeed * dt
                                                : 0;
      Turn(turn);
      _旋转角度 += turn;
    }

    const Vec2 right = ModelRight();
    _TR_拖尾->emitting = right.x > 0 && std::abs(right.y) < 0.8f;
  }

  void OnExit() override {
    _Rb2D->drag = kHeroDrag;
    _Rb2D->gravityScale = 0;
    _Mono组件->_GO_拖尾->SetActive(false);
    Turn(-_angle);
    _Mono组件->_Tsf_影子->SetLocalPosition(_shadowRest);
    if (const Ref<Camera> camera = Camera::Main())
      ZoomTo(camera, Lunch::_镜头默认大小, kZoomBackSeconds);
  }

  void F_跳跃Down() override { Spring(); }
  void F_轻攻击Down() override { Spring(); }
  void F_重攻击Down() override { Spring(); }
  void F_跳跃Up() override { _开启按住跳 = false; }
  void F_轻攻击Up() override { _开启按住跳 = false; }
  void F_重攻击Up() override { _开启按住跳 = false; }

  void BeAttack(AttackInfo& blow) override {
    _Data->Wound(blow.atk_生命);
    _旋转角度 = 0;
    _Mono->_BeAttack_Pos = blow.atk_Pos;
    _Mono->_BeAttack_击退力度 = blow.atk_击退力度;
    if (_Data->_Curr生命() > 0) {
      Halt();
      _Rb2D->AddImpulse((Position() - blow.atk_Pos).Normalized() * kBlowPush);
    } else {
      Die();
    }
  }

  // A hop only from the sand; in the air a press only readies the flip.
  void Spring() {
    _旋转角度 = 0;
    if (!Physics::OverlapCircle(Position(), kOnTheSand, kSlope).empty()) {
      AudioManager::Instance()->F_Play_SFX_玩家_跳跃_翻滚();
      _Rb2D->AddImpulse({_Rb2D->velocity.x < kSlowBelow ? kSlowHop : kFastHop, kHopUp});
    }
    _开启按住跳 = true;
    _按住跳跃延时旋转Timer = Clock::Countdown(kHoldBeforeFlip);
  }

  void Boost() {
    _完成后空翻 = true;
    _Rb2D->AddImpulse(Vec2{_Data->Facing(), 0} * kBoost);
    AudioManager::Instance()->F_Play_SFX_玩家_跳跃加速();
    _TR_拖尾2->emitting = true;
    Vix_TimerManager::Instance()->AddTimer(&_TR_拖尾2->object(), _ID_拖尾2, kBoostTrailSeconds,
                                           BoostTrailOff());
  }

  // He bounces off, and lies still on the sand until he is upright again. It can kill him, but
  // only below nothing: a landing that leaves him with none at all he survives.
  void LandOnHead() {
    _头着地回正中 = true;
    Halt();
    _Rb2D->AddImpulse(kHeadLandingBounce);
    _头着地回正中StartAng = Wrapped(_angle);
    _头着地回正中Timer = 0;
    if (!GameManager::_免疫伤害) _Data->Wound(kHeadLandingDamage);
    _Mono->_BeAttack_Pos = {0, -1};
    _Mono->_BeAttack_击退力度 = 5;
    if (_Data->_Curr生命() < 0) Die();
  }

  void Die() {
    _Mono->ChangeToState(死亡);
    EventArgs_Player_死亡::Trigger();
  }

  void Zoom() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float goal = Clamp(_Rb2D->velocity.Length() / 3 * 2,
                             static_cast<float>(Lunch::_镜头默认大小), kWidestView);
    camera->size += (goal - camera->size) * Clamp01(Clock::Delta() * kZoomRate);
  }

  std::function<void()> BoostTrailOff() const {
    return [trail = _TR_拖尾2] { trail->emitting = false; };
  }

  // Counter-clockwise, which is backwards for him as he faces down the slope.
  void Turn(float degrees) {
    _angle += degrees;
    Object& model = *_Mono组件->_Tsf_Model;
    model.SetLocalRotation(_angle);
    model.SetLocalPosition(_modelRest + kTurningPoint - kTurningPoint.Rotated(_angle));
  }

  Vec2 ModelRight() const {
    return _Mono组件->_Tsf_Model->ToWorld().Direction({1, 0}).Normalized();
  }
  Vec2 ModelUp() const { return _Mono组件->_Tsf_Model->ToWorld().Direction({0, 1}).Normalized(); }

  Ref<Trail> _TR_拖尾, _TR_拖尾2;
  int _ID_拖尾2 = 0;
  Clock::Countdown _按住跳跃延时旋转Timer{kHoldBeforeFlip};
  bool _头着地回正中 = false;
  float _头着地回正中Timer = 0;
  float _头着地回正中StartAng = 0;
  bool _完成后空翻 = false;
  float _旋转角度 = 0;
  bool _开启按住跳 = false;

  // The model's turn, which the clips leave alone.
  float _angle = 0;
  Vec2 _modelRest, _shadowRest;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::划沙>() {
  return std::make_unique<PlayerState_划沙>();
}

}  // namespace piying
