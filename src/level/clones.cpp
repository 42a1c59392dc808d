/*
 * Drives the hero's short-lived clones, which follow him, chase what their sensors see, strike,
 * and vanish when their time or health runs out. The states share one data block with the heading,
 * the facing and the bound hero, and a state's timer decides when it plans a new course, while
 * movement goes on each frame. Blocked courses add up until the clone is warped. F_绑定玩家 must come
 * before the following begins, since 站立 reads the hero from the data. A clone can also be turned
 * against the hero, and a simpler decoy only fades away.
 */
#include "level/clones.h"

#include "enemy/sensors.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/drawing/particles.h"
#include "framework/timers.h"
#include "game/tables.h"
#include "level/follower.h"
#include "player/player_controller.h"
#include "player/player_effects.h"
#include "ui/widgets.h"

namespace piying {
namespace {

constexpr Vec2 kSmokeAt{0, 1.15f};
// Nearer than these to what it heads for, a clone never counts a wall in the way.
constexpr float kHeroNearEnough = 5, kEnemyNearEnough = 4.5f;
constexpr float kLunge = 6;
constexpr int kTurningDelayFrames = 5;

class EnemyState_猴子猴孙 : public StateOf<EnemyAI_猴子猴孙> {
 protected:
  EnemyAI_猴子猴孙& Clone() const { return Self(); }
  Enemy_StateData_猴子猴孙& Data() const { return Clone().Data(); }

  // Heads for `goal` unless it is within `nearEnough`, and counts a wall on the way.
  void Plan(Vec2 goal, float nearEnough, float wallsWithin) const {
    // The two distances do separate work. With the 3 and 4.5 used in 追击, an enemy 4 away is still
    // approached, but a wall between them is not counted; at 6 it would be.
    const Follower::Course course = Follower::Plan(Position(), goal, nearEnough, wallsWithin);
    Data()._Dir = course.heading;
    // One clear course wipes the count, so only blocked courses in a row lead to a warp. The
    // setter may itself warp the clone and ask for 站立.
    Clone()._连续移动撞墙次数(course.blocked ? Clone()._连续移动撞墙次数() + 1 : 0);
  }

  void Move() const {
    Play(Clone().F_PlayerMove(Data()._Dir, Follower::kSpeed, true) ? "跑步" : "站立");
  }
};

class EnemyState_猴子猴孙_站立 final : public EnemyState_猴子猴孙 {
 public:
  void OnEnter() override {
    Data()._Dir = {};
    _Timer = Random::Range(0.5f, 0.8f);
  }

  void OnUpdate() override {
    if (_Data->_视野范围有敌人()) return ChangeState(追击);
    // Between plans the last heading is kept. Walls are therefore counted once a plan, not once a
    // frame.
    if (CountDown() <= 0) {
      _Timer = Random::Range(0.5f, 1.f);
      Plan(Data()._PC->object().Position(), _跟随距离, kHeroNearEnough);
    }
    Move();
  }

  float _跟随距离 = 4;
};

class EnemyState_猴子猴孙_追击 final : public EnemyState_猴子猴孙 {
 public:
  void OnEnter() override { _Timer = Random::Range(0.5f, 0.8f); }

  void OnUpdate() override {
    CountDown();
    if (!_Data->_视野范围有敌人()) {
      _Data->F_强制清空追击();
      return ChangeState(站立);
    }
    if (_Timer <= 0) {
      // The chance is rolled only when the timer has run out. One time in four the clone plans
      // another course instead, and waits 0.4 to 0.7 for the next roll.
      if (_Data->_攻击范围有敌人() && Random::Value() < 0.75f) return ChangeState(攻击);
      _Timer = Random::Range(0.4f, 0.7f);
      Plan(Target(), _跟随距离, kEnemyNearEnough);
    }
    Move();
  }

  float _跟随距离 = 3;
};

// Three blows of the staff, each a step forward, for as long as an enemy stays in reach.
class EnemyState_猴子猴孙_攻击 final : public EnemyState_猴子猴孙 {
 public:
  void OnEnter() override {
    // The routine runs on the component, not on this state, so it must be stopped here and in
    // OnExit; otherwise its blows and lunges would carry on into another state.
    _Cor_动作中向前力.Stop();
    _Cor_动作中向前力 = _Mono组件().Start(Cor_动作中向前力());
  }
  // The routine waits on this same _Timer, and without the countdown the first blow would never
  // end. For a clip of 0.5, the lunge comes at 0.11 and the next blow about 0.39 later.
  void OnUpdate() override { CountDown(); }
  void OnExit() override { _Cor_动作中向前力.Stop(); }

  RoutineHandle _Cor_动作中向前力;
  Vec2 dir;

 private:
  Routine Cor_动作中向前力() {
    Halt();
    for (const char* move : {"轻攻击1", "轻攻击2", "轻攻击3"}) {
      if (!F_攻击方向(move)) co_return;
      co_await Wait(0.11f);
      SetVelocity(dir * kLunge);
      Face(Data()._朝向右边);
      while (_Timer > 0) co_await NextFrame();
    }
    ChangeState(站立);
  }

