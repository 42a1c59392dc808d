/*
 * Shows short lines to the player one at a time and asks before progress is lost. Lines queue in
 * `waiting_`, and `showing_` holds the current one, empty meaning none. OnFrame collects new
 * lines, watches the store for failed writes, and then handles the keys and the reading time. The
 * question is separate from the lines: Ask keeps the action in `leave_`, and Answer takes the
 * question down before running it.
 */
#include "ui/save_notice.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/input/actions.h"
#include "engine/services/application.h"
#include "engine/services/preferences.h"
#include "game/audio_manager.h"
#include "game/input_manager.h"
#include "game/launcher.h"
#include "game/notices.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr float kFade = 0.25f;
constexpr float kBesideTheGauges = 240, kBelowTheTop = -110;

bool Paused() { return UIManager::Instance()->_当前状态_只读 == Enum_UIState::游戏暂停界面; }

}  // namespace

void SaveNotice::Describe(Fields& f) {
  f("_CG_Note", _CG_Note, kRequired);
  f("_CG_Ask", _CG_Ask, kRequired);
  f("_Text_Line", _Text_Line, kRequired);
  f("_Text_Hint", _Text_Hint, kRequired);
  f("_Text_Ask", _Text_Ask, kRequired);
  f("_Text_AskHeading", _Text_AskHeading, kRequired);
  f("_Text_Stay", _Text_Stay, kRequired);
  f("_Text_Leave", _Text_Leave, kRequired);
  f("_Btn_Note", _Btn_Note, kRequired);
  f("_Btn_Stay", _Btn_Stay, kRequired);
  f("_Btn_Leave", _Btn_Leave, kRequired);
}

void SaveNotice::OnStart() {
  _可见性(true);
  _CG_Note->object().SetActive(false);
  _CG_Ask->object().SetActive(false);
  _Btn_Note->onClick.Add(this, &SaveNotice::Dismiss);
  _Btn_Stay->onClick.Add(this, [this] { Answer(false); });
  _Btn_Leave->onClick.Add(this, [this] { Answer(true); });
  if (std::string line = Notices::OfOpening(Preferences::Opened()); !line.empty())
    Tell(std::move(line));

  // Closing the window asks too; closing it again while it asks means it.
  Application::SetCloseGuard([notice = Ref<SaveNotice>(this)] {
    if (!notice || notice->Asking()) return true;
    // The guard returns true to let the window close, the reverse of AskBeforeLeaving, which
    // returns true when a question is up.
    return !notice->AskBeforeLeaving({&*notice, &SaveNotice::Quit});
  });
}

// The guard works through this notice, so it goes with it.
void SaveNotice::OnDestroy() { Application::SetCloseGuard(nullptr); }

void SaveNotice::Tell(std::string line) {
  waiting_.push_back(std::move(line));
  if (showing_.empty()) ShowNext();
}

void SaveNotice::OnFrame() {
  for (std::string& line : Notices::Take()) Tell(std::move(line));
  WatchTheStore();
  // Comes before the check for a line, since a question can be up without one. The return keeps
  // the press from doing anything further in this frame.
  if (Asking() && (Controls::PressedThisFrame("keyboard/escape") ||
                   Controls::PressedThisFrame("gamepad/east"))) {
    Answer(false);
    return;
  }
  if (showing_.empty()) return;

  // In play it keeps clear of the hero's gauges at the top left.
  const bool inPlay = UIManager::Instance()->_当前状态_只读 != Enum_UIState::默认主页;
  _CG_Note->object().SetLocalPosition({inPlay ? kBesideTheGauges : 0, kBelowTheTop});
  Hint();
  const bool backOnPad = Controls::PressedThisFrame("gamepad/select") && !Paused();
  if (!Asking() && (Controls::PressedThisFrame("keyboard/backspace") || backOnPad)) {
    Dismiss();
    return;
  }
  // Read in play for long enough, it goes; on the title it waits for the player.
  if (UIManager::Instance()->_当前状态_只读 == Enum_UIState::游戏主界面) {
    // Counts real time, and only in 游戏主界面, so a pause does not use up the reading time. ShowNext
    // starts it again for each line.
    readFor_ += Clock::kUnscaledDelta;
    if (Clock::Reached(readFor_, kLasts)) Dismiss();
  }
}

