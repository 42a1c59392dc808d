#include "game/types.h"

namespace piying {

void RegisterXiaoHuanglong();

void RegisterChapter4() { RegisterXiaoHuanglong(); }

}  // namespace piying
