// 沙国王 hops from pillar to pillar throwing stones, out of reach until his pillar is broken under
// him; then he lies stunned on the sand. 沙二郎's death takes him away in smoke.
#include "enemies/chapter2/sand_king.h"

#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/core/clock.h"
#include "engine/scene/mentions.h"
#include "engine/scene/registry.h"
#include "framework/events.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/map_manager.h"

namespace piying {
namespace {

constexpr float kFacingInterval = 0.5f;
// One standing wait in ten, with the hero in sight, he hops instead of throwing.
constexpr float kHopChance = 0.1f;
// The time is for one way, so a whole hop takes about a second.
constexpr float kHopHeight = 10, kHopSeconds = 0.5f;
constexpr float kStunSeconds = 4.5f, kStaggerSeconds = 1.5f;
constexpr Vec2 kSmokeOffset{0, 0.85f};
// Up on a pillar his model is drawn as far forward as the pillar is tall, in front of it.
constexpr float kAloftZ = -4.5f;
// The pillars' health is in the enemy table.
constexpr Enum_Enemy kPillarRow = Enum_Enemy::不济谷柱子;

class EnemyState_沙国王 : public StateOf<EnemyAI_沙国王, EnemyState_Boss> {
 protected:
  EnemyAI_沙国王& _mMono_沙国王() const { return Self(); }
};

// The hub of the fight: the other living states come back here, and the end of each wait picks the
// next move.
class EnemyState_沙国王_站立 final : public EnemyState_沙国王 {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override {
    EnemyState_沙国王::Init(data);
    _1 = data._追击时间_x;
    _2 = data._追击时间_y;
    return *this;
  }

 private:
  void OnEnter() override {
    Play(_mMono_沙国王()._在地面() ? "站立" : "趴");
    _Timer = Random::Range(_1, _2);
    _朝向玩家Timer = kFacingInterval;
  }

  void OnUpdate() override {
    _朝向玩家Timer -= Clock::Delta();
    const bool seen = _Data->_视野范围有敌人();
    // The timer runs on below 0 while the hero is out of sight, so he turns at once when the hero
    // comes back into view.
    if (_朝向玩家Timer <= 0 && seen) {
      _朝向玩家Timer = kFacingInterval;
      FaceAtUnitSize(TargetIsRight());
    }
    if (CountDown() > 0) return;
    // On the sand, a pillar comes before everything else, even with no hero in sight. He stays
    // down only if none is left to climb.
    if (_mMono_沙国王()._在地面() && F_爬柱子()) return;
    if (!seen) return ChangeState(站立);
    // The chance is drawn first because F_爬柱子 does more than ask: when it succeeds, the state has
    // already changed.
    if (Chance(kHopChance) && F_爬柱子()) return;
    ChangeState(攻击);
  }

  // A standing pillar other than its own, or none.
  Ref<Enemy_不济谷柱子> F_判断爬柱子() const {
    // Taken by reference, so broken pillars leave the king's own list and not just a copy.
    auto& pillars = _mMono_沙国王()._List_不济谷柱子;
    std::erase_if(pillars,
                  [](const Ref<Enemy_不济谷柱子>& pillar) { return !pillar || pillar->_Is死亡; });
    std::vector<Ref<Enemy_不济谷柱子>> candidates;
    for (const auto& pillar : pillars) {
      if (pillar != _mMono_沙国王()._当前柱子) candidates.push_back(pillar);
    }
    // If the pillar under him is the last one standing, he stays on it and goes on throwing.
    if (candidates.empty()) return {};
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  }

  // True means the climb has begun, and the caller must return without choosing another state. The
  // new pillar is stored before the state changes, because the climb reads its landing place from
  // there.
  bool F_爬柱子() const {
    const Ref<Enemy_不济谷柱子> pillar = F_判断爬柱子();
    if (!pillar) return false;
    EnemyAI_沙国王& king = _mMono_沙国王();
    // He listens to one pillar at a time. Without this, the breaking of a pillar he has left would
    // bring him down from the new one.
    if (king._当前柱子) king._当前柱子->_On_碎裂.Remove({&king, &EnemyAI_沙国王::F_柱子碎裂});
    king._当前柱子 = pillar;
    king._在地面(false);
    pillar->_On_碎裂.Add({&king, &EnemyAI_沙国王::F_柱子碎裂});
    ChangeState(追击);
    return true;
  }

