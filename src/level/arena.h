// A boss arena: the spawner that runs it, and the one-way walls that close behind the hero.
#pragma once

#include "engine/scene/operations.h"
#include "engine/scene/template.h"
#include "game/ids.h"

namespace piying {

class C_二进墙;
class C_传送区域;
class C_传送区域_筋斗云_Boss;
class C_宝箱;
class Particles;

// What a map knows of the arena in it.
class IBoss生成器 {
 public:
  // Each time the map is shown.
  virtual void Init() = 0;

 protected:
  ~IBoss生成器() = default;
};

// Makes its boss where it stands, unless that is beaten; locks the map's exits for the fight; and
// brings the chest and the cloud afterwards.
class C_Boss生成器 : public Component, public IBoss生成器 {
 public:
  void Describe(Fields& f) override;
  void Init() override;

  void F_初始化二进墙();
  // The hero has crossed a wall: all of them close, once a fight.
  void F_关闭二进墙();

  Enum_Enemy _BossName{};
  bool _锁门 = true;
  Template<> _BossPrefab;
  // Either may be empty.
  Ref<C_传送区域_筋斗云_Boss> _传送区域_筋斗云_Boss;
  Ref<C_宝箱> _C_宝箱_Boss;
  EventList _Event_Boss已死亡, _Event_Boss生成, _Event_Boss死亡, _Event_Boss死亡_带位置;
  std::vector<Ref<C_二进墙>> _List_二进墙;

  bool _未生成Boss = false;
  bool _已经关闭 = false;
  Ref<Object> _BossGO;

 protected:
  // Destroys the boss, if it is there, and forgets it.
  static void Dismiss(Ref<Object>& boss);
  void ReportMissingBoss() const;
  void ShowBeatenArena();
  void OpenFight();
  // False if this arena leaves them open.
  bool LockExits();
  void UnlockExits();
  void CloseFight();
  void DropChest(Vec2 pos);

 private:
  void OnDisable() override { Dismiss(_BossGO); }

  std::vector<Ref<C_传送区域>> _List_传送区域;
};

// Three bosses in a row. Only the last one counts: whoever leaves before that starts over.
class C_Boss生成器_黄眉 final : public C_Boss生成器 {
 public:
  void Describe(Fields& f) override;
  void Init() override;

  Enum_Enemy _BossName_1{}, _BossName_2{}, _BossName_3{};
  Template<> _BossPrefab_1, _BossPrefab_2, _BossPrefab_3;
  Ref<Object> _BossGO_1, _BossGO_2, _BossGO_3;
  // Hangs over the arena from the first boss's fall until the third comes.
  Ref<Particles> _PS_血雾;

 private:
  void OnDisable() override { DismissAll(); }
  void DismissAll();
  void SpawnFirst();
  void SpawnSecond(Vec2 pos);
  void SpawnThird();
};

// Which side of a wall is open, and which closed.
PIYING_ENUM(Enum_二进墙类型, 左开右闭, 左闭右开, 上开下闭, 上闭下开);

// Once the hero is through, the camera stops at the wall's anchor.
class C_二进墙 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_接收_Boss生成器(Ref<C_Boss生成器> spawner) { _C_Boss生成器 = std::move(spawner); }
  void F_关闭二进墙();
  // For the spawner's events.
  void F_生成Boss() { object().SetActive(true); }
  void F_Boss死亡();
  void F_Boss已死亡() { object().SetActive(false); }

  Ref<Object> _Tsf_更新边界锚点;
  Enum_二进墙类型 _Enum_二进墙类型{};
  float _镜头补间时间 = 1;
  // May be empty: the wall then closes by itself, at every crossing.
  Ref<C_Boss生成器> _C_Boss生成器;

 private:
  void OnCollisionExit(const Collision& collision) override;
  bool OnClosedSide(Vec2 point) const;
};

}  // namespace piying
