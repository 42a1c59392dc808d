// The exits that join maps: walking into one leads to a numbered arrival point of another map.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace piying {

// What both kinds of exit have. A map numbers only its C_传送区域.
class MapExit : public Component {
 public:
  void Describe(Fields& f) override;
  // Where a hero who comes in by this exit is placed.
  Vec2 F_GetPlayerPos() const { return _PlayerPos->Position(); }

  // With either id negative, it leads nowhere.
  int _Next_MapID = -1;
  int _Next_传送点ID = -1;
  Ref<Object> _PlayerPos;
  bool _已上锁 = false;
  // The lock has been released, whoever set it.
  bool _已上锁_解锁 = false;
  // What beckons the hero on, shown only while the way is open.
  std::vector<Ref<Object>> signs;

  bool Open() const { return !_已上锁 || _已上锁_解锁; }

 private:
  virtual void Travel() = 0;
  void OnTriggerEnter(Collider& other) final;
  // After everything of the frame, whatever unlocked it.
  void AfterFrame() override;
};

class C_传送区域 final : public MapExit {
  void Travel() override;
};

// Keeps the zone on its object locked until a later cycle.
class C_传送区域_周目限制 final : public Component {
 public:
  void Describe(Fields& f) override { f("_几周目后开启", _几周目后开启); }
  void Validate() const override;

  int _几周目后开启 = 2;

 private:
  void OnCreate() override { _C_传送区域 = object().Get<C_传送区域>(); }
  void OnEnable() override;

  Ref<C_传送区域> _C_传送区域;
};

// The false temple's gate, which leads to wherever the story has got to.
class C_传送区域_小雷音寺大门 final : public MapExit {
 public:
  void Describe(Fields& f) override;

  // Each is a map id and an arrival point.
  Vec2i _黄眉1_Map_传送点, _人种袋_Map_传送点, _黄眉2_Map_传送点;

  // The one of them that the gate leads to now.
  Vec2i Destination() const;

 private:
  void Travel() override;
};

}  // namespace piying
