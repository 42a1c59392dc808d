// An ally who walks beside the hero once a dialogue has won him over: he follows, runs at enemies
// with a rake combination, and sends the hero a healing orb when his health runs low. He cannot be
// killed; a special scene only hides him. 猪八戒 and 四姐 are both this class, from two templates.
#pragma once

#include "enemy/enemy_state.h"
#include "engine/core/clock.h"
#include "framework/events.h"
#include "game/layers.h"
#include "player/hit.h"

namespace piying {

class C_Test_血包;
class NPCAI_猪八戒;

class NPCState_猪八戒 : public IState {
 public:
  using enum EnemyStateName_Type;

  virtual NPCState_猪八戒& Init(NPCAI_猪八戒& owner) {
    _Mono_猪八戒 = &owner;
    return *this;
  }
  void OnEnter() override {}
  void OnExit() override {}
  void OnUpdate() override {}
  // Staggering blows knock him back; he loses no health.
  virtual void BeAttack(AttackInfo& blow);

  Ref<NPCAI_猪八戒> _Mono_猪八戒;
};

class NPCAI_猪八戒 final : public Component, public IBeAttack {
 public:
  using enum EnemyStateName_Type;

  void Describe(Fields& f) override;

  int _阵营() const override { return kHeroFaction; }
  void _阵营(int) override {}
  void BeAttack(AttackInfo& blow) override;

  bool _视野范围有敌人() const;
  bool _攻击范围有敌人() const;
  Vec2 _Pos_追击目标位置() const;
  bool _能活动() const;
  // Dropped while he is warping.
  void ChangeState(EnemyStateName_Type state);

  void F_To正常移动();
  void F_切换场景_PlayerTo正常移动();
  void F_EventArgs_Player重生();
  void F_特殊场景(const EventArgs_特殊场景& args);
  void F_强制清空追击();
  bool F_PlayerMove(Vec2 dir, float speed, bool can转向);
  void F_玩家转向(float x);
  // True when it has sent him to heal the hero.
  bool F_判断玩家状态并回血();

  int _连续移动撞墙次数() const { return _m连续移动撞墙次数; }
  // Five bumps in a row fade him over to the hero.
  void _连续移动撞墙次数(int count);
  // A ray along the way to `target` either meets a wall or not; the bumps are counted.
  void F_记录撞墙(Vec2 target);
  Routine Cor_受击变色();

  Ref<EnemyMono组件> _Mono组件;
  Ref<Object> _Tsf_血包;
  bool _Is虚幻 = false;
  float _StartDrag = 0;
  Ref<Animator> _Ani;
  bool _朝向右边 = true;
  Vix_FSM<EnemyStateName_Type, NPCState_猪八戒> _FSM;
  int _m连续移动撞墙次数 = 0;
  Template<> _烟雾_Prefab;
  Ref<Object> _Tsf_烟雾;
  Template<C_Test_血包> _C_Test_血包;
  RoutineHandle _Cor_受击变色;
  bool _受伤闪红 = true;
  float _攻击力 = 0;
  Vec2 _跟随位置偏移{0.75f, 1.5f};
  int _回血技能ID = 2013;
  bool _TO_死亡 = false;
  Clock::Countdown _回血术Timer;
  Vec2 _Dir;

 private:
  void OnCreate() override;
  void OnFrame() override;
  // Once everyone has moved: he is drawn behind the hero, never over him.
  void AfterFrame() override;
  void OnDestroy() override;
  void Smoke();
};

// The orb that the ally sends: it homes in on the hero's chest and heals him on arrival.
class C_Test_血包 final : public Component {
 public:
  void Describe(Fields& f) override { f("_恢复量", _恢复量); }
  void F_设置回复量(float val) { _恢复量 = val; }

  Ref<Object> _tsf_Player;
  float _恢复量 = 10;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace piying
