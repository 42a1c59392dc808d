// The hero borrows the shape of the monk 广智 for as long as his power 神力 lasts. The form has its
// own health, power and charge, its own moves (a sub-machine of them) and its own way of taking
// blows; the hero's own health waits untouched until he is himself again.
#include "enemy/enemy_parts.h"
#include "framework/events.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/input_manager.h"
#include "player/state_base.h"
#include "ui/hud.h"
#include "ui/in_game.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

PIYING_ENUM(TypeName_广智, 正常移动, 受击, 轻攻击, 重攻击, 闪避, 闪避接重击, 时间结束, 死亡);
// 普通 is the thrust made from walking. The other two are chosen only in a dodge on a full charge,
// and the choice falls back to 普通 once the blow is over.
PIYING_ENUM(Enum_广智_重攻击, 普通, 撑杆跳, 大风车);
using G = TypeName_广智;

constexpr Vec2 kChest{0, 1.15f};
// The form's hitbox before its first move arms it.
constexpr float kUnarmedDamage = 20;
// Below this share of its health the form is shown as close to breaking.
constexpr float kLowHealth = 0.2f;
// A light press this long before a blow ends starts the next one.
constexpr float kQueueLead = 0.1f;
// After a light blow's clip, for this long the next press goes on with the combo.
constexpr float kComboGrace = 0.3f;

class PlayerState_广智救我;

// Base of the form's moves. A button that a move does not override does nothing in it. Init links
// the move to the form's parts, the controller and the owner, so the helpers below work only after
// it.
class PlayerState_广智_Base : public IState {
 public:
  virtual PlayerState_广智_Base& Init(PlayerState_广智救我& ps);
  virtual void F_广智_ChangeState(TypeName_广智 t);
  void OnEnter() override {}
  void OnExit() override {}
  void OnUpdate() override {}
  virtual void F_轻攻击() {}
  virtual void F_重攻击Down() {}
  virtual void F_翻滚() {}
  virtual void F_化形() {}

 protected:
  Animator& Model() const { return *_Mono组件_广智->_Ani; }
  // The hero's own body, not one of the form's: the form moves because he does. This and Hero are
  // defined further down, where the owner's class is complete.
  Body& Rb() const;
  Player_StateData& Hero() const;
  bool CountDown() { return Clock::CountDown(_Timer); }

  Ref<EnemyMono组件> _Mono组件_广智;
  Ref<PlayerController> _MonoPlayer;
  Ref<PlayerState_广智救我> _PlayerState_广智;
  float _Timer = 0;
};

// A state of the hero that runs a machine of its own. Buttons and updates go on to the current
// move in _FSM_广智, while health, power, charge and the hitbox's numbers are kept here for the
// moves to share. The setters store a value and announce it to the HUD in one step.
class PlayerState_广智救我 final : public Player_StateBase {
 public:
  PlayerState_广智救我() { _Data_Player_技能 = MyDataManager::F_Get_Player_技能(103); }

  Player_StateBase& Init(Player_StateData& data) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  virtual void F_广智_ChangeState(TypeName_广智 t) { _FSM_广智.ChangeState(t); }
  void F_获取广智数值();
  void F_设置攻击();
  void F_退出化形() { ChangeState(正常移动); }

  // The handlers use currState unchecked: OnEnter gives it a move and OnExit clears it, so they
  // may be called only while he wears the form.
  void F_轻攻击Down() override { _FSM_广智.currState->F_轻攻击(); }
  void F_重攻击Down() override { _FSM_广智.currState->F_重攻击Down(); }
  void F_翻滚() override { _FSM_广智.currState->F_翻滚(); }
  void F_化形() override;
  void BeAttack(AttackInfo& attackInfo) override;

