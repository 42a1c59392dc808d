// The stealth spell: a dash that leaves a decoy behind, then a while in which enemies cannot see
// him. He may walk, drink, roll, jump and (with the upgrade) charge without showing himself; a
// light blow ends it with the ambush strike.
#include "engine/animation/tween.h"
#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/layers.h"
#include "level/clones.h"
#include "player/state_base.h"

namespace piying {

// Runs the spell in two stages: a short dash during which input is dropped, then an inner state
// machine whose modes take the inputs and move the hero. The outer state keeps the total time, the
// decoy, the tint and the stealth flag; the modes reach it through a back pointer to borrow its
// steps and to switch modes. When time runs out he goes back to ordinary walking, but a charge
// under way is kept and loses only the concealment. Leaving the outer state must also leave the
// current mode, since modes hold flags that they undo on exit.
PIYING_ENUM(PlayerState_聚形散气_State, 正常移动, 喝酒, 翻滚, 跳跃, 蓄力);

namespace {

// Skill-tree bonuses.
constexpr int kLongerBonus = 1702, kChargeBonus = 107, kSprintBonus = 103;
// Bluish and a little see-through.
constexpr Color kHidden{0.4f, 0.6f, 1, 0.9f};
constexpr float kTintSeconds = 0.33f;
constexpr float kDashSeconds = 0.3f;

class PlayerState_聚形散气;

// What he may do in stealth. Each one only ever goes back to walking, or out of stealth.
class PlayerState_聚形散气_Base : public IState {
 public:
  PlayerState_聚形散气_Base& F_Init(PlayerState_聚形散气& owner) {
    _PlayerState_聚形散气 = &owner;
    return *this;
  }
  void OnEnter() override {}
  void OnUpdate() override {}
  void OnExit() override {}
  // Stealth ends on the state's own timer; no mode waits for this.
  virtual void F_聚型散气_时间结束() {}
  // An input that a mode does not override lands on these empty bodies and is dropped: a roll
  // pressed while he drinks does nothing.
  virtual void F_喝酒() {}
  virtual void F_翻滚() {}
  virtual void F_跳跃Down() {}
  virtual void F_重攻击Down() {}
  virtual void F_重攻击Up() {}

 protected:
  // The stealth state's own steps and data.
  PlayerState_聚形散气& owner() { return *_PlayerState_聚形散气; }
  // Defined below the stealth state, because the body needs that class complete.
  Player_StateData& data();
  void ChangeTo(PlayerState_聚形散气_State next);

  PlayerState_聚形散气* _PlayerState_聚形散气 = nullptr;
};

class PlayerState_聚形散气 final : public Player_StateBase {
 public:
  PlayerState_聚形散气();

  void F_FSM_聚形散气_ChangeState(PlayerState_聚形散气_State state) {
    _FSM_聚形散气.ChangeState(state);
  }
  // Can run twice in one stealth, once when time runs out during a charge and again on exit.
  // Clearing the decoy's reference keeps the second run from destroying it again.
  void F_结束影身效果() {
    _Data->_Is聚形散气 = false;
    TintTo(_Mono组件->_SR_Model, kWhite, kTintSeconds);
    if (_猴子猴孙_聚形散气) _猴子猴孙_聚形散气->F_销毁();
    _猴子猴孙_聚形散气 = {};
  }
  // Straight ahead when the stick rests.
  void Dash() { _Rb2D->velocity = _Data->Heading() * _翻滚速度; }

  DataInfo_Player招式 _Data_Player_招式系数_翻滚, _Data_Player_招式系数_跳跃,
      _Data_Player_招式系数_蓄力;
  float _翻滚速度 = 0;
  Vix_FSM<PlayerState_聚形散气_State, PlayerState_聚形散气_Base> _FSM_聚形散气;
  // The drag put back when stealth ends and after each roll.
  float _EnterDrag = kHeroDrag;

