#include "ui/dialogue_box.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/services/publisher.h"
#include "game/data_manager.h"
#include "ui/overlay.h"

namespace piying {
namespace {

constexpr float kFade = 0.3f;
// A finished line stays this long, however impatient the player.
constexpr float kReadingTime = 2;

// Null, and reported, for a speaker that the table lacks.
const DataInfo_对话框* FindSpeaker(int id) {
  const DataInfo_对话框* speaker = nullptr;
  Guarded([&] { speaker = &MyDataManager::Instance()->_SOData_对话->F_得到对话框(id); });
  return speaker;
}

}  // namespace

void UI_InGame_对话::Describe(Fields& f) {
  f("_Img_对话框", _Img_对话框, kRequired);
  f("_Text_说话的人Name", _Text_说话的人Name, kRequired);
  f("_Text_对话文本", _Text_对话文本, kRequired);
  f("prompt", prompt_, kRequired);
  f("makeWay", makeWay_);
  f("_打字间隔", _打字间隔);
}

void UI_InGame_对话::F_开始对话(const DataInfo_一条对话& 对话_一条对话, Handler<> UI结束回调) {
  Publisher::Get().ShowInterstitial(Publisher::Interstitial::Second);
  Log::Info("对话-----------");
  F_关闭对话();
  _Cor_对话 = Start(Cor_对话(对话_一条对话, std::move(UI结束回调)));
}

// A dialogue that is cut short must not leave its box over the game.
void UI_InGame_对话::F_关闭对话() {
  if (!_Cor_对话.Running()) return;
  _Cor_对话.Stop();
  Dismiss();
}

Routine UI_InGame_对话::Cor_对话(DataInfo_一条对话 对话_一条对话, Handler<> UI结束回调) {
  if (const auto* nobody = FindSpeaker(0)) _Img_对话框->picture = nobody->_说话人头像;
  _Text_说话的人Name->text = _Text_对话文本->text = "";
  _CG()->blocksPointer = true;
  FadeTo(_CG(), 1, kFade).Unscaled();
  MakeWay();

  for (const DataInfo_对话内容_Item& line : 对话_一条对话._对话内容) {
    co_await NextFrame();
    const DataInfo_对话框* speaker = FindSpeaker(line._说话人ID);
    if (!speaker) break;
    _Img_对话框->picture = speaker->_说话人头像;
    _Text_说话的人Name->text = speaker->_说话人Name + ":";

    co_await Type(line._说话内容);
    co_await NextFrame();
    co_await RealSeconds(kReadingTime);
    co_await WaitForPlayer(prompt_);
  }

  Dismiss();
  co_await NextFrame();
  UI结束回调();
}

// A press finishes the line at the end of the current character's time.
Routine UI_InGame_对话::Type(std::string line) {
  const std::u32string characters = DecodeUtf8(line);
  bool canNext = false;
  for (size_t i = 0; i < characters.size(); ++i) {
    for (float timer = 0; !Clock::Reached(timer, _打字间隔); timer += Clock::kUnscaledDelta) {
      canNext |= PlayerConfirms();
      co_await NextFrame();
    }
    if (canNext) break;
    _Text_对话文本->text = EncodeUtf8(characters.substr(0, i));
  }
  _Text_对话文本->text = line;
}

void UI_InGame_对话::Dismiss() {
  _Cor_对话 = {};
  prompt_->SetActive(false);
  _CG()->blocksPointer = false;
  FadeTo(_CG(), 0, kFade).Unscaled();
  comingBack_.clear();
  for (size_t i = 0; i < makeWay_.size() && i < madeWayFrom_.size(); ++i)
    comingBack_.push_back(FadeTo(makeWay_[i], madeWayFrom_[i], kFade).Unscaled());
}

// A box that comes while the controls are still coming back from the last one takes them as they
// were before that one.
void UI_InGame_对话::MakeWay() {
  const bool returning = std::ranges::any_of(comingBack_, &Tween::Running);
  for (Tween& tween : comingBack_) tween.Kill();
  if (!returning) {
    madeWayFrom_.clear();
    for (const Ref<CanvasGroup>& controls : makeWay_) madeWayFrom_.push_back(controls->alpha);
  }
  for (const Ref<CanvasGroup>& controls : makeWay_) FadeTo(controls, 0, kFade).Unscaled();
}

}  // namespace piying
