/*
 * Links the hero to input, blows and map changes, and leaves what he does to the current state of
 * _FSM. Key events arrive through the bound F_ methods and Forward, which drops them while _能否操作
 * says no; OnFrame has the same gate before it counts timers and updates the state, then the data.
 * BeAttack filters a blow before the state sees it. ChangeState checks stamina first, while
 * ChangeToState switches without asking. F_注册交互事件 must run before keys have an effect.
 */
#include "player/player_controller.h"

#include "engine/scene/delay.h"
#include "framework/events.h"
#include "game/game_manager.h"
#include "game/input_manager.h"
#include "game/layers.h"
#include "player/state_base.h"
#include "ui/hud.h"
#include "ui/in_game.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

using enum Player_StateName_Type;

struct Binding {
  Event<> MyInputManager::*key;
  void (PlayerController::*action)();
};

// Registering and unregistering both walk this table, so a key added here is also removed again.
constexpr Binding kBindings[] = {
    {&MyInputManager::_Key_Down_饮酒, &PlayerController::F_喝酒},
    {&MyInputManager::_Key_Down_定身术, &PlayerController::F_定身术},
    {&MyInputManager::_Key_Down_隐身, &PlayerController::F_隐身},
    {&MyInputManager::_Key_Down_猴子猴孙, &PlayerController::F_猴子猴孙},
    {&MyInputManager::_Key_Down_化形, &PlayerController::F_化形},
    {&MyInputManager::_Key_Down_精魄, &PlayerController::F_精魄},
    {&MyInputManager::_Key_Down_跳跃, &PlayerController::F_跳跃Down},
    {&MyInputManager::_Key_Up_跳跃, &PlayerController::F_跳跃Up},
    {&MyInputManager::_Key_Down_轻攻击, &PlayerController::F_轻攻击Down},
    {&MyInputManager::_Key_Up_轻攻击, &PlayerController::F_轻攻击Up},
    {&MyInputManager::_Key_Down_翻滚, &PlayerController::F_翻滚},
    {&MyInputManager::_Key_Down_棍花, &PlayerController::F_棍花Down},
    {&MyInputManager::_Key_Up_棍花, &PlayerController::F_棍花Up},
    {&MyInputManager::_Key_Down_重攻击, &PlayerController::F_重攻击Down},
    {&MyInputManager::_Key_Up_重攻击, &PlayerController::F_重攻击Up},
    {&MyInputManager::_Key_Down_AK, &PlayerController::F_装备AK},
    {&MyInputManager::_Key_Down_出租云, &PlayerController::F_出租云},
};

}  // namespace

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::OnStart() {
  // Init returns an empty Ref if it has already run, so this announces the player only when this
  // very call initialised him.
  if (Init()) GameManager::Instance()->_PC(this);
  EventArgs_切换地图_开始::Subscribe(this, &PlayerController::F_切换场景_PlayerTo正常移动);
  EventArgs_回到主页::Subscribe(this, &PlayerController::F_切换场景_PlayerTo正常移动);
  // Keeps _当前状态 in step with the state machine, whoever asks for the change.
  _FSM.OnStateChange.Add(this, [this](auto, auto next) { _当前状态 = next; });
}

Ref<PlayerController> PlayerController::Init() {
  if (std::exchange(_已经进入初始化, true)) {
    Log::Info("玩家>>已经初始化！");
    return {};
  }
  Log::Info("初始化玩家>>>");
  _Data()->F_初始化组件();
  _Data()->F_初始化属性(false);
  _Data()->F_触发所有事件();
  F_初始化状态();
  Log::Info("<<<初始化玩家结束");
  return this;
}

// Brings the hero back to his starting condition. The freeze is lifted and the data is filled anew
// before the state changes, so 正常移动 begins with fresh values.
void PlayerController::F_重置状态() {
  UIManager::Instance()->_Data()->_UI_InGame()->_InGame_Main->F_化形_广智(false);
  _静止玩家 = false;
  _Data()->_Mono组件->_Rb2D->gravityScale = 0;
  _Data()->_Mono组件->_打飞机云->SetActive(false);
  _Data()->F_初始化属性(false);
  _Data()->F_触发所有事件();
  _Data()->F_重生技能CD();
  // Below zero there is no protection: OnFrame stops counting, and BeAttack lets the next blow
  // through.
  _受击保护timer = -1;
  ChangeToState(正常移动);
}

// Built on first use, so callers need no set order. The controller owns the data; the Ref only
// points to it.
Ref<Player_StateData> PlayerController::_Data() {
  if (!_mData) _mData = std::make_unique<Player_StateData>(*this);
  return _mData.get();
}

// The one gate for input, frame updates and blows. A dead or frozen hero fails it, as does a
// paused game.
bool PlayerController::_能否操作() {
  return GameManager::_CanPlay && !GameManager::_暂停游戏 && !_Data()->_Is死亡 && !_静止玩家;
}

bool PlayerController::_可以被敌人发现() { return _Data()->_可以被敌人发现(); }
bool PlayerController::_Is_正常移动() const { return _FSM.currStateName == 正常移动; }
int PlayerController::_阵营() const { return kHeroFaction; }

