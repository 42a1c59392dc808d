// Delayed calls, on scaled time. They stack, go on while their owner is inactive, and are dropped
// when it is destroyed.
#pragma once

#include "engine/core/event.h"

namespace piying::Delay {

void Call(float seconds, Handler<> call);
void Repeat(float firstAfter, float period, Handler<> call);
// Cancels every pending call equal to this one.
void Cancel(const Handler<>& call);
void CancelAll(const Owner& owner);

}  // namespace piying::Delay
