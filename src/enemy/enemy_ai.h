// The base of every enemy, boss and clone: a state machine that can be hit, frozen, and shown and
// hidden with its map. A concrete enemy adds its states in SetUp, which runs at its first start.
#pragma once

#include "enemy/enemy_state.h"
#include "enemy/map_object.h"
#include "engine/core/log.h"
#include "game/layers.h"
#include "player/hit.h"

namespace piying {

class EnemyAI_Base : public Component,
                     public IEnemy,
                     public IBeAttack,
                     public I定身术,
                     protected EnemyServices {
 public:
  using enum EnemyStateName_Type;

  // Made at the first call.
  Enemy_StateData_Base& _Data();
  EnemyMono组件& Parts() { return *_Data()._Mono组件; }
  // Sets the enemy up once; a second start only leaves a line in the log.
  virtual void Init();
  // Ignored by an enemy that is dead or a phantom.
  virtual void ChangeState(EnemyStateName_Type state);
  virtual bool _能活动() { return !OutOfPlay() && !_Is被定; }

  int _阵营() const override { return kEnemyFaction; }
  void _阵营(int) override {}
  void BeAttack(AttackInfo& attackInfo) override;
  virtual float _受击僵直时长() const { return 1.8f; }

  void F_定身(float 时间) override;
  virtual void F_定身结束();
  int F_得到阵营() const override { return _阵营(); }

  void F_隐藏() override;
  void F_显示() override;
  void F_重置() override { _Data().F_重置死亡状态(); }
  void F_在_Event_Evemy显示_中设置为死亡() { _Data()._Is死亡 = true; }

  // Counts a chase move that a wall blocks; `dir` is the move's direction in any case.
  bool F_判断撞墙次数是否增加(Vec2 startPos, Vec2 targetPos, Vec2& dir);
  virtual float _连续移动撞墙次数() const { return _m连续移动撞墙次数; }
  // Too many in a row send the enemy home as a phantom.
  virtual void _连续移动撞墙次数(float count);

  // The state under `name` as the class it was added as, or null for a name never added. Asking
  // for it as any other class is a mistake, which fails here.
  template <class S>
  S* State(EnemyStateName_Type name) const {
    EnemyState_Base* const state = _FSM.Find(name);
    if (!state) return nullptr;
    if (typeid(*state) != typeid(S)) {
      throw std::logic_error(Format("{0}: its state {1} is a {2}, not a {3}", object().name, name,
                                    TypeName(typeid(*state)), TypeName(typeid(S))));
    }
    return static_cast<S*>(state);
  }

  Vix_FSM<EnemyStateName_Type, EnemyState_Base> _FSM;
  EnemyStateName_Type 当前状态_仅显示{};

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void AfterFrame() override;
  void OnDestroy() override;

  virtual std::unique_ptr<Enemy_StateData_Base> MakeData();
  // What this enemy does at its first start: adds its states, and whatever set-up is its own.
  virtual void SetUp() {}
  // False, with a line in the log, when it has run before. Init asks it before SetUp.
  bool FirstInit();
  // How loud that line is.
  virtual Log::Level SecondStartLevel() const { return Log::Level::Info; }
  // Makes the state, binds it to this enemy if it is a StateOf, runs its Init and adds it. The
  // first state under a name stays; asking again for a state of its class gives that one.
  template <class State, class... Args>
  State& AddState(EnemyStateName_Type name, Args&&... args) {
    Enemy_StateData_Base& data = _Data();
    auto made = std::make_unique<State>(std::forward<Args>(args)...);
    State& state = *made;
    if constexpr (requires { typename State::Owner; }) {
      state.BindOwner(As<typename State::Owner>(TypeName(typeid(State))));
    }
    static_cast<EnemyState_Base&>(state).Init(data);
    if (_FSM.AddState(name, std::move(made))) return state;
    return dynamic_cast<State&>(*_FSM.Find(name));
  }

  // The steps of BeAttack, for enemies that take blows in a way of their own.
  bool OutOfPlay() { return _Data()._Is死亡 || _Data()._Is虚幻; }
  void RestoreDrag() { Parts()._Rb2D->drag = _Data()._StartDrag; }
  void AddFrozenBonus(AttackInfo& blow);
  // Logs it, remembers where it came from, and flashes.
  void NoteBlow(const AttackInfo& blow, Log::Level level = Log::Level::Info);
  void Flash();
  // True if no health is left.
  bool LoseHealth(float damage);
  // Gives the hero his experience.
  void Die();
  // True if that breaks the poise, whose gauge then starts over against a higher threshold.
  bool LosePoise(float damage);
  // While the poise holds, it is pushed by a share of the blow's knock-back.
  void YieldToBlow(float share = 0.8f);

  void GoHomeAsPhantom();

  bool _已经进入初始化 = false;
  float _m连续移动撞墙次数 = 0;

 private:
  // This enemy as the kind that `state` belongs to; a state given to another kind fails here, as
  // the enemy starts, and not when the state first reaches for its owner.
  template <class AI>
  AI& As(const std::string& state) {
    if (const auto owner = dynamic_cast<AI*>(this)) return *owner;
    throw std::logic_error(
        Format("{0}: {1} belongs to another kind of enemy", object().name, state));
  }

  Routine Cor_受击变色();
  void SetHitShapesEnabled(bool enabled);

  std::unique_ptr<Enemy_StateData_Base> _mData;
  RoutineHandle _Cor_受击变色;
};

}  // namespace piying
