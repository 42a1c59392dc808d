// The immobilise spell: a short cast, then the enemy nearest him (or, with the upgrade, every one
// in reach) stands frozen. The targets were picked by normal movement as the key went down.
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/layers.h"
#include "player/state_base.h"

namespace piying {
namespace {

// Skill-tree bonuses.
constexpr int kLongerBonus = 1401, kEveryoneBonus = 104;

class PlayerState_定身术 final : public Player_StateBase {
 public:
  PlayerState_定身术() { _Data_Player_技能 = MyDataManager::F_Get_Player_技能(101); }

 private:
  void OnEnter() override {
    Halt();
    _Ani->Play("定身术", 0);
    _NextState = 正常移动;
    _Timer1 = Clock::Countdown(_Time1);
    _Timer = _Time2 - _Time1;
    _成功释放 = false;
    _Data->F_设置技能CD(Player_StateData::_定身术TimerID, _Data_Player_技能._冷却时间);
    _Data->_Curr法力(_Data->_Curr法力() - _Data_Player_技能._法力消耗);
    _定身时间 = _Data_Player_技能._持续时间 + Bonus(kLongerBonus);
  }

  void OnUpdate() override {
    if (!_Timer1.Over()) {
      if (_Timer1.Tick()) Freeze();
      return;
    }
    if (CountDown()) ChangeState(_NextState);
  }

  void OnExit() override {
    if (!_成功释放) AudioManager::Instance()->F_Play_SFX_玩家_力竭();
  }

  // Whoever was picked may have died during the cast; they are passed over.
  void Freeze() {
    _成功释放 = true;
    AudioManager::Instance()->F_Play_SFX_玩家_定身术();
    const auto freeze = [this](const Ref<I定身术>& target) {
      if (target && target->F_得到阵营() != kHeroFaction) target->F_定身(_定身时间);
    };
    if (Bonus(kEveryoneBonus) > 0.5f) {
      for (const Ref<I定身术>& target : std::vector(_Data->_List_定身目标)) freeze(target);
      _Data->_List_定身目标.clear();
    } else {
      freeze(_Data->_定身目标);
      _Data->_定身目标 = {};
    }
  }

  float _定身时间 = 0;
  const float _Time1 = 0.18f, _Time2 = 0.38f;
  Clock::Countdown _Timer1;
  bool _成功释放 = false;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::定身术>() {
  return std::make_unique<PlayerState_定身术>();
}

}  // namespace piying