void SaveNotice::WatchTheStore() {
  // The count of writes tells whether there is a new result, so each one seen is judged once.
  if (Preferences::Writes() == writesSeen_) return;
  writesSeen_ = Preferences::Writes();
  const StoreTrouble trouble = Preferences::LastWrite();
  if (trouble == StoreTrouble::None) {
    // A good write ends the trouble: the next failure is told again, and a failure line still up
    // is taken down.
    toldOfFailure_ = false;
    if (aboutFailedSave_) Dismiss();
    return;
  }
  // Of several failures in a row only the first is told.
  if (std::exchange(toldOfFailure_, true)) return;
  // Ahead of whatever else is waiting: this one is about progress being lost now.
  if (!showing_.empty() && !aboutFailedSave_) waiting_.push_front(showing_);
  // With A showing and B waiting, the queue becomes A, B and then failure, A, B. A is thus shown
  // again after the failure.
  waiting_.push_front(Notices::OfFailedSave(trouble));
  showing_.clear();
  ShowNext();
  // Must follow ShowNext, which clears it.
  aboutFailedSave_ = true;
}

void SaveNotice::ShowNext() {
  aboutFailedSave_ = false;
  readFor_ = 0;
  if (waiting_.empty()) {
    showing_.clear();
    // A new line may arrive during the fade, so the object is switched off only if there is still
    // nothing to show.
    FadeTo(_CG_Note, 0, kFade).Unscaled().Then({this, [this] {
                                                  if (showing_.empty())
                                                    _CG_Note->object().SetActive(false);
                                                }});
    return;
  }
  showing_ = std::move(waiting_.front());
  waiting_.pop_front();
  _Text_Line->text = showing_;
  Hint();
  const bool wasShown = _CG_Note->object().ActiveSelf();
  _CG_Note->object().SetActive(true);
  // Stops a fade-out still running, which would otherwise work against the fade-in.
  KillTweens(_CG_Note);
  // A line that replaces another keeps the present alpha, so the note does not blink.
  if (!wasShown) _CG_Note->alpha = 0;
  FadeTo(_CG_Note, 1, kFade).Unscaled();
}

void SaveNotice::Dismiss() {
  if (showing_.empty()) return;
  showing_.clear();
  ShowNext();
}

void SaveNotice::Hint() {
  // While paused the pad's select goes home, so it closes the line only in play.
  const char* hint = !Lunch::_PCUI                              ? "轻触此处关闭"
                     : !MyInputManager::Instance()->_是手柄布局 ? "按退格键关闭"
                     : Paused()                                 ? "回到游戏后按 Select 关闭"
                                                                : "按 Select 关闭";
  // Called each frame, as the device or the pause may change, but written only when the wording
  // differs.
  if (_Text_Hint->text != hint) _Text_Hint->text = hint;
}

// False means that nothing is at risk and the caller should leave by itself; true means that a
// question is up. If one was up already, it stays and the new `leave` is dropped.
bool SaveNotice::AskBeforeLeaving(Handler<> leave) {
  // How the last save went, once it is written.
  Preferences::Settle();
  if (Preferences::LastWrite() == StoreTrouble::None) return false;
  if (Asking()) return true;
  Ask("进度还没有存下",
      Format("{}\n现在离开，这些进度就没有了。", Notices::OfFailedSave(Preferences::LastWrite())),
      "留下", "仍然离开", std::move(leave));
  return true;
}

void SaveNotice::Ask(const std::string& heading, const std::string& line, const std::string& stay,
                     const std::string& go, Handler<> leave) {
  if (Asking()) return;
  leave_ = std::move(leave);
  _Text_AskHeading->text = heading;
  _Text_Ask->text = line;
  _Text_Stay->text = stay;
  _Text_Leave->text = go;
  // Remembered so that Answer can give the selection back.
  selectedBefore_ = Interface::Selected();
  _CG_Ask->object().SetActive(true);
  _CG_Ask->alpha = 0;
  FadeTo(_CG_Ask, 1, kFade).Unscaled();
  // Staying is preselected, so a hasty Enter loses nothing.
  Interface::Select(&_Btn_Stay->object());
}

void SaveNotice::Answer(bool leave) {
  AudioManager::Instance()->F_Play_UISFX_点击();
  // Taken out first, so `leave_` is empty and the question is down by the time the action runs, as
  // the last step.
  const Handler<> going = std::exchange(leave_, {});
  _CG_Ask->object().SetActive(false);
  if (selectedBefore_) Interface::Select(selectedBefore_);
  selectedBefore_ = nullptr;
  if (leave && going) going();
}

void SaveNotice::Quit() { Application::Quit(); }

}  // namespace piying
