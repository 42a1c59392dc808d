// The three light blows. They are never refused: out of stamina, they are merely feeble.
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "player/state_base.h"

namespace piying {
namespace {

// A blow describes itself in a Swing and passes it to Strike, which plays the clip, steps him
// forward, arms the staff and sets how long the combo stays open. During the first two blows,
// attack presses only write _NextState, and OnUpdate acts on it when the timer runs out. A flag in
// the shared _Data lets normal movement answer a heavy press with the counter.
constexpr int kExhaustedMove = 1001;
// Skill-tree bonuses.
constexpr int kSecondWindBonus = 102, kHasteBonus = 1201, kLongStepBonus = 1202, kGaugeBonus = 1203;

class LightBlow : public Player_StateBase {
 protected:
  struct Swing {
    const char* clip;
    float step, knockBack;
    // The combo's next blow, and for how long after this one it can still be picked up.
    Player_StateName_Type next;
    float grace;
  };

  using Player_StateBase::Player_StateBase;

  void Strike(const Swing& swing) {
    Perform(swing.clip);
    FaceStick();
    Push(swing.step);
    staff->_击退力度 = swing.knockBack;

    // Stamina exactly equal to the cost still counts as enough.
    if (_Data->_Curr气力() < _Data_Player_招式系数._气力消耗) {
      F_创建攻击命中回调(Bonus(kSecondWindBonus) > 0.1f ? _力竭系数_气息不绝 : _力竭系数, false);
      _Data->ShowExhaustion();
    } else {
      F_创建攻击命中回调(false);
    }

    // A bonus of 0.2 gives 0.8: a 0.5 s blow takes 0.4 s and its clip plays at 1.25 speed. The
    // floor of 0.3 keeps the division below away from zero.
    const float haste = Clamp(1 - Bonus(kHasteBonus), 0.3f, 1.f);
    _Timer *= haste;
    _Ani->speed = 1 / haste;
    _NextState = 正常移动;
    // Needs the timer already shortened by haste: 0.4 s plus 0.3 s of grace keeps the combo open
    // for 0.7 s.
    ContinueComboWith(swing.next, _Timer + swing.grace);
  }

 private:
  void OnExit() override {
    _Ani->speed = 1;
    Disarm();
  }

  void F_攻击命中回调() override {
    GainCharge(_Data_Player_招式系数._棍势值 * (1 + Bonus(kGaugeBonus)));
  }

  void F_翻滚() override { ChangeState(翻滚); }

  void F_精魄() override {
    Log::Info("尝试释放>>>>>精魄");
    if (!_Data->_IsOk_精魄()) return Log::Warning("精魄 在冷却 或 未解锁");
    _NextState = 精魄;
    AudioManager::Instance()->F_Play_SFX_玩家_精魄();
  }

  // Must stay declared before the next field, which is computed from it as the state is built.
  const DataInfo_Player招式 _力竭系数 = MyDataManager::F_Get_Player_招式系数(kExhaustedMove);
  const DataInfo_Player招式 _力竭系数_气息不绝 =
      _力竭系数 * MyDataManager::Instance()
                      ->_SOData_PlayerLevel->F_Geto_PlayerLevel_Buff(kSecondWindBonus)
                      ._每一级数值;
};

// The first two, during which a press queues the next blow or the counter stance.
class OpeningBlow : public LightBlow {
 protected:
  using LightBlow::LightBlow;

  void Open(const Swing& swing) {
    Strike(swing);
    followUp_ = swing.next;
    _Data->_重攻击衔接切手技 = true;
  }

 private:
  void OnUpdate() override {
    if (!CountDown()) return;
    // The bean was checked at the press but is spent only now, as the blow ends.
    if (_NextState == 破棍式) return SpendBeanOn(破棍式);
    ChangeToState(_NextState);
    if (_NextState == 精魄) AudioManager::Instance()->F_Play_SFX_玩家_精魄();
  }

  // A later press replaces an earlier one, except a heavy press without a bean, which leaves the
  // queue alone.
  void F_轻攻击Down() override { _NextState = followUp_; }

  void F_重攻击Down() override {
    if (_Data->_Curr豆子() > 0) _NextState = 破棍式;
  }

  Player_StateName_Type followUp_{};
};

class PlayerState_轻棍1 final : public OpeningBlow {
 public:
  PlayerState_轻棍1() : OpeningBlow(1002) {}

  void OnEnter() override {
    const float step = 6 + Bonus(kLongStepBonus);
    Open({.clip = "轻攻击1", .step = step, .knockBack = 6, .next = 轻棍2, .grace = 0.3f});
  }
};

class PlayerState_轻棍2 final : public OpeningBlow {
 public:
  PlayerState_轻棍2() : OpeningBlow(1003) {}

  void OnEnter() override {
    Open({.clip = "轻攻击2", .step = 6, .knockBack = 7, .next = 轻棍3, .grace = 0.3f});
  }
};

class PlayerState_轻棍3 final : public LightBlow {
 public:
  PlayerState_轻棍3() : LightBlow(1004) {}

  void OnEnter() override {
    // Closes the counter opening that the first two blows set.
    _Data->_重攻击衔接切手技 = false;
    Strike({.clip = "轻攻击3", .step = 8, .knockBack = 12, .next = 轻棍4, .grace = 0.75f});
  }
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::轻棍1>() {
  return std::make_unique<PlayerState_轻棍1>();
}

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::轻棍2>() {
  return std::make_unique<PlayerState_轻棍2>();
}

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::轻棍3>() {
  return std::make_unique<PlayerState_轻棍3>();
}

}  // namespace piying
