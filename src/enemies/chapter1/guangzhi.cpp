// 广智, the wolf monk who fights with a burning pole.
#include "enemy/attack_state.h"
#include "enemy/boss.h"
#include "enemy/boss_states.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

constexpr float kCloseRange = 5;
// The thrown pole flies straight, so the hero must be roughly in line.
constexpr float kInLine = 2;

class EnemyState_广智_攻击 final : public UnitSizeAttack {
  void F_攻击() override {
    // Beyond close range, a hero in line meets the throw about two times in three. A failed draw
    // falls through to the last branch, leaving the thrusts and the windmill about a sixth each;
    // out of line they get half each.
    if (DistanceToTarget() < kCloseRange) {
      Perform(Chance(0.7f) ? Cor_民工三连() : Cor_撑杆四连(), 站立);
    } else if (DepthToTarget() < kInLine && Chance(0.666f)) {
      Perform(Cor_丢烧火棍(), 站立);
    } else {
      Perform(Chance(0.5f) ? Cor_突刺二连() : Cor_大风车(), 站立);
    }
  }

  Routine Cor_民工三连() {
    // One row arms all three blows.
    Arm(民工三连);
    co_await Strike("横扫", 0.15f, 25, 0.65f);
    co_await Strike("上挑", 0.33f, 30, 0.3f);
    co_await Strike("下劈", 0.25f, 30, 0.4f);
  }

  Routine Cor_撑杆四连() {
    Arm(撑杆跳);
    co_await Strike("Boss_撑杆跳_起手", 0.3f, 25, 0.6f);
    for (int vault = 1; vault <= 3; ++vault) {
      co_await Strike("Boss_撑杆跳", 0.1f, 25, 0.4f);
      Dash(25);
      // The first two vaults are followed by a 0.6 second pause, the third by only 0.1, so that
      // the slam effect follows closely on the last landing.
      co_await Wait(vault < 3 ? 0.6f : 0.1f);
    }
    _Mono组件()._拍地板特效Prefab.InstantiateAt(Ahead(4.25f))->SetLocalScale({1.3f, 1.3f});
    co_await Wait(0.4f);
  }

  Routine Cor_丢烧火棍() {
    Arm(投掷回旋镖);
    Play("投掷武器_0");
    Halt();
    co_await Wait(0.6f);

    // Aimed after the wind-up, so the throw goes by where the hero is now, not where he stood when
    // the move began.
    F_更新攻击方向();
    Play("投掷武器_1");
    co_await Wait(1.6f);
  }

  Routine Cor_突刺二连() {
    Arm(突刺二连);
    Play("突刺_0");
    Halt();
    co_await Wait(0.6f);
    co_await Thrust(0.275f);
    Play("突刺_2");
    co_await Wait(0.3f);

    // The first thrust's drag of 0 lasts through its recovery and ends only here; the second
    // thrust restores it at once.
    RestoreDrag();
    Halt();
    Play("突刺_0");
    F_更新攻击方向();
    co_await Wait(0.7f);
    co_await Thrust(0.325f);
    RestoreDrag();
    Play("突刺_2");
    co_await Wait(0.3f);
  }

  // Aims as it starts, after the caller's wind-up. It ends the pass-through itself but leaves the
  // drag at 0, so each caller must call RestoreDrag.
  Routine Thrust(float seconds) {
    Play("突刺_1");
    BeginPassThrough();
    SetDrag(0);
    AimAndDash(50);
    co_await Wait(seconds);
    EndPassThrough();
  }

  Routine Cor_大风车() {
    Play("Boss_大风车");
    Arm(大风车);
    // The direction is settled before the short wind-up, and the later Dash does not aim again, so
    // a hero who moves in that 0.1 second is not followed.
    F_更新攻击方向();
    Halt();
    co_await Wait(0.1f);

    BeginPassThrough();
    SetDrag(0);
    Dash(22.5f);
    co_await Wait(0.54f);

    RestoreDrag();
    EndPassThrough();
    co_await Wait(0.134f);
  }

  const MoveRow 民工三连 = LoadMove(2001);
  const MoveRow 投掷回旋镖 = LoadMove(2002);
  const MoveRow 突刺二连 = LoadMove(2003);
  const MoveRow 大风车 = LoadMove(2004);
  const MoveRow 撑杆跳 = LoadMove(2005);
};

class EnemyAI_广智 final : public EnemyAI_Boss {
  Enum_对话 _对话类型_见面() const override { return Enum_对话::广智前置对话; }
  Enum_对话 _对话类型_死亡() const override { return Enum_对话::击败广智对话; }
  void F_播放BossBGM() override { Sound()->F_Play_BGM_广智BGM(); }

  void F_添加状态() override {
    AddSharedStates();
    AddState<EnemyState_Boss_追击>(追击);
    AddState<EnemyState_广智_攻击>(攻击);
  }
};

}  // namespace

void RegisterGuangzhi() {
  Registry::Add<EnemyAI_广智>();
  // Covers every clip the attack state names; a move that plays a new one needs it added here.
  Registry::AddClips<EnemyAI_广智>(
      PartsAnimator,
      {"站立", "移动", "受击", "倒地", "横扫", "上挑", "下劈", "Boss_撑杆跳_起手", "Boss_撑杆跳",
       "投掷武器_0", "投掷武器_1", "突刺_0", "突刺_1", "突刺_2", "Boss_大风车"});
}

}  // namespace piying
