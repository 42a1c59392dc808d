// The line that tells the player when their progress is at risk: a save set aside or mended, a
// save that failed, a shrine whose map would not load. It never stops play: it waits at the top
// of the screen until it is dismissed, by a touch, Backspace or the pad's select, or until it has
// been read in play for a while. And the questions asked before progress is thrown away: leaving
// while the last save failed, or wiping the save for a new game.
#pragma once

#include <deque>

#include "engine/canvas/controls.h"
#include "engine/core/event.h"
#include "ui/ui_base.h"

namespace piying {

class SaveNotice final : public UIBase {
 public:
  // Seconds of play that a line stays for, if nobody dismisses it.
  static constexpr float kLasts = 12;

  void Describe(Fields& f) override;

  // The line shown, or empty.
  const std::string& Showing() const { return showing_; }
  void Tell(std::string line);
  void Dismiss();

  // While the last save failed, asks the player first and returns true; `leave` runs if they
  // still want to go. Otherwise returns false, and the caller goes on at once.
  bool AskBeforeLeaving(Handler<> leave);
  // Asks whether to go on with something that cannot be undone; `go` runs only if the player
  // says so. Staying is chosen first, and Esc or the pad's east stays too.
  void Ask(const std::string& heading, const std::string& line, const std::string& stay,
           const std::string& go, Handler<> leave);
  bool Asking() const { return static_cast<bool>(leave_); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void WatchTheStore();
  void ShowNext();
  void Hint();
  void Answer(bool leave);
  void Quit();

  Ref<CanvasGroup> _CG_Note, _CG_Ask;
  Ref<Text> _Text_Line, _Text_Hint, _Text_Ask, _Text_AskHeading, _Text_Stay, _Text_Leave;
  Ref<Button> _Btn_Note, _Btn_Stay, _Btn_Leave;

  std::deque<std::string> waiting_;
  std::string showing_;
  // Whether it is shown for a save that failed, which a later save that succeeds takes back.
  bool aboutFailedSave_ = false;
  // Told once for each run of failed saves.
  bool toldOfFailure_ = false;
  int writesSeen_ = 0;
  float readFor_ = 0;
  Handler<> leave_;
  Ref<Object> selectedBefore_;
};

}  // namespace piying
