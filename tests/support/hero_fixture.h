// The hero alone on an empty stage, with straw men to hit and blows to take.
#pragma once

#include "framework/events.h"
#include "game/layers.h"
#include "player/state_base.h"
#include "support/game_fixture.h"

namespace piying {

// Stands still and remembers every blow.
struct StrawMan final : Component, IBeAttack, I定身术 {
  // Layer and faction are separate: the body is on the enemy layer whatever `faction` says.
  static Ref<StrawMan> Raise(Vec2 position, int faction = kEnemyFaction) {
    const Ref<Object> body = Object::Create("StrawMan");
    body->layer = kEnemyLayer;
    body->SetPosition(position);
    body->Add<Collider>();
    const Ref<StrawMan> man = body->Add<StrawMan>();
    man->faction = faction;
    return man;
  }

  int _阵营() const override { return faction; }
  void _阵营(int value) override { faction = value; }
  // Keeps a copy and takes no damage, so he can be hit again and again and the blows read back in
  // order.
  void BeAttack(AttackInfo& blow) override { blows.push_back(blow); }
  int F_得到阵营() const override { return faction; }
  // The duration is ignored: once set, the flag stays, as nothing here clears it.
  void F_定身(float) override { _Is被定 = true; }

  int faction = 0;
  std::vector<AttackInfo> blows;
};

class HeroTest : public GameTest, public Tracked {
 protected:
  using enum Player_StateName_Type;

  static constexpr const char *kLight = "keyboard/j", *kHeavy = "keyboard/k", *kRoll = "keyboard/l",
                              *kJump = "keyboard/i", *kSpin = "keyboard/o", *kDrink = "keyboard/r",
                              *kLeft = "keyboard/a", *kRight = "keyboard/d", *kUp = "keyboard/w";

  // At (0, 0), facing right.
  void Begin(PlayerItemDataInfo save = {}) {
    StartOnEmptyStage(std::move(save));
    // StartOnEmptyStage ends with a step, in which he may have moved; this puts him back on the
    // exact spot.
    PlaceHero({0, 0});
    // Both listeners are added after the start, so tips and state changes from booting and loading
    // are not recorded.
    EventArgs_Player状态提示::Subscribe(
        this, [this](const EventArgs_Player状态提示& tip) { tips.push_back(tip._Tips); });
    // Records the states he enters, so the one he is in at this moment is not in the list.
    hero()->_FSM.OnStateChange.Add(this, [this](auto, auto next) { states.push_back(next); });
  }
  // With room for three beans.
  void BeginAsVeteran() {
    PlayerItemDataInfo save;
    save._Player等级 = 30;
    Begin(save);
  }

  static Player_StateData& stats() { return *hero()->_Data(); }
  static PlayerMono组件& parts() { return *stats()._Mono组件; }
  static Player_StateName_Type state() { return hero()->_FSM.currStateName; }
  static Vec2 position() { return hero()->object().Position(); }
  static DataInfo_Player招式 Move(int id) { return MyDataManager::F_Get_Player_招式系数(id); }
  // Leaves out whatever the target does to reduce it: an attack of 50 and a factor of 1.2 give 60.
  static float DamageOf(int move) { return stats()._攻击力() * Move(move)._伤害系数; }

  void WaitFor(Player_StateName_Type wanted) {
    // Throws with the state's name if it does not come within WaitUntil's default of 10 seconds.
    WaitUntil(NameOf(wanted), [=] { return state() == wanted; });
  }

  // A staggering blow of 40 from just to his right, unless `adjust` says otherwise. Returns the
  // health it cost.
  static float Strike(const std::function<void(AttackInfo&)>& adjust = [](AttackInfo&) {}) {
    AttackInfo blow(40);
    blow.atk_有僵直 = true;
    blow.atk_击退力度 = 10;
    blow.atk_Pos = position() + Vec2{1, 0};
    // Comes after the defaults so that it can override them, and before health is read, so a
    // change it makes to his health is not counted as damage.
    adjust(blow);
    const float before = stats()._Curr生命();
    hero()->BeAttack(blow);
    // A drop from 100 to 75 returns 25; a blow that costs him nothing returns 0.
    return before - stats()._Curr生命();
  }
  // This and the next are ready-made adjustments, to be passed as in Strike(Ranged).
  static void Ranged(AttackInfo& blow) { blow.atk_Is远程 = true; }
  static void Undodgeable(AttackInfo& blow) { blow.atk_可以被闪避 = false; }

  // Since Begin.
  std::vector<std::string> tips;
  std::vector<Player_StateName_Type> states;
};

}  // namespace piying
