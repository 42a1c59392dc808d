// 虎先锋, the sword-carrying tiger: fists and sword up close, a slam or a dash from afar, a volley
// of cuts along the floor, and a guard that swallows the first blow and answers it.
#include "enemies/chapter2/shots.h"
#include "enemy/attack_state.h"
#include "enemy/boss.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/core/clock.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"
#include "game/game_manager.h"
#include "level/projectiles.h"

namespace piying {
namespace {

constexpr float kCloseRange = 10;
// Only a hero roughly in line is worth a volley along the floor.
constexpr float kInLine = 3;
constexpr float kGuardSeconds = 1.114514f;
// A fast lunge pushes every unfrozen frame for this long.
constexpr float kFastLungeSeconds = 0.1f;

class EnemyAI_虎先锋 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override { f("_C_弹道_血龙卷Prefab", _C_弹道_血龙卷Prefab, kRequired); }

  void Expose(Operations& operations) override {
    operations("F_Ani_Play_砸地", this, &EnemyAI_虎先锋::F_Ani_Play_砸地);
    operations("F_Ani_Play_虎先锋近战1", this, &EnemyAI_虎先锋::F_Ani_Play_虎先锋近战1);
    operations("F_Ani_Play_虎先锋近战2", this, &EnemyAI_虎先锋::F_Ani_Play_虎先锋近战2);
    operations("F_Ani_Play_虎先锋近战3", this, &EnemyAI_虎先锋::F_Ani_Play_虎先锋近战3);
  }

  Enum_对话 _对话类型_见面() const override { return Enum_对话::虎先锋前置对话; }

  // His own: no bonus on a frozen tiger, every blow wears his poise, and the guard swallows one.
  void BeAttack(AttackInfo& attackInfo) override {
    if (OutOfPlay()) return;
    RestoreDrag();
    if (_Is铜头铁臂) {
      _Is铜头铁臂 = false;
      Log::Error("你在干什么，虎先锋释放铜头铁臂不饿能攻击他!");
      return;
    }
    NoteBlow(attackInfo);
    if (LoseHealth(attackInfo.atk_生命)) return Die();
    if (LosePoise(attackInfo.atk_僵直)) return ChangeState(受击);
    YieldToBlow();
  }

  Template<C_弹道_血龙卷> _C_弹道_血龙卷Prefab;
  bool _Is铜头铁臂 = false;

 private:
  void F_添加状态() override;

  void F_Ani_Play_砸地() { Sound()->F_Play_SFX_砸地(); }
  void F_Ani_Play_虎先锋近战1() { Sound()->F_Play_SFX_虎先锋近战1(); }
  void F_Ani_Play_虎先锋近战2() { Sound()->F_Play_SFX_虎先锋近战2(); }
  void F_Ani_Play_虎先锋近战3() { Sound()->F_Play_SFX_虎先锋近战3(); }
};

class EnemyState_虎先锋_攻击 final : public StateOf<EnemyAI_虎先锋, UnitSizeAttack> {
  void OnEnter() override {
    Tiger()._Is铜头铁臂 = false;
    AttackState::OnEnter();
  }

  void OnExit() override {
    Tiger()._Is铜头铁臂 = false;
    AttackState::OnExit();
  }

  void F_攻击() override {
    _目标位置 = Target();
    if (DistanceToTarget() < kCloseRange) {
      switch (Random::Range(0, 5)) {
        case 0:
          return Perform(Cor_农夫三拳(), 站立);
        case 1:
          return Perform(Cor_拔刀横扫(), 站立);
        case 2:
          return Perform(Cor_拔刀三连(), 站立);
        case 3:
          return Perform(Cor_铜头铁臂(), 站立);
        default:
          return Perform(Cor_虎啸(), 站立);
      }
    }
    if (DepthToTarget() < kInLine && Chance(0.466f)) return Perform(Cor_剑气三连(), 站立);
    Perform(Chance(0.65f) ? Cor_跳砸() : Cor_突刺拔刀斩(), 站立);
  }

  // Plays the move's clip, arms it and stands.
  void Begin(std::string_view clip, const MoveRow& row) {
    Replay(clip);
    Arm(row);
    Halt();
  }

  Routine Cor_农夫三拳() {
    Begin("农夫三拳", 农夫三拳);
    co_await Wait(0.35f);
    AimAndDash(35);
    co_await Wait(0.55f);
    AimAndDash(40);
    co_await Wait(0.85f);
    AimAndDash(40);
    co_await Wait(0.5f);
  }

  Routine Cor_拔刀横扫() {
    Begin("拔刀横扫", 拔刀横扫);
    co_await Wait(0.75f);
    AimAndDash(40);
    co_await Wait(0.325f);
  }

