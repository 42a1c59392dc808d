/*
 * The saved stage decides whether this copy of him is present, and his talks move that stage on.
 * Walking into the trigger picks a dialogue by map and by the stone, and hands the UI the method
 * that records the next stage.
 */
#include "level/landlord.h"

#include "engine/physics/physics.h"
#include "engine/scene/operations.h"
#include "level/gates.h"
#include "level/progress.h"
#include "ui/ui_manager.h"

namespace piying {

void C_对话_猪员外::Describe(Fields& f) {
  f("_在黄金之国", _在黄金之国);
  f("_GO_对话角色", _GO_对话角色, kRequired);
  f("_Co_碰撞", _Co_碰撞, kRequired);
  f("_Co_触发", _Co_触发, kRequired);
  f("_黄金之国_门", _黄金之国_门);
}

void C_对话_猪员外::Expose(Operations& operations) {
  operations("F_猪员外_二阶段", this, &C_对话_猪员外::F_猪员外_二阶段);
}

// Presence is worked out only here, so a stage that changes while he stands in view moves him at
// the next enabling.
void C_对话_猪员外::OnEnable() {
  const int stage = Progress()._猪员外_阶段;
  const bool here = _在黄金之国 ? stage == 1 || stage == 3 : stage == 2;
  _GO_对话角色->SetActive(here);
  _Co_碰撞->SetEnabled(here);
  _Co_触发->SetEnabled(here);
}

void C_对话_猪员外::F_触发对话() {
  const auto ui = UIManager::Instance();
  if (!_在黄金之国) {
    ui->F_触发对话(kAtTheManor, {this, &C_对话_猪员外::F_猪员外_三阶段});
  } else if (Progress()._获得醒酒石) {
    ui->F_触发对话(kGivenTheStone, {this, &C_对话_猪员外::F_猪员外_四阶段});
  } else {
    ui->F_触发对话(kAtTheGate);
  }
}

// A late call must not take the quest back: a stage once reached stays reached.
void C_对话_猪员外::F_猪员外_二阶段() {
  Progress()._猪员外_阶段 = std::max(Progress()._猪员外_阶段, 2);
}

void C_对话_猪员外::F_猪员外_三阶段() {
  Progress()._猪员外_阶段 = std::max(Progress()._猪员外_阶段, 3);
}

void C_对话_猪员外::F_猪员外_四阶段() {
  // With the trigger off, stepping in again does not repeat the last talk.
  _Co_触发->SetEnabled(false);
  Progress()._猪员外_阶段 = kLandlordQuestDone;
  if (_黄金之国_门) _黄金之国_门->F_开门();
}

}  // namespace piying