  float _Curr生命() const { return _mCurr生命; }
  void _Curr生命(float value) {
    _mCurr生命 = value;
    // With a maximum of 200, 30 left is 0.15 and shows the warning, while 60 is 0.3 and takes it
    // away. The maximum must not be zero.
    EventArgs_Player状态提示_生命过低::Trigger(value / _mMax生命 < kLowHealth);
    EventArgs_Player_化形_生命_Change::Trigger(value, 1, _mMax生命);
  }
  float _Curr神力() const { return _mCurr神力; }
  void _Curr神力(float value) {
    _mCurr神力 = value;
    EventArgs_Player_化形_神力_Change::Trigger(value, 1, _mMax神力);
  }
  float _Curr蓄力() const { return _mCurr蓄力; }
  void _Curr蓄力(float value) {
    _mCurr蓄力 = value;
    EventArgs_Player_化形_蓄力_Change::Trigger(value, 1, _mMax蓄力);
  }
  // A full charge, give or take a little.
  bool _Can大招() const { return _mCurr蓄力 >= _mMax蓄力 - 0.2f; }

  EnemyMono组件& Form() const { return *_Mono组件->_Mono组件_广智; }
  Animator& FormAnimator() const { return *Form()._Ani; }
  C_攻击判断& FormHitbox() const { return *Form()._C_攻击判断; }
  float ClipLength(const std::string& clip) const { return _Dict_Anis_name_time.At(clip); }

  // Seconds left in which a light press goes on with the combo; when they run out, the combo
  // starts over.
  float _广智State_攻击连段_判定Timer = 0;
  // The blow that comes next, 1 to 3, not the one being made.
  int _轻攻击序号 = 1;
  Vix_FSM<TypeName_广智, PlayerState_广智_Base> _FSM_广智;
  MyDictionary<std::string, float> _Dict_Anis_name_time;
  float _mCurr生命 = 0, _mCurr神力 = 0, _mCurr蓄力 = 0;
  float _广智_攻击力 = 0;
  float _mMax生命 = 1, _mMax神力 = 1, _mMax蓄力 = 1;
  // True during a heavy blow: damage is then scaled by 蓄力状态承受伤害 and does not stagger him.
  bool _释放蓄力状态 = false;
  // True during a dodge: BeAttack then returns before it notes anything.
  bool _不可受击状态 = false;
  // The drag he had on transforming. The thrust and the heavy blow's exit go back to it, and so
  // does leaving the form.
  float _EnterDrag = kHeroDrag;
  Enum_广智_重攻击 _重击选项 = Enum_广智_重攻击::普通;

 private:
  void Smoke() { _Mono组件->_GO_烟雾特效Prefab.InstantiateAt(Position() + kChest); }
};

PlayerState_广智_Base& PlayerState_广智_Base::Init(PlayerState_广智救我& ps) {
  _PlayerState_广智 = &ps;
  _MonoPlayer = ps._Mono;
  _Mono组件_广智 = ps._Mono组件->_Mono组件_广智;
  return *this;
}

void PlayerState_广智_Base::F_广智_ChangeState(TypeName_广智 t) {
  _PlayerState_广智->F_广智_ChangeState(t);
}

Body& PlayerState_广智_Base::Rb() const { return *_PlayerState_广智->_Rb2D; }
Player_StateData& PlayerState_广智_Base::Hero() const { return *_PlayerState_广智->_Data; }

// ---- Walking, and the way out of the form ----

class PlayerState_广智_正常移动 final : public PlayerState_广智_Base {
  void OnUpdate() override {
    Model().Play(_MonoPlayer->F_PlayerMove(8, true) ? "移动" : "站立");
    // Only walking looks for spent power, so a blow or dodge that is under way plays to its end
    // before the form is lost.
    if (_PlayerState_广智->_Curr神力() <= 0) F_化形();
  }

  void F_轻攻击() override {
    if (HasPower()) F_广智_ChangeState(G::轻攻击);
  }
  void F_重攻击Down() override {
    if (HasPower()) F_广智_ChangeState(G::重攻击);
  }
  void F_翻滚() override {
    if (HasPower()) F_广智_ChangeState(G::闪避);
  }
  void F_化形() override {
    // Changes the hero's state, not the form's move; the owner's OnExit then tidies up whatever
    // move was current.
    _PlayerState_广智->Player_StateBase::ChangeState(Player_StateName_Type::正常移动);
  }

  bool HasPower() const { return _PlayerState_广智->_Curr神力() > 0; }
};

// ---- Taking a blow ----

