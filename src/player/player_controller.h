// The hero: owns his data and his states, passes input and blows to the current one, and is the
// handle by which the rest of the game moves, resets or kills him.
#pragma once

#include "engine/scene/object.h"
#include "framework/state_machine.h"
#include "player/hit.h"
#include "player/state_name.h"

namespace piying {

class C_爆竹;
class Player_StateBase;
class Player_StateData;

class PlayerController final : public Component, public IBeAttack {
 public:
  PlayerController();
  ~PlayerController() override;

  // Empty when it has run before. There is no current state until the first F_重置状态.
  Ref<PlayerController> Init();
  // At the start of a game and at each respawn.
  void F_重置状态();

  Ref<Player_StateData> _Data();
  bool _能否操作();
  bool _可以被敌人发现();
  bool _Is_正常移动() const;

  int _阵营() const override;
  void _阵营(int) override {}
  bool _开启反弹弹道() const override { return _m开启反弹弹道; }
  void BeAttack(AttackInfo& blow) override;

  // Falls back to normal movement when the state's move costs more stamina than he has.
  void ChangeState(Player_StateName_Type state);
  void ChangeToState(Player_StateName_Type state);

  // Eases his velocity towards the stick. True if the stick is pushed.
  bool F_PlayerMove(float speed, bool can转向);
  void F_玩家转向(float x);

  // Input. Each reaches the current state only while he may act.
  void F_注册交互事件();
  void F_注销交互事件();
  void F_喝酒();
  void F_定身术();
  void F_隐身();
  void F_猴子猴孙();
  void F_化形();
  void F_精魄();
  void F_跳跃Down();
  void F_跳跃Up();
  void F_轻攻击Down();
  void F_轻攻击Up();
  void F_翻滚();
  void F_棍花Down();
  void F_棍花Up();
  void F_重攻击Down();
  void F_重攻击Up();
  void F_装备AK();
  void F_出租云();
  void F_特殊操作_1();

  // For maps and screens. These work whether or not he may act.
  void F_SetPos(Vec2 pos);
  void F_打坐(Vec2 pos);
  void F_杀死玩家();
  bool F_玩家已经死亡() const;
  // Back to normal movement; a charge in progress keeps its beans.
  void F_触发切换场景();
  void F_加点后调用();
  void F_计算加点加成();

  // For the mini-games.
  void F_进入滑沙场地();
  void F_离开滑沙场地();
  void F_开始打飞机();
  void F_结束打飞机();
  void F_拿起爆竹(Ref<C_爆竹> 爆竹);
  void F_开始下地狱100层();
  void F_离开地狱100层();
  void F_外部施加跳跃高度(float 高度);
  void F_地狱100层中让玩家转起来();
  void F_地狱100层_碰撞器关闭一段时间(float time);

  Vix_FSM<Player_StateName_Type, Player_StateBase> _FSM;
  Player_StateName_Type _当前状态 = Player_StateName_Type::正常移动;
  bool _m开启反弹弹道 = false;
  // Holds him still until the next reset.
  bool _静止玩家 = false;
  Ref<C_爆竹> _Curr爆竹;

 private:
  static constexpr float _受击保护时间 = 0.25f;

  void OnStart() override;
  void OnFrame() override;

  void F_初始化状态();
  void F_切换场景_PlayerTo正常移动();
  void F_地狱100层_碰撞器关闭一段时间_Invoke();
  void Forward(void (Player_StateBase::*input)());

  std::unique_ptr<Player_StateData> _mData;
  float _受击保护timer = 0;
  bool _已经进入初始化 = false;
  bool _已经注册交互 = false;
};

}  // namespace piying
