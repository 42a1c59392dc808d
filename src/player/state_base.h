// What every state of the hero shares. Left as it is, a state is a pose that lasts a second,
// ignores input and passes blows on to his data. The states themselves are under states/.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "game/tables.h"
#include "player/hitbox.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "player/player_parts.h"

namespace piying {

// His body at rest. A move that changes either puts it back.
inline constexpr float kHeroDrag = 5;
inline constexpr float kHeroMass = 5;

const SOData_Player& HeroTable();
// What the skill tree gives under that id; 0 until it is bought.
float Bonus(int id);

class Player_StateBase : public Vix_State<Player_StateBase, Player_StateData> {
 public:
  using enum Player_StateName_Type;

  Player_StateBase& Init(Player_StateData& data) override;
  void OnEnter() override;
  // Goes on to _NextState when _Timer runs out.
  void OnUpdate() override;

  // Arms the staff with a move and pays its stamina. The clip decides when the hitbox is live, and
  // the knock-back stays as the last state set it. Whoever arms calls Disarm on leaving.
  void F_创建攻击命中回调(bool 是强破坏力);
  virtual void F_创建攻击命中回调(const DataInfo_Player招式& move, bool 是强破坏力);
  void Disarm();
  // For each new target while armed: fills the charge gauge.
  virtual void F_攻击命中回调();

  virtual void F_喝酒() {}
  virtual void F_棍花Down() {}
  virtual void F_棍花Up() {}
  virtual void F_跳跃Down() {}
  virtual void F_跳跃Up() {}
  virtual void F_轻攻击Down() {}
  virtual void F_轻攻击Up() {}
  virtual void F_重攻击Down() {}
  virtual void F_重攻击Up() {}
  virtual void F_翻滚() {}
  virtual void F_定身术() {}
  virtual void F_隐身() {}
  virtual void F_猴子猴孙() {}
  virtual void F_化形() {}
  virtual void F_精魄() {}
  virtual void F_装备AK() {}
  virtual void F_出租云() {}
  virtual void F_拿起爆竹() {}
  virtual void F_特殊操作_1() {}
  virtual void F_外部施加跳跃高度(float /*高度*/) {}
  virtual void BeAttack(AttackInfo& attackInfo) { _Data->BeAttack(attackInfo); }

  void ChangeState(Player_StateName_Type name) { _Mono->ChangeState(name); }
  void ChangeToState(Player_StateName_Type name) { _Mono->ChangeToState(name); }
  bool F_PlayerMove(float speed, bool can转向) { return _Mono->F_PlayerMove(speed, can转向); }
  void F_玩家转向(float x) { _Mono->F_玩家转向(x); }

  // The steps that moves are made of.

  Vec2 Position() const { return _Mono->object().Position(); }
  // Takes this frame off _Timer. True once it has run out, on the frame that it is due.
  bool CountDown();
  // Plays a clip from its start and sets _Timer to its length.
  void Perform(const std::string& clip);
  // Follows the stick, running or standing.
  void Walk(float speed);
  void FaceStick();
  void Halt() { _Rb2D->velocity = {}; }
  // Sets his speed the way he faces; backwards if negative.
  void Push(float speed) { _Rb2D->velocity = {speed * _Data->Facing(), 0}; }
  // Sets his speed along the floor, away from the last blow.
  void Recoil(float speed);
  void FaceBlow() { F_玩家转向(_Mono->_BeAttack_Pos.x - Position().x); }
  void PassThroughEnemies(bool pass);
  void PayStamina(float cost) { _Data->_Curr气力(_Data->_Curr气力() - cost); }
  void GainCharge(float amount) { _Data->_Curr蓄力(_Data->_Curr蓄力() + amount); }
  void ShowChargeGlow(bool shown);
  // For that long, a light press from normal movement goes on with `next`.
  void ContinueComboWith(Player_StateName_Type next, float seconds);
  // Changes to a finisher, and only then takes its bean.
  void SpendBeanOn(Player_StateName_Type finisher);

  float _Timer = 0;
  Player_StateName_Type _NextState = 正常移动;
  // The state cannot be entered by ChangeState with less stamina than this move costs.
  DataInfo_Player招式 _Data_Player_招式系数;
  DataInfo_Player技能 _Data_Player_技能;

  Ref<PlayerController> _Mono;
  Ref<PlayerMono组件> _Mono组件;
  Ref<Body> _Rb2D;
  Ref<Animator> _Ani;
  Ref<C_攻击判断> staff;

 protected:
  Player_StateBase() = default;
  explicit Player_StateBase(int moveID);
};

// Each state's file defines this for its name, and state_list.cpp lists the names.
template <Player_StateName_Type>
std::unique_ptr<Player_StateBase> MakeState();

}  // namespace piying
