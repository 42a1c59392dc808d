// Carrying a lit firecracker over his head. He walks slowly, the fuse counts down above him, and
// letting go of an attack button throws it the way he faces. Held too long, it bursts in his hands.
#include "level/firecracker.h"

#include "engine/core/text.h"
#include "engine/drawing/particles.h"
#include "game/audio_manager.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/ids.h"
#include "player/state_base.h"
#include "ui/widgets.h"

namespace piying {
namespace {

constexpr float kCarryingSpeed = 8;
// A burst in his hands throws him back this hard, from in front of him.
constexpr float kBackfireKnockBack = 20;
constexpr Vec2 kHandsAboveFeet{0, 1};
constexpr float kFlinchSeconds = 0.12f;
// Between his raised hands.
constexpr Vec2 kHeldAboveFeet{0.25f, 3.1f};

class PlayerState_爆竹 final : public Player_StateBase {
 public:
  Player_StateBase& Init(Player_StateData& data) override {
    Player_StateBase::Init(data);
    const DataInfo_Enemy基础数值 row =
        MyDataManager::Instance()->_SOData_Enemy->F_基础数值(static_cast<int>(Enum_Enemy::爆竹));
    _倒计时Time = row._生命值;
    _反噬伤害 = row._僵直增幅;
    return *this;
  }

 private:
  void OnEnter() override {
    _Timer = 0;
    _已经引爆 = false;
    _受击Timer = Clock::Countdown(-1);
    _倒计时Timer = Clock::Countdown(_倒计时Time);
    if (_Mono->_Curr爆竹) {
      _held = _Mono->_Curr爆竹->_GO_举起Prefab.Instantiate({.parent = &_Mono->object()});
      _held->SetLocalPosition(kHeldAboveFeet);
    }
    if (const auto label = Countdown()) {
      // Over what he holds up, where it can be read, or else where his tips go.
      const Ref<Object> over = _held ? _held->Find("Label") : Ref<Object>();
      label->F_SetTarget(over ? over : _Mono组件->_TipsUI);
      label->_可见性(true);
      ShowFuse(*label);
    }
    AudioManager::Instance()->F_Play_SFX_投掷();
  }

  void OnUpdate() override {
    if (_已经引爆) return;
    const bool fuseOut = _倒计时Timer.Tick();
    if (const auto label = Countdown()) ShowFuse(*label);

    if (fuseOut) return Backfire();

    if (!_受击Timer.Over()) {
      _受击Timer.Tick();
      return;
    }
    _Ani->Play(F_PlayerMove(kCarryingSpeed, true) ? "举爆竹_移动" : "举爆竹_站立");
  }

  // Whatever takes him out of this state but a throw or a burst, death or a map switch, puts the
  // firecracker out with him: it would hang inactive over his head, and the arena would wait for
  // its burst for ever.
  void OnExit() override {
    if (_held) _held->Destroy();
    _held = {};
    if (const auto firecracker = std::exchange(_Mono->_Curr爆竹, {})) firecracker->F_熄灭();
  }

  void F_轻攻击Up() override { F_丢爆竹(); }
  void F_重攻击Up() override { F_丢爆竹(); }

  void F_丢爆竹() {
    const auto firecracker = std::exchange(_Mono->_Curr爆竹, {});
    if (!firecracker || _已经引爆) return;
    AudioManager::Instance()->F_Play_SFX_投掷();
    firecracker->F_被丢出(_倒计时Timer.Left(), Position(), {_Data->Facing(), 0});
    ChangeToState(正常移动);
  }

  void Backfire() {
    _已经引爆 = true;
    _Mono->_BeAttack_Pos = Position() + Vec2{_Data->Facing(), 0};
    _Mono->_BeAttack_击退力度 = kBackfireKnockBack;
    if (!GameManager::_免疫伤害) _Data->Wound(_反噬伤害);
    const auto firecracker = std::exchange(_Mono->_Curr爆竹, {});
    if (_Data->_Curr生命() <= 0) {
      ChangeToState(死亡);
    } else {
      _Data->_本次受击时长 = Player_StateData::_默认受击时长;
      _Data->_本次硬直是虚弱动作 = false;
      ChangeToState(受击);
    }
    if (firecracker) firecracker->F_引爆(Position() + kHandsAboveFeet);
  }

  // He flinches but keeps hold of it.
  void BeAttack(AttackInfo& blow) override {
    _Data->NoteBlow(blow);
    _Data->Wound(blow.atk_生命);
    if (_Data->_Curr生命() <= 0) return ChangeToState(死亡);
    _受击Timer = Clock::Countdown(kFlinchSeconds);
    Recoil(_Mono->_BeAttack_击退力度);
    FaceBlow();
  }

  Ref<ItemUI_文本> Countdown() const {
    return _Mono->_Curr爆竹 ? _Mono->_Curr爆竹->_ItemUI_倒计时() : Ref<ItemUI_文本>();
  }
  void ShowFuse(ItemUI_文本& label) const {
    label.F_SetText(Format("{:.1f}", std::max(_倒计时Timer.Left(), 0.f)));
  }

  Clock::Countdown _受击Timer{-1};
  float _倒计时Time = 3;
  Clock::Countdown _倒计时Timer;
  float _反噬伤害 = 0;
  bool _已经引爆 = false;
  Ref<Object> _held;
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::爆竹>() {
  return std::make_unique<PlayerState_爆竹>();
}

}  // namespace piying
