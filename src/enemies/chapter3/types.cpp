#include "game/types.h"

namespace piying {

void RegisterBuneng();
void RegisterHuangmei();
void RegisterKangjinLong();
void RegisterKangjinXingjun();

void RegisterChapter3() {
  RegisterBuneng();
  RegisterHuangmei();
  RegisterKangjinLong();
  RegisterKangjinXingjun();
}

}  // namespace piying
