#include "game/types.h"

namespace piying {

void RegisterTigerVanguard();
void RegisterShaErlang();
void RegisterSandKing();
void RegisterStoneChildren();
void RegisterRatCrossbowman();
void RegisterRatCaptain();

void RegisterChapter2() {
  RegisterTigerVanguard();
  RegisterShaErlang();
  RegisterSandKing();
  RegisterStoneChildren();
  RegisterRatCrossbowman();
  RegisterRatCaptain();
}

}  // namespace piying
