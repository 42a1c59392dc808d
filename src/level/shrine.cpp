/*
 * Works out the corners of the arrival area once, on creation, then draws random arrival points
 * between them and hands incense on to the game manager.
 */
#include "level/shrine.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/game_manager.h"

namespace piying {

void C_土地庙::Describe(Fields& f) {
  Usable::Describe(f);
  f("_BC2D_传送位置", _BC2D_传送位置, kRequired);
  f("_开启指定ID上香", _开启指定ID上香);
  f("_当前香_MapID", _当前香_MapID);
}

void C_土地庙::OnCreate() {
  Usable::OnCreate();
  // The object's position counts as the centre: (10, 4) with a size of (6, 2) gives corners (7, 3)
  // and (13, 5).
  const Vec2 middle = _BC2D_传送位置->object().Position(), half = _BC2D_传送位置->size / 2;
  _Pos1 = middle - half;
  _Pos2 = middle + half;
}

Vec2 C_土地庙::F_得到范围内随机点() const {
  return {Random::Range(_Pos1.x, _Pos2.x), Random::Range(_Pos1.y, _Pos2.y)};
}

void C_土地庙::F_上香() {
  if (_开启指定ID上香) {
    GameManager::Instance()->F_上香(_当前香_MapID, true);
  } else {
    GameManager::Instance()->F_上香();
  }
}

}  // namespace piying
