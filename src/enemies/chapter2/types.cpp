#include "game/types.h"

namespace piying {

void RegisterTigerVanguard();
void RegisterShaErlang();
void RegisterSandKing();
void RegisterStoneChildren();
void RegisterRatCrossbowman();
void RegisterRatCaptain();
void RegisterYellowWind();
void RegisterYellowWindTornado();

void RegisterChapter2() {
  RegisterTigerVanguard();
  RegisterShaErlang();
  RegisterSandKing();
  RegisterStoneChildren();
  RegisterRatCrossbowman();
  RegisterRatCaptain();
  RegisterYellowWind();
  RegisterYellowWindTornado();
}

}  // namespace piying
