/*
 * Tracks who is inside a trigger area and answers whether there is a target and where. Enter and
 * exit events keep a list of units and a flag for the hero, and the last position is kept for when
 * nobody is left. The follower's sensor fills the same list by layer instead of by tag.
 */
#include "enemy/sensors.h"

#include "framework/extensions.h"
#include "game/game_manager.h"
#include "player/player_controller.h"

namespace piying {
namespace {

Vec2 HeroPosition() { return GameManager::Instance()->F_EnemyGetPlayerPos()->Position(); }

}  // namespace

bool C_AI_范围检测::_范围内发现敌人() const {
  return !_List_范围内非玩家单位.empty() ||
         (_范围内有玩家 && GameManager::Instance()->_PC()->_可以被敌人发现());
}

Vec2 C_AI_范围检测::_目标位置() {
  if (!_List_范围内非玩家单位.empty()) {
    FollowFirstUnit();
  } else if (_范围内发现敌人()) {
    // A hero who is inside but cannot be discovered does not refresh the position, so the last
    // noted one stands.
    _m目标位置 = HeroPosition();
  }
  return _m目标位置;
}

void C_AI_范围检测::FollowFirstUnit() {
  if (const Ref<Object> first = _List_范围内非玩家单位.front()) {
    _m目标位置 = first->Position();
  } else {
    _List_范围内非玩家单位.clear();
  }
}

void C_AI_范围检测::Clear() {
  _List_范围内非玩家单位.clear();
  // Falls back to the sensor's own place, so an old target's position does not outlast a disable.
  _m目标位置 = object().Position();
  _范围内有玩家 = false;
}

void C_AI_范围检测::OnTriggerEnter(Collider& other) {
  if (other.object().tag != kPlayerTag || other.Layer() == kAllyLayer) return;
  if (IsHero(other)) {
    _范围内有玩家 = true;
  } else {
    TryAdd(_List_范围内非玩家单位, &other.object());
  }
}

void C_AI_范围检测::OnTriggerExit(Collider& other) {
  if (other.object().tag != kPlayerTag) return;
  if (IsHero(other)) {
    _范围内有玩家 = false;
    if (_List_范围内非玩家单位.empty()) _m目标位置 = other.object().Position();
  } else {
    // The list still holds the leaver here. With one unit inside, its exit point becomes the last
    // known position; with two, the other is followed.
    if (_List_范围内非玩家单位.size() <= 1) _m目标位置 = other.object().Position();
    std::erase(_List_范围内非玩家单位, &other.object());
  }
}

Vec2 C_AI_范围检测_猴子猴孙::_目标位置() {
  if (!_范围内发现敌人()) return HeroPosition();
  FollowFirstUnit();
  return _m目标位置;
}

void C_AI_范围检测_猴子猴孙::OnTriggerEnter(Collider& other) {
  if (other.Layer() == _敌人层级) TryAdd(_List_范围内非玩家单位, &other.object());
}

void C_AI_范围检测_猴子猴孙::OnTriggerExit(Collider& other) {
  if (other.Layer() == _敌人层级) std::erase(_List_范围内非玩家单位, &other.object());
}

void C_活动范围::OnStart() {
  // Measured once at start, so the box stays put if the object moves later. A size of 4 by 2
  // centred on (10, 5) spans (8, 4) to (12, 6).
  const Vec2 half = object().Get<Collider>()->size / 2;
  _Pos1 = object().Position() - half;
  _Pos2 = object().Position() + half;
}

Vec2 C_活动范围::F_得到范围内随机点() const {
  return {Random::Range(_Pos1.x, _Pos2.x), Random::Range(_Pos1.y, _Pos2.y)};
}

}  // namespace piying
