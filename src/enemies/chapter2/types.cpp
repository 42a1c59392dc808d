#include "game/types.h"

namespace piying {

void RegisterTigerVanguard();

void RegisterChapter2() { RegisterTigerVanguard(); }

}  // namespace piying
