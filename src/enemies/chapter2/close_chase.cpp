#include "enemies/chapter2/close_chase.h"

namespace piying {

void EnemyState_石苍苍_追击::OnUpdate() {
  Steer(_DirSpeed);
  if (CountDown() >= 0) return;
  // The swordsman waits for the hero to be in reach; this one does not.
  if (F_判断出手()) {
    ChangeState(攻击);
  } else {
    ChangeState(_脱离视野后追击Time > 0 ? 追击 : 站立);
  }
}

}  // namespace piying