  // Aims afresh before every blow, since the enemy may have moved or gone. When none is in reach
  // it has already changed the state, and the routine has only to return.
  bool F_攻击方向(const std::string& move) {
    if (!_Data->_攻击范围有敌人()) {
      ChangeState(站立);
      return false;
    }
    Data()._朝向右边 = TargetIsRight();
    dir = (Target() - Position()).Normalized();
    Play(move);
    _Timer = ClipLength(move);
    return true;
  }
};

class EnemyState_猴子猴孙_受击 final : public EnemyState_猴子猴孙 {
 public:
  void OnEnter() override {
    Play("受击");
    const float away = Position().x - _Mono()._BeAttack_Pos.x;
    // A blow from practically the same x gives no push, as it has no side. Struck from x = 3 while
    // standing at 5, away is 2: the clone is driven right, and the turn below gets -2, back
    // towards the blow.
    SetVelocity({std::abs(away) <= 0.00001f ? 0 : Side(away > 0) * _Mono()._BeAttack_击退力度, 0});
    Clone()._Player_蓄力特效->object().SetActive(false);
    Clone().F_玩家转向(_Mono()._BeAttack_Pos.x - Position().x);
    _Timer = 0.3f;
  }
  void OnUpdate() override {
    if (CountDown() <= 0) ChangeState(站立);
  }
};

class EnemyState_猴子猴孙_死亡 final : public EnemyState_猴子猴孙 {
 public:
  void OnEnter() override {
    _Data->_Is死亡 = true;
    _Mono组件().Start(Cor_死亡());
    Log::Error("{0}>>死亡", object().name);
  }

