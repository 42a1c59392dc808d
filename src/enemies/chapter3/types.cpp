#include "game/types.h"

namespace piying {

void RegisterBuneng();
void RegisterHuangmei();

void RegisterChapter3() {
  RegisterBuneng();
  RegisterHuangmei();
}

}  // namespace piying