  float _1 = 1, _2 = 5, _朝向玩家Timer = 0;
};

// Up out of sight and down on the pillar's top.
class EnemyState_沙国王_上柱子 final : public EnemyState_沙国王 {
  void OnEnter() override {
    _Mono组件()._Co2D_自身碰撞器->SetEnabled(false);
    Halt();  // nothing else holds him on the pillar's top
    Play("移动");
    _Cor_攻击控制 = _Mono组件().Start(Cor_上柱子());
  }

  // His pillar can break in mid-hop. Stopping the routine keeps it from setting him on the broken
  // pillar afterwards.
  void OnExit() override {
    _Cor_攻击控制.Stop();
    tweenY.Kill();
  }

  Routine Cor_上柱子() {
    const Ref<Object> model = &_Mono组件()._SR_Model->object();
    tweenY = MoveLocalYTo(model, kHopHeight, kHopSeconds).Eased(Ease::Linear);
    // The extra hundredth lets the rise finish before the fall starts to move the same coordinate.
    co_await Seconds(kHopSeconds + 0.01f);
    tweenY = MoveLocalYTo(model, 0, kHopSeconds).Eased(Ease::Linear);
    // The rise and fall belong to the model alone. The object jumps across in one go while the
    // model is at its highest.
    object().SetPosition(_mMono_沙国王()._当前柱子->F_得到站立的位置());
    co_await Seconds(kHopSeconds + 0.01f);
    ChangeState(站立);
  }

  RoutineHandle _Cor_攻击控制;
  Tween tweenY;
};

class EnemyState_沙国王_攻击 final : public EnemyState_沙国王 {
  void OnEnter() override {
    Play("攻击");
    Halt();
    _Timer = ClipLength("攻击");
    _Cor_攻击控制 = _Mono组件().Start(Cor_攻击控制());
  }

  void OnUpdate() override {
    FaceAtUnitSize(TargetIsRight());
    if (CountDown() <= 0) ChangeState(站立);
  }

  void OnExit() override { _Cor_攻击控制.Stop(); }

  Routine Cor_攻击控制() {
    // Half the time he throws two stones, at 0.6 and 0.72; otherwise a single one at 0.7.
    if (Chance(0.5f)) {
      co_await Wait(0.6f);
      F_投掷();
      co_await Wait(0.12f);
    } else {
      co_await Wait(0.7f);
    }
    F_投掷();
  }

  void F_投掷() const {
    EnemyAI_沙国王& king = _mMono_沙国王();
    _Mono组件().F_发射弹道(king._石头Prefab, Position(), Target(), _Data->_Atk,
                           Ref<IBeAttack>(&king));
  }

  RoutineHandle _Cor_攻击控制;
};

// Stunned when his pillar has broken; else staggered, as the boss layer sends him.
class EnemyState_沙国王_受击 final : public EnemyState_沙国王 {
  void OnEnter() override {
    EnemyAI_沙国王& king = _mMono_沙国王();
    // F_柱子碎裂 clears the ground flag just before sending him here, and that is how a fall is told
    // from a plain stagger.
    if (!king._在地面()) {
      Play("眩晕");
      _Timer = kStunSeconds;
      // Puts him on the sand for good: the collider is on again, so he can be hit while stunned,
      // and the model loses any height left from a broken hop.
      king._在地面(true);
    } else {
      Play("受击");
      FaceAtUnitSize(BlowCameFromRight());
      _Timer = kStaggerSeconds;
    }
  }