class PlayerState_广智_受击 final : public PlayerState_广智_Base {
  void OnEnter() override {
    Model().Play("受击", 0);
    const Vec2 here = _MonoPlayer->object().Position();
    const Vec2 from = _MonoPlayer->_BeAttack_Pos;
    // Along x only. At 3 and struck from 5, the push is -1 times the knock-back, and the turn
    // below gets +2, so he slides left while facing the blow.
    Rb().velocity = Vec2{here.x - from.x, 0}.Normalized() * _MonoPlayer->_BeAttack_击退力度;
    _MonoPlayer->F_玩家转向(from.x - here.x);
    _Timer = 0.3f;
  }

  void OnUpdate() override {
    if (CountDown()) F_广智_ChangeState(G::正常移动);
  }
};

// ---- The dodge, and the two great blows that come out of it on a full charge ----

class PlayerState_广智_闪避 final : public PlayerState_广智_Base {
  void OnEnter() override {
    _EnterDrag = Rb().drag;
    // Without drag the speed holds: 15 for 0.255 seconds carries him about 3.8 units.
    Rb().drag = 0;
    _PlayerState_广智->_不可受击状态 = true;
    AudioManager::Instance()->F_Play_SFX_广智闪避();
    Rb().velocity = Hero().Heading() * _Speed;
    _Timer = 0.255f;
    Model().Play("闪避", 0);
    _PlayerState_广智->PassThroughEnemies(true);
  }

  void OnUpdate() override {
    if (CountDown()) F_广智_ChangeState(G::正常移动);
  }

  // Also called by the owner when the form is left in the middle of a dodge, so all that OnEnter
  // changed is undone here.
  void OnExit() override {
    _PlayerState_广智->_不可受击状态 = false;
    Rb().drag = _EnterDrag;
    _PlayerState_广智->PassThroughEnemies(false);
  }

  void F_轻攻击() override { FollowWith(Enum_广智_重攻击::大风车); }
  void F_重攻击Down() override { FollowWith(Enum_广智_重攻击::撑杆跳); }

  void FollowWith(Enum_广智_重攻击 blow) {
    // Short of a full charge the press is ignored and the dodge runs on.
    if (!_PlayerState_广智->_Can大招()) return;
    // Set before the change of state, because the heavy blow reads it on entering.
    _PlayerState_广智->_重击选项 = blow;
    F_广智_ChangeState(G::重攻击);
  }

  float _EnterDrag = kHeroDrag;
  float _Speed = 15;
};

// ---- The light combo: a sweep, an upswing and a chop ----

class PlayerState_广智_轻攻击 final : public PlayerState_广智_Base {
 public:
  PlayerState_广智_Base& Init(PlayerState_广智救我& ps) override {
    PlayerState_广智_Base::Init(ps);
    轻击三连_1 = MyDataManager::F_Get_Player_招式系数(2001);
    轻击三连_2 = MyDataManager::F_Get_Player_招式系数(2002);
    轻击三连_3 = MyDataManager::F_Get_Player_招式系数(2003);
    return *this;
  }

  float _Speed = 12;

 private:
  void OnEnter() override {
    // Added on entry and removed on exit, so only light blows fill the charge; the heavy blow
    // subscribes nothing.
    _Mono组件_广智->_C_攻击判断->_攻击命中回调.Add(this, &PlayerState_广智_轻攻击::F_攻击命中回调);
    _NextState = G::正常移动;
    // A stopgap: the routine sets the clip's real length one frame later, and until then OnUpdate
    // must not find the time run out.
    _Timer = 1;
    _PlayAtk();
  }

  void OnExit() override {
    _Mono组件_广智->_C_攻击判断->_攻击命中回调.Remove(this,
                                                      &PlayerState_广智_轻攻击::F_攻击命中回调);
  }

  void OnUpdate() override {
    if (!CountDown()) return;
    _Timer = 5;  // until the next blow's routine sets its clip's length
    // The next blow starts within the same state, so the hit callback stays subscribed through the
    // whole combo.
    if (_NextState == G::轻攻击) return _PlayAtk();
    F_广智_ChangeState(G::正常移动);
  }