void PlayerController::OnFrame() {
  Player_StateData& data = *_Data();
  if (!_能否操作()) {
    // Death is noted in the data first, and the state follows here on the next frame. The second
    // test keeps the state from being entered again in the frames after.
    if (data._Is死亡 && !F_玩家已经死亡()) ChangeToState(死亡);
    return;
  }

  if (_受击保护timer >= 0) Clock::CountDown(_受击保护timer);
  // A timer at zero or below is skipped, so the combo is not reset again on each idle frame. It
  // runs before the state's update, which therefore sees the combo already reset.
  if (data._State_攻击连段_判定Timer > 0 && Clock::CountDown(data._State_攻击连段_判定Timer)) {
    data._State_攻击连段_判定 = 轻棍1;
    data._重攻击衔接切手技 = false;
  }
  _FSM.OnUpdate();
  data.OnUpdate();
}

// Refuses a state the hero cannot afford: with a cost of 30 and 20 stamina left, he shows
// exhaustion and goes to 正常移动 instead. A state without a cost passes even at zero stamina. The
// cost is compared here, not deducted.
void PlayerController::ChangeState(Player_StateName_Type state) {
  const Player_StateBase* next = _FSM.Find(state);
  // An unknown state is logged, and the current one goes on.
  if (!next) return Log::Error("无法切换到:{0}", state);

  const float cost = next->_Data_Player_招式系数._气力消耗;
  if (cost > 0 && _Data()->_Curr气力() < cost) {
    Log::Info("气力不足，无法切换:{0}", state);
    _Data()->ShowExhaustion();
    state = 正常移动;
  }
  ChangeToState(state);
}

void PlayerController::ChangeToState(Player_StateName_Type state) { _FSM.ChangeState(state); }

// The order of the tests matters: a blow that is dropped, by the gate, in the air or under
// protection, returns before the timer is set and so does not prolong the protection.
void PlayerController::BeAttack(AttackInfo& blow) {
  Log::Info("玩家>>被攻击<<{0}", blow.atk_生命);
  // Immunity takes away the damage alone; the blow still goes on, with its stagger and knockback.
  if (GameManager::_免疫伤害) blow.atk_生命 = 0;
  if (!_能否操作() || (blow.atk_Is地面 && _Data()->_Is腾空)) return;
  if (_受击保护timer > 0 && !blow.atk_Is远程) return;

  // Ranged blows pass the test above but restart the protection as well.
  _受击保护timer = _受击保护时间;
  // A forced blow goes straight to the data, so the current state gets no chance to dodge or parry
  // it.
  if (blow.atk_强制受击) {
    _Data()->BeAttack(blow);
  } else {
    _FSM.currState->BeAttack(blow);
  }
}

// Returns whether the stick is being pushed. With the stick at rest it still has to be called,
// since the velocity dies down here step by step.
bool PlayerController::F_PlayerMove(float speed, bool can转向) {
  // The floor is seen at a slant, so up and down count for half.
  const Vec2 stick{MyInputManager::Horizontal, MyInputManager::Vertical * 0.5f};
  // Normalised after the halving, so a diagonal is no faster than a straight line: 1,1 becomes
  // 1,0.5 and then about 0.89,0.45.
  _Data()->_Dir = stick.Normalized();

  Vec2& velocity = _Data()->_Mono组件->_Rb2D->velocity;
  // Closes part of the gap to the wanted velocity: a third in a frame of 1/60 s, all of it from
  // 0.05 s on. The clamp keeps a long frame from overshooting.
  velocity = Lerp(velocity, _Data()->_Dir * speed, Clamp01(Clock::Delta() * 20));
  if (can转向) F_玩家转向(stick.x);
  return stick != Vec2{};
}

void PlayerController::F_玩家转向(float x) {
  // The product is negative only when x points against the facing, so a centred stick, x = 0,
  // leaves him as he is.
  if (x * _Data()->Facing() >= 0) return;
  _Data()->_朝向右边 = x > 0;
  object().SetLocalScale({_Data()->Facing(), 1});
}

// Input.

void PlayerController::F_注册交互事件() {
  // The flag makes a second call harmless; without it an action would be added twice and run twice
  // for one key press.
  if (std::exchange(_已经注册交互, true)) return;
  for (const auto& [key, action] : kBindings) (*MyInputManager::Instance().*key).Add(this, action);
}

void PlayerController::F_注销交互事件() {
  if (!std::exchange(_已经注册交互, false)) return;
  for (const auto& [key, action] : kBindings) {
    (*MyInputManager::Instance().*key).Remove(this, action);
  }
}

// Runs the given handler on the current state. Releases are dropped along with presses while the
// hero cannot act.
void PlayerController::Forward(void (Player_StateBase::*input)()) {
  if (_能否操作()) (*_FSM.currState.*input)();
}

