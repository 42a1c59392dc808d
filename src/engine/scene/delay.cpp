/*
 * Keeps timed calls in one shared queue until RunDelayedCalls finds them due. Cancelling just
 * empties an entry, and emptied entries are swept out after the loop, so indices hold while
 * handlers run. Calls added by a handler wait for the next run.
 */
#include "engine/scene/delay.h"

#include <deque>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/phases.h"

namespace piying {
namespace {

struct Pending {
  Handler<> call;  // emptied when it is spent or cancelled
  double due;
  std::optional<float> period;
};
Global<std::deque<Pending>> pending;  // a deque, because calls add calls

}  // namespace

void Delay::Call(float seconds, Handler<> call) {
  pending->push_back({std::move(call), Clock::Now() + seconds, std::nullopt});
}

void Delay::Repeat(float firstAfter, float period, Handler<> call) {
  pending->push_back({std::move(call), Clock::Now() + firstAfter, period});
}

void Delay::Cancel(const Handler<>& call) {
  for (Pending& entry : *pending) {
    if (entry.call == call) entry.call = nullptr;
  }
}

void Delay::CancelAll(const Owner& owner) {
  for (Pending& entry : *pending) {
    if (entry.call.owner() == owner) entry.call = nullptr;
  }
}

void phases::RunDelayedCalls() {
  for (size_t i = 0, count = pending->size(); i < count; ++i) {
    Pending& entry = (*pending)[i];
    if (!Clock::Reached(Clock::Now(), entry.due)) continue;
    // Counted from the due time, not from now, so a late run causes no drift: due 2.0, period 0.5,
    // run at 2.1, next due 2.5.
    entry.due += entry.period.value_or(0);
    // A repeat runs from a copy, so it may cancel itself while running. A single call is emptied
    // first, which marks it for the sweep below.
    Guarded(entry.period ? Handler<>(entry.call) : std::exchange(entry.call, nullptr));
  }
  std::erase_if(*pending, [](const Pending& entry) { return !entry.call; });
}

}  // namespace piying
