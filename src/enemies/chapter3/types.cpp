#include "game/types.h"

namespace piying {

void RegisterBuneng();
void RegisterHuangmei();
void RegisterKangjinLong();
void RegisterKangjinXingjun();
void RegisterChikaoMahou();
void RegisterYinhu();
void RegisterSnowZombie();

void RegisterChapter3() {
  RegisterBuneng();
  RegisterHuangmei();
  RegisterKangjinLong();
  RegisterKangjinXingjun();
  RegisterChikaoMahou();
  RegisterYinhu();
  RegisterSnowZombie();
}

}  // namespace piying
