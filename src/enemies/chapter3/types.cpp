#include "game/types.h"

namespace piying {

void RegisterBuneng();
void RegisterHuangmei();
void RegisterKangjinLong();

void RegisterChapter3() {
  RegisterBuneng();
  RegisterHuangmei();
  RegisterKangjinLong();
}

}  // namespace piying
