/*
 * Sets off fireworks at random intervals, each with fresh pictures and a fresh place. While it is
 * enabled, C_烟花 runs a loop that only starts clips; the operations F_Ani_烟花 and F_Ani_亮闪闪 make the
 * sound, take pictures from the shared C_烟花_控制器 and move the object.
 */
#include "level/fireworks.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/operations.h"
#include "framework/extensions.h"
#include "game/audio_manager.h"

namespace piying {
namespace {

// From the marker to the middle of the patch.
constexpr Vec2 kPatchOffset{0, -20.25f};
// How loud a small firework is beside a big one.
constexpr float kSmallVolume = 0.6f;

}  // namespace

void C_烟花_控制器::Describe(Fields& f) {
  f("_List_大烟花1", _List_大烟花1, kRequired);
  f("_List_大烟花2", _List_大烟花2, kRequired);
  f("_List_大烟花3", _List_大烟花3, kRequired);
  f("_List_小烟花", _List_小烟花, kRequired);
  f("_List_亮闪闪", _List_亮闪闪, kRequired);
  f("_Tsf_烟花位置", _Tsf_烟花位置, kRequired);
}

void C_烟花_控制器::OnCreate() {
  // One index reads all three lists, so the shortest sets the limit: sizes 5, 4 and 5 give 4. If
  // one is empty, at in F_得到烟花 throws.
  _Max_Index_大烟花 = static_cast<int>(
      std::min({_List_大烟花1.size(), _List_大烟花2.size(), _List_大烟花3.size()}));
  // A marker at y 30 with scale y 4 gives a middle of 9.75 and a patch from 7.75 to 11.75.
  const Vec2 middle = _Tsf_烟花位置->Position() + kPatchOffset;
  const Vec2 half = _Tsf_烟花位置->LocalScale() / 2;
  _Pos_左下 = middle - half;
  _Pos_右上 = middle + half;
}

C_烟花_控制器::Layers C_烟花_控制器::F_得到烟花() const {
  const auto i = static_cast<size_t>(Random::Range(0, _Max_Index_大烟花));
  return {_List_大烟花1.at(i), _List_大烟花2.at(i), _List_大烟花3.at(i)};
}

Asset<Picture> C_烟花_控制器::F_得到小烟花() const { return GetRandom(_List_小烟花); }

Asset<Picture> C_烟花_控制器::F_得到亮闪闪() const { return GetRandom(_List_亮闪闪); }

Vec2 C_烟花_控制器::F_得到随机烟花位置() const {
  return {Random::Range(_Pos_左下.x, _Pos_右上.x), Random::Range(_Pos_左下.y, _Pos_右上.y)};
}

void C_烟花::Describe(Fields& f) {
  f("_C_烟花_控制器", _C_烟花_控制器, kRequired);
  f("_SR_烟花_1", _SR_烟花_1, kRequired);
  f("_SR_烟花_2", _SR_烟花_2, kRequired);
  f("_SR_烟花_3", _SR_烟花_3, kRequired);
  f("_Ani", _Ani, kRequired);
  f("_Is_大烟花", _Is_大烟花);
}

void C_烟花::Expose(Operations& operations) {
  operations("F_Ani_烟花", this, &C_烟花::F_Ani_烟花);
  operations("F_Ani_亮闪闪", this, &C_烟花::F_Ani_亮闪闪);
}

Routine C_烟花::Cor_烟花() {
  _Ani->Play("停止");
  for (;;) {
    // The wait runs from the start of the last clip, since nothing awaits its end.
    co_await Seconds(Random::Range(2.f, 4.f));
    _Ani->Play(Random::Value() < 0.5f ? "烟花" : "亮闪闪");
  }
}

void C_烟花::F_Ani_烟花() {
  AudioManager::Instance()->F_Play_SFX_烟花(_Is_大烟花 ? 1 : kSmallVolume);
  if (_Is_大烟花) {
    ShowElsewhere(_C_烟花_控制器->F_得到烟花());
  } else {
    // The empty layers clear what an earlier sparkle left in the third sprite.
    ShowElsewhere({_C_烟花_控制器->F_得到小烟花(), nullptr, nullptr});
  }
}

void C_烟花::F_Ani_亮闪闪() {
  AudioManager::Instance()->F_Play_SFX_亮闪闪();
  ShowElsewhere({nullptr, nullptr, _C_烟花_控制器->F_得到亮闪闪()});
}

void C_烟花::ShowElsewhere(const C_烟花_控制器::Layers& layers) {
  _SR_烟花_1->picture = layers[0];
  _SR_烟花_2->picture = layers[1];
  _SR_烟花_3->picture = layers[2];
  object().SetPosition(_C_烟花_控制器->F_得到随机烟花位置());
}

}  // namespace piying
