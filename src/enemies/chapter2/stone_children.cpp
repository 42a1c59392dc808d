/*
 * Drives two kinds of small stone enemy that share one set of standing, stagger and drop-in states
 * and differ in their attacks. The states keep little themselves: they read and clear flags on the
 * child, which SetUp and F_重置 set from _设置_是伪装, and which BeAttack raises to order a spray. A
 * child placed in a map waits in 站立 until its sight or a blow rouses it. One that is summoned goes
 * through F_召唤 instead, which drops the disguise, makes its sight unconditional and starts it in
 * 飞升.
 */
#include "enemies/chapter2/stone_children.h"

#include "enemies/chapter2/close_chase.h"
#include "enemy/attack_state.h"
#include "enemy/sensors.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "framework/events.h"
#include "game/game_manager.h"

namespace piying {
namespace {

constexpr float kSprayChance = 0.6f;  // of a kick, for 石双双
constexpr int kFewestPebbles = 9, kMostPebbles = 14;
constexpr float kPebbleInterval = 0.11f;
constexpr float kCloseHeadButtChance = 0.65f, kFarLeapChance = 0.5f;  // for 石苍苍
constexpr int kFewestRolls = 5, kMostRolls = 6;

class EnemyState_石双双_站立 final : public StateOf<EnemyAI_石双双> {
  void OnEnter() override {
    Halt();
    if (Child()._是伪装) {
      _伪装中 = true;
      _解除伪装中 = false;
      Play("伪装");
      return;
    }
    _伪装中 = false;
    Play("站立");
    _Timer = Random::Range(_Data->_站立时间_x, _Data->_站立时间_y);
  }

  void OnUpdate() override {
    // This test must come before the one for _伪装中, which stays true while the disguise comes off.
    // The other way round, a hero in sight would restart the clip and its timer on each frame, and
    // the child would never get up.
    if (_解除伪装中) {
      if (CountDown() > 0) return;
      _解除伪装中 = false;
      // The flag is set only for a disguised 石苍苍, whose attack state then opens with a leap; 石双双
      // goes on to chase.
      return ChangeState(Child()._解除伪装后直接攻击 ? 攻击 : 追击);
    }
    if (_伪装中) {
      if (!_Data->_视野范围有敌人()) return;
      _解除伪装中 = true;
      Child()._是伪装 = false;
      Play("解除伪装");
      _Timer = ClipLength("解除伪装");
      return;
    }
    CountDown();
    if (_Data->_视野范围有敌人()) ChangeState(追击);
    if (_Timer <= 0) ChangeState(散步);
  }

  EnemyAI_石双双& Child() const { return Self(); }

  bool _伪装中 = false, _解除伪装中 = false;
};

// A blow that staggers it shakes off its disguise.
class EnemyState_石双双_受击 final : public StateOf<EnemyAI_石双双, GruntStagger> {
  void OnEnter() override {
    Self()._是伪装 = false;
    GruntStagger::OnEnter();
  }
};

// Lasts as long as its clip and then stands. F_召唤 registers it under 飞升, so children placed in a
// map do not have it.
class EnemyState_石双双_空降 final : public EnemyState_Base {
  void OnEnter() override {
    Play("空降");
    _Timer = ClipLength("空降");
  }

  void OnUpdate() override {
    if (CountDown() <= 0) ChangeState(站立);
  }
};

// Both kinds strike with their whole attack, whatever the move.
class StoneAttack : public StateOf<EnemyAI_石双双, AttackState> {
 protected:
  void ArmFully() const { _Mono组件()._C_攻击判断->_伤害 = _Data->_Atk; }
  EnemyAI_石双双& Child() const { return Self(); }
};

class EnemyState_石双双_攻击 final : public StoneAttack {
  void F_攻击() override {
    ArmFully();
    // Reads the flag and clears it in one step, so one order from BeAttack gives one spray and the
    // next attack draws between kick and head-butt again.
    if (std::exchange(Child()._喷射中, false)) return Perform(Cor_喷射(), 站立);
    Perform(Chance(kSprayChance) ? Cor_左正蹬() : Cor_磕头(), 站立);
  }

  Routine Cor_左正蹬() { co_await Strike("左正蹬", 0.25f, 35, 0.3f); }
  Routine Cor_磕头() { co_await Strike("磕头", 0.22f, 15, 0.25f); }

