#include "game/types.h"

namespace piying {

void RegisterBuneng();

void RegisterChapter3() { RegisterBuneng(); }

}  // namespace piying
