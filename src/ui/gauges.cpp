/*
 * Sets bars to the share currVal / maxVal, so maxVal must not be zero. In the health bars one
 * image jumps to the new share, and OnFrame lets the other drift after it. For the hero, F_SetVal
 * decides which of the two leads, and OnFrame relies on that choice until the next call.
 */
#include "ui/gauges.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"

namespace piying {
namespace {

// The share of the gap that is closed per second.
constexpr float kCatchUp = 3;
constexpr float kBeanFade = 0.3f;

void Follow(Image& follower, const Image& leader) {
  // With a delta of 0.02 the share is 0.06, so a follower at 0.8 behind a leader at 0.5 moves to
  // 0.782.
  follower.SetFill(Lerp(follower.Fill(), leader.Fill(), Clamp01(kCatchUp * Clock::Delta())));
}

}  // namespace

void ItemUI_能量条::Describe(Fields& f) {
  f("_Img_实", _Img_实, kRequired);
  f("count", count);
  f("emptyMark", emptyMark);
}

void ItemUI_能量条::F_SetVal(float currVal, float maxVal) {
  _Img_实->SetFill(currVal / maxVal);
  // The stamina may end a hair below zero, and the gourd's count is whole.
  if (count) count->text = Format("{}", std::max(0, static_cast<int>(std::lround(currVal))));
  if (emptyMark) emptyMark->SetActive(currVal <= 0);
}

void ItemUI_生命值::Describe(Fields& f) {
  ItemUI_能量条::Describe(f);
  f("_Img_虚", _Img_虚, kRequired);
}

void ItemUI_生命值::OnFrame() { Follow(*_Img_虚, *_Img_实); }

void ItemUI_Player_生命值::Describe(Fields& f) {
  ItemUI_生命值::Describe(f);
  f("_虚_扣血", _虚_扣血, kRequired);
  f("_虚_回血", _虚_回血, kRequired);
}

void ItemUI_Player_生命值::F_SetVal(float currVal, float maxVal) {
  const float fill = currVal / maxVal;
  // A drop from 0.8 to 0.5 moves the fill at once and the ghost lags; a rise, or no change, moves
  // the ghost and the fill catches up.
  _is扣血 = fill < _Img_实->Fill();
  _Img_虚->color = _is扣血 ? _虚_扣血 : _虚_回血;
  (_is扣血 ? _Img_实 : _Img_虚)->SetFill(fill);
}

void ItemUI_Player_生命值::OnFrame() {
  if (_is扣血) {
    Follow(*_Img_虚, *_Img_实);
  } else {
    Follow(*_Img_实, *_Img_虚);
  }
}

void C_UI_蓄力::Describe(Fields& f) {
  f("_Img_实", _Img_实, kRequired);
  f("_List_豆子图片", _List_豆子图片, kRequired);
  f("_豆子锁1", _豆子锁1, kRequired);
  f("_豆子锁2", _豆子锁2, kRequired);
}

void C_UI_蓄力::F_SetVal(float currVal, float maxVal) { _Img_实->SetFill(currVal / maxVal); }

void C_UI_蓄力::F_Set豆子(int val) {
  int index = 0;
  // With val 2 the beans at 0 and 1 fade in and the rest fade out.
  for (const auto& bean : _List_豆子图片) FadeTo(bean, index++ < val ? 1 : 0, kBeanFade);
}

}  // namespace piying
