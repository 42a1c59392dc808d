/*
 * Runs a chest that turns out to be a crab. It stands closed and unhurt until the hero uses its
 * prompt; then it springs at him, scuttles off and springs again whenever he touches it, while a
 * blow staggers it into another spring. _Dir ties the states together: F_朝向玩家 points it at the
 * hero, F_反方向移动 turns it away, and the states move and face by it. Triggers and collisions reach
 * the crab first, which passes them to its current state. Its death is saved as an opened chest,
 * which keeps it from being shown again.
 */
#include "enemies/chapter2/treasure_crab.h"

#include "engine/animation/played.h"
#include "engine/core/clock.h"
#include "engine/scene/registry.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "player/player_controller.h"

namespace piying {
namespace {

constexpr float kDrag = 5;
constexpr float kPushAfter = 0.15f, kPushSpeed = 8;
constexpr int kStrayDegrees[] = {-25, 25};
constexpr int kTurnDegrees[] = {25, 45};
constexpr float kFirstScuttle[] = {2, 4}, kLaterScuttle[] = {1.5f, 3.5f};
constexpr float kStaggerSeconds = 0.3f;

// The pair is a low end and an excluded high end in whole degrees: {-25, 25} gives a course from
// 25 degrees on one side of straight back to 24 on the other.
Vec2 TurnedAwayAtRandom(Vec2 dir, const int (&degrees)[2]) {
  return (-dir).Rotated(static_cast<float>(Random::Range(degrees[0], degrees[1])));
}

// Looks like a chest, and cannot be hurt.
class EnemyState_宝箱蟹_站立 final : public EnemyState_宝箱蟹 {
 public:
  void OnEnter() override {
    _Data->F_设置UI血量(_Data->_Curr生命, _Data->_MaxHP, false);
    _Rb2D().type = BodyType::Kinematic;
    Halt();
    Play("站立");
    object().layer = kDefaultLayer;
  }
  void F_触发进入(Collider& other) override {
    if (IsHero(other)) Crab()._ItemUI_交互键.Make();
  }
  void F_触发离开(Collider& other) override {
    if (IsHero(other)) Crab()._ItemUI_交互键.Withdraw();
  }
  // Undoes what OnEnter set. The prompt is withdrawn here as well, because once the state has
  // changed, the hero's leaving is reported to the new state and not to this one.
  void OnExit() override {
    object().layer = kEnemyLayer;
    Crab()._ItemUI_交互键.Withdraw();
    _Rb2D().type = BodyType::Dynamic;
  }
};

// Springs at the hero: one push, a little into the clip, which the drag then slows.
class EnemyState_宝箱蟹_攻击 final : public EnemyState_宝箱蟹 {
 public:
  void OnEnter() override {
    Crab().F_朝向玩家();
    Crab().F_面向移动方向();
    Play("攻击");
    _IsOK_攻击冲击力 = false;
    _攻击冲击力Timer = 0;
    _Timer = ClipLength("攻击");
  }
  void OnUpdate() override {
    _Timer -= Clock::Delta();
    if (!_IsOK_攻击冲击力) {
      _攻击冲击力Timer += Clock::Delta();
      if (_攻击冲击力Timer > kPushAfter) {
        _IsOK_攻击冲击力 = true;
        // Only the side counts, not the height: a hero up and to the right gives a level push of
        // +8. A _Dir.x of exactly 0 goes left.
        SetVelocity({Side(Crab()._Dir.x > 0) * kPushSpeed, 0});
      }
    }
    if (_Timer < 0) ChangeState(散步);
  }

