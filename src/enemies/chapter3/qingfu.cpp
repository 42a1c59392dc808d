#include "enemies/chapter3/qingfu.h"

#include "enemies/chapter2/close_chase.h"
#include "enemy/attack_state.h"
#include "engine/animation/played.h"
#include "engine/physics/physics.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "game/game_manager.h"
#include "level/projectiles.h"
#include "level/spawned.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "player/player_parts.h"
#include "ui/widgets.h"

namespace piying {
namespace {

// How much planned movement passes between two changes of height.
constexpr float kHeightChangeShortest = 4, kHeightChangeLongest = 8;
constexpr float kWanderSpeed = 2, kWanderLeg = 0.5f;
constexpr int kLegsBeforeRest = 5;
constexpr float kMemorySeconds = 5;

constexpr float kSwoopSpeed = 20, kDiveSpeed = 15;
constexpr int kDiveThrusts = 5;

constexpr float kShotDelay = 0.35f;
constexpr float kFlinchSeconds = 0.3f;
constexpr float kFallingGravity = 5, kFallenSeconds = 5;

// What both bats' clips call.
void ExposeCries(Component* bat, Operations& operations) {
  operations("F_Ani_Play_青蝠振翅", PlaysSound(bat, "青蝠振翅"));
  operations("F_Ani_Play_青蝠尖啸", PlaysSound(bat, "青蝠尖啸"));
}

float DrawHeightChange() { return Random::Range(kHeightChangeShortest, kHeightChangeLongest); }

Ref<Collider> HeroCollider() {
  const auto hero = GameManager::Instance()->ExistingHero();
  return hero ? hero->_Data()->_Mono组件->_Co_自身碰撞器 : Ref<Collider>();
}

// The bat's own, and what every state of it shares: the animator is told its height on entry.
template <class Base>
class BatState : public StateOf<EnemyAI_青蝠, Base> {
 protected:
  void Fly(float plannedSeconds) const {
    _Mono青蝠()._MoveTimer(_Mono青蝠()._MoveTimer() + plannedSeconds);
    _Mono青蝠().Parts()._Ani->SetBool("飞_高", _Mono青蝠()._飞_高());
  }

 public:
  EnemyAI_青蝠& _Mono青蝠() const { return this->Self(); }
};

// Hovers for a drawn while, then wanders.
class EnemyState_青蝠_站立 final : public BatState<EnemyState_狼剑客> {
 public:
  void OnEnter() override {
    Halt();
    const float hover = Random::Range(_Data->_站立时间_x, _Data->_站立时间_y);
    _Timer = hover;
    Fly(hover);
  }
  void OnUpdate() override {
    CountDown();
    if (_Data->_视野范围有敌人()) ChangeState(追击);
    if (_Timer <= 0) ChangeState(散步);
  }
};

// One short leg about its home per entry; every fifth leg it rests.
class EnemyState_青蝠_散步 final : public BatState<EnemyState_狼剑客> {
 public:
  void OnEnter() override {
    _StartPos = Position();
    _targetPos = SpotToWanderTo();
    Vec2 dir;
    _Mono().F_判断撞墙次数是否增加(_StartPos, _targetPos, dir);
    Face(dir.x > 0);
    _DirSpeed = dir * _Speed;
    MarkGoal(_targetPos);
    Halt();
    _Timer = _间隔;
    ++count;
    Fly(_间隔);
  }
  void OnUpdate() override {
    CountDown();
    Steer(_DirSpeed);
    if (_Data->_视野范围有敌人()) ChangeState(追击);
    if (_Timer >= 0) return;
    if (count < kLegsBeforeRest) return ChangeState(散步);
    count = 0;
    ChangeState(站立);
  }

