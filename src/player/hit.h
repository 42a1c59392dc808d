// One blow, and what a thing must offer to be hit or frozen. Shared by everyone who fights.
#pragma once

#include "engine/core/math.h"

namespace piying {

// Made afresh for every hit. What comes of it is the receiver's business.
struct AttackInfo {
  AttackInfo() = default;
  explicit AttackInfo(float damage) : atk_生命(damage) {}

  float atk_生命 = 0;
  float atk_僵直 = 0;
  // The speed at which the receiver pushes itself away from `atk_Pos`.
  float atk_击退力度 = 0;
  Vec2 atk_Pos;
  // Pierces the hero's hit protection, but not his spinning staff.
  bool atk_Is远程 = false;
  // Misses whoever is in the air.
  bool atk_Is地面 = false;
  bool atk_强破坏力 = false;
  bool atk_有僵直 = false;
  bool atk_硬直是虚弱动作 = false;
  // Can be perfectly dodged or parried.
  bool atk_可以被闪避 = true;
  // The hero's current state cannot intercept it.
  bool atk_强制受击 = false;
  // Seconds of stun; 0.05 or less leaves that to the receiver.
  float atk_受击时长 = -1;
};

// Carried by a component on the same object as the collider that is struck.
class IBeAttack {
 public:
  virtual int _阵营() const = 0;
  virtual void _阵营(int faction) = 0;
  // Projectiles bounce back.
  virtual bool _开启反弹弹道() const { return false; }
  virtual void BeAttack(AttackInfo& attackInfo) = 0;

  // Of the last blow; each receiver stores them itself.
  Vec2 _BeAttack_Pos;
  float _BeAttack_击退力度 = 0;

 protected:
  ~IBeAttack() = default;
};

// A target of the immobilise spell.
class I定身术 {
 public:
  virtual void F_定身(float 时间) = 0;
  virtual int F_得到阵营() const = 0;

  bool _Is被定 = false;

 protected:
  ~I定身术() = default;
};

}  // namespace piying
