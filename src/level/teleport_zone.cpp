/*
 * Decides when an exit may be used and where it leads. The base class checks the contact and shows
 * the signs, then leaves the journey to Travel, which each kind of exit overrides. Locks are plain
 * flags, read afresh at each contact and each frame, so other code can change them at any time.
 */
#include "level/teleport_zone.h"

#include "engine/services/publisher.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "level/progress.h"
#include "ui/ui_manager.h"

namespace piying {

void MapExit::Describe(Fields& f) {
  f("_Next_MapID", _Next_MapID);
  f("_Next_传送点ID", _Next_传送点ID);
  f("_PlayerPos", _PlayerPos, kRequired);
  f("_已上锁", _已上锁);
  f("_已上锁_解锁", _已上锁_解锁);
  f("signs", signs);
}

void MapExit::AfterFrame() {
  for (const Ref<Object>& sign : signs) {
    if (sign->Active() != Open()) sign->SetActive(Open());
  }
}

void MapExit::OnTriggerEnter(Collider& other) {
  const bool leadsSomewhere = _Next_MapID >= 0 && _Next_传送点ID >= 0;
  if (GameManager::_CanPlay && Open() && leadsSomewhere && IsHero(other)) Travel();
}

void C_传送区域::Travel() {
  Publisher::Get().ShowInterstitial(Publisher::Interstitial::Second);
  UIManager::Instance()->F_通过传送区域切换场景(_Next_MapID, _Next_传送点ID);
}

void C_传送区域_周目限制::Validate() const {
  if (!object().Get<C_传送区域>()) throw std::runtime_error("expected a C_传送区域 to lock");
}

// With the default of 2, cycle 1 locks the zone and cycle 2 leaves it open. It is judged again at
// each enable.
void C_传送区域_周目限制::OnEnable() { _C_传送区域->_已上锁 = Progress()._周目 < _几周目后开启; }

void C_传送区域_小雷音寺大门::Describe(Fields& f) {
  MapExit::Describe(f);
  f("_黄眉1_Map_传送点", _黄眉1_Map_传送点, kRequired);
  f("_人种袋_Map_传送点", _人种袋_Map_传送点, kRequired);
  f("_黄眉2_Map_传送点", _黄眉2_Map_传送点, kRequired);
}

Vec2i C_传送区域_小雷音寺大门::Destination() const {
  // The first boss not yet beaten decides; once both are beaten, the gate stays with the last
  // place.
  return !Beaten(Enum_Enemy::黄眉_1)       ? _黄眉1_Map_传送点
         : !Beaten(Enum_Enemy::赤尻马猴_3) ? _人种袋_Map_传送点
                                           : _黄眉2_Map_传送点;
}

void C_传送区域_小雷音寺大门::Travel() {
  // The inherited ids play no part in the destination, yet OnTriggerEnter still wants both
  // non-negative before it calls this.
  const Vec2i next = Destination();
  UIManager::Instance()->F_通过传送区域切换场景(next.x, next.y);
}

}  // namespace piying
