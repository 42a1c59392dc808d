/*
 * Runs an enemy that poses as a statue until disturbed, then fights and dies through its own
 * states. The flag _已重置需静止 carries the disguise: SetUp and F_重置 raise it, the standing state reads
 * it to choose what it shows and what wakes it, and that state's OnExit lowers it. ChangeState
 * must write _可以修改_已重置需静止 before the base class switches states, because OnExit reads it. The
 * alpha of _SR_静止 doubles as the record of whether the pose is showing. The death state borrows
 * its lunges from the attack state, so SetUp adds the attack first.
 */
#include "enemies/chapter3/snow_zombie.h"

#include "enemy/attack_state.h"
#include "engine/animation/played.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "framework/extensions.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

constexpr float kLungeSpeed = 20;
constexpr float kSingleBlowChance = 0.2f, kTwoBlowsChance = 0.5f;
constexpr float kDyingSlide = 9;

}  // namespace

// Stands as a statue while the disguise is on, and wakes at the hero's reach; otherwise it stands
// as any grunt does, until it sees him.
class EnemyState_雪僵尸_站立 final : public StateOf<EnemyAI_雪僵尸, EnemyState_狼剑客> {
 public:
  void OnEnter() override {
    if (Disguised()) {
      _Mono雪僵尸().F_随机静止姿势();
      _Mono组件()._SR_Model->color.a = 0;
    } else {
      _Mono雪僵尸().F_取消静止伪装();
      Play("站立");
    }
    Halt();
  }
  void OnUpdate() override {
    if (Disguised()) {
      if (_Data->_攻击范围有敌人()) ChangeState(攻击);
    } else if (_Data->_视野范围有敌人()) {
      ChangeState(追击);
    }
  }
  // Going on to anything else ends the disguise; standing again keeps it.
  void OnExit() override {
    // The frost goes first: F_破冰 does nothing once the still pose's alpha is 0.5 or less.
    _Mono雪僵尸().F_破冰();
    _Mono雪僵尸()._SR_静止->color.a = 0;
    _Mono组件()._SR_Model->color.a = 1;
    if (_Mono雪僵尸()._可以修改_已重置需静止 && _Mono雪僵尸()._已重置需静止)
      _Mono雪僵尸()._已重置需静止 = false;
  }

  EnemyAI_雪僵尸& _Mono雪僵尸() const { return Self(); }

 private:
  bool Disguised() const { return _Mono雪僵尸()._已重置需静止; }
};

// One, two or three lunging blows at the full attack, then it stands again.
class EnemyState_雪僵尸_攻击 final : public AttackState {
 public:
  void OnEnter() override {
    _Mono组件()._C_攻击判断->_伤害 = _Data->_Atk;
    AttackState::OnEnter();
  }
  void F_攻击() override { Perform(Cor_攻击(), 站立); }

  Routine Cor_攻击_1() { return Strike("攻击_1", 0.25f, kLungeSpeed, 0.63f); }
  Routine Cor_攻击_2() { return Strike("攻击_2", 0.25f, kLungeSpeed, 0.59f); }
  Routine Cor_攻击_3() { return Strike("攻击_3", 0.5f, kLungeSpeed, 0.55f); }
  Routine Blow(int number) {
    if (number == 1) return Cor_攻击_1();
    if (number == 2) return Cor_攻击_2();
    return Cor_攻击_3();
  }

 private:
  Routine Cor_攻击() {
    // Both are drawn up front: r sets how many blows, q which ones. With r at 0.1 there is one, at
    // 0.6 two, at 0.8 all three in order.
    const float r = Random::Value(), q = Random::Value();
    if (r < kSingleBlowChance) {
      co_await Blow(q < 0.33f ? 1 : q < 0.66f ? 2 : 3);
    } else if (r < kSingleBlowChance + kTwoBlowsChance) {
      co_await Blow(q < 0.5f ? 1 : 2);
      // Reuses q, so the second blow never repeats the first: q of 0.1 gives 1 then 2, 0.3 gives 1
      // then 3, 0.6 gives 2 then 1, and 0.9 gives 2 then 3.
      co_await Blow(q < 0.25f ? 2 : q < 0.5f ? 3 : q < 0.75f ? 1 : 3);
    } else {
      co_await Cor_攻击_1();
      co_await Cor_攻击_2();
      co_await Cor_攻击_3();
    }
  }
};