  void OnUpdate() override {
    if (CountDown() <= 0) ChangeState(站立);
  }
};

class EnemyState_沙国王_死亡 final : public EnemyState_沙国王 {
  void OnEnter() override {
    EnemyAI_沙国王& king = _mMono_沙国王();
    Save()->F_击败Boss(static_cast<int>(_Mono组件()._EnemyID));
    king.F_Action_Boss死亡();
    _Data->_Is死亡 = true;
    _Data->F_设置UI血量(1, 1, false);
    _Mono组件().F_死亡(king._BeAttack_Pos);
    // 沙二郎's death must no longer reach him, or it would put smoke over the dead king and destroy
    // him.
    king.F_注销_沙二郎死亡();
  }
};

}  // namespace

void Enemy_不济谷柱子::Describe(Fields& f) {
  f("_Ani", _Ani, kRequired);
  f("_柱子顶", _柱子顶, kRequired);
  f("_Tsf_Model", _Tsf_Model, kRequired);
}

void Enemy_不济谷柱子::OnCreate() {
  _StartPos_Model = _Tsf_Model->LocalPosition();
  _Max生命 = _Curr生命 =
      MyDataManager::Instance()->_SOData_Enemy->F_基础数值(static_cast<int>(kPillarRow))._生命值;
}

void Enemy_不济谷柱子::_阵营(int) { Log::Error("？？？？？"); }

// A broken pillar still sounds when struck but takes nothing more, so it breaks once until it is
// reset.
void Enemy_不济谷柱子::BeAttack(AttackInfo& attackInfo) {
  AudioManager::Instance()->F_Play_SFX_打碎罐子();
  if (_Is死亡) return;
  _BeAttack_Pos = attackInfo.atk_Pos;
  _BeAttack_击退力度 = attackInfo.atk_击退力度;
  F_震动();
  _Curr生命 -= attackInfo.atk_生命;
  if (_Curr生命 > 0) return;
  // Listeners run before _Is死亡 is set, so a handler that looked at the pillar would still find it
  // standing.
  _On_碎裂(this);
  _Ani->Play("柱子_1");
  _Is死亡 = true;
}

void Enemy_不济谷柱子::F_震动() {
  _Tween_震动.Kill();
  // A shake cut short leaves the model off its place. Starting from the stored position keeps
  // repeated blows from making it drift.
  _Tsf_Model->SetLocalPosition(_StartPos_Model);
  _Tween_震动 = Shake(_Tsf_Model, 0.5f, 0.2f, 10);
}

// A broken pillar is shown as already fallen; 柱子_1 plays only at the moment of breaking.
void Enemy_不济谷柱子::F_显示() { _Ani->Play(_Is死亡 ? "柱子_2" : "柱子_0"); }

void Enemy_不济谷柱子::F_重置() {
  _Is死亡 = false;
  _Curr生命 = _Max生命;
}

void EnemyAI_沙国王::Describe(Fields& f) {
  f("_GO_烟雾特效Prefab", _GO_烟雾特效Prefab, kRequired);
  f("_石头Prefab", _石头Prefab, kRequired);
}

// Collider, model offset and depth change together with the flag, so call this rather than setting
// _m在地面 alone.
void EnemyAI_沙国王::_在地面(bool value) {
  _m在地面 = value;
  Parts()._Co2D_自身碰撞器->SetEnabled(value);
  Object& model = Parts()._SR_Model->object();
  model.SetLocalPosition({0, 0});
  model.z = value ? 0 : kAloftZ;
}

void EnemyAI_沙国王::F_添加状态() {
  AddState<EnemyState_沙国王_站立>(站立);
  AddState<EnemyState_沙国王_上柱子>(追击);
  AddState<EnemyState_沙国王_攻击>(攻击);
  AddState<EnemyState_沙国王_受击>(受击);
  AddState<EnemyState_沙国王_死亡>(死亡);
  // Outside a shown map there is no arena, and so no pillar.
  if (const Ref<MapController> map = MapManager::Instance()->_Last_MapC) {
    if (const Ref<Object> list = map->object().Find("EnemyList")) {
      _List_不济谷柱子 = list->GetAllInChildren<Enemy_不济谷柱子>();
    }
  }
  _在地面(true);
  EventArgs_沙二郎死亡::Subscribe(this, &EnemyAI_沙国王::F_沙二郎死亡);
}

// The flag has to be false before the change of state, or he would be staggered instead of
// stunned. He is moved to the pillar's own position, since its top is gone.
void EnemyAI_沙国王::F_柱子碎裂(Ref<Enemy_不济谷柱子> 不济谷柱子) {
  _在地面(false);
  object().SetPosition(不济谷柱子->object().Position());
  ChangeState(受击);
}

void EnemyAI_沙国王::F_沙二郎死亡() {
  F_注销_沙二郎死亡();
  // The smoke takes its place from the object, so it is made before the object is destroyed.
  _GO_烟雾特效Prefab.InstantiateAt(object().Position() + kSmokeOffset);
  object().Destroy();
}

void EnemyAI_沙国王::F_注销_沙二郎死亡() {
  EventArgs_沙二郎死亡::UnSubscribe(this, &EnemyAI_沙国王::F_沙二郎死亡);
}

void RegisterSandKing() {
  Registry::Add<EnemyAI_沙国王, Enemy_不济谷柱子>();
  Registry::AddMentions<Enemy_不济谷柱子>(kPillarRow);
  Registry::AddClips<EnemyAI_沙国王>(
      PartsAnimator, {"站立", "趴", "移动", "攻击", "眩晕", "受击", "死亡前跳跃", "倒地"});
  Registry::AddClips<Enemy_不济谷柱子>(&Enemy_不济谷柱子::_Ani, {"柱子_0", "柱子_1", "柱子_2"});
}

}  // namespace piying
