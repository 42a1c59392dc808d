// The questions that things in a map keep asking of the save.
#pragma once

#include "game/data_manager.h"

namespace piying {

inline PlayerItemDataInfo& Progress() { return MyDataManager::Instance()->_Data_SL(); }

inline bool Beaten(Enum_Enemy boss) {
  return MyDataManager::Instance()->F_判断Boss是否已经击败(static_cast<int>(boss));
}

inline bool Heard(Enum_对话 dialogue) {
  return MyDataManager::Instance()->F_判断对话(static_cast<int>(dialogue));
}

}  // namespace piying
