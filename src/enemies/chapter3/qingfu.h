// 青蝠, the blue bats of the snow country. The ordinary one takes turns at flying low, where the
// hero can strike it and bumps into it, and flying high, where every blow misses and it passes over
// him; it swoops when low and dives from on high, and the dive brings it down low again. The plane
// bat of the shooter in the sky only hovers where it appears and looses arrows at the hero.
#pragma once

#include "enemy/swordsman.h"
#include "framework/events.h"

namespace piying {

class EnemyAI_青蝠 final : public EnemyAI_狼剑客 {
 public:
  void Expose(Operations& operations) override;
  void BeAttack(AttackInfo& attackInfo) override;
  void F_显示() override;
  void F_重置() override;

  bool _飞_高() const { return _m飞_高; }
  // High, it passes through the hero.
  void _飞_高(bool value);
  float _MoveTimer() const { return _mMoveTimer; }
  // Past the threshold it changes height once, keeps the excess and draws the next threshold.
  void _MoveTimer(float value);
  void F_强制改变飞行状态(bool is高飞);

  Ref<Collider> _PlayerCo;
  float _mMoveTimerVal = 0;

 protected:
  void SetUp() override;

 private:
  bool _m飞_高 = false;
  float _mMoveTimer = 0;
};

class EnemyAI_青蝠_飞机 final : public EnemyAI_狼剑客 {
 public:
  void Expose(Operations& operations) override;
  // The end of any special scene kills it, and gives the hero nothing for it.
  void F_飞机大战(const EventArgs_特殊场景& args);

 protected:
  void SetUp() override;
};

}  // namespace piying