 private:
  void OnEnter() override {
    // Counted from the start of the dash, so the dash's 0.3 seconds come out of the stealth time.
    _Timer = _Data_Player_技能._持续时间 + Bonus(kLongerBonus);
    _FSM_聚形散气.currState = {};
    _前摇结束 = false;

    // Cooldown and mana are charged on entry, so leaving early gives neither back.
    _Data->F_设置技能CD(Player_StateData::_聚形散气TimerID, _Data_Player_技能._冷却时间);
    _Data->_Curr法力(_Data->_Curr法力() - _Data_Player_技能._法力消耗);
    _NextState = 正常移动;

    TintTo(_Mono组件->_SR_Model, kHidden, kTintSeconds);
    _EnterDrag = kHeroDrag;
    // The dash sets its velocity just once, so drag would eat into it. At a speed of 20, say, 0.3
    // seconds without drag carry him 6 units.
    _Rb2D->drag = 0;
    Halt();
    _猴子猴孙_聚形散气 = _Mono组件->_PlayerAI_猴子猴孙_聚形散气.InstantiateAt(Position());

    _Ani->Play("向前闪", 0);
    Dash();
    _Data->_Is聚形散气 = true;
    _Timer_前摇 = Clock::Countdown(kDashSeconds);
    AudioManager::Instance()->F_Play_SFX_玩家_完美闪避();
  }

  void OnUpdate() override {
    const bool over = CountDown();
    if (_前摇结束) {
      _FSM_聚形散气.OnUpdate();
    } else if (_Timer_前摇.Tick()) {
      _前摇结束 = true;
      _FSM_聚形散气.ChangeState(PlayerState_聚形散气_State::正常移动);
    }
    // The sub-state may have taken him out of stealth already.
    if (!over || !_Data->_Is聚形散气) return;
    // A charge outlives the stealth. Only the effect ends here, and on later frames the cleared
    // flag makes the check above return, so he goes on charging until he releases or rolls. Any
    // other mode is cut off.
    if (_FSM_聚形散气.currState &&
        _FSM_聚形散气.currStateName == PlayerState_聚形散气_State::蓄力) {
      F_结束影身效果();
    } else {
      ChangeToState(正常移动);
    }
  }

  void OnExit() override {
    _Rb2D->drag = _EnterDrag;
    F_结束影身效果();
    // The mode must undo its own changes before it is dropped: a roll cut short would otherwise
    // leave him unable to be hit, and a jump would leave him marked as airborne.
    if (_FSM_聚形散气.currState) _FSM_聚形散气.currState->OnExit();
    _FSM_聚形散气.currState = {};
  }

  // Not forwarded to the mode, so once the dash is over the blow cuts short whichever one is
  // running.
  void F_轻攻击Down() override {
    if (_前摇结束) ChangeToState(破隐一击);
  }
  void F_喝酒() override { Forward(&PlayerState_聚形散气_Base::F_喝酒); }
  void F_翻滚() override { Forward(&PlayerState_聚形散气_Base::F_翻滚); }
  void F_跳跃Down() override { Forward(&PlayerState_聚形散气_Base::F_跳跃Down); }
  void F_重攻击Down() override { Forward(&PlayerState_聚形散气_Base::F_重攻击Down); }
  void F_重攻击Up() override { Forward(&PlayerState_聚形散气_Base::F_重攻击Up); }

  // The pointer names the base's virtual method, so the call reaches the current mode's override.
  // Input during the dash is not stored for later.
  void Forward(void (PlayerState_聚形散气_Base::*input)()) {
    if (_前摇结束 && _FSM_聚形散气.currState) (*_FSM_聚形散气.currState.*input)();
  }

  Clock::Countdown _Timer_前摇;
  bool _前摇结束 = false;
  Ref<EnemyAI_猴子猴孙_聚形散气> _猴子猴孙_聚形散气;
};

Player_StateData& PlayerState_聚形散气_Base::data() { return *owner()._Data; }

void PlayerState_聚形散气_Base::ChangeTo(PlayerState_聚形散气_State next) {
  owner().F_FSM_聚形散气_ChangeState(next);
}

using enum PlayerState_聚形散气_State;

class PlayerState_聚形散气_正常移动 final : public PlayerState_聚形散气_Base {
  void OnEnter() override { _移动速度 = HeroTable().正常移动速度; }
  void OnUpdate() override { owner().Walk(_移动速度); }

