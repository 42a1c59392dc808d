#include "game/types.h"

namespace piying {

void RegisterTigerVanguard();
void RegisterShaErlang();
void RegisterSandKing();
void RegisterStoneChildren();

void RegisterChapter2() {
  RegisterTigerVanguard();
  RegisterShaErlang();
  RegisterSandKing();
  RegisterStoneChildren();
}

}  // namespace piying
