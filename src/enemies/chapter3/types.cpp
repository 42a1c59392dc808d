#include "game/types.h"

namespace piying {

void RegisterChapter3() {}

}  // namespace piying