  Routine Cor_拔刀三连() {
    Begin("拔刀三连", 拔刀三连);
    co_await Wait(0.4f);
    F_更新攻击方向();
    co_await NextFrame();
    Dash(35);
    co_await Wait(0.6f);
    F_更新攻击方向();
    co_await NextFrame();
    Dash(35);
    co_await Wait(0.9f);
    F_更新攻击方向();
    co_await NextFrame();
    co_await FastLunge(48);
    co_await Wait(0.73f);
  }

  Routine Cor_跳砸() {
    Begin("跳砸", 跳砸);
    for (int hop = 0; hop < 3; ++hop) {
      AimAndDash(20);
      co_await Wait(0.17f);
    }
    Dash(25);
    co_await Wait(0.51f);
  }

  Routine Cor_突刺拔刀斩() {
    Begin("突刺拔刀斩", 突刺拔刀斩);
    co_await Wait(0.45f);
    BeginPassThrough();
    SetDrag(0);
    AimAndDash(70);
    co_await Wait(0.33f);
    EndPassThrough();
    RestoreDrag();
  }

  Routine Cor_虎啸() {
    Begin("虎啸", 虎啸);
    Sound()->F_Play_SFX_虎先锋咆哮();
    co_await Wait(1);
    Play("直拳");
    Halt();
    co_await Wait(0.25f);
    F_更新攻击方向();
    co_await FastLunge(65);
    co_await Wait(0.45f);
  }

  Routine Cor_剑气三连() {
    const Template<C_弹道> shot = Chance(0.5f) ? Template<C_弹道>(Tiger()._C_弹道_血龙卷Prefab)
                                               : Template<C_弹道>(_Mono组件()._C_弹道_剑气Prefab);
    Begin("剑气三连", 剑气三连);
    co_await Wait(0.25f);
    for (const auto& [speed, after] : {std::pair{15.f, 0.8f}, {15.f, 0.5f}, {18.f, 0.35f}}) {
      AimAndDash(speed);
      F_发射弓箭(shot);
      co_await Wait(after);
    }
  }

  // The guard opens after 0.2 s. A blow that it swallows brings the counter at once, and quicker.
  Routine Cor_铜头铁臂() {
    Begin("铜头铁臂", 铜头铁臂_反击);
    co_await Wait(0.2f);
    Tiger()._Is铜头铁臂 = true;
    bool parried = false;
    for (float open = 0; open < kGuardSeconds;) {
      if (!_Mono()._Is被定) open += Clock::Delta();
      if (!Tiger()._Is铜头铁臂) {
        parried = true;
        Sound()->F_Play_SFX_弹反();
        open = 999;
      }
      co_await NextFrame();
    }
    Play(parried ? "直拳_快" : "直拳");
    Halt();
    co_await Wait(parried ? 0.05f : 0.25f);
    AimAndDash(35);
    co_await Wait(0.55f);
  }

  // Pushes on every frame that he is not frozen, for a tenth of a second of such frames.
  Routine FastLunge(float speed) {
    for (float pushed = 0; pushed < kFastLungeSeconds; co_await NextFrame()) {
      if (_Mono()._Is被定) continue;
      Dash(speed);
      pushed += Clock::Delta();
    }
  }

  void F_发射弓箭(const Template<C_弹道>& shot) {
    Sound()->F_Play_SFX_弓狼射箭();
    shot.InstantiateAt(Position())->F_Init(FlattenShot(_攻击方向), _Mono组件()._C_攻击判断->_伤害);
  }

  EnemyAI_虎先锋& Tiger() const { return Self(); }

  const MoveRow 跳砸 = LoadMove(4001);
  const MoveRow 农夫三拳 = LoadMove(4002);
  const MoveRow 突刺拔刀斩 = LoadMove(4003);
  const MoveRow 拔刀横扫 = LoadMove(4004);
  const MoveRow 虎啸 = LoadMove(4005);
  const MoveRow 铜头铁臂_反击 = LoadMove(4006);
  const MoveRow 拔刀三连 = LoadMove(4007);
  const MoveRow 剑气三连 = LoadMove(4008);
};

void EnemyAI_虎先锋::F_添加状态() {
  AddSharedStates();
  AddState<EnemyState_Boss_追击>(追击);
  AddState<EnemyState_虎先锋_攻击>(攻击);
  _Is铜头铁臂 = false;
}

}  // namespace

void RegisterTigerVanguard() {
  Registry::Add<EnemyAI_虎先锋>();
  Registry::AddClips<EnemyAI_虎先锋>(
      PartsAnimator, {"站立", "移动", "受击", "倒地", "农夫三拳", "拔刀横扫", "拔刀三连", "跳砸",
                      "突刺拔刀斩", "虎啸", "直拳", "直拳_快", "剑气三连", "铜头铁臂"});
}

}  // namespace piying
