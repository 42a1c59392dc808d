// 蝜蝂, the beetle that carries all it finds on its back. It roams the arena on a slant, bouncing
// off the walls, sends out shock waves and now and then leaps at the hero. Its shell turns nine
// blows in ten; every few waves a rescuer comes to the hero's side, strikes it a tenth of its
// health and lays it on its back, where blows tell thrice as much.
#include "enemy/attack_state.h"
#include "enemy/boss.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "framework/extensions.h"
#include "game/audio_manager.h"
#include "game/game_manager.h"

namespace piying {
namespace {

constexpr float kShellFactor = 10, kDownFactor = 30;
constexpr float kRescuerShare = 0.1f;  // of its health, after the shell's factor
constexpr float kRescuerSeconds = 0.7f;
constexpr float kRestingDrag = 5;
constexpr float kShakeSeconds = 0.5f, kShakeStrength = 0.2f;
constexpr int kShakeVibrations = 10;
// Waves between rescuers, and between leaps: [fewest, most + 1).
constexpr int kFewestWavesBeforeRescuer = 3, kWavesBeforeRescuerBound = 5;
constexpr int kFewestWavesBeforeLeap = 4, kWavesBeforeLeapBound = 7;
// The rescuer stands this far from the hero, within this many degrees of the way to the beetle.
constexpr float kRescuerNearest = 6, kRescuerFurthest = 9;
constexpr int kRescuerSpread = 60;
// Its roaming slants this many degrees off the level: [least, most + 1).
constexpr int kLeastSlant = 30, kSlantBound = 60;

class EnemyAI_蝜蝂 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override {
    f("_震荡波Prefab", _震荡波Prefab, kRequired);
    f("_Tsf_我来助你", _Tsf_我来助你, kRequired);
    f("_Ani_我来助你", _Ani_我来助你, kRequired);
    f("_Tsf_Model2", _Tsf_Model2, kRequired);
    f("_MoveSpeed", _MoveSpeed);
    f("_MoveSpeed2", _MoveSpeed2);
  }

  void Expose(Operations& operations) override {
    operations("F_Ani_生成震荡波", this, &EnemyAI_蝜蝂::F_Ani_生成震荡波);
  }

  Enum_对话 _对话类型_见面() const override { return Enum_对话::斯哈里国蝜蝂前置对话; }
  Enum_对话 _对话类型_死亡() const override { return Enum_对话::战胜蝜蝂; }

  // Its own: no stagger and no push, and the shell's factor after the bonus on a frozen beetle.
  void BeAttack(AttackInfo& attackInfo) override {
    if (OutOfPlay()) return;
    F_震动();
    AddFrozenBonus(attackInfo);
    attackInfo.atk_生命 *= _易伤 ? kDownFactor : kShellFactor;
    NoteBlow(attackInfo);
    if (LoseHealth(attackInfo.atk_生命)) Die();
  }

  void F_定身(float 时间) override {
    const bool wasFrozen = _Is被定;
    EnemyAI_Boss::F_定身(时间);
    if (wasFrozen || !_Is被定) return;
    _定身前Drag = Parts()._Rb2D->drag;
    Parts()._Rb2D->drag = kRestingDrag;
  }

  void F_定身结束() override {
    const bool wasFrozen = _Is被定;
    EnemyAI_Boss::F_定身结束();
    if (wasFrozen) Parts()._Rb2D->drag = _定身前Drag;
  }

  void F_震动() {
    _Tween_震动.Kill();
    _Tsf_Model2->SetLocalPosition({});
    _Tween_震动 = Shake(_Tsf_Model2, kShakeSeconds, kShakeStrength, kShakeVibrations);
  }

  // Drawn facing left.
  void FaceTravel() { object().SetLocalScale({_MoveDir.x > 0 ? -1.f : 1.f, 1}); }

  void Roam() { Parts()._Rb2D->velocity = _MoveDir * _MoveSpeed; }