  // Queued only while the form has power left, so that mashing cannot keep it alive.
  void F_轻攻击() override {
    if (_NextState != G::正常移动 || _PlayerState_广智->_Curr神力() <= 0) return;
    _NextState = G::轻攻击;
    // The current blow ends that much sooner. Pressed with 0.4 seconds left, the next one starts
    // after 0.3; with less than 0.1 left, it starts on the next update.
    _Timer -= kQueueLead;
  }

  // Drops the queued blow; the form walks again once this one is over.
  void F_翻滚() override { _NextState = G::闪避; }

  // Moves the number on before the swing, going 1, 2, 3 and back to 1. The row is stored in the
  // owner first, because the routine arms the hitbox from it a frame later.
  void _PlayAtk() {
    PlayerState_广智救我& owner = *_PlayerState_广智;
    switch (owner._轻攻击序号) {
      case 1:
        owner._轻攻击序号 = 2;
        owner._Data_Player_招式系数 = 轻击三连_1;
        _Mono组件_广智->Start(Cor_横扫());
        break;
      case 2:
        owner._轻攻击序号 = 3;
        owner._Data_Player_招式系数 = 轻击三连_2;
        _Mono组件_广智->Start(Cor_上挑());
        break;
      default:
        owner._轻攻击序号 = 1;
        owner._Data_Player_招式系数 = 轻击三连_3;
        _Mono组件_广智->Start(Cor_下劈());
        break;
    }
  }

  Routine Cor_横扫() { return Swing("Player_横扫"); }
  Routine Cor_上挑() { return Swing("Player_上挑"); }
  Routine Cor_下劈() { return Swing("Player_下劈"); }

  // Takes the clip by value: the routine outlives the call that starts it, and a reference to the
  // caller's temporary string would dangle after the first wait.
  Routine Swing(std::string clip) {
    _MonoPlayer->F_玩家转向(MyInputManager::Horizontal);
    co_await NextFrame();
    // Facing is read here, one frame after the turn to the stick, and the push follows 0.1 seconds
    // into the clip.
    const Vec2 lunge = F_播放动画并计算冲力(clip);
    co_await Seconds(0.1f);
    Rb().velocity = lunge;
  }

  Vec2 F_播放动画并计算冲力(const std::string& aniName) {
    PlayerState_广智救我& owner = *_PlayerState_广智;
    owner.F_设置攻击();
    _Timer = owner.ClipLength(aniName);
    // Counted from the start of the blow: a clip of 0.5 seconds leaves the combo open for 0.8.
    owner._广智State_攻击连段_判定Timer = _Timer + kComboGrace;
    Model().Play(aniName, 0);
    // Clears the queue, so each blow of the combo needs a press of its own.
    _NextState = G::正常移动;
    return {_Speed * Hero().Facing(), 0};
  }

  // Each new target fills the charge by the blow's worth, without limit.
  void F_攻击命中回调() {
    PlayerState_广智救我& owner = *_PlayerState_广智;
    owner._Curr蓄力(owner._Curr蓄力() + owner._Data_Player_招式系数._棍势值);
  }

  TypeName_广智 _NextState = G::正常移动;
  DataInfo_Player招式 轻击三连_1, 轻击三连_2, 轻击三连_3;
};

// ---- The heavy blows: the thrust, and the pole vault and windmill out of a dodge ----

class PlayerState_广智_重攻击 final : public PlayerState_广智_Base {
 public:
  PlayerState_广智_Base& Init(PlayerState_广智救我& ps) override {
    PlayerState_广智_Base::Init(ps);
    突刺 = MyDataManager::F_Get_Player_招式系数(2004);
    撑杆跳 = MyDataManager::F_Get_Player_招式系数(2005);
    大风车 = MyDataManager::F_Get_Player_招式系数(2006);
    return *this;
  }

 private:
  void OnEnter() override {
    PlayerState_广智救我& owner = *_PlayerState_广智;
    // Raised for the whole blow, wind-up and recovery included; OnExit lowers it.
    owner._释放蓄力状态 = true;
    switch (owner._重击选项) {
      case Enum_广智_重攻击::普通:
        Arm(突刺);
        _Mono组件_广智->Start(Cor_突刺());
        break;
      case Enum_广智_重攻击::撑杆跳:
        Arm(撑杆跳);
        // The charge is spent when the blow begins, whether or not it hits.
        owner._Curr蓄力(0);
        _Mono组件_广智->Start(Cor_撑杆跳());
        break;
      case Enum_广智_重攻击::大风车:
        Arm(大风车);
        owner._Curr蓄力(0);
        _Mono组件_广智->Start(Cor_大风车());
        break;
    }
  }

