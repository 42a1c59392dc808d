// A state machine keyed by an enumeration. It never ticks by itself; its owner drives it.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/log.h"

namespace piying {
inline namespace Vix {

// Tracked, so that a state can own handlers and timers.
class IState : public Tracked {
 public:
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
};

// Marks the data objects that states work on.
class IStateData : public Tracked {};

template <class TStateName>
using FSMDelegate = Handler<TStateName /*oldStateName*/, TStateName /*newStateName*/>;

template <class TStateName, class TState>
class Vix_FSM {
 public:
  virtual ~Vix_FSM() = default;

  // The first state under a name stays.
  bool AddState(TStateName name, std::unique_ptr<TState> state) {
    if (Find(name)) return false;
    states.emplace_back(name, std::move(state));
    return true;
  }

  // Makes a Concrete state from `args`, initialises it with `data`, and adds it.
  template <class Concrete, class TData, class... Args>
  bool Add(TStateName name, TData& data, Args&&... args) {
    auto state = std::make_unique<Concrete>(std::forward<Args>(args)...);
    static_cast<TState&>(*state).Init(data);
    return AddState(name, std::move(state));
  }

  // Null for a name that was never added.
  TState* Find(TStateName name) const {
    for (const auto& [key, state] : states) {
      if (key == name) return state.get();
    }
    return nullptr;
  }

  virtual void OnUpdate() {
    if (currState) currState->OnUpdate();
  }

  // Changing to the current state restarts it.
  virtual bool ChangeState(TStateName stateName) {
    TState* next = Find(stateName);
    if (!next) {
      Log::Error("不存在状态--{0}--无法切换。", stateName);
      return false;
    }
    if (currState) currState->OnExit();
    OnStateChange(currStateName, stateName);
    currStateName = stateName;
    currState = next;
    next->OnEnter();
    return true;
  }

  // An owner that switches in steps of its own may set these two itself.
  TStateName currStateName{};
  Ref<TState> currState;
  Event<TStateName, TStateName> OnStateChange;

 private:
  std::vector<std::pair<TStateName, std::unique_ptr<TState>>> states;
};

// A state bound to the data object through which it reaches its owner.
template <class TState, class TData>
class Vix_State : public IState {
 public:
  virtual TState& Init(TData& data) {
    static_assert(std::derived_from<TData, IStateData>);
    _Data = &data;
    return static_cast<TState&>(*this);
  }
  void OnEnter() override {}
  void OnExit() override {}
  void OnUpdate() override {}

  Ref<TData> _Data;
};

}  // namespace Vix
}  // namespace piying
