#include "game/types.h"

namespace piying {

void RegisterTigerVanguard();
void RegisterShaErlang();
void RegisterSandKing();

void RegisterChapter2() {
  RegisterTigerVanguard();
  RegisterShaErlang();
  RegisterSandKing();
}

}  // namespace piying