  void F_喝酒() override {
    // Tested here because the drinking mode takes its measure of wine without looking.
    if (data()._Curr酒() > 0) ChangeTo(喝酒);
  }
  void F_翻滚() override { ChangeTo(翻滚); }
  void F_跳跃Down() override { ChangeTo(跳跃); }
  void F_重攻击Down() override {
    if (Bonus(kChargeBonus) > 0.1f) ChangeTo(蓄力);
  }

  float _移动速度 = 0;
};

class PlayerState_聚形散气_喝酒 final : public PlayerState_聚形散气_Base {
  // Wine and healing are settled on entry, so cutting the drink short loses nothing. With a
  // maximum life of 200 and a gourd factor of 0.3, he gains 60.
  void OnEnter() override {
    owner().Halt();
    owner()._Ani->Play("喝酒", 0);
    data()._Curr酒(data()._Curr酒() - 1);
    data()._Curr生命(data()._Curr生命() + data()._Max生命() * data()._葫芦_恢复());
    AudioManager::Instance()->F_Play_SFX_玩家_喝酒();
    _Timer = Clock::Countdown(0.55f);
  }
  void OnUpdate() override {
    if (_Timer.Tick()) ChangeTo(正常移动);
  }

  Clock::Countdown _Timer;
};

// Cannot be hit and passes through enemies, as the ordinary roll, but has no perfect dodge.
class PlayerState_聚形散气_翻滚 final : public PlayerState_聚形散气_Base {
  void OnEnter() override {
    // Taken from the owner and not from the body, whose drag the opening dash has left at 0.
    _EnterDrag = owner()._EnterDrag;
    owner()._Rb2D->drag = 0;
    owner().Halt();
    owner()._Ani->Play("翻滚", 0);
    owner().Dash();
    data()._可以受击 = false;
    AudioManager::Instance()->F_Play_SFX_玩家_跳跃_翻滚();
    _Timer = Clock::Countdown(0.315f);
    owner().PayStamina(owner()._Data_Player_招式系数_翻滚._气力消耗);
    owner().PassThroughEnemies(true);
  }
  void OnUpdate() override {
    if (_Timer.Tick()) ChangeTo(正常移动);
  }
  void OnExit() override {
    owner().PassThroughEnemies(false);
    owner()._Rb2D->drag = _EnterDrag;
    data()._可以受击 = true;
  }

  float _EnterDrag = kHeroDrag;
  Clock::Countdown _Timer;
};

class PlayerState_聚形散气_跳跃 final : public PlayerState_聚形散气_Base {
  void OnEnter() override {
    data()._Is腾空 = true;
    owner()._Ani->Play("跳跃", 0);
    // The jump lasts exactly as long as its clip.
    _Timer = Clock::Countdown(data()._Dict_AniName_time.At("跳跃"));
    owner().PayStamina(owner()._Data_Player_招式系数_跳跃._气力消耗);
    AudioManager::Instance()->F_Play_SFX_玩家_跳跃_翻滚();
  }
  void OnUpdate() override {
    owner().F_PlayerMove(_跳跃移动速度, false);
    if (_Timer.Tick()) ChangeTo(正常移动);
  }
  void OnExit() override { data()._Is腾空 = false; }

  float _跳跃移动速度 = 5;
  Clock::Countdown _Timer;
};

// The hero's charge, kept inside stealth. Its release gets the ambush bonus.
class PlayerState_聚形散气_蓄力 final : public PlayerState_聚形散气_Base {
 public:
  PlayerState_聚形散气_蓄力()
      : _移动速度_正常(HeroTable().蓄力移动速度),
        _移动速度_疾奔(HeroTable().正常移动速度),
        _Data_Player_招式系数(MyDataManager::F_Get_Player_招式系数(1011)) {}

 private:
  void OnEnter() override {
    // Left set on exit, so it still holds when the release state takes over.
    data()._是影身蓄力 = true;
    owner().ShowChargeGlow(true);
    const bool sprints = Bonus(kSprintBonus) > 0.1f;
    _当前移动速度 = sprints ? _移动速度_疾奔 : _移动速度_正常;
    Log::Error(sprints ? "蓄力>>疾奔>>{0}" : "蓄力>>正常>>{0}", _当前移动速度);
    _Is释放蓄力 = false;
    _Timer = Clock::Countdown(0.4f);
    data()._能保留豆子 = false;
    EventArgs_Player_豆子_Change::Subscribe(this, &PlayerState_聚形散气_蓄力::F_豆子变化时);
  }

