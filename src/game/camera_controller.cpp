/*
 * Moves the camera's holder after each frame toward the hero, clamped to bounds worked out from
 * the map's edges, the view size and the camera's rest offset. An axis without room to move is
 * locked to the middle of its bounds. When an edge moves, the holder can ease to its new goal over
 * a given time instead of jumping. Shakes and zooms act on the camera itself, and outside control
 * suspends the following altogether.
 */
#include "game/camera_controller.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "framework/events.h"
#include "game/game_manager.h"
#include "game/launcher.h"
#include "player/player_controller.h"

namespace piying {
namespace {

// A bound that is to move faster than this simply jumps.
constexpr float kShortestCatchUp = 0.1f;

// The camera's place in its holder.
Vec2 RestPosition() { return {0, Lunch::_镜头偏移->y}; }

}  // namespace

void CameraController::OnStart() {
  _Camera = Camera::Main();
  if (!_Camera) return;
  EventArgs_切换地图_开始::Subscribe(this, &CameraController::ResetZoom);
  _Camera->object().SetLocalPosition(RestPosition());
}

void CameraController::ResetZoom() {
  // A zoom still running would go on changing the size after the reset.
  KillTweens(_Camera);
  _Camera->size = Lunch::_镜头默认大小;
}

void CameraController::AfterFrame() {
  if (_由外部控制中) return;
  if (!_Tsf_Player) {
    // The hero may not exist yet, so the lookup repeats each frame, and following starts on the
    // frame after it succeeds.
    if (const auto hero = GameManager::Instance()->ExistingHero()) _Tsf_Player = &hero->object();
    return;
  }

  const Vec2 hero = _Tsf_Player->Position();
  Vec2 goal = Middle();
  if (!_水平保持中间) {
    goal.x = Clamp(hero.x, _CameraMinX, _CameraMaxX);
    _On_LateUpdate(hero.x);
  }
  if (!_垂直保持0) goal.y = Clamp(hero.y, _CameraMinY, _CameraMaxY);
  _Tsf_CameraPos->SetPosition(_启动补间跟随 ? CatchUp(goal) : goal);
}

// Closes a growing share of the gap each frame, and all of it in the last.
Vec2 CameraController::CatchUp(Vec2 goal) {
  _启动补间跟随Timer += Clock::Delta();
  _启动补间跟随 = !Clock::Reached(_启动补间跟随Timer, _启动补间跟随Time);
  // A time of zero would divide by zero below; the goal is taken at once.
  if (_启动补间跟随Time <= 0) return goal;
  // At 60 frames a second, halfway through the time, this is 1/60 * 0.5 * 60 = 0.5 of the
  // remaining gap.
  const float share = Clock::Delta() * (_启动补间跟随Timer / _启动补间跟随Time) * 60;
  return Lerp(_Tsf_CameraPos->Position(), goal, Clamp01(share));
}

void CameraController::F_设置补间跟随时间(float time) {
  if (std::exchange(_启动补间跟随, true)) return;
  _启动补间跟随Time = time;
  _启动补间跟随Timer = 0;
}

// Bounds.

Vec2 CameraController::LowestFor(Vec2 edge) const {
  // The size is half the view's height. With size 5 and a rest height of 1, a bottom edge at 0
  // puts the camera at 5 and the holder at 4. The result holds for the size at the time of the
  // call, so a later zoom does not move the bounds.
  return edge + Vec2{Camera::kAspect, 1} * _Camera->size - RestPosition();
}

Vec2 CameraController::HighestFor(Vec2 edge) const {
  return edge - Vec2{Camera::kAspect, 1} * _Camera->size - RestPosition();
}

Vec2 CameraController::Middle() const {
  return Vec2{_CameraMinX + _CameraMaxX, _CameraMinY + _CameraMaxY} / 2;
}

void CameraController::F_刷新边界(Vec2 左边界X, Vec2 右边界X, Vec2 上边界Y, Vec2 下边界Y) {
  F_更新上下边界(上边界Y.y, 下边界Y.y);
  _CameraMaxX = HighestFor(右边界X).x;
  _CameraMinX = LowestFor(左边界X).x;
  // Comes after all four bounds are set, since it compares them in pairs.
  F_检测边界是否固定();
  _启动补间跟随 = _由外部控制中 = false;
}

void CameraController::F_更新上下边界(float 上边界Y, float 下边界Y) {
  _CameraMaxY = HighestFor({0, 上边界Y}).y;
  _CameraMinY = LowestFor({0, 下边界Y}).y;
}

void CameraController::F_检测边界是否固定() {
  // Bounds meet or cross when the map fits in the view: a height of 8 with size 5 gives a lowest
  // of 5 and a highest of 3, before the rest offset.
  _垂直保持0 = _CameraMaxY <= _CameraMinY;
  _水平保持中间 = _CameraMaxX <= _CameraMinX;
  const Vec2 here = _Tsf_CameraPos->Position(), middle = Middle() - RestPosition();
  _Tsf_CameraPos->SetPosition({_水平保持中间 ? middle.x : here.x, _垂直保持0 ? middle.y : here.y});
}

void CameraController::MoveBound(float& bound, float to, float time) {
  bound = to;
  // One moved edge can lock an axis or free it again.
  F_检测边界是否固定();
  if (time > kShortestCatchUp) F_设置补间跟随时间(time);
}

void CameraController::F_更新上边界(float 上边界Y, float time) {
  MoveBound(_CameraMaxY, HighestFor({0, 上边界Y}).y, time);
}

void CameraController::F_更新下边界(float 下边界Y, float time) {
  MoveBound(_CameraMinY, LowestFor({0, 下边界Y}).y, time);
}

void CameraController::F_更新左边界(float 左边界X, float time) {
  MoveBound(_CameraMinX, LowestFor({左边界X, 0}).x, time);
}

void CameraController::F_更新右边界(float 右边界X, float time) {
  MoveBound(_CameraMaxX, HighestFor({右边界X, 0}).x, time);
}

// Effects.

void CameraController::F_屏幕震动(float 持续时间, float 震动幅度, int 震动频率) {
  if (!_Camera) return;
  // A shake ends where it began, so one that begins amid another must begin at rest.
  shake_.Kill();
  _Camera->object().SetLocalPosition(RestPosition());
  shake_ = Shake(&_Camera->object(), 持续时间, 震动幅度, 震动频率);
}

void CameraController::F_屏幕缩放_闪一下(float 持续时间, float 缩放幅度) {
  if (!_Camera) return;
  const float size = _Camera->size, half = 持续时间 / 2;
  // Goes out and back in equal halves: size 5 with an amount of 1 shrinks to 4, then returns to 5.
  Sequence().Append(ZoomTo(_Camera, size - 缩放幅度, half)).Append(ZoomTo(_Camera, size, half));
}

}  // namespace piying
