// 幽魂, who paces among the tombs until it sees the hero, and then strings random blows together.
#pragma once

#include "enemy/boss.h"

namespace piying {

class EnemyAI_幽魂 : public EnemyAI_Boss {
 public:
  Enum_对话 _对话类型_死亡() const override { return Enum_对话::击败幽魂; }

 protected:
  void F_添加状态() override;
};

// What its states play; 金池 plays them too.
extern const std::vector<std::string> kGhostClips;

}  // namespace piying