  // Undoes whatever a routine may have left half done, since the form can break in the middle of a
  // thrust. Without stopping the routines, one of them would wake later and push him or change the
  // move after he is himself again.
  void OnExit() override {
    PlayerState_广智救我& owner = *_PlayerState_广智;
    owner._重击选项 = Enum_广智_重攻击::普通;
    owner._释放蓄力状态 = false;
    owner.PassThroughEnemies(false);
    _Mono组件_广智->StopAllRoutines();
    Rb().drag = owner._EnterDrag;
  }

  // The row has to be stored first, as F_设置攻击 reads damage, stagger, knock-back and cost from it.
  void Arm(const DataInfo_Player招式& move) {
    _PlayerState_广智->_Data_Player_招式系数 = move;
    _PlayerState_广智->F_设置攻击();
  }

  float FacingSign() const { return Hero().Facing(); }
  void TurnToStick() { _MonoPlayer->F_玩家转向(MyInputManager::Horizontal); }

  Routine Cor_突刺() {
    Model().Play("突刺_0", 0);
    // The direction is fixed before the wind-up, so the stick cannot bend the thrust afterwards.
    const Vec2 d = Hero().Heading();
    co_await Seconds(0.5f);

    Model().Play("突刺_1", 0);
    Rb().drag = 0;
    _PlayerState_广智->PassThroughEnemies(true);
    // With no drag, 44 for 0.15888 seconds is a dash of about 7 units, straight through enemies.
    Rb().velocity = d * 44;
    co_await Seconds(0.15888f);

    // Enemies are solid and the drag is back before the recovery, so he slows down during the last
    // clip instead of sliding on.
    _PlayerState_广智->PassThroughEnemies(false);
    Rb().drag = _PlayerState_广智->_EnterDrag;
    Model().Play("突刺_2", 0);
    co_await Seconds(0.3f);
    F_广智_ChangeState(G::正常移动);
  }

  // Three leaps at 10, 15 and 20. Before the second and the third he may turn with the stick, and
  // the facing is read again a frame later, so the vault can change direction on the way.
  Routine Cor_撑杆跳() {
    Model().Play("撑杆跳", 0);
    co_await NextFrame();
    Rb().velocity = Vec2{FacingSign(), 0} * 10;
    co_await Seconds(0.2f);

    TurnToStick();
    co_await NextFrame();
    Rb().velocity = Vec2{FacingSign(), 0} * 15;
    co_await Seconds(0.25f);

    TurnToStick();
    co_await NextFrame();
    Rb().velocity = Vec2{FacingSign(), 0} * 20;
    co_await Seconds(0.17f);

    // The ground is struck 2.75 units in front of him, on the side he faces after the last turn.
    const Vec2 landing = _Mono组件_广智->object().Position() + Vec2{2.75f * FacingSign(), 0};
    _Mono组件_广智->_拍地板特效Prefab.InstantiateAt(landing);
    co_await Seconds(0.35f);
    F_广智_ChangeState(G::正常移动);
  }

  Routine Cor_大风车() {
    Model().Play("大风车", 0);
    const Vec2 d = Hero().Heading();
    for (int turn = 0; turn < 8; ++turn) {
      // Set again on each of the eight turns, since drag eats the speed in between. The whole blow
      // lasts 8 times 0.075, or 0.6 seconds, in the direction it began with.
      Rb().velocity = d * 15;
      co_await Seconds(0.075f);
    }
    F_广智_ChangeState(G::正常移动);
  }

  DataInfo_Player招式 突刺, 撑杆跳, 大风车;
};

// ---- Three moves that the form keeps a place for but never makes ----

class PlayerState_广智_闪避接重击 final : public PlayerState_广智_Base {};
class PlayerState_广智_时间结束 final : public PlayerState_广智_Base {};
class PlayerState_广智_死亡 final : public PlayerState_广智_Base {};

