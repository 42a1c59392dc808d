/*
 * Shows the announcing overlays and times their fades. The chapter, item, place, spirit and status
 * messages arrive as events subscribed to in OnStart, while the victory banner and the
 * blocked-road tip are methods for others to call. The victory banner and the item toast also hold
 * the game's time through PlayHold, with themselves as owner, so a way out that skips Release
 * would leave play slowed or stopped. Their fades and waits run on real time, because game time
 * hardly moves or stands still under them.
 */
#include "ui/banners.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/picture.h"
#include "engine/services/application.h"
#include "engine/services/publisher.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "ui/overlay.h"

namespace piying {
namespace {

constexpr float kSlowMotion = 0.15f;
constexpr float kItemMagnification = 2;
// How quickly a tip over the hero's head shrinks away when play stops under it.
constexpr float kTipPutAway = 0.15f;

void Conceal(CanvasGroup& group) {
  group.alpha = 0;
  group.blocksPointer = false;
}

// Fades in from nothing, stays, and fades out, in place of whatever the group was doing.
Tween ShowBriefly(const Ref<CanvasGroup>& group, float fade, float stay) {
  // Running fades are killed first, or they would fight the new one over alpha. With a fade of 0.5
  // and a stay of 2, the whole takes 3 seconds.
  KillTweens(group);
  group->alpha = 0;
  return Sequence()
      .Append(FadeTo(group, 1, fade))
      .Hold(stay)
      .Append(FadeTo(group, 0, fade))
      .Unscaled();
}

}  // namespace

void UI_InGame_得胜::Describe(Fields& f) {
  f("_Text_Name", _Text_Name, kRequired);
  f("_Text_用时", _Text_用时, kRequired);
  f("_Text_游戏周目", _Text_游戏周目, kRequired);
  f("prompt", prompt_, kRequired);
}

void UI_InGame_得胜::OnStart() { Conceal(*_CG()); }

void UI_InGame_得胜::F_显示得胜(Enum_Enemy name, Handler<> action) {
  // A boss that is fought again goes by the same name.
  const std::string member = Format("{}", name);
  // Cuts the name at its first underscore, so a member called X_2 shows as X. Without one, find
  // gives npos and substr keeps the whole name.
  _Text_Name->text = member.substr(0, member.find('_'));
  _Text_用时->object().SetActive(true);
  _Text_用时->text =
      "用时:" + MinutesAndSeconds(MyDataManager::Instance()->_Data_SL()._该存档游玩时间);
  _Text_游戏周目->text = CycleCaption();
  Start(Cor_显示得胜(std::move(action)));
}

Routine UI_InGame_得胜::Cor_显示得胜(Handler<> action) {
  PlayHold::Take(this, kSlowMotion);
  _CG()->blocksPointer = true;
  FadeTo(_CG(), 1, 0.25f).Unscaled();
  // Counted in real time: at a speed of 0.15 the game itself moves on by only about 0.26 seconds
  // before it is frozen.
  co_await RealSeconds(1.75f);

  PlayHold::Take(this, 0);
  co_await WaitForConfirmation();

  PlayHold::Release(this);
  FadeTo(_CG(), 0, 0.25f).Unscaled();
  _CG()->blocksPointer = false;
  // Runs after the hold is released, so whatever it starts is not held up by this banner. The fade
  // is not awaited and is still under way.
  action();
  Publisher::Get().ShowInterstitial(Publisher::Interstitial::Second);
  Publisher::Get().ShowTreasureBox();
}

// Keys take two presses, unless one falls in the very frame that the wait begins.
Routine UI_InGame_得胜::WaitForConfirmation() {
  prompt_->SetActive(true);
  if (!Application::IsTouchDevice()) {
    while (!PlayerConfirms()) co_await EndOfFrame();
    // Without this wait the second loop would test the same press at the same moment and end at
    // once.
    co_await EndOfFrame();
  }
  while (!PlayerConfirms()) co_await EndOfFrame();
  prompt_->SetActive(false);
}

void UI_InGame_章节提示::Describe(Fields& f) {
  f("_List_章节图片", _List_章节图片);
  f("_Img_章节图片", _Img_章节图片, kRequired);
  f("titles", titles_);
  f("title", title_, kRequired);
}

void UI_InGame_章节提示::OnStart() {
  EventArgs_章节提示::Subscribe(this, &UI_InGame_章节提示::F_显示章节提示);
}

void UI_InGame_章节提示::OnDisable() {
  KillTweens(_CG());
  _CG()->alpha = 0;
}

void UI_InGame_章节提示::F_显示章节提示(const EventArgs_章节提示& args) {
  const int index = args._章节ID - 1;
  Log::Error("UI_InGame_章节提示>>EventArgs_章节提示>>{0}", index);
  // Chapters count from 1 and the list from 0. The check comes before the save's record is
  // touched, so a chapter without a picture is not marked as shown.
  if (index < 0 || index >= std::ssize(_List_章节图片)) return;
  if (MyDataManager::Instance()->F_判断并保存该章节提示(index)) Start(Cor_章节提示(index));
}

Routine UI_InGame_章节提示::Cor_章节提示(int index) {
  KillTweens(_CG());
  co_await NextFrame();

  _Img_章节图片->picture = _List_章节图片[static_cast<size_t>(index)];
  // The range was checked against the pictures only, so titles_ must be at least as long: at
  // throws otherwise.
  title_->text = titles_.at(static_cast<size_t>(index));
  FadeTo(_CG(), 1, 1).Unscaled();
  // The fade in runs within these two seconds, so at normal speed the card stands in full for
  // about one.
  co_await Seconds(2);
  FadeTo(_CG(), 0, 2).Unscaled();
}

void UI_InGame_获得道具提示::Describe(Fields& f) {
  f("_丹药图片", _丹药图片, kRequired);
  f("_道具名字", _道具名字, kRequired);
  f("_文字介绍", _文字介绍, kRequired);
  f("prompt", prompt_, kRequired);
}

void UI_InGame_获得道具提示::OnStart() {
  EventArgs_道具提示::Subscribe(this, &UI_InGame_获得道具提示::F_显示获得道具提示);
}

void UI_InGame_获得道具提示::OnDisable() {
  KillTweens(_CG());
  _CG()->alpha = 0;
  // The toast may be disabled before its routine reaches its own Release, and time would then stay
  // stopped.
  PlayHold::Release(this);
}

void UI_InGame_获得道具提示::F_显示获得道具提示(const EventArgs_道具提示& args) {
  // An item that the table gives no picture is still announced, and still given after.
  const DataInfo_Porp& item = *args.info;
  _丹药图片->picture = item._Sprite;
  _丹药图片->object().SetActive(static_cast<bool>(item._Sprite));
  if (item._Sprite) {
    Frame frame = _丹药图片->object().frame().value();
    // The frame follows the picture, so a 32 by 48 picture is shown at 64 by 96.
    frame.size = item._Sprite->box().size * kItemMagnification;
    _丹药图片->object().SetFrame(frame);
  }
  _道具名字->text = item._PorpName;
  _文字介绍->text = item._Porp介绍;

  // A toast that is still up would take this one down with it, and leave time stopped behind it.
  StopAllRoutines();
  // A routine stopped while it waited for the player may have left the prompt showing.
  prompt_->SetActive(false);
  Start(Cor_获得丹药提示());
}

Routine UI_InGame_获得道具提示::Cor_获得丹药提示() {
  co_await NextFrame();
  co_await NextFrame();

  PlayHold::Take(this, 0);
  FadeTo(_CG(), 1, 0.33f).Unscaled();
  co_await RealSeconds(2);
  co_await WaitForPlayer(prompt_);

  PlayHold::Release(this);
  _CG()->blocksPointer = false;
  FadeTo(_CG(), 0, 0.33f).Unscaled();
}

void UI_地图提示::Describe(Fields& f) {
  f("_CG_地图名字提示", _CG_地图名字提示, kRequired);
  f("_Text_大地图", _Text_大地图, kRequired);
  f("_Text_小地图", _Text_小地图, kRequired);
}

void UI_地图提示::OnStart() {
  Conceal(*_CG_地图名字提示);
  EventArgs_上香::Subscribe(this, &UI_地图提示::F_提示上香点);
}

void UI_地图提示::F_提示上香点(const EventArgs_上香& args) {
  if (!args.需要提示) return;
  _可见性(true);
  Tween_地图提示.Kill();
  _Text_大地图->text = args.大地图名字;
  _Text_小地图->text = args.小地图名字;
  Tween_地图提示 = ShowBriefly(_CG_地图名字提示, 0.33f, 2.5f);
  Log::Error("提示地图名字");
}

void UI_InGame_Tips::Describe(Fields& f) {
  f("_CG_前路不通", _CG_前路不通, kRequired);
  f("_Text_前路不通", _Text_前路不通, kRequired);
  f("_CG_获得精魄", _CG_获得精魄, kRequired);
  f("_Img_获得精魄", _Img_获得精魄, kRequired);
  f("_Text_获得精魄", _Text_获得精魄, kRequired);
}

void UI_InGame_Tips::OnStart() {
  _可见性(true);
  Conceal(*_CG_前路不通);
  _CG_获得精魄->alpha = 0;
  EventArgs_Tips_获得精魄::Subscribe(this, &UI_InGame_Tips::F_显示Tips_获得精魄);
}

void UI_InGame_Tips::F_显示Tips_前路不通(const std::string& str) {
  _可见性(true);
  _Text_前路不通->text = str;
  FadeTo(_CG_前路不通, 1, 0.5f).Unscaled();
}

void UI_InGame_Tips::F_隐藏Tips_前路不通() { FadeTo(_CG_前路不通, 0, 0.5f).Unscaled(); }

void UI_InGame_Tips::F_显示Tips_获得精魄(const EventArgs_Tips_获得精魄& args) {
  _可见性(true);
  _Img_获得精魄->picture = args._Sprite;
  _Text_获得精魄->text = args._Str;
  ShowBriefly(_CG_获得精魄, 0.5f, 2);
}

void UI_InGame_Main_状态提示::Describe(Fields& f) {
  f("_CG", _CG, kRequired);
  f("_Rect_Tips", _Rect_Tips, kRequired);
  f("_Text_Tips", _Text_Tips, kRequired);
}

void UI_InGame_Main_状态提示::OnCreate() { _MainCamera = Camera::Main(); }

void UI_InGame_Main_状态提示::OnStart() {
  _Rect_Tips->SetLocalScale({});
  EventArgs_Player状态提示::Subscribe(this, &UI_InGame_Main_状态提示::F_显示玩家状态提示);
  EventArgs_Player状态提示_生命过低::Subscribe(
      this, &UI_InGame_Main_状态提示::F_显示玩家状态提示_生命过低);
}

void UI_InGame_Main_状态提示::F_显示玩家状态提示(const EventArgs_Player状态提示& args) {
  _Tsf_PlayerUI = args._Tsf_PlayerUI;
  sequence.Kill();
  // Also stops the shrinking that PutAway starts, which is not part of sequence and would pull the
  // new tip back to nothing.
  KillTweens(_Rect_Tips);
  _Rect_Tips->SetLocalScale({0.3f, 0.3f});
  _Text_Tips->text = args._Tips;
  sequence = Sequence()
                 .Append(ScaleTo(_Rect_Tips, {1, 1}, 0.2f))
                 .Hold(0.75f)
                 .Append(ScaleTo(_Rect_Tips, {}, 0.2f));
}

void UI_InGame_Main_状态提示::F_显示玩家状态提示_生命过低(
    const EventArgs_Player状态提示_生命过低& args) {
  _Is过低(args._Is过低);
}

void UI_InGame_Main_状态提示::_Is过低(bool value) {
  // The exchange comes first in the condition, so it runs on each call. The first call thus gets
  // through even with false, which equals the starting value, and fades the group out.
  if (!std::exchange(_第一次, false) && value == _mIs过低) return;
  _mIs过低 = value;
  if (value) {
    timer = -1;
  } else {
    FadeTo(_CG, 0, 0.7f);
  }
}

void UI_InGame_Main_状态提示::AfterFrame() {
  if (_Tsf_PlayerUI) _Rect_Tips->SetPosition(_MainCamera->WorldToScreen(_Tsf_PlayerUI->Position()));
  // PutAway kills the sequence, so the condition is false on the next frame and the shrinking
  // isn't started over and over.
  if (!GameManager::_CanPlay && sequence.Running()) PutAway();
  if (_mIs过低) Flicker();
}

// The pop-up keeps the game's time, so a tip raised just before play stops would stand frozen over
// the dialogue, banner or screen that stopped it. Tips come only in play, so nothing else changes.
void UI_InGame_Main_状态提示::PutAway() {
  sequence.Kill();
  KillTweens(_Rect_Tips);
  ScaleTo(_Rect_Tips, {}, kTipPutAway).Unscaled();
}

// Like a pulse: towards bright and towards dark by turns.
void UI_InGame_Main_状态提示::Flicker() {
  if (Clock::CountDown(timer)) {
    timer = time_1;
    val_1 = _CG->alpha < 0.5f ? Random::Range(0.7f, 1.f) : Random::Range(0.f, 0.3f);
  }
  // Closes a share of the gap each frame: from 0.2 towards 0.8 with a delta of 0.02, the share is
  // 0.1 and alpha becomes 0.26. The clamp keeps a frame longer than 0.2 seconds from overshooting.
  _CG->alpha = Lerp(_CG->alpha, val_1, Clamp01(5 * Clock::Delta()));
}

}  // namespace piying