// Thrown back, it lunges twice more before it falls still and blinks out. Its own waits are plain
// time, so that the immobilise spell cannot hold a dying corpse.
class EnemyState_雪僵尸_死亡 final : public GruntDeath {
 public:
  // Its last lunges are the attack's own.
  explicit EnemyState_雪僵尸_死亡(EnemyState_雪僵尸_攻击& attack) : attack_(&attack) {}

  void OnEnter() override {
    MarkDead();
    _Mono组件()._C_攻击判断->_伤害 = _Data->_Atk;
    // An earlier run still going would otherwise fight this one over the same body.
    _Cor_死亡.Stop();
    _Cor_死亡 = _Mono组件().Start(Cor_死亡(_Mono()._BeAttack_Pos));
  }

 private:
  Routine Cor_死亡(Vec2 beAttack_Pos) {
    Replay("受击");
    Sound()->F_Play_SFX_小妖死亡();
    SetVelocity(AwayFrom(beAttack_Pos, object()) * kDyingSlide);
    Face(beAttack_Pos.x > Position().x);
    co_await Seconds(0.3f);

    co_await attack_->Cor_攻击_1();
    co_await attack_->Cor_攻击_2();

    co_await Seconds(0.2f);
    _Mono组件()._Co2D_自身碰撞器->SetEnabled(false);
    Halt();
    co_await Seconds(0.8f);

    co_await _Mono组件().BlinkOut();
    _Cor_死亡 = {};
    co_await NextFrame();
    object().SetActive(false);
  }

  RoutineHandle _Cor_死亡;
  Ref<EnemyState_雪僵尸_攻击> attack_;
};

void EnemyAI_雪僵尸::Describe(Fields& f) {
  f("_SR_静止", _SR_静止, kRequired);
  f("_List_静止_Sprite", _List_静止_Sprite, kRequired);
  f("_GO_破冰", _GO_破冰);
}

void EnemyAI_雪僵尸::Expose(Operations& operations) {
  operations("F_Ani_Play_雪僵尸挥爪", PlaysSound(this, "雪僵尸挥爪"));
}

void EnemyAI_雪僵尸::F_破冰() {
  if (_SR_静止->color.a <= 0.5f) return;
  Sound()->F_Play_SFX("雪僵尸破冰");
  if (!_GO_破冰) return;
  // Off and on again, since switching on a burst still active from last time would change nothing.
  _GO_破冰->SetActive(false);
  _GO_破冰->SetActive(true);
}

void EnemyAI_雪僵尸::SetUp() {
  _Data();
  _已重置需静止 = true;
  _可以修改_已重置需静止 = false;
  AddState<EnemyState_雪僵尸_站立>(站立);
  AddState<EnemyState_狼剑客_追击>(追击);
  auto& attack = AddState<EnemyState_雪僵尸_攻击>(攻击);
  AddState<EnemyState_狼剑客_受击>(受击);
  AddState<EnemyState_雪僵尸_死亡>(死亡, attack);
  F_随机静止姿势();
}

void EnemyAI_雪僵尸::F_随机静止姿势() {
  _SR_静止->color.a = 1;
  _SR_静止->picture = GetRandom(_List_静止_Sprite);
}

void EnemyAI_雪僵尸::F_取消静止伪装() {
  _SR_静止->color.a = 0;
  Parts()._SR_Model->color.a = 1;
}

void EnemyAI_雪僵尸::F_重置() {
  EnemyAI_狼剑客::F_重置();
  _已重置需静止 = true;
}

void EnemyAI_雪僵尸::ChangeState(EnemyStateName_Type state) {
  // Going from 站立 to 攻击 gives true, and the disguise ends; from 站立 to 站立 gives false, and it is
  // kept.
  _可以修改_已重置需静止 = state != 站立;
  EnemyAI_狼剑客::ChangeState(state);
}

void EnemyAI_雪僵尸::BeAttack(AttackInfo& attackInfo) {
  EnemyAI_狼剑客::BeAttack(attackInfo);
  // If the base call already made it leave 站立, OnExit has hidden the pose and this is skipped; it
  // catches a blow after which the pose still shows.
  if (_SR_静止->color.a > 0.5f) {
    F_破冰();
    _SR_静止->color.a = 0;
    F_取消静止伪装();
  }
}

void RegisterSnowZombie() {
  Registry::Add<EnemyAI_雪僵尸>();
  // 死亡 has no clip of its own here: its state replays 受击 and then borrows the attack's blows.
  Registry::AddClips<EnemyAI_雪僵尸>(PartsAnimator,
                                     {"站立", "移动", "受击", "攻击_1", "攻击_2", "攻击_3"});
}

}  // namespace piying