  Routine Cor_喷射() {
    F_更新攻击方向();
    Replay("喷射");
    const float damage = _Mono组件()._C_攻击判断->_伤害;
    // Nine to fourteen pebbles, since the upper end is left out. Fourteen take 14 * 0.11 = 1.54 s,
    // plus the 0.15 s after the loop.
    const int pebbles = Random::Range(kFewestPebbles, kMostPebbles + 1);
    for (int i = 0; i < pebbles; ++i) {
      const float degrees = static_cast<float>(Random::Range(0, 360));
      Child()._喷射Prefab.InstantiateAt(Position())->F_Init(Vec2{1, 0}.Rotated(degrees), damage);
      co_await Wait(kPebbleInterval);
    }
    co_await Wait(0.15f);
  }
};

class EnemyState_石苍苍_攻击 final : public StoneAttack {
  void F_攻击() override {
    // After a head-butt it stands; after a roll or a leap it chases on.
    if (std::exchange(Child()._解除伪装后直接攻击, false)) return Perform(Cor_跳跃磕头(), 追击);
    // Out of reach it leaps or rolls, half and half. Within reach it head-butts with 0.65 and
    // rolls with the other 0.35.
    if (!_Data->_攻击范围有敌人()) {
      return Perform(Chance(kFarLeapChance) ? Cor_跳跃磕头() : Cor_开车(), 追击);
    }
    if (Chance(kCloseHeadButtChance)) return Perform(Cor_磕头(), 站立);
    Perform(Cor_开车(), 追击);
  }

  // It rolls at the hero in a run of shoves, all along one aim.
  Routine Cor_开车() {
    // F_攻击 of this kind does not arm the hitbox, so each of its routines has to do so itself.
    ArmFully();
    F_更新攻击方向();
    Replay("开车");
    co_await Wait(0.45f);
    const int rolls = Random::Range(kFewestRolls, kMostRolls + 1);
    for (int i = 0; i < rolls; ++i) {
      Dash(20);
      co_await Wait(0.13f);
    }
  }

  Routine Cor_磕头() {
    ArmFully();
    co_await Strike("磕头", 0.33f, 15, 0.25f);
  }

