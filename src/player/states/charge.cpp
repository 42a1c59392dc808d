// Holding the heavy button turns stamina into beans; letting go spends them all on one blow.
#include "framework/events.h"
#include "game/audio_manager.h"
#include "game/camera_controller.h"
#include "game/data_manager.h"
#include "player/states/heavy_blow.h"

namespace piying {
namespace {

// Skill-tree bonuses.
constexpr int kSprintBonus = 103, kPowerBonus = 1302, kAmbushBonus = 1701;

// Leaves for 释放蓄力 only when two things hold: the shortest wind-up is over, and _Is释放蓄力 was set,
// either by letting go or by running out of stamina.
class PlayerState_蓄力 final : public Player_StateBase {
 public:
  PlayerState_蓄力() : Player_StateBase(1011) {}

 private:
  void OnEnter() override {
    // Cleared on entry, so a flag raised during an earlier charge cannot shape this one.
    _Data->_是影身蓄力 = _Data->_能保留豆子 = false;
    ShowChargeGlow(true);
    const bool sprints = Bonus(kSprintBonus) > 0.1f;
    _当前移动速度 = sprints ? HeroTable().正常移动速度 : HeroTable().蓄力移动速度;
    Log::Info(sprints ? "蓄力>>疾奔>>{0}" : "蓄力>>正常>>{0}", _当前移动速度);
    _Is释放蓄力 = false;
    // Even a tap winds up for this long.
    _Timer = 0.4f;
    EventArgs_Player_豆子_Change::Subscribe(this, &PlayerState_蓄力::F_豆子变化时);
  }

  void OnUpdate() override {
    Walk(_当前移动速度);
    // ChangeToState rather than ChangeState, because stamina may be at zero here and ChangeState
    // turns down a move he cannot pay for.
    if (CountDown() && _Is释放蓄力) ChangeToState(释放蓄力);

    // The row's cost and gauge are rates per second here, hence the frame time: a cost of 10 takes
    // 5 in half a second.
    PayStamina(_Data_Player_招式系数._气力消耗 * Clock::Delta());
    if (_Data->_Curr气力() <= 0) _Is释放蓄力 = true;
    // With the beans full the gauge stops growing, though holding on still drains stamina.
    if (_Data->_Curr豆子() != Player_StateData::kMostBeans) {
      GainCharge((_Data_Player_招式系数._棍势值 + _Data->_蓄力额外速度) * Clock::Delta());
    }
  }

  // The beans go however the charge ends: released, rolled out of, or knocked out of him.
  void OnExit() override {
    // Unsubscribed before the beans are emptied below, so that change does not come back to this
    // state.
    EventArgs_Player_豆子_Change::UnSubscribe(this, &PlayerState_蓄力::F_豆子变化时);
    ShowChargeGlow(false);
    if (_Data->_能保留豆子) return;
    // Hands the count to 释放蓄力, which reads _释放豆子 and not the live beans; it has to be copied
    // before they are set to zero.
    _Data->_释放豆子 = _Data->_Curr豆子();
    _Data->_Curr豆子(0);
    _Data->_Curr蓄力(0);
  }

  void F_重攻击Up() override { _Is释放蓄力 = true; }
  void F_翻滚() override { ChangeState(翻滚); }

  void F_豆子变化时(const EventArgs_Player_豆子_Change& beans) {
    if (beans._当前Val != 0) AudioManager::Instance()->F_Play_SFX_玩家_蓄力加豆子时();
  }

  bool _Is释放蓄力 = false;
  float _当前移动速度 = 0;
};

class PlayerState_释放蓄力 final : public HeavyBlow {
 public:
  // In order of beans, like kReleases: two beans pick the third entry of both, row 1007 and the
  // clip 蓄力攻击1. Both tables must reach kMostBeans.
  PlayerState_释放蓄力()
      : _Data_Player招式_系数{MyDataManager::F_Get_Player_招式系数(1005),
                              MyDataManager::F_Get_Player_招式系数(1006),
                              MyDataManager::F_Get_Player_招式系数(1007),
                              MyDataManager::F_Get_Player_招式系数(1008)} {}

 private:
  struct Release {
    const char* clip;
    Rush rush;
    float shakeSeconds, shakeStrength;
    int shakeRate;
  };
  // By the number of beans.
  static constexpr Release kReleases[] = {
      {"蓄力攻击0", {2, 12, 0, 0.5f}, 0.6f, 0.06f, 12},
      {"蓄力攻击0", {2, 12, 0, 0.5f}, 0.7f, 0.08f, 13},
      {"蓄力攻击1", {6, 14, 1, 0.075f}, 0.8f, 0.1f, 14},
      {"蓄力攻击2", {8, 18, 1.35f, 0.08f}, 0.9f, 0.12f, 15},
  };
  // A count that no charge can hold is taken as none.
  int beans() const {
    const int beans = _Data->_释放豆子;
    return beans >= 1 && beans <= Player_StateData::kMostBeans ? beans : 0;
  }
  const Release& release() const { return kReleases[beans()]; }

  void OnEnter() override {
    AudioManager::Instance()->F_Play_SFX_玩家_蓄力时();
    // Arming reads damage, stagger and stamina cost from this field, so the row for the bean count
    // goes in first.
    _Data_Player_招式系数 = _Data_Player招式_系数[beans()];
    Perform(release().clip);
    BeginRush(release().rush);

    staff->_击退力度 = 15;
    F_创建攻击命中回调(beans() == Player_StateData::kMostBeans);
    // Has to follow the arming, which sets the damage afresh. The share comes before the flat
    // bonus and does not scale it: 100 with a bonus of 0.2 becomes 120, and a further 30 makes it
    // 150.
    staff->_伤害 *= 1 + Bonus(kPowerBonus);
    if (_Data->_是影身蓄力) staff->_伤害 += Bonus(kAmbushBonus);
  }

  void OnExit() override {
    HeavyBlow::OnExit();
    ShowChargeGlow(false);
  }

  // Leaves out the base's callback, so a released blow shakes the camera but earns no gauge.
  void F_攻击命中回调() override {
    CameraController::Instance()->F_屏幕震动(release().shakeSeconds, release().shakeStrength,
                                             release().shakeRate);
  }

  // Copied once, when the hero is built.
  const DataInfo_Player招式 _Data_Player招式_系数[4];
};

}  // namespace

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::蓄力>() {
  return std::make_unique<PlayerState_蓄力>();
}

template <>
std::unique_ptr<Player_StateBase> MakeState<Player_StateName_Type::释放蓄力>() {
  return std::make_unique<PlayerState_释放蓄力>();
}

}  // namespace piying
