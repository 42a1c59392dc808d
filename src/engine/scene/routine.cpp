/*
 * Runs coroutines as tasks, each a stack of nested steps whose innermost one is resumed. Start
 * puts a task in the scheduler and runs it at once to its first wait; after that the two phase
 * functions pick out tasks whose wait is over and resume them. Awaiting a step pushes it on the
 * same task's stack, awaiting a Pause notes what to wait for, and awaiting a handle puts the task
 * among the other task's waiters. When a task ends, its frames are destroyed through its root and
 * its waiters go on.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/phases.h"
#include "engine/scene/object.h"

namespace piying {

// A started routine, with the steps it is inside of.
struct Task : std::enable_shared_from_this<Task> {
  Task(Component* host, Routine routine) : host(host), root(std::move(routine)) {}

  void Begin() {
    Enter(root->frame_);
    Run();
  }

  void Enter(RoutineFrame step) {
    step.promise().task = this;
    steps.push_back(step);
  }

  // Runs to the next real wait; entering and leaving steps costs no frames.
  void Run() {
    executing = true;
    waiting = false;
    // An awaited step puts itself on the stack while its parent is suspended, so each round
    // resumes whatever is innermost. Stop, called from inside a step, ends the loop at the next
    // suspension.
    while (!waiting && !ended) {
      const RoutineFrame step = steps.back();
      step.resume();
      if (!step.done()) continue;
      steps.pop_back();
      ended |= steps.empty();
      // Otherwise the parent hears of the failure when it resumes.
      if (ended && step.promise().failure) {
        Guarded([&] { std::rethrow_exception(step.promise().failure); });
      }
    }
    executing = false;
    if (!ended) return;
    root.reset();
    for (const auto& waiter : std::exchange(waiters, {})) {
      if (waiter->Alive()) waiter->Run();
    }
  }

  void Wait(Pause pause) {
    waiting = true;
    until = pause.until;
    frame = Clock::Frame();
    deadline =
        pause.seconds + (until == Pause::Until::Scaled ? Clock::Now() : Clock::UnscaledNow());
  }

  void Stop() {
    ended = true;
    // A coroutine must not be destroyed while it executes, so here Run destroys the frames once
    // control is back.
    if (executing) return;
    root.reset();
    // Resuming them here would run game code inside whoever stopped us.
    for (const auto& waiter : std::exchange(waiters, {})) waiter->Wait(NextFrame());
  }

  bool Alive() const { return !ended && host; }

  bool Due() const {
    // Seconds(0) begun in frame 7 is therefore due in frame 8 at the earliest. Waits for the end
    // of the frame or for another routine fall through to false below.
    if (frame == Clock::Frame()) return false;
    return until == Pause::Until::NextFrame ||
           (until == Pause::Until::Scaled && Clock::Reached(Clock::Now(), deadline)) ||
           (until == Pause::Until::Unscaled && Clock::Reached(Clock::UnscaledNow(), deadline));
  }

  Ref<Component> host;
  std::optional<Routine> root;  // owns the frames of all steps
  std::vector<RoutineFrame> steps;
  std::vector<std::shared_ptr<Task>> waiters;
  bool executing = false, waiting = false, ended = false;
  Pause::Until until = Pause::Until::NextFrame;
  std::int64_t frame = 0;
  double deadline = 0;
};

namespace {

struct Scheduler {
  // A frame may hold a handle to its own task, which would keep both for ever.
  ~Scheduler() {
    for (const auto& task : tasks) task->Stop();
  }
  std::vector<std::shared_ptr<Task>> tasks;  // in the order they were started
};
Global<Scheduler> scheduler;

// Collects the due tasks before it resumes the first. A routine that waits for the end of the
// frame again is so not resumed twice in one pass, and routines started meanwhile can join the
// scheduler's list without disturbing the loop.
template <class Test>
void RunAll(Test isDue) {
  std::vector<std::shared_ptr<Task>> due;
  for (const auto& task : scheduler->tasks) {
    if (!task->Alive()) task->Stop();
    if (isDue(*task)) due.push_back(task);
  }
  std::erase_if(scheduler->tasks, [](const auto& task) { return task->ended; });
  for (const auto& task : due) {
    // A task resumed earlier in this pass may have stopped this one or destroyed its host.
    if (task->Alive()) task->Run();
  }
}

}  // namespace

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

// The step is not resumed here: it inherits the parent's task, and the loop in Run resumes it
// next.
void Routine::await_suspend(RoutineFrame parent) const { parent.promise().task->Enter(frame_); }

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Pause::await_suspend(RoutineFrame waiter) const { waiter.promise().task->Wait(*this); }

bool RoutineHandle::Running() const { return task_ && task_->Alive(); }

void RoutineHandle::Stop() {
  if (const auto task = std::exchange(task_, nullptr)) task->Stop();
}

void RoutineHandle::await_suspend(RoutineFrame waiter) const {
  Task& task = *waiter.promise().task;
  task.Wait({Pause::Until::Routine});
  // Null is no concern here, as await_ready lets an empty or ended handle pass without suspending.
  task_->waiters.push_back(task.shared_from_this());
}

RoutineHandle Component::Start(Routine routine) {
  if (!object().Active()) {
    Log::Warning("no routine can start on the inactive object {}", object().name);
    return {};
  }
  const auto task = std::make_shared<Task>(this, std::move(routine));
  scheduler->tasks.push_back(task);
  std::erase_if(routines_, [](const RoutineHandle& old) { return !old.Running(); });
  routines_.emplace_back(task);
  // Listed in both places first, so that the routine can be stopped through its component even
  // before its first wait.
  task->Begin();
  return RoutineHandle(task);
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void phases::RunDueRoutines() {
  RunAll([](const Task& task) { return task.Due(); });
}

void phases::RunEndOfFrameRoutines() {
  RunAll([](const Task& task) { return task.until == Pause::Until::EndOfFrame; });
}

}  // namespace piying
