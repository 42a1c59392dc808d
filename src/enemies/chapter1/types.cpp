/*
 * Gathers the chapter's four registration functions, each defined elsewhere, behind a single call.
 */
#include "game/types.h"

namespace piying {

void RegisterGreatFrogs();
void RegisterElder();
void RegisterGhost();
void RegisterGuangzhi();

void RegisterChapter1() {
  RegisterGreatFrogs();
  RegisterElder();
  RegisterGhost();
  RegisterGuangzhi();
}

}  // namespace piying