  void OnUpdate() override {
    owner().Walk(_当前移动速度);
    // Tick stands first so that time also counts while the button is held. Letting go after 0.2
    // seconds still waits for the full 0.4.
    if (_Timer.Tick() && _Is释放蓄力) owner().ChangeToState(Player_StateName_Type::释放蓄力);

    owner().PayStamina(_Data_Player_招式系数._气力消耗 * Clock::Delta());
    // Running dry counts as letting go, and is acted on in the next update at the earliest.
    if (data()._Curr气力() <= 0) _Is释放蓄力 = true;
    if (data()._Curr豆子() != Player_StateData::kMostBeans) {
      // A rate per second: 20 from the move and 5 extra give 10 charge over 0.4 seconds. With the
      // beans full this stops, but the stamina drain above does not.
      owner().GainCharge((_Data_Player_招式系数._棍势值 + data()._蓄力额外速度) * Clock::Delta());
    }
  }

  void OnExit() override {
    EventArgs_Player_豆子_Change::UnSubscribe(this, &PlayerState_聚形散气_蓄力::F_豆子变化时);
    owner().ShowChargeGlow(false);
    // Whoever sets this flag during the charge keeps the beans. Otherwise their number is handed
    // over before they are emptied: with 3 beans, _释放豆子 becomes 3 and the current count 0.
    if (data()._能保留豆子) return;
    data()._释放豆子 = data()._Curr豆子();
    data()._Curr豆子(0);
    data()._Curr蓄力(0);
  }

  // Once the stealth has worn off, this is the ordinary roll.
  void F_翻滚() override {
    owner().ShowChargeGlow(false);
    if (data()._Is聚形散气) return ChangeTo(翻滚);
    // The bare name 翻滚 means the mode here, so the hero's own roll needs its full name.
    owner().ChangeToState(Player_StateName_Type::翻滚);
  }
  void F_重攻击Up() override { _Is释放蓄力 = true; }

  void F_豆子变化时(const EventArgs_Player_豆子_Change& beans) {
    if (beans._当前Val != 0) AudioManager::Instance()->F_Play_SFX_玩家_蓄力加豆子时();
  }

  bool _Is释放蓄力 = false;
  const float _移动速度_正常, _移动速度_疾奔;
  float _当前移动速度 = 0;
  const DataInfo_Player招式 _Data_Player_招式系数;
  Clock::Countdown _Timer;
};

template <class SubState>
void AddSubState(PlayerState_聚形散气& owner, PlayerState_聚形散气_State name) {
  auto state = std::make_unique<SubState>();
  // The owner must be set before the move, which leaves this pointer empty.
  state->F_Init(owner);
  owner._FSM_聚形散气.AddState(name, std::move(state));
}

// The modes are built once and reused by every later stealth, so each must reset its timers and
// flags in its own OnEnter.
PlayerState_聚形散气::PlayerState_聚形散气()
    : _Data_Player_招式系数_翻滚(MyDataManager::F_Get_Player_招式系数(1012)),
      _Data_Player_招式系数_跳跃(MyDataManager::F_Get_Player_招式系数(1013)),
      _Data_Player_招式系数_蓄力(MyDataManager::F_Get_Player_招式系数(1011)),
      _翻滚速度(HeroTable().翻滚速度) {
  _Data_Player_技能 = MyDataManager::F_Get_Player_技能(102);
  using Sub = PlayerState_聚形散气_State;
  AddSubState<PlayerState_聚形散气_正常移动>(*this, Sub::正常移动);
  AddSubState<PlayerState_聚形散气_喝酒>(*this, Sub::喝酒);
  AddSubState<PlayerState_聚形散气_翻滚>(*this, Sub::翻滚);
  AddSubState<PlayerState_聚形散气_跳跃>(*this, Sub::跳跃);
  AddSubState<PlayerState_聚形散气_蓄力>(*this, Sub::蓄力);
}

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::聚形散气>() {
  return std::make_unique<PlayerState_聚形散气>();
}

}  // namespace piying
