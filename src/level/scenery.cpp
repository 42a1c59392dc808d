/*
 * Triggers and per-frame checks drive a handful of independent scenery components. Two fade
 * sprites while the hero overlaps them, one shifts a figure's depth against his position, and one
 * bobs on an endless tween. The water keeps a list of waders, filled and emptied by its trigger,
 * and polls it at an interval to decide who gets a ripple.
 */
#include "level/scenery.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/drawing/sprite.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "level/follower.h"
#include "player/player_controller.h"

namespace piying {
namespace {

bool LooksLikeHero(const Collider& collider) { return collider.object().tag == kPlayerTag; }

bool Wades(const Collider& collider) {
  return collider.object().tag == "水面上的脚" || LooksLikeHero(collider);
}

}  // namespace

void C_前景层::OnCreate() {
  _List_SR_图层 = _Tsf_虚化层->GetAllInChildren<Sprite>();
  for (const auto& sprite : _List_SR_图层) sprite->color = kWhite;
}

void C_前景层::OnTriggerEnter(Collider& other) {
  // Counts overlaps, so with two of his colliders inside, the layer fades at the first entry and
  // returns only at the last exit.
  if (IsHero(other) && ++Count == 1) Fade(0.4f);
}

void C_前景层::OnTriggerExit(Collider& other) {
  if (IsHero(other) && --Count == 0) Fade(1);
}

void C_前景层::Fade(float alpha) {
  for (const auto& sprite : _List_SR_图层) FadeTo(sprite, alpha, 0.2f);
}

void DrawnBehindHero::Describe(Fields& f) {
  f("model", model, kRequired);
  f("across", across);
  f("height", height);
}

void DrawnBehindHero::AfterFrame() {
  // Without a hero there is nothing to step behind, and the depth goes back to 0.
  const auto hero = GameManager::Instance()->ExistingHero();
  model->z = hero ? Follower::DepthBehindHero(object().Position(), hero->object().Position(),
                                              across, height)
                  : 0;
}

void C_场景_玩家在下面就半透明::Describe(Fields& f) { f("_SR", _SR, kRequired); }

// Starts opaque each time, whatever fade it was left in when last disabled.
void C_场景_玩家在下面就半透明::OnEnable() { _SR->color = kWhite; }

void C_场景_玩家在下面就半透明::OnTriggerEnter(Collider& other) {
  if (LooksLikeHero(other)) FadeTo(_SR, 0.6f, 0.25f);
}

void C_场景_玩家在下面就半透明::OnTriggerExit(Collider& other) {
  if (LooksLikeHero(other)) FadeTo(_SR, 1, 0.25f);
}

void C_上下浮动::OnStart() {
  // Swings between the starting height and 1.5 above it, 0.6 seconds each way.
  MoveYTo(&object(), object().Position().y + 1.5f, 0.6f).Eased(Ease::Linear).Yoyo();
}

bool C_水面_生成_角色移动波纹_单个角色信息::F_轮询() {
  const Vec2 before = std::exchange(lastPos, _Tsf->Position());
  // The count goes up at every check. Moving 0.5 or more since the last check passes at once;
  // standing still passes at the fourth, which at an interval of 0.2 is about every 0.8 seconds.
  if (++轮询次数 < 4 && Distance(before, lastPos) < 0.5f) return false;
  轮询次数 = 0;
  return true;
}

void C_水面_生成_角色移动波纹::Describe(Fields& f) {
  f("_GO_Prefab_波纹", _GO_Prefab_波纹, kRequired);
  f("_间隔", _间隔);
}

void C_水面_生成_角色移动波纹::Reset() {
  _List_水面上的角色.clear();
  timer = _间隔;
}

void C_水面_生成_角色移动波纹::OnTriggerEnter(Collider& other) {
  if (Wades(other)) _List_水面上的角色.emplace_back(&other.object());
}

void C_水面_生成_角色移动波纹::OnTriggerExit(Collider& other) {
  if (Wades(other)) F_移除(&other.object());
}

void C_水面_生成_角色移动波纹::F_移除(const Ref<Object>& tsf) {
  // Drops every entry for the object, so one that was listed twice goes at its first exit.
  std::erase_if(_List_水面上的角色, [&](const Wader& wader) { return wader._Tsf == tsf; });
}

void C_水面_生成_角色移动波纹::OnFrame() {
  // A tick comes once the interval has gone past, in the frame after it is due.
  Clock::CountDown(timer);
  if (timer >= 0) return;
  // Restarts from the full interval, without making up for the time overrun.
  timer = _间隔;
  // Whoever was destroyed in the water never left it.
  F_移除(nullptr);
  for (Wader& wader : _List_水面上的角色) {
    if (!wader.F_轮询()) continue;
    // The ripple takes the wader's scale, so bigger figures make bigger rings.
    _GO_Prefab_波纹.InstantiateAt(wader.lastPos)->SetLocalScale(wader._Tsf->LocalScale());
  }
}

}  // namespace piying
