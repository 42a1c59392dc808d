// The base of every enemy's states, and the words they are all written in.
#pragma once

#include "enemy/enemy_data.h"
#include "enemy/facing.h"
#include "enemy/services.h"
#include "engine/core/random.h"

namespace piying {

// True with that probability.
inline bool Chance(float probability) { return Random::Value() < probability; }

class EnemyState_Base : public Vix_State<EnemyState_Base, Enemy_StateData_Base>,
                        protected EnemyServices {
 public:
  using enum EnemyStateName_Type;

  // Scaled seconds that stand still while the enemy is frozen. Moves know it as Wait.
  Routine Cor_用于子类延迟等待(float time1) const;

  float _Timer = 0;

 protected:
  EnemyAI_Base& _Mono() const { return *_Data->_Mono; }
  EnemyMono组件& _Mono组件() const { return *_Data->_Mono组件; }
  Body& _Rb2D() const { return *_Mono组件()._Rb2D; }
  Animator& _Ani() const { return *_Mono组件()._Ani; }
  Object& object() const { return _Mono组件().object(); }

  void ChangeState(EnemyStateName_Type state) const;
  Routine Wait(float seconds) const { return Cor_用于子类延迟等待(seconds); }
  // Takes the frame's time off `_Timer` and returns what is left.
  float CountDown();

  void Play(std::string_view state) const { _Ani().Play(state); }
  // From its beginning, even if it is playing.
  void Replay(std::string_view state) const { _Ani().Play(state, 0); }
  float ClipLength(const std::string& clip) const { return _Data->_Dict_Anis_name_time.At(clip); }

  Vec2 Position() const { return object().Position(); }
  Vec2 Target() const { return _Data->_Pos_追击目标位置(); }
  float DistanceToTarget() const { return Distance(Position(), Target()); }
  bool TargetIsRight() const { return Position().x < Target().x; }
  bool BlowCameFromRight() const;
  // A spot `nearest` to `furthest` short of the target, on this enemy's side and roughly in line.
  Vec2 SpotBeforeTarget(float nearest, float furthest) const;
  // Somewhere in the enemy's activity range, or else near its home.
  Vec2 SpotToWanderTo() const;

  void Face(bool right) const { piying::Face(object(), right); }
  void FaceAtUnitSize(bool right) const { piying::FaceAtUnitSize(object(), right); }
  void SetVelocity(Vec2 velocity) const { _Rb2D().velocity = velocity; }
  void Halt() const { SetVelocity({}); }
  // One frame's worth of easing towards a velocity.
  void Steer(Vec2 velocity) const;
  void MarkGoal(Vec2 goal) const { _Mono组件()._Tsf_移动目标->SetPosition(goal); }
};

// A state of one kind of enemy, which reaches its owner as that kind: `AI` is the owner's class and
// `Base` the state this one builds on. The owner binds itself as it adds the state, before the
// state's Init, so an Init may already use it. A StateOf built on another binds that one too.
template <class AI, class Base = EnemyState_Base>
class StateOf : public Base {
 public:
  using Owner = AI;
  using Base::Base;

  void BindOwner(AI& owner) {
    if constexpr (requires { Base::BindOwner(owner); }) Base::BindOwner(owner);
    owner_ = &owner;
  }

 protected:
  AI& Self() const { return *owner_; }

 private:
  Ref<AI> owner_;
};

// What all chases share. Each entry is one step, and a drawn number of steps leads to an attack.
class ChaseState : public EnemyState_Base {
 public:
  EnemyState_Base& Init(Enemy_StateData_Base& data) override;
  // Takes the range of the step count from the enemy's chase times, and starts counting afresh.
  void F_计算攻击欲望();
  // True, and counting afresh, once enough steps have passed.
  bool F_判断出手();

  float _间隔;  // seconds a step
  int _累计追击判定次数 = 0, _判断X次后出手 = 0;
  int _1 = 5, _2 = 10;

 protected:
  explicit ChaseState(float 间隔) : _间隔(间隔) {}
};

}  // namespace piying