 private:
  Routine Cor_死亡() {
    const Vec2 from = _Mono()._BeAttack_Pos;
    Play("死亡前跳跃");
    SetVelocity({Side(Position().x > from.x) * 30, 0});
    Face(from.x > Position().x);
    co_await Seconds(0.5f);

    // The leap needs the body to be moved by physics; from here on it must lie where it fell.
    _Rb2D().type = BodyType::Kinematic;
    Halt();
    Play("倒地");
    co_await Seconds(0.75f);

    Sprite& model = *_Mono组件()._SR_Model;
    Sprite& shadow = *_Mono组件()._SR_影子;
    // Five blinks of 0.2 take one second, so the object goes 2.35 seconds after the death began
    // (0.5 + 0.75 + 1 + 0.1).
    for (int blink = 0; blink < 5; ++blink) {
      model.color.a = shadow.color.a = 0;
      co_await Seconds(0.1f);
      model.color.a = shadow.color.a = 1;
      co_await Seconds(0.1f);
    }
    model.color.a = shadow.color.a = 0;
    co_await Seconds(0.1f);
    object().Destroy();
  }
};

}  // namespace

void Enemy_StateData_猴子猴孙::F_重置死亡状态() {
  Enemy_StateData_Base::F_重置死亡状态();
  _可以受击 = true;
  _释放蓄力状态 = false;
}

void Enemy_StateData_猴子猴孙::F_删除血条() {
  if (_UI_HP) _UI_HP->object().Destroy();
}

void EnemyAI_猴子猴孙::Describe(Fields& f) {
  f("_GO_完美闪避残影Prefab", _GO_完美闪避残影Prefab);
  f("_GO_烟雾特效Prefab", _GO_烟雾特效Prefab, kRequired);
  f("_Player_蓄力特效", _Player_蓄力特效, kRequired);
  f("_PS_识破特效", _PS_识破特效);
  f("_Tsf_策反特效Pos", _Tsf_策反特效Pos, kRequired);
}

std::unique_ptr<Enemy_StateData_Base> EnemyAI_猴子猴孙::MakeData() {
  return std::make_unique<Enemy_StateData_猴子猴孙>(*this);
}

void EnemyAI_猴子猴孙::SetUp() {
  EventArgs_切换地图_开始::Subscribe(this, &EnemyAI_猴子猴孙::F_On_Event_切换地图);
  Data().F_重置死亡状态();
  AddState<EnemyState_猴子猴孙_站立>(站立);
  AddState<EnemyState_猴子猴孙_追击>(追击);
  AddState<EnemyState_猴子猴孙_攻击>(攻击);
  AddState<EnemyState_猴子猴孙_受击>(受击);
  AddState<EnemyState_猴子猴孙_死亡>(死亡);
  Log::Error("初始化<<{0}>>结束", object().name);
}

void EnemyAI_猴子猴孙::OnFrame() {
  // Running out of time is not a death: the clone leaves in smoke without passing through 死亡.
  if (!_持续时间.Tick()) return EnemyAI_Base::OnFrame();
  _GO_烟雾特效Prefab.InstantiateAt(object().Position() + kSmokeAt);
  object().Destroy();
}

void EnemyAI_猴子猴孙::OnDestroy() {
  EventArgs_切换地图_开始::UnSubscribe(this, &EnemyAI_猴子猴孙::F_On_Event_切换地图);
  EnemyAI_Base::OnDestroy();
  Data().F_删除血条();
}

void EnemyAI_猴子猴孙::F_绑定玩家(Ref<PlayerController> pc, float 持续时间,
                                  const DataInfo_猴子猴孙等级& levelData) {
  Enemy_StateData_猴子猴孙& data = Data();
  data._MaxHP = levelData._生命;
  data._Atk = levelData._攻击;
  // The attack is held twice, in the data and in the hit box; whoever changes one later must
  // change the other.
  Parts()._C_攻击判断->_伤害 = data._Atk;
  data.F_显示();
  data._PC = std::move(pc);
  _持续时间 = Clock::Countdown(持续时间);
  ChangeState(站立);
}

void EnemyAI_猴子猴孙::BeAttack(AttackInfo& blow) {
  Enemy_StateData_猴子猴孙& data = Data();
  if (OutOfPlay()) return;
  Log::Error("伤害>>{0},,,当前生命>>{1}/{2}", blow.atk_生命, data._Curr生命, data._MaxHP);
  RestoreDrag();
  // Comes before both changes of state, because 受击 and 死亡 read the blow's place as they begin.
  NoteBlow(blow);
  // Returning here keeps a fatal blow that also staggers from replacing 死亡 with 受击.
  if (LoseHealth(blow.atk_生命)) return ChangeState(死亡);
  if (blow.atk_有僵直) ChangeState(受击);
}

void EnemyAI_猴子猴孙::_连续移动撞墙次数(float count) {
  _m连续移动撞墙次数 = count;
  if (count < Follower::kBlockedCoursesBeforeWarp) return;
  // Cleared before the warp, so that the clone starts counting anew at the hero's side.
  _m连续移动撞墙次数 = 0;
  Data().F_隐藏();
  ChangeState(站立);
  Log::Error("撞墙多次，刷新回玩家位置");
  Follower::Warp(Parts(), Data()._Is虚幻);
}

bool EnemyAI_猴子猴孙::F_PlayerMove(Vec2 dir, float speed, bool can转向) {
  Data()._Dir = dir;
  Follower::Steer(Parts(), dir, speed);
  if (can转向) F_玩家转向(dir.x);
  return dir != Vec2{};
}

void EnemyAI_猴子猴孙::F_玩家转向(float x) { Follower::Turn(object(), Data()._朝向右边, x); }

void EnemyAI_猴子猴孙::F_策反() {
  if (Data()._Is死亡) return;
  // Leaving 攻击 this way stops its routine, so no blow begun for the hero runs on under the new
  // faction.
  ChangeState(受击);
  object().layer = kEnemyLayer;
  _阵营(kEnemyFaction);
  Parts()._C_攻击判断->_阵营 = kEnemyFaction;
  const EnemyMono组件& parts = Parts();
  parts._视野范围->object().SetActive(false);
  parts._攻击范围->object().SetActive(false);
  parts._Co2D_自身碰撞器->SetEnabled(false);
  for (const auto& sensor : {parts._视野范围, parts._攻击范围}) {
    // A sensor of another kind yields null here and keeps the layer it looks for.
    if (const auto forClones = sensor.As<C_AI_范围检测_猴子猴孙>())
      forClones->_敌人层级 = kHeroLayer;
  }
  // Off and on again, every sensor looks at it afresh: its own, for the hero, and the enemies',
  // which no longer take it for him.
  Vix_TimerManager::Instance()->AddTimer(
      this, kTurningDelayFrames,
      [this] {
        object().tag = "Untagged";
        Parts()._视野范围->object().SetActive(true);
        Parts()._攻击范围->object().SetActive(true);
        Parts()._Co2D_自身碰撞器->SetEnabled(true);
      },
      0, Vix_UpdateTimeMode::帧计算);
}

// ---- The decoy ----

void EnemyAI_猴子猴孙_聚形散气::SetUp() {
  EventArgs_切换地图_开始::Subscribe(this, &EnemyAI_猴子猴孙_聚形散气::F_On_Event_切换地图);
  Log::Error("初始化<<{0}>>结束", object().name);
}

void EnemyAI_猴子猴孙_聚形散气::F_销毁() {
  // The collider goes at once, so the decoy cannot be touched while it fades.
  const auto parts = object().Get<EnemyMono组件>();
  parts->_Co2D_自身碰撞器->SetEnabled(false);
  FadeTo(parts->_SR_Model, 0, 0.5f);
  // The shadow's fade ends 0.01 after the model's, and the destruction hangs on the later one, so
  // neither is cut short.
  FadeTo(parts->_SR_影子, 0, 0.51f).Then({this, [this] { object().Destroy(); }});
}

void EnemyAI_猴子猴孙_聚形散气::OnDestroy() {
  EventArgs_切换地图_开始::UnSubscribe(this, &EnemyAI_猴子猴孙_聚形散气::F_On_Event_切换地图);
}

}  // namespace piying