// ---- The form itself ----

Player_StateBase& PlayerState_广智救我::Init(Player_StateData& data) {
  // Comes first, because the lines below and the moves' own Init read the links that it sets.
  Player_StateBase::Init(data);
  FormHitbox()._阵营 = _Mono->_阵营();
  FormHitbox()._伤害 = kUnarmedDamage;
  for (const auto& [name, length] : FormAnimator().ClipLengths()) {
    _Dict_Anis_name_time.TryAdd(name, length);
  }

  // Builds a move of the given type, links it to this form and hands it to the machine. The moves
  // are built once and used for every transformation, so their fields keep old values until their
  // OnEnter resets them.
  const auto add = [this]<class Sub>(TypeName_广智 name, std::type_identity<Sub>) {
    auto sub = std::make_unique<Sub>();
    sub->Init(*this);
    _FSM_广智.AddState(name, std::move(sub));
  };
  add(G::正常移动, std::type_identity<PlayerState_广智_正常移动>{});
  add(G::受击, std::type_identity<PlayerState_广智_受击>{});
  add(G::轻攻击, std::type_identity<PlayerState_广智_轻攻击>{});
  add(G::重攻击, std::type_identity<PlayerState_广智_重攻击>{});
  add(G::闪避, std::type_identity<PlayerState_广智_闪避>{});
  add(G::闪避接重击, std::type_identity<PlayerState_广智_闪避接重击>{});
  add(G::时间结束, std::type_identity<PlayerState_广智_时间结束>{});
  add(G::死亡, std::type_identity<PlayerState_广智_死亡>{});
  return *this;
}

void PlayerState_广智救我::F_获取广智数值() {
  // Power is measured in seconds, as OnUpdate takes the frame time off it: a duration of 30 with a
  // bonus of 10 lasts 40 seconds if he makes no attack.
  _mMax神力 = _Data_Player_技能._持续时间 + Bonus(1601);
  const auto& levels = MyDataManager::Instance()->_SOData_PlayerOther->_List_广智等级;
  const int last = static_cast<int>(levels.size()) - 1;
  // A bonus past the table takes the last row: with five rows, 7 becomes 4.
  const DataInfo_广智等级& level = levels.at(Clamp(RoundToInt(Bonus(106)), 0, last));
  _mMax生命 = level._生命;
  _mMax蓄力 = level._气势;
  _广智_攻击力 = level._攻击;
}

void PlayerState_广智救我::F_设置攻击() {
  C_攻击判断& hitbox = FormHitbox();
  // A coefficient of 1.5 with an attack of 40 gives 60. The hero's own attack plays no part.
  hitbox._伤害 = _Data_Player_招式系数._伤害系数 * _广智_攻击力;
  hitbox._僵直伤害 = _Data_Player_招式系数._僵直伤害;
  hitbox._击退力度 = _Data_Player_招式系数._击退力度;
  // A move is paid for in power, not stamina, so a cost of 2 shortens the form by two seconds. The
  // result may fall below zero, which ends the form the next time it walks.
  _Curr神力(_mCurr神力 - _Data_Player_招式系数._气力消耗);
}

void PlayerState_广智救我::OnEnter() {
  // The maxima must be known before the current values are filled from them below.
  F_获取广智数值();
  UIManager::Instance()->_Data()->_UI_InGame()->_InGame_Main->F_化形_广智(true);

  _EnterDrag = _Rb2D->drag;
  // Written to the fields directly; the three events further down tell the HUD once all of them
  // are set.
  _mCurr蓄力 = 0;
  _mCurr生命 = _mMax生命;
  _mCurr神力 = _mMax神力;
  _释放蓄力状态 = false;
  _不可受击状态 = false;
  _Data->_强制退出化形 = false;
  _重击选项 = Enum_广智_重攻击::普通;

  // He cannot turn back during the first second.
  _Data->F_设置技能CD(Player_StateData::_化形TimerID, 1);

  Smoke();
  // The hero's picture is only made transparent; his body goes on moving and carries the form.
  _Mono组件->_SR_Model->color.a = 0;
  Form().object().SetActive(true);
  FormAnimator().Play("站立");

  EventArgs_Player_化形_生命_Change::Trigger(_mCurr生命, 1, _mMax生命);
  EventArgs_Player_化形_神力_Change::Trigger(_mCurr神力, 1, _mMax神力);
  EventArgs_Player_化形_蓄力_Change::Trigger(_mCurr蓄力, 1, _mMax蓄力);

  AudioManager::Instance()->F_Play_SFX_玩家_变身广智();
  AudioManager::Instance()->F_Play_BGM_广智BGM();

  _轻攻击序号 = 1;
  _FSM_广智.ChangeState(G::正常移动);
}

