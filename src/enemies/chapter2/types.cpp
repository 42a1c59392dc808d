#include "game/types.h"

namespace piying {

void RegisterChapter2() {}

}  // namespace piying