  Vec2 _targetPos, _StartPos, _DirSpeed;
  float _Speed = kWanderSpeed;
  float _间隔 = kWanderLeg;
  int count = 0;
};

// The close fighters' chase, but the bat plays nothing and turns to the hero on each step.
class EnemyState_青蝠_追击 final : public BatState<EnemyState_石苍苍_追击> {
 public:
  void OnEnter() override {
    _脱离视野后追击Time = _Data->_视野范围有敌人() ? kMemorySeconds : _脱离视野后追击Time - _间隔;
    ++_累计追击判定次数;
    _StartPos = Position();
    _targetPos = SpotBeforeTarget(1, 3);
    Face(Target().x > _StartPos.x);
    Vec2 dir;
    _Mono().F_判断撞墙次数是否增加(_StartPos, _targetPos, dir);
    _DirSpeed = dir * _Speed;
    MarkGoal(_targetPos);
    _Timer = _间隔;
    Fly(_间隔);
  }
};

// A swoop from low, two passes at the hero; or from on high a dive in five thrusts, which leaves it
// flying low.
class EnemyState_青蝠_攻击 final : public BatState<AttackState> {
 public:
  void F_攻击() override {
    _Mono组件()._C_攻击判断->_伤害 = _Data->_Atk;
    Perform(F_攻击Routine(), 站立);
  }

 private:
  Routine F_攻击Routine() {
    if (_Mono青蝠()._飞_高()) {
      co_await _Mono组件().Start(Cor_攻击_2());
    } else {
      co_await _Mono组件().Start(Cor_攻击_1());
    }
    Play("飞_低");
  }

  Routine Cor_攻击_1() {
    F_更新攻击方向();
    Replay("攻击_1");
    co_await Wait(0.3f);
    Dash(kSwoopSpeed);
    F_更新攻击方向();
    co_await Wait(0.62f);
    Dash(kSwoopSpeed);
    co_await Wait(0.42f);
  }

  Routine Cor_攻击_2() {
    F_更新攻击方向();
    Replay("攻击_2");
    co_await Wait(0.5f);
    F_更新攻击方向();
    for (int thrust = 0; thrust < kDiveThrusts; ++thrust) {
      Dash(kDiveSpeed);
      co_await Wait(0.1f);
    }
    _Mono青蝠().F_强制改变飞行状态(false);
  }
};

// Thrown back as any grunt is, and low again afterwards.
class EnemyState_青蝠_受击 final : public EnemyState_狼剑客_受击 {
 public:
  void OnExit() override { Play("飞_低"); }
};

// The plane bat's states.

class EnemyState_青蝠_飞机_站立 final : public EnemyState_狼剑客 {
 public:
  void OnEnter() override {
    Play("飞_低_悬浮");
    Halt();
    _Timer = Random::Range(_Data->_追击时间_x, _Data->_追击时间_y);
  }
  void OnUpdate() override {
    if (CountDown() <= 0) ChangeState(攻击);
  }
};

class EnemyState_青蝠_飞机_攻击 final : public EnemyState_狼剑客 {
 public:
  void OnEnter() override {
    Play("远程攻击");
    Halt();
    _Timer = ClipLength("远程攻击");
    _Cor_攻击控制.Stop();
    _Cor_攻击控制 = _Mono().Start(Cor_攻击控制());
  }
  void OnUpdate() override {
    const auto hero = Game()->ExistingHero();
    FaceAtUnitSize(hero && hero->object().Position().x > Position().x);
    if (CountDown() <= 0) ChangeState(站立);
  }
  void OnExit() override {
    _Cor_攻击控制.Stop();
    _Cor_攻击控制 = {};
  }

  void F_发射弓箭() const {
    Sound()->F_Play_SFX_投掷();
    const auto hero = Game()->ExistingHero();
    const Vec2 from = Position();
    const Vec2 dir = hero ? (hero->object().Position() - from).Normalized() : Vec2{};
    _Mono组件()._弓箭Prefab.InstantiateAt(from)->F_Init(dir, _Data->_Atk);
  }

  RoutineHandle _Cor_攻击控制;