  Routine Cor_跳跃磕头() {
    ArmFully();
    F_更新攻击方向();
    Replay("跳跃磕头");
    co_await Wait(0.17f);
    for (const float wait : {0.17f, 0.17f, 0.22f}) {
      Dash(23);
      co_await Wait(wait);
    }
  }
};

}  // namespace

Enemy_StateData_石双双::Enemy_StateData_石双双(EnemyAI_石双双& mono)
    : Enemy_StateData_Base(mono), _Mono_石双双(&mono) {}

bool Enemy_StateData_石双双::_视野范围有敌人() {
  return _Mono_石双双->_Is召唤 || Enemy_StateData_Base::_视野范围有敌人();
}

bool Enemy_StateData_石双双::_攻击范围有敌人() { return _Mono组件->_攻击范围->_范围内发现敌人(); }

// Reach comes before sight, and the hero's own position is the last resort. A summoned child needs
// that last step, for it counts the hero as seen even when neither sensor has found him.
Vec2 Enemy_StateData_石双双::_Pos_追击目标位置() {
  for (const auto& sensor : {_Mono组件->_攻击范围, _Mono组件->_视野范围}) {
    if (sensor->_范围内发现敌人()) return sensor->_目标位置();
  }
  return Game()->F_EnemyGetPlayerPos()->Position();
}

void EnemyAI_石双双::Describe(Fields& f) {
  f("_设置_是伪装", _设置_是伪装);
  f("_喷射Prefab", _喷射Prefab);
}

void EnemyAI_石双双::Expose(Operations& operations) {
  operations("F_Ani_生成地_石双双", this, &EnemyAI_石双双::F_Ani_生成地_石双双);
}

// _Data_石双双 casts without a check, so this must go on making an Enemy_StateData_石双双.
std::unique_ptr<Enemy_StateData_Base> EnemyAI_石双双::MakeData() {
  return std::make_unique<Enemy_StateData_石双双>(*this);
}

// ResetFlags and AddStates are virtual, so 石苍苍 comes through here too, with its own flags and
// states.
void EnemyAI_石双双::SetUp() {
  ResetFlags();
  _Is召唤 = false;
  _Data();
  AddStates();
}

void EnemyAI_石双双::ResetFlags() {
  _是伪装 = _设置_是伪装;
  _已经喷射 = _喷射中 = false;
}

void EnemyAI_石双双::AddStates() {
  AddState<EnemyState_石双双_站立>(站立);
  AddState<EnemyState_石双双_攻击>(攻击);
  AddState<EnemyState_石双双_受击>(受击);
  AddSwordsmanStates();
}

// _Is召唤 is left alone on purpose: F_召唤 sets it just before it calls this.
void EnemyAI_石双双::F_重置() {
  _已经喷射 = _喷射中 = false;
  _是伪装 = _设置_是伪装;
  EnemyAI_狼剑客::F_重置();
}

void EnemyAI_石双双::BeAttack(AttackInfo& attackInfo) {
  if (OutOfPlay()) return;
  RestoreDrag();
  NoteBlow(attackInfo);
  if (LoseHealth(attackInfo.atk_生命)) {
    Game()->F_获得经验(_Data()._击杀经验值);
    _OnDie();
    return ChangeState(死亡);
  }
  // With 100 health, a blow that takes the child from 60 to 40 meets 40 <= 50 and starts the
  // spray. It returns before LosePoise, so that blow cannot stagger. _已经喷射 keeps later blows from
  // coming in here until a reset.
  if (!_已经喷射 && _Data()._Curr生命 <= _Data()._MaxHP / 2) {
    _已经喷射 = _喷射中 = true;
    return ChangeState(攻击);
  }
  if (LosePoise(attackInfo.atk_僵直)) return ChangeState(受击);
  YieldToBlow();
}

void EnemyAI_石双双::F_召唤(const Handler<>& onDie) {
  EventArgs_切换地图_开始::Subscribe(this, &EnemyAI_石双双::F_On_Event_切换地图);
  Init();
  _OnDie.Add(onDie);
  AddState<EnemyState_石双双_空降>(飞升);
  // Has to precede F_重置, which copies it into _是伪装; a prefab set to be disguised would otherwise
  // drop in as a stone. The change to 飞升 comes last, so that the reset cannot undo it.
  _设置_是伪装 = false;
  _Is召唤 = true;
  _Data().F_显示();
  F_重置();
  ChangeState(飞升);
}

// A child does not outlive its mother's map, and dies unmourned.
void EnemyAI_石双双::F_On_Event_切换地图() { object().Destroy(); }

void EnemyAI_石双双::F_Ani_生成地_石双双() {
  // Where it lands becomes its starting place, with or without a dust effect.
  _Data()._StartPos = object().Position();
  if (!Parts()._拍地板特效Prefab) return;
  const float side = Facing(object());
  const Ref<Object> dust =
      Parts()._拍地板特效Prefab.InstantiateAt(object().Position() + Vec2{side, 0});
  dust->SetLocalScale({side, 1});
}

void EnemyAI_石苍苍::ResetFlags() {
  _是伪装 = _解除伪装后直接攻击 = _设置_是伪装;
  _已经喷射 = true;
}

void EnemyAI_石苍苍::AddStates() {
  AddState<EnemyState_石双双_站立>(站立);
  AddState<EnemyState_石苍苍_追击>(追击);
  AddState<EnemyState_石苍苍_攻击>(攻击);
  AddState<EnemyState_石双双_受击>(受击);
  AddSwordsmanStates();
}

void EnemyAI_石苍苍::F_重置() {
  EnemyAI_石双双::F_重置();
  // The first attack used the flag up, so a reset has to raise it again for the next disguise.
  _解除伪装后直接攻击 = _设置_是伪装;
}

void RegisterStoneChildren() {
  Registry::Add<EnemyAI_石双双, EnemyAI_石苍苍>();
  // Either may stand in disguise, and either may be summoned from the sky.
  Registry::AddClips<EnemyAI_石双双>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_石双双>(PartsAnimator,
                                     {"伪装", "解除伪装", "空降", "左正蹬", "磕头", "喷射"});
  Registry::AddClips<EnemyAI_石苍苍>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_石苍苍>(PartsAnimator,
                                     {"伪装", "解除伪装", "空降", "开车", "磕头", "跳跃磕头"});
}

}  // namespace piying
