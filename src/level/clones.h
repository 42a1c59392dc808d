// The monkey clones of the clone spell, who fight for the hero until their time runs out or a boss
// turns them, and the still decoy that stealth leaves behind.
#pragma once

#include "enemy/enemy_ai.h"
#include "engine/core/clock.h"
#include "framework/events.h"

namespace piying {

class PlayerController;
class Player_蓄力特效;
class Particles;
struct DataInfo_猴子猴孙等级;

class Enemy_StateData_猴子猴孙 final : public Enemy_StateData_Base {
 public:
  using Enemy_StateData_Base::Enemy_StateData_Base;

  void F_重置死亡状态() override;
  void F_删除血条();

  Ref<PlayerController> _PC;
  Vec2 _Dir;
  bool _朝向右边 = true;
  bool _可以受击 = false;
  bool _释放蓄力状态 = false;
};

class EnemyAI_猴子猴孙 : public EnemyAI_Base {
 public:
  void Describe(Fields& f) override;

  int _阵营() const override { return _m阵营; }
  void _阵营(int faction) override { _m阵营 = faction; }
  void BeAttack(AttackInfo& blow) override;
  float _连续移动撞墙次数() const override { return _m连续移动撞墙次数; }
  // Five in a row, not twelve, fade the clone over to the hero.
  void _连续移动撞墙次数(float count) override;

  Enemy_StateData_猴子猴孙& Data() { return static_cast<Enemy_StateData_猴子猴孙&>(_Data()); }
  void F_绑定玩家(Ref<PlayerController> pc, float 持续时间, const DataInfo_猴子猴孙等级& levelData);
  // From then on it fights for the enemies.
  void F_策反();
  bool F_PlayerMove(Vec2 dir, float speed, bool can转向);
  void F_玩家转向(float x);
  void F_On_Event_切换地图() { object().Destroy(); }

  Template<> _GO_完美闪避残影Prefab, _GO_烟雾特效Prefab;
  Ref<Player_蓄力特效> _Player_蓄力特效;
  Ref<Particles> _PS_识破特效;
  Ref<Object> _Tsf_策反特效Pos;
  // What is left of its lifetime.
  Clock::Countdown _持续时间{1};

 protected:
  void SetUp() override;
  // A clone says so louder than other enemies.
  Log::Level SecondStartLevel() const override { return Log::Level::Error; }
  void OnFrame() override;
  void OnDestroy() override;
  std::unique_ptr<Enemy_StateData_Base> MakeData() override;

  int _m阵营 = kHeroFaction;
};

// Stands where the hero was, takes no notice of blows, and fades when the stealth ends.
class EnemyAI_猴子猴孙_聚形散气 final : public EnemyAI_猴子猴孙 {
 public:
  void BeAttack(AttackInfo&) override {}
  void F_销毁();

 private:
  // No data and no states.
  void SetUp() override;
  void OnFrame() override {}
  void AfterFrame() override {}
  void OnDestroy() override;
};

}  // namespace piying