void PlayerState_广智救我::OnUpdate() {
  _FSM_广智.OnUpdate();
  _Curr神力(_mCurr神力 - Clock::Delta());
  // The check for a running window matters: a first blow raises the number to 2 a frame before its
  // window is set, and without the check a spent timer would put it back to 1 in that frame.
  if (_广智State_攻击连段_判定Timer > 0 && Clock::CountDown(_广智State_攻击连段_判定Timer)) {
    _轻攻击序号 = 1;
  }
}

void PlayerState_广智救我::OnExit() {
  // A dodge or a thrust cut short must not leave him passing through enemies, nor the form's
  // hit handling in a dodge or a heavy blow for the next time.
  if (_FSM_广智.currState) {
    _FSM_广智.currState->OnExit();
    // Cleared so that the next transformation does not start with a move that has already been
    // left.
    _FSM_广智.currState = {};
  }

  UIManager::Instance()->_Data()->_UI_InGame()->_InGame_Main->F_化形_广智(false);
  AudioManager::Instance()->F_Play_BGM_Vesperin_悟空();

  // Replaces the one-second lock set on entry, under the same timer. However large the bonus, at
  // least a second remains: 20 less 5 gives 15, and 3 less 5 gives 1.
  const float cooldown = std::max(_Data_Player_技能._冷却时间 - Bonus(1602), 1.f);
  _Data->F_设置技能CD(Player_StateData::_化形TimerID, cooldown);

  _Rb2D->drag = _EnterDrag;
  _Mono组件->_SR_Model->color.a = 1;
  Form().object().SetActive(false);
  // While transformed the warning followed the form's health; from here it follows the hero's own
  // again.
  EventArgs_Player状态提示_生命过低::Trigger(_Data->_Curr生命() / _Data->_Max生命() < kLowHealth);
  if (!_Data->_强制退出化形) Smoke();
  // The form's last blow is no stamina cost of the hero's next time he transforms.
  _Data_Player_招式系数 = {};
}

// Even with the cooldown over, only the walking move answers this press, so he cannot turn back in
// the middle of a blow or dodge.
void PlayerState_广智救我::F_化形() {
  Log::Error("尝试释放>>>>>广智救我");
  if (_Data->_IsOk_化形()) return _FSM_广智.currState->F_化形();
  _Data->ShowTip("冷却中...");
  Log::Error("化形 在冷却 或 未解锁");
}

void PlayerState_广智救我::BeAttack(AttackInfo& attackInfo) {
  if (_不可受击状态) return;
  // Noted before any change of move, because 受击 reads both on entering to work out its recoil.
  _Mono->_BeAttack_Pos = attackInfo.atk_Pos;
  _Mono->_BeAttack_击退力度 = attackInfo.atk_击退力度;
  if (_释放蓄力状态) {
    _Curr生命(_mCurr生命 - attackInfo.atk_生命 * _Data->蓄力状态承受伤害());
  } else {
    _Curr生命(_mCurr生命 - attackInfo.atk_生命);
    // A blow that breaks the form skips the stagger and goes straight to the exit below.
    if (_mCurr生命 > 0 && attackInfo.atk_有僵直) F_广智_ChangeState(G::受击);
  }
  // Running out of the form's health is no death: he goes back to normal movement with his own
  // health as it was.
  if (_mCurr生命 <= 0) ChangeState(正常移动);
}

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::广智救我>() {
  return std::make_unique<PlayerState_广智救我>();
}

}  // namespace piying
