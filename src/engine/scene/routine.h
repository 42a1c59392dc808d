// Routines: coroutines that resume over frames, hosted by a component (Component::Start).
//
//   co_await Seconds(0.5f);     scaled time; also RealSeconds, NextFrame(), EndOfFrame()
//   co_await Cor_Step();        a step of this routine, which dies with it
//   co_await Start(Cor_Own());  a routine of its own, which survives this one being stopped
//
// A routine takes its arguments by value and is never a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace piying {

class Component;
struct Task;

struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

// Nothing of a routine runs until it is started or awaited.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;

  explicit Routine(RoutineFrame frame) : frame_(frame) {}
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine();

  bool await_ready() const { return false; }
  void await_suspend(RoutineFrame parent) const;
  void await_resume() const;

 private:
  friend struct Task;
  RoutineFrame frame_;
};

struct RoutinePromise {
  Routine get_return_object() { return Routine(RoutineFrame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  Task* task = nullptr;
  std::exception_ptr failure;
};

// A started routine. Awaiting it resumes in the frame it ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<Task> task) : task_(std::move(task)) {}

  bool Running() const;
  // A routine that is stopped while it runs goes on to its next wait.
  void Stop();

  bool await_ready() const { return !Running(); }
  void await_suspend(RoutineFrame waiter) const;
  void await_resume() const {}

 private:
  std::shared_ptr<Task> task_;
};

struct [[nodiscard]] Pause {
  enum class Until { NextFrame, EndOfFrame, Scaled, Unscaled, Routine };

  bool await_ready() const { return false; }
  void await_suspend(RoutineFrame waiter) const;
  void await_resume() const {}

  Until until;
  float seconds = 0;
};

inline Pause NextFrame() { return {Pause::Until::NextFrame}; }
// Begun in an end-of-frame routine, it ends in the next frame.
inline Pause EndOfFrame() { return {Pause::Until::EndOfFrame}; }
// Both last at least until the next frame.
inline Pause Seconds(float seconds) { return {Pause::Until::Scaled, seconds}; }
inline Pause RealSeconds(float seconds) { return {Pause::Until::Unscaled, seconds}; }

}  // namespace piying
