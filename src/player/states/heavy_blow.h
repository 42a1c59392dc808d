// The base of the blows that carry the hero forward in a run of pushes and cannot be interrupted.
#pragma once

#include "player/state_base.h"

namespace piying {

class HeavyBlow : public Player_StateBase {
 protected:
  struct Rush {
    int pushes;
    // Of the first push, and how much slower each next one is. Drag slows him in between.
    float speed, slowing;
    float interval;
  };

  using Player_StateBase::Player_StateBase;

  void BeginRush(const Rush& rush) {
    _Data->_释放蓄力状态 = true;
    _Cor_动作中向前力 = _Mono->Start(Cor_Rush(rush));
  }

  void OnExit() override {
    _Cor_动作中向前力.Stop();
    _Data->_释放蓄力状态 = false;
    Disarm();
  }

 private:
  Routine Cor_Rush(Rush rush) {
    for (int i = 0; i < rush.pushes; ++i) {
      Push(rush.speed - rush.slowing * static_cast<float>(i));
      co_await Seconds(rush.interval);
    }
  }

  RoutineHandle _Cor_动作中向前力;
};

}  // namespace piying
