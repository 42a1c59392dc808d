/*
 * Drives a scrolling descent through a shaft whose floors are drawn at random as the view goes
 * down. The map-change event resets the scenery, zones and counters and lays the opening floors;
 * the first platform's trigger then takes the camera from its rig and glides it to the start. From
 * there AfterFrame lowers the camera, passes its height to the zones, walls, background and
 * bottom, and adds floors ahead of it. When the floor count is used up the bottom is placed and
 * limits the camera, and touching it gives the camera back. _镜头来时向下移动 switches the scroll on and
 * off.
 */
#include "level/descent.h"

#include <algorithm>
#include <cmath>

#include "enemy/map_object.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/sprite.h"
#include "engine/physics/physics.h"
#include "engine/scene/delay.h"
#include "engine/scene/operations.h"
#include "framework/events.h"
#include "game/audio_manager.h"
#include "game/camera_controller.h"
#include "game/game_manager.h"
#include "game/launcher.h"
#include "game/layers.h"
#include "player/hitbox.h"
#include "player/player_controller.h"
#include "player/player_data.h"

namespace piying {
namespace {

using enum EventArgs_特殊场景::Type_EventArgs_特殊场景;

// Floors lie anywhere across the shaft, and an enemy's ledge this far to the side of its floor.
constexpr int kLeftmostFloor = -7, kPastRightmostFloor = 7;
constexpr float kShaftHalfWidth = 7;
constexpr int kNearestLedge = 5, kPastFarthestLedge = 9;
constexpr float kLedgeRise = 1.75f;
constexpr int kFirstFloorsPlain = 3, kFirstFloorsAny = 2;
// Floors are made until there is one this far below the middle of the view.
constexpr float kMakeFloorsAhead = 10;
constexpr float kCameraTravelSpeed = 4.5f;
constexpr float kHandBackSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFirstPlatformLasts = 1.5f;

// Local heights measured from the zones' parent object, which follows the camera: both wait 15
// away, close in to 9.5, and the lower one finally sinks to -25.
constexpr float kZonesWaiting = 15, kZonesClosed = 9.5f, kLowerZoneGone = -25;
// A share of the hero's maximum health, so 100 health loses 19 a blow.
constexpr float kUpperZoneDamage = 0.19f;
constexpr float kUpperZoneStagger = 10, kUpperZoneKnockBack = 10;
constexpr float kFallThroughSeconds = 0.2f;
constexpr float kBounceHeight = 2;

// A floor bears weight from above only, and what comes up through it from below has not landed on
// it: a web throws, and a crust starts to give way, only under feet that come down on them.
bool CameDownOn(const Collision& collision) {
  constexpr float kFromAbove = 0.5f;
  // The normal must point down by more than half its length: (0, -1) gives 1 and counts as a
  // landing, while a side contact (1, 0) gives 0 and does not.
  return -collision.normal.y > kFromAbove;
}

float ViewHalfHeight() { return Lunch::_镜头默认大小; }
float CameraOffsetY() { return Lunch::_镜头偏移->y; }

}  // namespace

// Empty unless both layer and tag match. A dead hero is still returned, so callers that care must
// ask him themselves.
Ref<PlayerController> HeroOf(const Collider& other) {
  if (other.Layer() != kHeroLayer || other.object().tag != kPlayerTag) return {};
  return other.object().Get<PlayerController>();
}

// Floors.

void C_平台::Describe(Fields& f) { f("_权重", _权重); }

void C_平台_尖刺平台::Describe(Fields& f) {
  C_平台::Describe(f);
  f("_C_攻击判断", _C_攻击判断, kRequired);
  f("_频率", _频率);
}

void C_平台_尖刺平台::OnStart() {
  Delay::CancelAll(this);
  // Removing before adding leaves one registration however often this runs.
  _C_攻击判断->_攻击命中回调.Remove(this, &C_平台_尖刺平台::F_持续造成伤害);
  _C_攻击判断->_攻击命中回调.Add(this, &C_平台_尖刺平台::F_持续造成伤害);
}

// Each new arrival on the spikes starts one more round of blows, which goes on as long as the
// floor.
void C_平台_尖刺平台::F_持续造成伤害() {
  Delay::Repeat(_频率, _频率, {this, &C_平台_尖刺平台::F_对范围内敌人造成伤害});
}

void C_平台_尖刺平台::F_对范围内敌人造成伤害() { _C_攻击判断->F_对范围人员造成伤害(); }

void C_平台_弹跳平台::Describe(Fields& f) {
  C_平台::Describe(f);
  f("_Ani_弹跳平台", _Ani_弹跳平台, kRequired);
}

void C_平台_弹跳平台::OnCollisionEnter(const Collision& collision) {
  if (collision.other.object().tag != kPlayerTag || !CameDownOn(collision)) return;
  const auto hero = collision.other.object().Get<PlayerController>();
  if (!hero) return;
  hero->F_外部施加跳跃高度(kBounceHeight);
  _Ani_弹跳平台->Play("弹跳平台_弹", 0);
  AudioManager::Instance()->F_Play_SFX("蛛网弹");
}

void C_平台_滚动平台::Describe(Fields& f) {
  C_平台::Describe(f);
  f("_速度", _速度);
}

void C_平台_滚动平台::OnTriggerEnter(Collider& other) {
  if (other.object().tag != kPlayerTag || !other.object().Get<PlayerController>()) return;
  _玩家进入 = true;
  _PCRb = other.object().Get<Body>();
}

void C_平台_滚动平台::OnTriggerExit(Collider& other) {
  if (other.object().tag == kPlayerTag && other.object().Get<PlayerController>()) _玩家进入 = false;
}

void C_平台_滚动平台::OnStep() {
  // Scaled by mass so that the change of speed is the same for a body of any weight: at _速度 10 and
  // mass 2 the impulse is 20, which adds 10.
  if (_玩家进入 && _PCRb) _PCRb->AddImpulse({_速度 * _PCRb->mass, 0});
}

void C_平台_碎裂平台::Describe(Fields& f) {
  C_平台::Describe(f);
  f("_SR", _SR, kRequired);
  f("_Co", _Co, kRequired);
  f("_触发后几秒碎裂", _触发后几秒碎裂);
}

void C_平台_碎裂平台::Expose(Operations& operations) {
  operations("F_隐藏平台", this, &C_平台_碎裂平台::F_隐藏平台);
}

void C_平台_碎裂平台::OnCollisionEnter(const Collision& collision) {
  if (_已经碎裂 || collision.other.object().tag != kPlayerTag || !CameDownOn(collision)) return;
  // Set on landing, not when the floor vanishes, so a second landing during the delay does not
  // schedule another collapse.
  _已经碎裂 = true;
  Delay::Call(_触发后几秒碎裂, {this, &C_平台_碎裂平台::F_隐藏平台});
}

void C_平台_碎裂平台::F_隐藏平台() {
  AudioManager::Instance()->F_Play_SFX("地板碎裂");
  // The collider goes at once while the sprite takes half a second to fade, so the hero drops
  // through a floor that can still be seen.
  _Co->SetEnabled(false);
  FadeTo(_SR, 0, kFadeSeconds);
}

// Walls and background.

void C_是Tobble就下地狱100层_墙壁::Describe(Fields& f) {
  f("_间距", _间距);
  f("_Tsf_锚点", _Tsf_锚点, kRequired);
}

void C_是Tobble就下地狱100层_墙壁::F_Init() {
  const auto segments = _Tsf_锚点->Children();
  for (size_t i = 0; i < segments.size(); ++i) {
    segments[i]->SetLocalPosition({0, _间距 * static_cast<float>(i)});
  }
  // Both numbers keep growing and are reduced modulo the segment count when used. With three
  // segments they start at 2 and 0.
  _当前最下层序号 = std::max(static_cast<int>(segments.size()) - 1, 0);
  _当前最上层序号 = 0;
  _镜头大小 = ViewHalfHeight();
}

void C_是Tobble就下地狱100层_墙壁::F_镜头移动调用(float 镜头y) { MoveSegments(镜头y); }

// One segment a frame at most, which the scroll's speed never outruns.
void C_是Tobble就下地狱100层_墙壁::MoveSegments(float 镜头y) {
  const auto segments = _Tsf_锚点->Children();
  if (segments.empty()) return;
  const int count = static_cast<int>(segments.size());
  // Nothing to do while the lowest segment's position is still at or below the view's lower edge.
  if (segments[_当前最下层序号 % count]->Position().y <= 镜头y - _镜头大小) return;
  // The place comes from the running number, not from the segment's last position, so no error
  // builds up. With three segments 15.5 apart, segment 0 goes from 0 to -46.5, and the numbers
  // become 3 and 1, where 3 % 3 is segment 0 again.
  segments[_当前最上层序号 % count]->SetLocalPosition(
      {0, _间距 * static_cast<float>(_当前最下层序号 + 1)});
  ++_当前最下层序号;
  ++_当前最上层序号;
}

Vec2 C_是Tobble就下地狱100层_墙壁::F_获得最下层的位置() const {
  const auto segments = _Tsf_锚点->Children();
  if (segments.empty()) return _Tsf_锚点->Position();
  return segments[_当前最下层序号 % static_cast<int>(segments.size())]->Position();
}

void C_是Tobble就下地狱100层_背景::Describe(Fields& f) {
  C_是Tobble就下地狱100层_墙壁::Describe(f);
  f("_速度", _速度);
}

void C_是Tobble就下地狱100层_背景::F_Init() {
  C_是Tobble就下地狱100层_墙壁::F_Init();
  // Scrolling moves the anchor itself, so laying out the segments anew is not enough; its height
  // must return to 0 as well.
  _Tsf_锚点->SetLocalPosition({_Tsf_锚点->LocalPosition().x, 0});
}

void C_是Tobble就下地狱100层_背景::F_镜头移动调用(float 镜头y) {
  Vec2 at = _Tsf_锚点->LocalPosition();
  // Sinking at 1 while the view falls at 3.5 makes the rock rise past the view at 2.5.
  // MoveSegments compares world positions, so it still works under a moving anchor.
  at.y -= _速度 * Clock::Delta();
  _Tsf_锚点->SetLocalPosition(at);
  MoveSegments(镜头y);
}

// The zones at the view's edges.

void C_是Tobble就下地狱100层_死亡区域::Describe(Fields& f) {
  f("_Tsf_上", _Tsf_上, kRequired);
  f("_Tsf_下", _Tsf_下, kRequired);
  f("_开始时进入所需时间", _开始时进入所需时间);
}

void C_是Tobble就下地狱100层_死亡区域::StopMoving() {
  KillTweens(_Tsf_上);
  KillTweens(_Tsf_下);
}

void C_是Tobble就下地狱100层_死亡区域::F_Init(C_是Tobble就下地狱100层& owner, Vec2 pos) {
  object().SetPosition(pos);
  _是Tobble就下地狱100层 = &owner;
  // Tweens left from an earlier descent would drag the zones away from the places set next.
  StopMoving();
  _Tsf_上->SetLocalPosition({0, kZonesWaiting});
  _Tsf_下->SetLocalPosition({0, -kZonesWaiting});
  _Tsf_上->SetActive(false);
  _Tsf_下->SetActive(false);
  _是Tobble就下地狱100层_死亡区域_下 = _Tsf_下->Get<C_是Tobble就下地狱100层_死亡区域_下>();
  if (_是Tobble就下地狱100层_死亡区域_下)
    _是Tobble就下地狱100层_死亡区域_下->_是Tobble就下地狱100层 = &owner;
  // F_到达底部 ends by switching the lower zone off, so a new descent has to switch it on again. The
  // upper one stays off until F_开始下地狱.
  _Tsf_下->SetActive(true);
}

void C_是Tobble就下地狱100层_死亡区域::F_开始下地狱() {
  _Tsf_上->SetActive(true);
  MoveLocalYTo(_Tsf_上, kZonesClosed, _开始时进入所需时间).Eased(Ease::Linear);
  MoveLocalYTo(_Tsf_下, -kZonesClosed, _开始时进入所需时间).Eased(Ease::Linear);
}

void C_是Tobble就下地狱100层_死亡区域::F_镜头移动调用(float 镜头y) {
  object().SetPosition({object().Position().x, 镜头y});
}

void C_是Tobble就下地狱100层_死亡区域::F_到达底部() {
  const Ref<Object> lower = _Tsf_下;
  // The lower zone must be out of the way before the hero reaches the bottom, or it would kill him
  // there. The upper zone stays where it is.
  MoveLocalYTo(lower, kLowerZoneGone, _开始时进入所需时间)
      .Eased(Ease::Linear)
      .Then({lower, [lower] { lower->SetActive(false); }});
}

void C_是Tobble就下地狱100层_死亡区域_上::OnCollisionEnter(const Collision& collision) {
  const auto hero = HeroOf(collision.other);
  if (!hero || hero->F_玩家已经死亡()) return;
  AttackInfo blow(kUpperZoneDamage * hero->_Data()->_Max生命());
  blow.atk_僵直 = kUpperZoneStagger;
  blow.atk_击退力度 = kUpperZoneKnockBack;
  blow.atk_Pos = object().Position();
  blow.atk_可以被闪避 = false;
  blow.atk_Is远程 = blow.atk_Is地面 = blow.atk_强破坏力 = blow.atk_有僵直 = false;
  hero->BeAttack(blow);
  // With his collider off for a moment he drops through the floor under him and is not held
  // against the webs.
  hero->F_地狱100层_碰撞器关闭一段时间(kFallThroughSeconds);
}

void C_是Tobble就下地狱100层_死亡区域_下::Describe(Fields& f) {
  f("_是Tobble就下地狱100层", _是Tobble就下地狱100层);
}

void C_是Tobble就下地狱100层_死亡区域_下::OnTriggerEnter(Collider& other) {
  const auto hero = HeroOf(other);
  if (!hero || hero->F_玩家已经死亡()) return;
  hero->F_杀死玩家();
  if (_是Tobble就下地狱100层) _是Tobble就下地狱100层->_镜头来时向下移动 = false;
}

// The bottom.

void C_是Tobble就下地狱100层_底部::Describe(Fields& f) {
  f("_Tsf_摄像机下边缘", _Tsf_摄像机下边缘, kRequired);
}

void C_是Tobble就下地狱100层_底部::F_Init(C_是Tobble就下地狱100层& owner) {
  _是Tobble就下地狱100层 = &owner;
  _到达底部 = false;
  object().SetActive(false);
}

void C_是Tobble就下地狱100层_底部::F_到达底部(float posY) {
  _到达底部 = true;
  object().SetActive(true);
  object().SetPosition({0, posY});
  // Read after the move above, so that a marker hanging under this object gives its final height.
  _是Tobble就下地狱100层->F_设置_镜头移动下限(_Tsf_摄像机下边缘->Position().y);
}

void C_是Tobble就下地狱100层_底部::F_镜头移动调用(float 镜头y, bool& 可以运动) const {
  // The flag is the controller's own, passed by reference. The bottom was fitted to the
  // background's lowest segment, so the scenery is frozen while the bottom is still out of sight
  // below the view; moving on would spoil the join. The camera keeps scrolling.
  if (_到达底部 && 可以运动 && object().Position().y < 镜头y - ViewHalfHeight()) 可以运动 = false;
}

void C_是Tobble就下地狱100层_底部::OnTriggerEnter(Collider& other) {
  const auto hero = HeroOf(other);
  if (!hero || !_是Tobble就下地狱100层) return;
  _是Tobble就下地狱100层->_镜头来时向下移动 = false;
  _是Tobble就下地狱100层->F_玩家成功下地狱();
  hero->F_地狱100层中让玩家转起来();
}

// The first platform.

void C_第一块开始平台::Describe(Fields& f) {
  f("_C_是Tobble就下地狱100层", _C_是Tobble就下地狱100层, kRequired);
  f("_Co_触发器", _Co_触发器, kRequired);
  f("_Co", _Co, kRequired);
  f("_SR", _SR, kRequired);
}

void C_第一块开始平台::Expose(Operations& operations) {
  operations("F_隐藏平台", this, &C_第一块开始平台::F_隐藏平台);
}

// A fade begun in an earlier visit must not take the platform away in this one.
void C_第一块开始平台::F_重置状态() {
  Delay::Cancel({this, &C_第一块开始平台::F_隐藏平台});
  _Co_触发器->SetEnabled(true);
  _Co->SetEnabled(true);
  KillTweens(_SR);
  _SR->color.a = 1;
}

void C_第一块开始平台::OnTriggerEnter(Collider& other) {
  if (other.Layer() != kHeroLayer || other.object().tag != kPlayerTag) return;
  // One start per visit: the trigger stays off until F_重置状态 runs on the next enable. The solid
  // collider holds the hero until the delay is over.
  _Co_触发器->SetEnabled(false);
  _C_是Tobble就下地狱100层->F_玩家开始下地狱();
  Delay::Call(kFirstPlatformLasts, {this, &C_第一块开始平台::F_隐藏平台});
}

void C_第一块开始平台::F_隐藏平台() {
  _Co->SetEnabled(false);
  FadeTo(_SR, 0, kFadeSeconds);
}

// The controller.

void C_是Tobble就下地狱100层::Describe(Fields& f) {
  f("_List_平台", _List_平台, kRequired);
  f("_List_平台_远程敌人", _List_平台_远程敌人);
  f("_是Tobble就下地狱100层_墙壁", _是Tobble就下地狱100层_墙壁, kRequired);
  f("_是Tobble就下地狱100层_背景", _是Tobble就下地狱100层_背景, kRequired);
  f("_是Tobble就下地狱100层_死亡区域", _是Tobble就下地狱100层_死亡区域, kRequired);
  f("_是Tobble就下地狱100层_底部", _是Tobble就下地狱100层_底部, kRequired);
  f("_Tsf_下地狱起点位置", _Tsf_下地狱起点位置, kRequired);
  f("_Tsf_平台", _Tsf_平台);
  f("_镜头移动速度", _镜头移动速度);
  f("_随机平台间隔", _随机平台间隔);
  f("_每X平台必定刷新普通平台", _每X平台必定刷新普通平台);
  f("_随机刷新平台数量", _随机刷新平台数量);
  f("_随机刷新平台数量_刷新敌人", _随机刷新平台数量_刷新敌人);
}

void C_是Tobble就下地狱100层::Expose(Operations& operations) {
  operations("F_停止背景墙壁等移动", this, &C_是Tobble就下地狱100层::F_停止背景墙壁等移动);
  operations("F_恢复玩家视野", this, &C_是Tobble就下地狱100层::F_恢复玩家视野);
}

void C_是Tobble就下地狱100层::OnEnable() {
  EventArgs_切换地图_结束::Subscribe(this, &C_是Tobble就下地狱100层::F_EventArgs_切换地图_结束);
  EventArgs_Player_死亡::Subscribe(this, &C_是Tobble就下地狱100层::F_EventArgs_Player_死亡);
  _镜头来时向下移动 = false;
  _Camera = CameraController::Instance()->_Camera;
  _权重Max = 0;
  // The total is the upper end of the draw in F_生成地板, so it has to match the weights in the list.
  for (const auto& floor : _List_平台) _权重Max += floor->_权重;
}

// The floors go with the map, and so does anything still moving the camera towards the shaft. A map
// put away before it was ever shown has nothing to announce.
void C_是Tobble就下地狱100层::OnDisable() {
  // The exchange clears the flag as it reads it, so one entry is followed by one announcement of
  // leaving.
  if (std::exchange(_announced, false)) EventArgs_特殊场景::Trigger(下地狱100层, false);
  EventArgs_切换地图_结束::UnSubscribe(this, &C_是Tobble就下地狱100层::F_EventArgs_切换地图_结束);
  EventArgs_Player_死亡::UnSubscribe(this, &C_是Tobble就下地狱100层::F_EventArgs_Player_死亡);
  _镜头来时向下移动 = false;
  F_玩家离开();
  ClearFloors();
}

void C_是Tobble就下地狱100层::F_EventArgs_Player_死亡() { _镜头来时向下移动 = false; }

void C_是Tobble就下地狱100层::F_EventArgs_切换地图_结束() {
  _announced = true;
  EventArgs_特殊场景::Trigger(下地狱100层, true);
  if (const auto hero = GameManager::Instance()->ExistingHero()) hero->F_开始下地狱100层();

  _是Tobble就下地狱100层_墙壁->F_Init();
  _是Tobble就下地狱100层_背景->F_Init();
  _是Tobble就下地狱100层_死亡区域->F_Init(*this, _Tsf_下地狱起点位置->Position());
  _是Tobble就下地狱100层_底部->F_Init(*this);

  // A descent starts clean: no floors of the last one, and no camera limit left from its bottom.
  ClearFloors();
  _镜头移动下限 = std::numeric_limits<float>::lowest();
  _当前连续非平台平台数量 = 0;
  _停止平台生成 = false;
  // The count includes the five opening floors laid below. Integer ranges leave out their upper
  // end, so {20, 50} gives 25 to 54 floors; enemy ledges are not counted.
  _最大平台数量 = Random::Range(_随机刷新平台数量.x, _随机刷新平台数量.y) + 5;
  _已经生成平台数量 = 0;
  _背景墙壁等可以运动 = true;
  _最下面的普通Y值 = _Tsf_下地狱起点位置->Position().y;
  // With {3, 5} this starts at 5 or 6, which puts the first enemy beside the fifth or sixth floor.
  // Later ones follow after 3 or 4 floors.
  _间隔多少次后刷新敌人 =
      Random::Range(_随机刷新平台数量_刷新敌人.x, _随机刷新平台数量_刷新敌人.y) + 2;

  for (int i = 0; i < kFirstFloorsPlain; ++i) F_生成地板(true);
  for (int i = 0; i < kFirstFloorsAny; ++i) F_生成地板(false);
}

Ref<C_平台> C_是Tobble就下地狱100层::Place(const Template<C_平台>& floor, Vec2 at) {
  // Floors looks under the same holder, with the same fallback to this object. Change one without
  // the other and ClearFloors misses what was made here.
  const Ref<Object> holder = _Tsf_平台 ? _Tsf_平台 : Ref<Object>(&object());
  const Ref<C_平台> made = floor.Instantiate({.parent = holder, .position = at});
  // Whoever waits on a ledge is shown as the map shows its own.
  for (const auto& enemy : made->object().GetAllInChildren<IEnemy>()) enemy->F_显示();
  return made;
}

std::vector<Ref<C_平台>> C_是Tobble就下地狱100层::Floors() const {
  const Ref<Object> holder = _Tsf_平台 ? _Tsf_平台 : Ref<Object>(&object());
  std::vector<Ref<C_平台>> floors;
  for (const auto& child : holder->Children()) {
    if (auto floor = child->Get<C_平台>()) floors.push_back(std::move(floor));
  }
  return floors;
}

void C_是Tobble就下地狱100层::ClearFloors() {
  for (const auto& floor : Floors()) floor->object().Destroy();
}

void C_是Tobble就下地狱100层::F_生成地板(bool 必须是平台地板) {
  if (_停止平台生成 || _List_平台.empty()) return;
  if (_已经生成平台数量 >= _最大平台数量) {
    // Makes the bottom a one-time event: later calls return at the top of the function.
    _停止平台生成 = true;
    // The spacing is negative, so this lies half a segment below the lowest piece of rock: -200
    // with a spacing of -15.5 gives -207.75.
    const float bottom = _是Tobble就下地狱100层_背景->F_获得最下层的位置().y +
                         _是Tobble就下地狱100层_背景->_间距 * 0.5f;
    _是Tobble就下地狱100层_底部->F_到达底部(bottom);
    _是Tobble就下地狱100层_死亡区域->F_到达底部();
    return;
  }

  _最下面的普通Y值 -= Random::Range(_随机平台间隔.x, _随机平台间隔.y);
  const float y = _最下面的普通Y值;
  const float x = static_cast<float>(Random::Range(kLeftmostFloor, kPastRightmostFloor));
  float r = Random::Range(0.f, _权重Max);

  bool force = 必须是平台地板;
  // After four special floors in a row, by default, the fifth is plain whatever was drawn.
  if (_当前连续非平台平台数量 >= _每X平台必定刷新普通平台) {
    _当前连续非平台平台数量 = 0;
    force = true;
  }

  // The decrement stands first in the condition so that it counts each floor made, even when there
  // are no ledges to place.
  if (--_间隔多少次后刷新敌人 <= 0 && !_List_平台_远程敌人.empty()) {
    _间隔多少次后刷新敌人 =
        Random::Range(_随机刷新平台数量_刷新敌人.x, _随机刷新平台数量_刷新敌人.y);
    const auto& ledge = _List_平台_远程敌人[Random::Range(0, std::ssize(_List_平台_远程敌人))];
    const float side = Random::Value() < 0.5f ? 1.f : -1.f;
    float ex = x + static_cast<float>(Random::Range(kNearestLedge, kPastFarthestLedge)) * side;
    // A ledge pushed out of one side comes back in at the other: floor 4 plus 6 is 10, which
    // becomes -4. The sum lies between -15 and 14, so one wrap is enough.
    if (ex < -kShaftHalfWidth) ex += 2 * kShaftHalfWidth;
    if (ex > kShaftHalfWidth) ex -= 2 * kShaftHalfWidth;
    Place(ledge, {ex, y + Random::Range(-kLedgeRise, kLedgeRise)});
  }

  // Weights that add up to nothing would never stop the walk; they draw the plain floor.
  if (force || _权重Max <= 0) {
    Place(_List_平台[0], {x, y});
    _当前连续非平台平台数量 = 0;
  } else {
    size_t entry = 0;
    // Takes off weights until r falls inside one. With weights 100, 50 and 50, an r of 120 leaves
    // 20 and picks the second entry. If r equals the full 200, the modulo carries the walk back to
    // the first entry instead of past the end.
    while (r >= _List_平台[entry]->_权重) {
      r -= _List_平台[entry]->_权重;
      entry = (entry + 1) % _List_平台.size();
    }
    Place(_List_平台[entry], {x, y});
    _当前连续非平台平台数量 = entry == 0 ? 0 : _当前连续非平台平台数量 + 1;
  }
  ++_已经生成平台数量;
}

void C_是Tobble就下地狱100层::F_玩家开始下地狱() {
  CameraController::Instance()->_由外部控制中 = true;
  const Ref<Object> camera = &_Camera->object();
  const Vec2 start = _Tsf_下地狱起点位置->Position();
  _cameraTravel.Kill();
  // Dividing distance by speed keeps the pace constant: 9 units take 2 seconds. Scrolling waits
  // for F_到达起点, so the two never move the camera together.
  _cameraTravel = MoveTo(camera, start, Distance(camera->Position(), start) / kCameraTravelSpeed)
                      .Eased(Ease::Linear)
                      .Then({this, &C_是Tobble就下地狱100层::F_到达起点});
}

void C_是Tobble就下地狱100层::F_到达起点() {
  _镜头来时向下移动 = true;
  _是Tobble就下地狱100层_死亡区域->F_开始下地狱();
}

void C_是Tobble就下地狱100层::AfterFrame() {
  if (!_镜头来时向下移动) return;
  const Ref<Object> camera = &_Camera->object();
  // The limit is for the view's lower edge, hence the half height: with a limit of -210 and a half
  // height of 9 the centre stops at -201. Until the bottom is placed the limit is too low to
  // matter.
  const float cy = std::max(camera->Position().y - _镜头移动速度 * Clock::Delta(),
                            _镜头移动下限 + ViewHalfHeight());
  camera->SetPosition({camera->Position().x, cy});

  _是Tobble就下地狱100层_死亡区域->F_镜头移动调用(cy);
  if (_背景墙壁等可以运动) {
    _是Tobble就下地狱100层_墙壁->F_镜头移动调用(cy);
    _是Tobble就下地狱100层_背景->F_镜头移动调用(cy);
    _是Tobble就下地狱100层_底部->F_镜头移动调用(cy, _背景墙壁等可以运动);
  }
  // At most one floor a frame. The call that finds the count used up places the bottom instead.
  if (_最下面的普通Y值 > cy - kMakeFloorsAhead) F_生成地板(false);
}

void C_是Tobble就下地狱100层::F_设置_镜头移动下限(float val) {
  _镜头移动下限 = val;
  // The range is one full view high, so the rig has no room to move up or down once it follows him
  // again.
  CameraController::Instance()->F_更新上下边界(val + 2 * ViewHalfHeight(), val);
}

void C_是Tobble就下地狱100层::F_玩家成功下地狱() {
  CameraController& rig = *CameraController::Instance();
  if (!rig._由外部控制中) return;
  const Vec2 camera = _Camera->object().Position();
  // The rig goes to where the camera is, less the offset that the camera then gets back as its
  // local height: -200 with an offset of 2 gives -202 + 2. The view therefore does not jump when
  // control returns.
  rig._Tsf_CameraPos->SetPosition({camera.x, camera.y - CameraOffsetY()});
  _Camera->object().SetLocalPosition({0, CameraOffsetY()});
  rig._由外部控制中 = false;
  rig.F_设置补间跟随时间(kHandBackSeconds);
}

void C_是Tobble就下地狱100层::F_恢复玩家视野() {
  // Must come first: a scroll still running would go on moving the camera after the rig has it
  // back.
  _镜头来时向下移动 = false;
  F_玩家成功下地狱();
}

void C_是Tobble就下地狱100层::F_玩家离开() {
  // Done before the early return, so that a glide cut short cannot reach F_到达起点 and start the
  // scroll after the hero has left.
  _cameraTravel.Kill();
  CameraController& rig = *CameraController::Instance();
  if (!rig._由外部控制中) return;
  rig._由外部控制中 = false;
  if (_Camera) {
    KillTweens(Ref<Object>(&_Camera->object()));
    _Camera->object().SetLocalPosition({0, CameraOffsetY()});
  }
}

}  // namespace piying
