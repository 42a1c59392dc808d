/*
 * Runs the game's timers from one frame callback. New timers wait in a map of their own, join the
 * running ones at the start of a tick, and are then advanced, fired and finally erased in that
 * order. Callbacks may therefore add or remove timers while the running map is being walked.
 * Without focus, timers still join but none advances.
 */
#include "framework/timers.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/services/application.h"

namespace piying {
inline namespace Vix {
namespace {

// The hero's spell cooldowns.
constexpr int kFirstFixedID = 10001, kLastFixedID = 10005;

}  // namespace

bool Vix_Timer::UpdateTime(float dt, float undt, int f) {
  // The tick that ends the delay returns here too, so the period starts counting on the tick after
  // it.
  if (!_延时启动时间.Over()) {
    _延时启动时间.Tick(dt);
    return false;
  }
  _Timer += _更新模式 == Vix_UpdateTimeMode::帧计算       ? static_cast<double>(f)
            : _更新模式 == Vix_UpdateTimeMode::未缩放时间 ? undt
                                                          : dt;
  if (!Clock::Reached(_Timer, _单次循环时间)) return false;
  // Subtracting keeps the overshoot: with a period of 0.5, a total of 0.52 leaves 0.02 toward the
  // next firing.
  _Timer -= _单次循环时间;
  --_循环次数;
  return true;
}

int Vix_TimerManager::FreshID() const {
  for (;;) {
    const int id = static_cast<int>(Random::Bits());
    const bool reserved = id == 0 || (id >= kFirstFixedID && id <= kLastFixedID);
    // Nothing is reserved here; an id counts as taken only once a timer is added under it.
    if (!reserved && !_Times.contains(id) && !_AddTimes.contains(id)) return id;
  }
}

int Vix_TimerManager::AddTimer(Owner owner, float 单次循环时间, std::function<void()> OnComplete,
                               float 延时启动时间, Vix_UpdateTimeMode 更新模式, int 循环次数) {
  const int id = FreshID();
  AddTimer(std::move(owner), id, 单次循环时间, std::move(OnComplete), 延时启动时间, 更新模式,
           循环次数);
  return id;
}

void Vix_TimerManager::AddTimer(Owner owner, int ID, float 单次循环时间,
                                std::function<void()> OnComplete, float 延时启动时间,
                                Vix_UpdateTimeMode 更新模式, int 循环次数) {
  _AddTimes[ID] = {std::move(owner),
                   ID,
                   单次循环时间,
                   std::move(OnComplete),
                   Clock::Countdown(延时启动时间),
                   更新模式,
                   循环次数};
}

void Vix_TimerManager::RemoveTimer(int id) {
  for (auto* timers : {&_Times, &_AddTimes}) {
    // Only marked, because a callback may call this during the walk over the running timers. A
    // marked timer keeps its id until its period next ends, then goes without calling back.
    if (const auto found = timers->find(id); found != timers->end()) found->second._Is完成 = true;
  }
}

void Vix_TimerManager::OnEnable() { _mIsFocus = Application::HasFocus(); }

void Vix_TimerManager::OnFrame() {
  for (auto& [id, timer] : std::exchange(_AddTimes, {})) {
    _Times[id] = std::move(timer);
    // A tick that a callback broke off may have left the id's previous holder marked.
    _DeleteTimesID.erase(id);
  }
  if (!_mIsFocus) return;

  for (auto& [id, timer] : _Times) {
    if (!timer.UpdateTime(Clock::Delta(), Clock::kUnscaledDelta, 1)) continue;
    const bool calls = !timer._Is完成 && timer._Owner;
    // Settled before the callback, so that one that throws does not get an extra firing.
    if (!calls || timer._循环次数 <= 0) {
      timer._Is完成 = true;
      _DeleteTimesID.insert(id);
    }
    if (calls && timer._OnComplete) timer._OnComplete();
  }
  // Erased after the loop, since erasing the current entry inside it would break the iteration.
  for (const int id : std::exchange(_DeleteTimesID, {})) _Times.erase(id);
}

}  // namespace Vix
}  // namespace piying