 private:
  Routine Cor_攻击控制() {
    co_await Wait(kShotDelay);
    F_发射弓箭();
  }
};

// A flinch in place, facing back the way the shooter flies.
class EnemyState_青蝠_飞机_受击 final : public EnemyState_狼剑客 {
 public:
  void OnEnter() override {
    Play("受击");
    FaceAtUnitSize(false);
    _Timer = kFlinchSeconds;
  }
  void OnUpdate() override {
    if (CountDown() <= 0) ChangeState(站立);
  }
};

// It drops out of the sky, and is gone a while later.
class EnemyState_青蝠_飞机_死亡 final : public EnemyState_狼剑客 {
 public:
  void OnEnter() override {
    Play("倒地");
    _Data->_Is死亡 = true;
    _Data->F_设置UI血量(1, 1, false);
    _Mono组件()._Co2D_自身碰撞器->SetEnabled(false);
    _Rb2D().gravityScale = kFallingGravity;
    object().DestroyAfter(kFallenSeconds);
  }
  void OnUpdate() override {}
};

}  // namespace

void EnemyAI_青蝠::Expose(Operations& operations) { ExposeCries(this, operations); }

void EnemyAI_青蝠::SetUp() {
  _Data();
  _PlayerCo = HeroCollider();
  _飞_高(false);
  _mMoveTimerVal = DrawHeightChange();
  AddState<EnemyState_狼剑客_死亡>(死亡);
  AddState<EnemyState_青蝠_受击>(受击);
  AddState<EnemyState_青蝠_站立>(站立);
  AddState<EnemyState_青蝠_散步>(散步);
  AddState<EnemyState_青蝠_追击>(追击);
  AddState<EnemyState_青蝠_攻击>(攻击);
}

void EnemyAI_青蝠::_飞_高(bool value) {
  _m飞_高 = value;
  if (!_PlayerCo) _PlayerCo = HeroCollider();
  if (_PlayerCo) Physics::IgnorePair(*Parts()._Co2D_自身碰撞器, *_PlayerCo, value);
}

void EnemyAI_青蝠::_MoveTimer(float value) {
  _mMoveTimer = value;
  if (_mMoveTimer <= _mMoveTimerVal) return;
  _飞_高(!_m飞_高);
  _mMoveTimer -= _mMoveTimerVal;
  _mMoveTimerVal = DrawHeightChange();
}

void EnemyAI_青蝠::F_强制改变飞行状态(bool is高飞) {
  _飞_高(is高飞);
  _mMoveTimer = 0;
}

void EnemyAI_青蝠::BeAttack(AttackInfo& attackInfo) {
  if (_m飞_高) return;
  EnemyAI_狼剑客::BeAttack(attackInfo);
}

// Hiding switches its body off, and with it the pass over the hero; a high bat takes it up again.
void EnemyAI_青蝠::F_显示() {
  EnemyAI_狼剑客::F_显示();
  _飞_高(_m飞_高);
}

void EnemyAI_青蝠::F_重置() {
  EnemyAI_狼剑客::F_重置();
  _飞_高(false);
  _MoveTimer(0);
}

void EnemyAI_青蝠_飞机::Expose(Operations& operations) { ExposeCries(this, operations); }

void EnemyAI_青蝠_飞机::SetUp() {
  Enemy_StateData_Base& data = _Data();
  if (data._UI_HP) data._UI_HP->_可见性(false);
  // No map shows it, so nothing else would fill its health.
  data._Curr生命 = data._MaxHP;
  AddState<EnemyState_青蝠_飞机_站立>(站立);
  AddState<EnemyState_青蝠_飞机_受击>(受击);
  AddState<EnemyState_青蝠_飞机_攻击>(攻击);
  AddState<EnemyState_青蝠_飞机_死亡>(死亡);
  _FSM.ChangeState(站立);
  EventArgs_特殊场景::Subscribe(this, &EnemyAI_青蝠_飞机::F_飞机大战);
  // It belongs to the battle of this map, not to any later one.
  GoWithTheMap(object());
}

void EnemyAI_青蝠_飞机::F_飞机大战(const EventArgs_特殊场景& args) {
  if (!args._是进入) _FSM.ChangeState(死亡);
}

void RegisterQingfu() {
  Registry::Add<EnemyAI_青蝠, EnemyAI_青蝠_飞机>();
  // The bat's flight is the puppet's, by the height that its states set.
  Registry::AddClips<EnemyAI_青蝠>(PartsAnimator,
                                   {"受击", "死亡前跳跃", "倒地", "飞_低", "攻击_1", "攻击_2"});
  Registry::AddClips<EnemyAI_青蝠_飞机>(PartsAnimator, {"飞_低_悬浮", "远程攻击", "受击", "倒地"});
}

}  // namespace piying
