// Dropping down the shaft of falling floors. Here the floor is seen from the side: he stands
// upright, gravity pulls him down, he runs left and right and jumps twice before he must land
// again. Blows only flash him red; nothing knocks him about, and the staff stays on his back.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "game/audio_manager.h"
#include "game/input_manager.h"
#include "game/layers.h"
#include "player/state_base.h"

namespace piying {
namespace {

constexpr float kRunSpeed = 12;
constexpr float kJumpHeight = 4;
// Clamp of his vertical speed: falls stay catchable, bounces stay on the screen.
constexpr Vec2 kVerticalSpeed{-16.5f, 80};
constexpr float kGravity = 11.5f;
constexpr float kFallDrag = 0.114514f;
constexpr int kJumps = 2;
// Below his feet, anything but himself that is not a trigger is ground.
constexpr float kFeetRadius = 0.25f;
constexpr float kStillFalling = 0.1f;
constexpr Color kHurtTint{1, 0.5f, 0.5f, 1};
constexpr float kHurtTintSeconds = 0.15f;

Routine Cor_受击变色(Ref<Sprite> model) {
  model->color = kHurtTint;
  co_await Seconds(kHurtTintSeconds);
  model->color = kWhite;
}

class PlayerState_下地狱100层 final : public Player_StateBase {
  void OnEnter() override {
    Collider& body = *_Mono组件->_Co_自身碰撞器;
    body.SetEnabled(true);
    _Data->_下地狱100层_可以跳跃 = true;
    _Timer = 0;
    _Mono->_m开启反弹弹道 = false;
    _Rb2D->drag = kFallDrag;
    _Rb2D->gravityScale = _重力;
    _Mono组件->_SR_影子->color.a = 0;
    body.shape = Shape::UprightCapsule;
    body.offset = _Mono组件->_碰撞器_下地狱偏移;
    body.size = _Mono组件->_碰撞器_下地狱大小;
    _退出恢复刚体设置 = true;
    _跳跃中 = true;
    _Curr跳跃次数 = _最大跳跃次数;
  }

  // Normal movement lays his body back down as a footprint and brings back his shadow.
  void OnExit() override {
    _Rb2D->drag = kHeroDrag;
    _Rb2D->gravityScale = 0;
    _Cor_受击变色.Stop();
    _Mono组件->_SR_Model->color = kWhite;
  }

  void OnUpdate() override {
    const bool moved = F_下地狱Move(kRunSpeed, true);
    if (_跳跃中) {
      _Ani->Play("翻滚");
    } else {
      _Ani->Play(moved ? "跑步" : "站立");
    }
    if (_跳跃中) Land();
  }

  bool F_下地狱Move(float speed, bool can转向) {
    const float h = std::clamp(static_cast<float>(MyInputManager::Horizontal), -1.f, 1.f);
    Vec2& velocity = _Rb2D->velocity;
    velocity = {h * speed, std::clamp(velocity.y, _垂直速度范围.x, _垂直速度范围.y)};
    if (can转向) F_玩家转向(h);
    return h != 0;
  }

  bool Grounded() const {
    const LayerMask allButHim = kAllLayers & ~MaskOf(kHeroLayer);
    return !Physics::OverlapCircle(Position(), kFeetRadius, allButHim).empty();
  }

  // Refills his jumps once he stands on something.
  void Land() {
    if (_Rb2D->velocity.y >= kStillFalling || !Grounded()) return;
    _跳跃中 = false;
    _Curr跳跃次数 = _最大跳跃次数;
  }

  void F_跳跃Down() override {
    if (_Curr跳跃次数 <= 0) Land();
    if (_Curr跳跃次数 <= 0) return;
    // Spent even while the shaft has taken his jumping away for a moment.
    --_Curr跳跃次数;
    if (!_Data->_下地狱100层_可以跳跃) return;
    F_跳跃(_跳跃高度);
    AudioManager::Instance()->F_Play_SFX_玩家_跳跃_翻滚();
    _跳跃中 = true;
  }

  void F_跳跃(float 高度) {
    _Rb2D->velocity.y = std::sqrt(高度 * 4 * _Rb2D->gravityScale * _Rb2D->mass);
  }

  void F_外部施加跳跃高度(float 高度) override { F_跳跃(高度); }

  void F_特殊操作_1() override {
    _跳跃中 = true;
    Log::Error("特殊操作_1: 下地狱100层翻滚");
  }

  void BeAttack(AttackInfo& blow) override {
    _Data->NoteBlow(blow);
    _Data->Wound(blow.atk_生命);
    // A killing blow is a death like any other: the shaft must hear of it and stop scrolling.
    if (_Data->_Curr生命() <= 0) {
      ChangeToState(死亡);
      EventArgs_Player_死亡::Trigger();
      return;
    }
    _Cor_受击变色.Stop();
    _Cor_受击变色 = _Mono组件->Start(Cor_受击变色(_Mono组件->_SR_Model));
  }

  float _跳跃高度 = kJumpHeight;
  Vec2 _垂直速度范围 = kVerticalSpeed;
  float _重力 = kGravity;
  bool _退出恢复刚体设置 = false;
  bool _跳跃中 = false;
  int _Curr跳跃次数 = kJumps, _最大跳跃次数 = kJumps;
  RoutineHandle _Cor_受击变色;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::下地狱100层>() {
  return std::make_unique<PlayerState_下地狱100层>();
}

}  // namespace piying
