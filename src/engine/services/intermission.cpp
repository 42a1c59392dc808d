#include "engine/services/intermission.h"

#include <cmath>

#include "engine/input/actions.h"
#include "engine/services/application.h"
#include "engine/services/audio.h"

namespace piying {

void Intermission::Describe(Fields& f) {
  f("countdown", countdown_, kRequired);
  f("leave", leave_, kRequired);
}

void Intermission::Begin(float seconds, std::function<void()> watched) {
  left_ = Clock::Countdown(seconds);
  watched_ = std::move(watched);
  leave_->onClick.Add(this, &Intermission::Leave);
  holding_ = true;
  Controls::Take();
  HoldAllSound(true);
  timeScale_ = Clock::TimeScale();
  Clock::SetTimeScale(0);
  selected_ = Interface::Selected();
  Interface::Select(nullptr);
  ShowLeft();
}

void Intermission::OnFrame() {
  if (!holding_) return;
  if (Controls::PressedThisFrame("keyboard/escape") || Controls::PressedThisFrame("gamepad/east"))
    return Leave();
  // Real time, for the game's own clock stands still meanwhile; and only while the window is in
  // front, as a phone's video waits while another program has the screen.
  if (!Application::HasFocus()) return;
  if (!left_.Tick(Clock::kUnscaledDelta)) return ShowLeft();
  const auto watched = std::move(watched_);
  GiveBack();
  object().Destroy();
  if (watched) watched();
}

void Intermission::Leave() {
  watched_ = nullptr;
  GiveBack();
  object().Destroy();
}

void Intermission::GiveBack() {
  if (!std::exchange(holding_, false)) return;
  Controls::GiveBack();
  HoldAllSound(false);
  Clock::SetTimeScale(timeScale_);
  if (selected_) Interface::Select(selected_);
}

// Whole seconds, rounded up: it reads 1 until the very end.
void Intermission::ShowLeft() {
  countdown_->text = std::to_string(static_cast<int>(std::ceil(left_.Left())));
}

}  // namespace piying