  // Somewhere near the hero, short of any wall between.
  void F_我来助你() {
    const Vec2 hero = Game()->F_EnemyGetPlayerPos()->Position();
    const Vec2 self = object().Position();
    const Vec2 dir =
        (hero - self)
            .Normalized()
            .Rotated(static_cast<float>(Random::Range(-kRescuerSpread, kRescuerSpread)));
    const float reach = Random::Range(kRescuerNearest, kRescuerFurthest);
    const auto wall = Physics::CastRay(hero, dir, reach, MaskOf(kWallLayer));
    _Tsf_我来助你->SetPosition(wall ? wall->point : hero + dir * reach);
    _Tsf_我来助你->SetLocalScale({hero.x < self.x ? 1.f : -1.f, 1});
    _Ani_我来助你->Play("我来助你", 0);
    Sound()->F_Play_SFX_我来助你();
  }

  // The rescuer's blow: a tenth of its health however it lies.
  void TakeRescuersBlow() {
    AttackInfo blow(_Data()._MaxHP * kRescuerShare / kShellFactor);
    blow.atk_Pos = _Tsf_我来助你->Position();
    BeAttack(blow);
    ChangeState(受击);
  }

  Vec2 _MoveDir;
  float _MoveSpeed = 4, _MoveSpeed2 = 8;
  bool _在移动 = false;
  bool _易伤 = false;
  Template<> _震荡波Prefab;
  Ref<Object> _Tsf_我来助你, _Tsf_Model2;
  Ref<Animator> _Ani_我来助你;
  float _定身前Drag = 0;
  Tween _Tween_震动;

 private:
  void F_添加状态() override;

  void F_Ani_生成震荡波() {
    Sound()->F_Play_SFX_地震();
    const Ref<Object> wave = _震荡波Prefab.InstantiateAt(object().Position());
    if (const auto hitbox = wave->GetInChildren<C_攻击判断>(Search::Everything))
      hitbox->_伤害 = _Data()._Atk;
  }

  // Off the walls, keeping its speed; but not in the air, nor frozen.
  void OnCollisionEnter(const Collision& collision) override {
    if (!_在移动 || _Is被定) return;
    const Vec2 n = collision.normal;
    _MoveDir = _MoveDir - n * (2 * Dot(_MoveDir, n));
    Roam();
    FaceTravel();
  }
  void OnCollisionStay(const Collision&) override {}

  void OnDestroy() override {
    if (_Tsf_我来助你) _Tsf_我来助你->Destroy();
    EnemyAI_Boss::OnDestroy();
  }
};

class EnemyState_蝜蝂 : public StateOf<EnemyAI_蝜蝂, EnemyState_Boss> {
 protected:
  EnemyAI_蝜蝂& _Mono_蝜蝂() const { return Self(); }
  void SetDrag(float drag) const { _Rb2D().drag = drag; }
  // From walking to standing and back; a clip of its own, such as getting up, plays on.
  void Settle(std::string_view from, std::string_view to) const {
    if (_Ani().State() == from) Play(to);
  }
};

class EnemyState_蝜蝂_站立 final : public EnemyState_蝜蝂 {
  void OnEnter() override {
    SetDrag(kRestingDrag);
    Halt();
    _Timer = Random::Range(1.f, 3.f);
    _Mono_蝜蝂()._易伤 = false;
    Settle("移动", "站立");
  }

  void OnUpdate() override {
    if (CountDown() <= 0) ChangeState(追击);
  }
};

class EnemyState_蝜蝂_追击 final : public EnemyState_蝜蝂 {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override {
    EnemyState_蝜蝂::Init(data);
    _震荡波次数_我来助你 = 0;
    return *this;
  }

  int _震荡波次数_我来助你 = 0, _震荡波次数_攻击 = 0;
  float _我来助你Timer = 0;

 private:
  void OnEnter() override {
    EnemyAI_蝜蝂& beetle = _Mono_蝜蝂();
    SetDrag(0);
    beetle._易伤 = false;
    beetle._在移动 = true;
    const Vec2 level{Chance(0.5f) ? 1.f : -1.f, 0};
    const float slant = static_cast<float>(Random::Range(kLeastSlant, kSlantBound));
    beetle._MoveDir = Rotate(level, Chance(0.5f) ? slant : -slant);
    beetle.Roam();
    beetle.FaceTravel();
    _Timer = Random::Range(3.f, 5.f);
    Settle("站立", "移动");
  }

