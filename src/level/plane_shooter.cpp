/*
 * F_显示 mounts the hero, sets the countdown and starts the routine that sends bats. AfterFrame
 * scrolls the background and, once that routine has raised _开始打飞机, ticks the countdown down to
 * F_结束打飞机, which stops the bats and starts the closing flight. _battleOn spans the whole battle
 * and lets a finished map change mount the hero again, while F_隐藏 stops both routines and the
 * flight. A separate component recycles drifting clouds.
 */
#include "level/plane_shooter.h"

#include "enemies/chapter3/qingfu.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "framework/events.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "player/player_parts.h"

namespace piying {
namespace {

using enum EventArgs_特殊场景::Type_EventArgs_特殊场景;

constexpr float kFirstBatAfter = 1.25f;
constexpr float kBatsEveryShortest = 1, kBatsEveryLongest = 3;
constexpr float kBeforeTheWallOpens = 0.5f;
// Seconds of the flight to the end for each unit of the way.
constexpr float kFlightSecondsPerUnit = 0.18f;
constexpr Vec2 kLaunch{35, 0};

}  // namespace

void C_飞机大战::C_背景移动::Describe(Fields& f) {
  f("_Tsf_背景", _Tsf_背景, kRequired);
  f("_背景_移动速度", _背景_移动速度);
  f("_背景_宽度", _背景_宽度);
}

void C_飞机大战::C_背景移动::OnLateUpdate(float dt) {
  if (!_Tsf_背景) return;
  Vec2 at = _Tsf_背景->LocalPosition();
  at.x -= _背景_移动速度 * dt;
  // Adding the width instead of jumping to 0 keeps the overshoot, so the seam does not jerk: with
  // a width of 20, -20.1 becomes -0.1.
  if (at.x < -_背景_宽度) at.x += _背景_宽度;
  _Tsf_背景->SetLocalPosition(at);
}

void C_飞机大战::Describe(Fields& f) {
  f("_Tsf_Start", _Tsf_Start, kRequired);
  f("_Tsf_结束位置1", _Tsf_结束位置1, kRequired);
  f("_中墙", _中墙, kRequired);
  f("_青蝠_飞机_Prefab", _青蝠_飞机_Prefab, kRequired);
  f("_Tsf_飞机_生成范围", _Tsf_飞机_生成范围, kRequired);
  f("_List_背景移动", _List_背景移动);
}

void C_飞机大战::OnCreate() {
  // The player data's duration replaces the field's default of 60.
  _飞机大战时间 = MyDataManager::Instance()->_SOData_Player->飞机大战时长;
  const Vec2 middle = _Tsf_飞机_生成范围->Position();
  // The scale is the full size, so half of it reaches each edge: a middle of (10, 4) and a scale
  // of (6, 2) give the corners (7, 3) and (13, 5).
  const Vec2 half = _Tsf_飞机_生成范围->LocalScale() / 2;
  _Pos1 = middle - half;
  _Pos2 = middle + half;
}

void C_飞机大战::OnEnable() {
  _中墙->SetActive(true);
  EventArgs_切换地图_结束::Subscribe(this, &C_飞机大战::F_切换地图结束);
}

// The flight is the hero's tween, and would outlive a map taken away without being hidden.
void C_飞机大战::OnDisable() {
  EventArgs_切换地图_结束::UnSubscribe(this, &C_飞机大战::F_切换地图结束);
  _flight.Kill();
}

void C_飞机大战::F_显示() {
  // Must come before Mount, which uses _hero unchecked.
  _hero = GameManager::Instance()->_PC();
  Mount();
  _battleOn = true;
  _飞机大战时间_Timer = Clock::Countdown(_飞机大战时间);
  _Cor_飞机大战中.Stop();
  _Cor_飞机大战中 = Start(Cor_飞机大战中());
}

void C_飞机大战::Mount() {
  _hero->F_SetPos(_Tsf_Start->Position());
  _hero->F_开始打飞机();
  _hero->F_玩家转向(1);
}

void C_飞机大战::F_切换地图结束() {
  // A hero still in the flying state needs no second mounting, which would throw him back to the
  // start.
  if (!_battleOn || HeroIsDown() || _hero->_当前状态 == Player_StateName_Type::打飞机) return;
  Mount();
}

Routine C_飞机大战::Cor_飞机大战中() {
  co_await EndOfFrame();
  EventArgs_特殊场景::Trigger(飞机大战, true);
  // From here on AfterFrame ticks the countdown, so the wait for the end of the frame costs no
  // battle time.
  _开始打飞机 = true;
  co_await Seconds(kFirstBatAfter);
  // Has no exit of its own: it runs until its handle is stopped, at the end of the battle or when
  // the map is hidden.
  while (true) {
    F_生成飞机();
    co_await Seconds(Random::Range(kBatsEveryShortest, kBatsEveryLongest));
  }
}

void C_飞机大战::F_生成飞机() { _青蝠_飞机_Prefab.InstantiateAt(F_得到范围内随机点())->Init(); }

Vec2 C_飞机大战::F_得到范围内随机点() const {
  return {Random::Range(_Pos1.x, _Pos2.x), Random::Range(_Pos1.y, _Pos2.y)};
}

bool C_飞机大战::HeroIsDown() const {
  return !_hero || _hero->_Data()->_Is死亡 || _hero->F_玩家已经死亡();
}

void C_飞机大战::AfterFrame() {
  for (C_背景移动& strip : _List_背景移动) strip.OnLateUpdate(Clock::Delta());
  // The background has already moved by now, so it streams on while the hero is down, but the
  // countdown stands still.
  if (!_开始打飞机 || HeroIsDown()) return;
  if (!_飞机大战时间_Timer.Tick()) return;
  // Lowered first, so that the ending is started once.
  _开始打飞机 = false;
  F_结束打飞机();
}

void C_飞机大战::F_结束打飞机() {
  Log::Info("飞机大战结束");
  _battleOn = false;
  _Cor_飞机大战中.Stop();
  EventArgs_特殊场景::Trigger(飞机大战, false);
  _Cor_结束打飞机.Stop();
  _Cor_结束打飞机 = Start(Cor_结束打飞机());
}

Routine C_飞机大战::Cor_结束打飞机() {
  const Ref<PlayerController> hero = _hero;
  hero->F_结束打飞机();
  const Ref<Object> figure = &hero->object();
  const Ref<Body> body = hero->_Data()->_Mono组件->_Rb2D;
  co_await Seconds(kBeforeTheWallOpens);

  _中墙->SetActive(false);
  co_await EndOfFrame();

  const Vec2 end = _Tsf_结束位置1->Position();
  // The time grows with the distance, which keeps the average speed the same: 50 units take 50 *
  // 0.18 = 9 seconds.
  const float seconds = Distance(figure->Position(), end) * kFlightSecondsPerUnit;
  _flight = MoveTo(figure, end, seconds);
  co_await Seconds(seconds);
  co_await EndOfFrame();

  // The launch waits until the flight's time and one more frame end have passed, so that the tween
  // is not still placing him. Without drag he keeps the launch speed.
  body->drag = 0;
  body->velocity = kLaunch;
}

// Leaving the map mid-battle or mid-flight, by death or by the main page, leaves nothing running
// that could reach the hero wherever he turns up next.
void C_飞机大战::F_隐藏() {
  _开始打飞机 = _battleOn = false;
  _Cor_飞机大战中.Stop();
  _Cor_结束打飞机.Stop();
  _flight.Kill();
}

void C_飞机大战_飘云::Describe(Fields& f) {
  f("_云速度", _云速度);
  f("_Tsf_List_云", _Tsf_List_云, kRequired);
  f("_Tsf_左上", _Tsf_左上, kRequired);
  f("_Tsf_右下", _Tsf_右下, kRequired);
  f("_Tsf_缓冲区间", _Tsf_缓冲区间, kRequired);
}

void C_飞机大战_飘云::OnCreate() {
  _Pos_左上 = _Tsf_左上->Position();
  _Pos_右下 = _Tsf_右下->Position();
  _X_缓冲区间 = _Tsf_缓冲区间->Position().x;
  _List_云.clear();
  // Collected once, so a cloud added under the parent later does not drift.
  for (const auto& cloud : _Tsf_List_云->Children()) _List_云.push_back(cloud);
}

void C_飞机大战_飘云::OnFrame() {
  for (const auto& cloud : _List_云) {
    if (!cloud) continue;
    Vec2 at = cloud->Position();
    at.x -= _云速度 * Clock::Delta();
    if (at.x < _Pos_左上.x) {
      // Comes back between the right edge and the buffer line at a random height, so clouds that
      // leave together do not return in a row.
      at = {Random::Range(_Pos_右下.x, _X_缓冲区间), Random::Range(_Pos_右下.y, _Pos_左上.y)};
    }
    cloud->SetPosition(at);
  }
}

}  // namespace piying
