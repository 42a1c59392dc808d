/*
 * Gathers the chapter's registrars behind one call, RegisterChapter2. They are declared here by
 * hand instead of through headers, so a new enemy needs both a declaration and a call: without the
 * call it still compiles but stays unregistered.
 */
#include "game/types.h"

namespace piying {

void RegisterTigerVanguard();
void RegisterShaErlang();
void RegisterSandKing();
void RegisterStoneChildren();
void RegisterStoneMother();
void RegisterBurdenBeetle();
void RegisterRatCrossbowman();
void RegisterRatCaptain();
void RegisterYellowWind();
void RegisterYellowWindTornado();
void RegisterRaccoonChamberlain();
void RegisterTreasureCrab();
void RegisterBoneImp();
void RegisterBoneWarrior();

void RegisterChapter2() {
  RegisterTigerVanguard();
  RegisterShaErlang();
  RegisterSandKing();
  RegisterStoneChildren();
  RegisterStoneMother();
  RegisterBurdenBeetle();
  RegisterRatCrossbowman();
  RegisterRatCaptain();
  RegisterYellowWind();
  RegisterYellowWindTornado();
  RegisterRaccoonChamberlain();
  RegisterTreasureCrab();
  RegisterBoneImp();
  RegisterBoneWarrior();
}

}  // namespace piying