  bool _IsOK_攻击冲击力 = false;
  float _攻击冲击力Timer = 0;
};

// Scuttles away from the hero, veering now and then; touching him makes it spring again.
class EnemyState_宝箱蟹_散步 final : public EnemyState_宝箱蟹 {
 public:
  void OnEnter() override {
    Play("移动");
    // Counts on _Dir still pointing at the hero, as the attack left it; reversing it is what makes
    // the crab flee. Facing is worked out afterwards, from the new course.
    Crab().F_反方向移动();
    _Timer = Random::Range(kFirstScuttle[0], kFirstScuttle[1]);
    Crab().F_面向移动方向();
  }
  void OnUpdate() override {
    _Timer -= Clock::Delta();
    if (_Timer < 0) {
      const float turn = static_cast<float>(Random::Range(kTurnDegrees[0], kTurnDegrees[1]));
      // Reversed and then turned by 25 to 44 degrees either way, so the new course lies 136 to 155
      // degrees off the old one.
      Crab()._Dir = (-Crab()._Dir).Rotated(Chance(0.5f) ? turn : -turn);
      _Timer = Random::Range(kLaterScuttle[0], kLaterScuttle[1]);
    }
    // Set anew on each frame, so the drag does not slow the scuttle as it does the spring.
    SetVelocity(Crab()._Dir * Crab()._移动速度);
  }
  void F_碰撞进入(const Collision& collision) override {
    const Vec2 dir = Crab()._Dir, normal = collision.normal;
    // Mirrors the course at the surface. Running (1, 0) into a wall with normal (-1, 0) gives a
    // dot product of -1, and (1, 0) - (2, 0) = (-1, 0), straight back; the stray angle is added
    // after that.
    const Vec2 reflected = dir - normal * (2 * (dir.x * normal.x + dir.y * normal.y));
    Crab()._Dir =
        reflected.Rotated(static_cast<float>(Random::Range(kStrayDegrees[0], kStrayDegrees[1])));
    Crab().F_面向移动方向();
  }
  void F_触发进入(Collider& other) override {
    if (IsHero(other)) ChangeState(攻击);
  }
};

// Thrown back, and then it charges.
class EnemyState_宝箱蟹_受击 final : public EnemyState_宝箱蟹 {
 public:
  void OnEnter() override {
    Play("受击");
    const bool fromRight = BlowCameFromRight();
    // Thrown level and away from the blow: one from the right gives a negative speed.
    SetVelocity({_Mono()._BeAttack_击退力度 * Side(!fromRight), 0});
    FaceAtUnitSize(fromRight);
    _Timer = kStaggerSeconds;
  }
  void OnUpdate() override {
    if (CountDown() <= 0) ChangeState(攻击);
  }
  void OnExit() override { Crab().F_朝向玩家(); }
};

class EnemyState_宝箱蟹_死亡 final : public EnemyState_宝箱蟹 {
 public:
  void OnEnter() override {
    Save()->F_打开宝箱_新(Crab()._宝箱蟹ID);
    _Data->_Is死亡 = true;
    _Data->F_设置UI血量(1, 1, false);
    _Mono组件().F_死亡(_Mono()._BeAttack_Pos);
  }
};

}  // namespace

void EnemyAI_宝箱蟹::Describe(Fields& f) {
  f("_移动速度", _移动速度);
  f("_宝箱蟹ID", _宝箱蟹ID);
}

void EnemyAI_宝箱蟹::SetUp() {
  _Data();
  Parts()._Rb2D->drag = kDrag;
  _ItemUI_交互键.Prepare(PromptSaying("打开"), Parts()._Tsf_HP, {this, &EnemyAI_宝箱蟹::F_开箱});
  // A state added later must be listed here too, or Current will not find it and its triggers and
  // collisions are dropped.
  _States = {&AddState<EnemyState_宝箱蟹_站立>(站立), &AddState<EnemyState_宝箱蟹_散步>(散步),
             &AddState<EnemyState_宝箱蟹_攻击>(攻击), &AddState<EnemyState_宝箱蟹_受击>(受击),
             &AddState<EnemyState_宝箱蟹_死亡>(死亡)};
}

void EnemyAI_宝箱蟹::F_显示() {
  if (Save()->F_判断宝箱已开启_新(_宝箱蟹ID)) return;
  EnemyAI_Base::F_显示();
}

void EnemyAI_宝箱蟹::BeAttack(AttackInfo& attackInfo) {
  // A closed chest, before it has even been shown.
  if (!_FSM.currState || _FSM.currStateName == 站立) return;
  EnemyAI_Base::BeAttack(attackInfo);
}

void EnemyAI_宝箱蟹::F_朝向玩家() {
  _Dir = (Game()->_PC()->object().Position() - object().Position()).Normalized();
}

void EnemyAI_宝箱蟹::F_反方向移动() { _Dir = TurnedAwayAtRandom(_Dir, kStrayDegrees); }

void EnemyAI_宝箱蟹::F_面向移动方向() { FaceAtUnitSize(object(), _Dir.x < 0); }

void EnemyAI_宝箱蟹::F_开箱() {
  F_朝向玩家();
  ChangeState(攻击);
}

void EnemyAI_宝箱蟹::F_触发进入(Collider& other) {
  if (const auto state = Current()) state->F_触发进入(other);
}

void EnemyAI_宝箱蟹::F_触发离开(Collider& other) {
  if (const auto state = Current()) state->F_触发离开(other);
}

void EnemyAI_宝箱蟹::OnCollisionEnter(const Collision& collision) {
  if (const auto state = Current()) state->F_碰撞进入(collision);
}

// The machine's current state is matched by identity against _States, which gives it back as a
// crab state without a cast. Before the first state there is no match, and callers then ignore the
// event.
EnemyState_宝箱蟹* EnemyAI_宝箱蟹::Current() const {
  for (const Ref<EnemyState_宝箱蟹>& state : _States) {
    if (state.Get() == _FSM.currState.Get()) return state.Get();
  }
  return nullptr;
}

void EnemyAI_宝箱蟹::AfterFrame() {
  EnemyAI_Base::AfterFrame();
  // Moved after the base's own work for the frame, so the prompt keeps up with the crab.
  _ItemUI_交互键.Follow();
}

void EnemyAI_宝箱蟹::OnDestroy() {
  _ItemUI_交互键.Withdraw();
  _ItemUI_交互键.DestroyPrompt();
  EnemyAI_Base::OnDestroy();
}

void RegisterTreasureCrab() {
  Registry::Add<EnemyAI_宝箱蟹, C_宝箱蟹_感应>();
  Registry::AddClips<EnemyAI_宝箱蟹>(PartsAnimator,
                                     {"站立", "移动", "攻击", "受击", "死亡前跳跃", "倒地"});
}

}  // namespace piying