  void OnUpdate() override {
    EnemyAI_蝜蝂& beetle = _Mono_蝜蝂();
    beetle.Roam();
    if (_我来助你Timer > 0 && (_我来助你Timer -= Clock::Delta()) <= 0) {
      return beetle.TakeRescuersBlow();
    }
    if (CountDown() > 0) return;
    _Timer = Random::Range(3.f, 5.f);
    F_震荡波();
  }

  void OnExit() override { _Mono_蝜蝂()._在移动 = false; }

  // A shock wave, a leap, or the rescuer; the rescuer first.
  void F_震荡波() {
    const int rescuerDue = Random::Range(kFewestWavesBeforeRescuer, kWavesBeforeRescuerBound);
    if (_震荡波次数_我来助你 >= rescuerDue) {
      _震荡波次数_我来助你 = 0;
      _Mono_蝜蝂().F_我来助你();
      _我来助你Timer = kRescuerSeconds;
      return;
    }
    if (_震荡波次数_攻击 >= Random::Range(kFewestWavesBeforeLeap, kWavesBeforeLeapBound)) {
      _震荡波次数_攻击 = 0;
      return ChangeState(攻击);
    }
    ++_震荡波次数_我来助你;
    ++_震荡波次数_攻击;
    _Ani().SetTrigger("震荡波");
  }
};

// Straight through the hero, not off the walls.
class EnemyState_蝜蝂_攻击 final : public EnemyState_蝜蝂 {
  void OnEnter() override {
    EnemyAI_蝜蝂& beetle = _Mono_蝜蝂();
    SetDrag(0);
    LetEnemiesThroughHero(true);
    Replay("跳跃");
    _Timer = ClipLength("跳跃");
    const Vec2 hero = Game()->F_EnemyGetPlayerPos()->Position();
    beetle._MoveDir = (hero - Position()).Normalized();
    SetVelocity(beetle._MoveDir * beetle._MoveSpeed2);
    beetle.FaceTravel();
  }

  void OnUpdate() override {
    if (CountDown() <= 0) ChangeState(站立);
  }

  void OnExit() override { LetEnemiesThroughHero(false); }
};

// On its back, where blows tell thrice.
class EnemyState_蝜蝂_受击 final : public EnemyState_蝜蝂 {
  void OnEnter() override {
    SetDrag(kRestingDrag);
    _Mono_蝜蝂()._易伤 = true;
    Halt();
    _Ani().SetTrigger("受击");
    _Timer = Random::Range(7.f, 10.f);
  }

  void OnUpdate() override {
    if (CountDown() <= 0) ChangeState(站立);
  }

  void OnExit() override {
    _Mono_蝜蝂()._易伤 = false;
    if (_Data->_Curr生命 > 0) _Ani().SetTrigger("受击结束");
  }
};

class EnemyState_蝜蝂_死亡 final : public EnemyState_Boss_死亡 {
  Routine Cor_死亡() override {
    _Rb2D().drag = kRestingDrag;
    _Mono组件()._Co2D_自身碰撞器->SetEnabled(false);
    _Mono_Boss().F_删除血条();
    Play("受击");
    object().SetLocalScale({BlowCameFromRight() ? -1.f : 1.f, 1});  // drawn facing left
    co_await Seconds(0.5f);

    Halt();
    Play("倒地");
    co_await Seconds(2);
    co_await Vanish();
  }
};

void EnemyAI_蝜蝂::F_添加状态() {
  AddState<EnemyState_蝜蝂_站立>(站立);
  AddState<EnemyState_蝜蝂_追击>(追击);
  AddState<EnemyState_蝜蝂_攻击>(攻击);
  AddState<EnemyState_蝜蝂_受击>(受击);
  AddState<EnemyState_蝜蝂_死亡>(死亡);
  _Tsf_我来助你->SetParent(nullptr);
  _在移动 = false;
  _易伤 = false;
}

}  // namespace

void RegisterBurdenBeetle() {
  Registry::Add<EnemyAI_蝜蝂>();
  // Its stagger and getting up are the puppet's transitions.
  Registry::AddClips<EnemyAI_蝜蝂>(PartsAnimator, {"站立", "移动", "跳跃", "受击", "倒地"});
  Registry::AddClips<EnemyAI_蝜蝂>(&EnemyAI_蝜蝂::_Ani_我来助你, {"我来助你"});
}

}  // namespace piying