void PlayerController::F_喝酒() { Forward(&Player_StateBase::F_喝酒); }
void PlayerController::F_定身术() { Forward(&Player_StateBase::F_定身术); }
void PlayerController::F_隐身() { Forward(&Player_StateBase::F_隐身); }
void PlayerController::F_猴子猴孙() { Forward(&Player_StateBase::F_猴子猴孙); }
void PlayerController::F_化形() { Forward(&Player_StateBase::F_化形); }
void PlayerController::F_精魄() { Forward(&Player_StateBase::F_精魄); }
void PlayerController::F_跳跃Down() { Forward(&Player_StateBase::F_跳跃Down); }
void PlayerController::F_跳跃Up() { Forward(&Player_StateBase::F_跳跃Up); }
void PlayerController::F_轻攻击Down() { Forward(&Player_StateBase::F_轻攻击Down); }
void PlayerController::F_轻攻击Up() { Forward(&Player_StateBase::F_轻攻击Up); }
void PlayerController::F_翻滚() { Forward(&Player_StateBase::F_翻滚); }
void PlayerController::F_棍花Down() { Forward(&Player_StateBase::F_棍花Down); }
void PlayerController::F_棍花Up() { Forward(&Player_StateBase::F_棍花Up); }
void PlayerController::F_重攻击Down() { Forward(&Player_StateBase::F_重攻击Down); }
void PlayerController::F_重攻击Up() { Forward(&Player_StateBase::F_重攻击Up); }
void PlayerController::F_装备AK() { Forward(&Player_StateBase::F_装备AK); }
void PlayerController::F_出租云() { Forward(&Player_StateBase::F_出租云); }
// Not in kBindings: it is reached through F_地狱100层中让玩家转起来.
void PlayerController::F_特殊操作_1() { Forward(&Player_StateBase::F_特殊操作_1); }

// Maps and screens.

void PlayerController::F_切换场景_PlayerTo正常移动() {
  // OnStart ties this to the start of a map change and the return home. A dead hero stays dead,
  // and AK is kept across the change.
  if (_Data()->_Is死亡 || _FSM.currStateName == AK) return;
  _Data()->F_触发所有事件();
  // Set before the change of state, so it already holds when the states hand over.
  _Data()->_强制退出化形 = true;
  ChangeToState(正常移动);
}

void PlayerController::F_SetPos(Vec2 pos) { object().SetPosition(pos); }

void PlayerController::F_打坐(Vec2 pos) {
  F_SetPos(pos);
  ChangeToState(打坐);
}

void PlayerController::F_杀死玩家() {
  // Keeps death from being entered twice. Unlike a death found in OnFrame, this one takes effect
  // at once.
  if (F_玩家已经死亡()) return;
  _Data()->_Curr生命(-1);
  ChangeToState(死亡);
}

bool PlayerController::F_玩家已经死亡() const { return _FSM.currStateName == 死亡; }

void PlayerController::F_触发切换场景() {
  if (F_玩家已经死亡()) return;
  // Must be set before the change below, so that it holds while the old state is left.
  _Data()->_能保留豆子 = true;
  ChangeToState(正常移动);
}

void PlayerController::F_加点后调用() { _Data()->F_加点后调用(); }
void PlayerController::F_计算加点加成() { _Data()->F_计算加点加成(); }

// Mini-games.

void PlayerController::F_进入滑沙场地() { ChangeToState(划沙); }
void PlayerController::F_离开滑沙场地() { ChangeToState(翻滚); }
void PlayerController::F_开始打飞机() { ChangeToState(打飞机); }
// Leaves the state as it is and shuts the gate in _能否操作, which stops input, updates and blows
// until F_重置状态 opens it again.
void PlayerController::F_结束打飞机() { _静止玩家 = true; }

void PlayerController::F_拿起爆竹(Ref<C_爆竹> 爆竹) {
  // Stored first, so the state's handler finds it in _Curr爆竹. The call skips Forward and thus its
  // gate.
  _Curr爆竹 = std::move(爆竹);
  _FSM.currState->F_拿起爆竹();
}

void PlayerController::F_开始下地狱100层() { ChangeToState(下地狱100层); }
void PlayerController::F_离开地狱100层() { ChangeToState(正常移动); }
void PlayerController::F_外部施加跳跃高度(float 高度) { _FSM.currState->F_外部施加跳跃高度(高度); }

void PlayerController::F_地狱100层中让玩家转起来() {
  // In other states the call does nothing; in this one it still passes through Forward's gate.
  if (_FSM.currStateName == 下地狱100层) F_特殊操作_1();
}

// Turns the hero's own collider off for `time` and forbids jumping meanwhile. The delayed call
// undoes both, so whatever is switched off here must be switched on again there.
void PlayerController::F_地狱100层_碰撞器关闭一段时间(float time) {
  _Data()->_下地狱100层_可以跳跃 = false;
  _Data()->_Mono组件->_Co_自身碰撞器->SetEnabled(false);
  Delay::Call(time, {this, &PlayerController::F_地狱100层_碰撞器关闭一段时间_Invoke});
}

void PlayerController::F_地狱100层_碰撞器关闭一段时间_Invoke() {
  _Data()->_下地狱100层_可以跳跃 = true;
  _Data()->_Mono组件->_Co_自身碰撞器->SetEnabled(true);
}

}  // namespace piying
