// Timers that call back after a delay and then once a period, for as long as their owner lives.
#pragma once

#include <map>
#include <set>

#include "engine/core/clock.h"
#include "framework/singleton.h"

namespace piying {
inline namespace Vix {

// Scaled seconds, unscaled seconds, frames.
PIYING_ENUM(Vix_UpdateTimeMode, 默认, 未缩放时间, 帧计算);

// A delay and a period end on the tick that they are due, with the clock's tolerance.
struct Vix_Timer {
  // True if the timer fires now; at most once a tick.
  bool UpdateTime(float dt, float undt, int f);

  Owner _Owner;
  int _ID;
  float _单次循环时间;
  std::function<void()> _OnComplete;
  Clock::Countdown _延时启动时间;  // in scaled seconds, whatever the mode
  Vix_UpdateTimeMode _更新模式;
  int _循环次数;
  bool _Is完成 = false;
  // Toward the next firing; a float would drift past the tolerance over a long period.
  double _Timer = 0;
};

class Vix_TimerManager final : public Vix_MonoSingleton<Vix_TimerManager> {
 public:
  // An id for the caller to keep, never 0 and never one of the spells' fixed ids.
  int FreshID() const;

  // A timer joins at the next tick. There is no endless mode: a count below 2 fires once.
  int AddTimer(Owner owner, float 单次循环时间, std::function<void()> OnComplete = {},
               float 延时启动时间 = 0, Vix_UpdateTimeMode 更新模式 = Vix_UpdateTimeMode::默认,
               int 循环次数 = 1);
  // Replaces any timer with that id.
  void AddTimer(Owner owner, int ID, float 单次循环时间, std::function<void()> OnComplete = {},
                float 延时启动时间 = 0, Vix_UpdateTimeMode 更新模式 = Vix_UpdateTimeMode::默认,
                int 循环次数 = 1);
  void RemoveTimer(int id);

 private:
  void OnEnable() override;
  void OnFocus(bool focused) override { _mIsFocus = focused; }
  void OnFrame() override;

  std::map<int, Vix_Timer> _Times;
  std::set<int> _DeleteTimesID;
  std::map<int, Vix_Timer> _AddTimes;
  bool _mIsFocus = true;
};

}  // namespace Vix
}  // namespace piying
