// The roll, which nothing can hit, and the perfect dodge that a blow early in the roll turns it
// into.
#include "game/audio_manager.h"
#include "player/state_base.h"

namespace piying {
namespace {

// At a steady speed, untouchable, and straight through enemies.
class Dodge : public Player_StateBase {
 protected:
  using Player_StateBase::Player_StateBase;

  void BeginDodge(std::string_view clip, float seconds) {
    _Ani->Play(clip, 0);
    _Timer = seconds;
    _Rb2D->drag = 0;
    _Rb2D->velocity = _Data->Heading() * HeroTable().翻滚速度;
    _Data->_可以受击 = false;
    PassThroughEnemies(true);
  }

  void EndDodge(float drag) {
    _Rb2D->drag = drag;
    _Data->_可以受击 = true;
    PassThroughEnemies(false);
  }
};

class PlayerState_翻滚 final : public Dodge {
 public:
  PlayerState_翻滚() : Dodge(1012) {}

 private:
  static constexpr float _完美闪避触发时间 = 0.175f;

  void OnEnter() override {
    _EnterDrag = _Rb2D->drag;
    BeginDodge("翻滚", 0.315f);
    _Data->_触发完美闪避 = true;
    _完美闪避触发时间timer = Clock::Countdown(_完美闪避触发时间);
    AudioManager::Instance()->F_Play_SFX_玩家_跳跃_翻滚();
    PayStamina(_Data_Player_招式系数._气力消耗);
  }

  void OnUpdate() override {
    Dodge::OnUpdate();
    if (_完美闪避触发时间timer.Tick()) _Data->_触发完美闪避 = false;
  }

  void OnExit() override {
    EndDodge(_EnterDrag);
    _Data->_触发完美闪避 = false;
  }

  float _EnterDrag = 0;
  Clock::Countdown _完美闪避触发时间timer;
};

class PlayerState_完美闪避 final : public Dodge {
  void OnEnter() override {
    _Mono组件->_GO_完美闪避残影Prefab.InstantiateAt(Position())
        ->SetLocalScale({_Data->Facing(), 1});
    BeginDodge("完美闪避", 0.3f);
    // He looks back at what missed him, ready to answer with the combo's last blow.
    F_玩家转向(-_Rb2D->velocity.x);
    ContinueComboWith(轻棍3, 0.6f);
    AudioManager::Instance()->F_Play_SFX_玩家_完美闪避();
  }

  void OnExit() override { EndDodge(kHeroDrag); }

  void F_跳跃Down() override { ChangeState(跳跃); }
  void F_轻攻击Down() override { ChangeToState(轻棍3); }
  void F_重攻击Down() override { ChangeState(蓄力); }
  void F_翻滚() override { ChangeState(翻滚); }
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::翻滚>() {
  return std::make_unique<PlayerState_翻滚>();
}

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::完美闪避>() {
  return std::make_unique<PlayerState_完美闪避>();
}

}  // namespace piying
