// The chase of close fighters who strike after a drawn number of steps, near or far, seen or not.
// Foot soldiers of the later chapters take it as it is.
#pragma once

#include "enemy/swordsman.h"

namespace piying {

class EnemyState_石苍苍_追击 : public EnemyState_狼剑客_追击 {
 public:
  void OnUpdate() override;
};

}  // namespace piying
