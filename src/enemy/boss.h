// What makes an enemy a boss: an opening with dialogue and music, a bar across the screen, a memory
// of the hero, and a death that its arena hears of.
#pragma once

#include "enemy/boss_events.h"
#include "enemy/enemy_ai.h"

namespace piying {

class ItemUI_BossHP;

class Enemy_StateData_Boss : public Enemy_StateData_Base {
 public:
  using Enemy_StateData_Base::Enemy_StateData_Base;

  // Once seen, never lost.
  bool _视野范围有敌人() override;
  Vec2 _Pos_追击目标位置() override;
  void F_获取血条UI() override;
  void F_设置UI血量(float currHP, float maxHP, bool _可见性) override;

  Ref<ItemUI_BossHP> _UI_BossHP;
  // In a phase state of the boss's own.
  bool _Is飞升 = false;
  bool _已经发现玩家 = false;
};

class EnemyAI_Boss : public EnemyAI_Base, public IBoss {
 public:
  Enemy_StateData_Boss& _Data() {
    return static_cast<Enemy_StateData_Boss&>(EnemyAI_Base::_Data());
  }

  virtual Enum_对话 _对话类型_见面() const { return Enum_对话::None; }
  virtual Enum_对话 _对话类型_死亡() const { return Enum_对话::None; }
  virtual void F_播放BossBGM();
  virtual void F_关闭BossBGM();

  // The victory banner, the death dialogue if it is new, and then the record of the defeat; or,
  // with the banner switched off, only the record. All of it may outlast the body.
  void AnnounceDefeat();
  void F_Action_Boss死亡();
  void F_Action_Boss死亡_消失后();
  void F_删除血条();

  // A boss belongs to its arena, not to the map's enemy list.
  void F_隐藏() override {}
  void F_显示() override {}
  void F_重置() override {}

 protected:
  // Opens the fight.
  void SetUp() override;
  virtual void F_添加状态() = 0;
  // The state that the fight opens in, once the states are added: standing, for most bosses.
  virtual void EnterOpeningState() { ChangeState(站立); }
  // Standing, staggering and dying as most bosses do.
  void AddSharedStates();

  std::unique_ptr<Enemy_StateData_Base> MakeData() override;
  void OnCreate() override;
  void AfterFrame() override {}
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnDestroy() override;

 private:
  struct Defeat;

  void StopMoves();
  bool MusicIsNeededElsewhere();

  std::shared_ptr<Defeat> defeat_;
};

}  // namespace piying
