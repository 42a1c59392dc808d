// The gun, drawn and fired from the keyboard at a real enemy.
#include "framework/events.h"
#include "level/effects.h"
#include "level/projectiles.h"
#include "player/state_base.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

class Gun : public ArenaTest {
 protected:
  using enum Player_StateName_Type;

  static constexpr const char *kGun = "keyboard/g", *kLight = "keyboard/j", *kHeavy = "keyboard/k",
                              *kLeft = "keyboard/a";

  void Begin(bool unlocked = true) {
    PlayerItemDataInfo save;
    save._解锁_AK = unlocked;
    EnterArena(save);
  }

  static Player_StateData& stats() { return *hero()->_Data(); }
  static PlayerMono组件& parts() { return *stats()._Mono组件; }
  static Player_StateName_Type state() { return hero()->_FSM.currStateName; }
  // Bullets and flashes are counted by searching the whole world, so shots that have been removed
  // drop out of the count. TimesHeard("AK") is used instead where the total number fired matters.
  static size_t Bullets() { return WorldRoot().GetAllInChildren<C_弹道>().size(); }
  static size_t Flashes() { return WorldRoot().GetAllInChildren<C_特效>().size(); }
  static float Interval() { return parts()._子弹间隔CD; }
};

TEST_F(Gun, IsDrawnFiredWhileHeldAndPutAway) {
  Begin();
  Tap(kGun);
  EXPECT_EQ(state(), AK);
  Step();
  EXPECT_EQ(parts()._Ani->State(), "AK_站立");

  Press(kLight);
  EXPECT_EQ(Bullets(), 0u) << "the first shot comes in the next frame, not in the press's";
  Step();
  EXPECT_EQ(Bullets(), 1u);
  EXPECT_EQ(Flashes(), 1u);
  EXPECT_EQ(TimesHeard("AK"), 1);
  RunFor(Interval() * 3);
  // The first shot and one for each of the three intervals make four.
  EXPECT_EQ(TimesHeard("AK"), 4);
  Release(kLight);
  RunFor(Interval() * 3);
  EXPECT_EQ(TimesHeard("AK"), 4);

  Press(kHeavy);
  Step();
  EXPECT_EQ(TimesHeard("AK"), 5) << "again at once, and the heavy button fires too";
  Release(kHeavy);

  Tap(kGun);
  EXPECT_EQ(state(), 正常移动);
  EXPECT_EQ(parts()._Ani->State(), "站立");
}

TEST_F(Gun, StaysHolsteredUntilUnlocked) {
  Begin(false);
  Tap(kGun);
  EXPECT_EQ(state(), 正常移动);
}

TEST_F(Gun, ShotsFlyTheWayHeFacesAndHurtAWolf) {
  Begin();
  const auto wolf = SpawnEnemy("chapter1/wolf_swordsman", {-8, 0});
  wolf->F_定身(30);
  Tap(kGun);
  // He must face the wolf at x = -8 before firing; the negative velocity and position below follow
  // from this turn.
  Tap(kLeft);
  const float health = wolf->_Data()._Curr生命;
  Press(kLight);
  Step();
  const Ref<C_弹道> bullet = FindInWorld<C_弹道>();
  ASSERT_TRUE(bullet);
  EXPECT_EQ(bullet->_阵营, kHeroFaction);
  EXPECT_LT(bullet->_RB2D->velocity.x, 0);
  EXPECT_LT(bullet->object().Position().x, 0);
  EXPECT_TRUE(RunUntil([&] { return wolf->_Data()._Curr生命 < health; }, 0.5f));
  // The hit may already have removed the bullet, in which case its Ref tests false and the damage
  // is taken to be 10.
  EXPECT_EQ(health - wolf->_Data()._Curr生命, bullet ? bullet->_伤害 : 10);
}

TEST_F(Gun, FiringHeWalksSlowerAndCannotTurn) {
  Begin();
  Tap(kGun);
  Press(kLeft);
  RunFor(0.5f);
  EXPECT_EQ(parts()._Ani->State(), "AK_移动");
  EXPECT_FALSE(stats()._朝向右边);
  const float walking = parts()._Rb2D->velocity.x;
  Release(kLeft);
  RunFor(0.3f);

  // Turned to the right before the trigger is held, he then walks left backwards. Both speeds are
  // thus to the left, and their ratio is positive: 6 to 8, or 0.75.
  Tap("keyboard/d");
  Press(kLight);
  Press(kLeft);
  RunFor(0.5f);
  EXPECT_TRUE(stats()._朝向右边);
  EXPECT_NEAR(parts()._Rb2D->velocity.x / walking, 6.f / 8, 0.02f);
}

TEST_F(Gun, ABlowStunsHimBrieflyAtFullCostAndTheGunStaysOut) {
  Begin();
  Tap(kGun);
  Press(kLight);
  Step();
  AttackInfo blow(40);
  blow.atk_有僵直 = true;
  blow.atk_击退力度 = 10;
  // The blow comes from his left while he faces right, so he has to turn round, and the knock-back
  // drives him to the right.
  blow.atk_Pos = hero()->object().Position() + Vec2{-1, 0};
  const float health = stats()._Curr生命();
  hero()->BeAttack(blow);
  EXPECT_EQ(health - stats()._Curr生命(), 40);
  EXPECT_EQ(state(), AK);
  EXPECT_EQ(parts()._Ani->State(), "受击");
  EXPECT_FALSE(stats()._朝向右边) << "he turns to the blow";
  EXPECT_GT(parts()._Rb2D->velocity.x, 0);

  const int shots = TimesHeard("AK");
  RunFor(0.2f);
  EXPECT_EQ(TimesHeard("AK"), shots) << "no fire while stunned";
  // That makes 0.35 s since the blow. The trigger has been held throughout, so the fire resumes
  // without another press.
  RunFor(0.15f);
  EXPECT_GT(TimesHeard("AK"), shots);

  // The same blow, now deadly, shows that the drawn gun keeps him out of the stagger state but not
  // out of death.
  blow.atk_生命 = 1e6f;
  RunFor(0.3f);
  hero()->BeAttack(blow);
  EXPECT_EQ(state(), 死亡);
}

TEST_F(Gun, AMapSwitchKeepsTheGunOutButStopsTheFireAndTheShots) {
  Begin();
  Tap(kGun);
  Press(kLight);
  RunFor(0.2f);
  ASSERT_GT(Bullets(), 0u);
  // Only the start of the switch is announced here, and that alone must clear the shots. The
  // release that follows goes unheeded, so the switch itself has to end the fire, or he would go
  // on shooting on the new map.
  EventArgs_切换地图_开始::Trigger();
  Step();
  EXPECT_EQ(Bullets(), 0u);
  Release(kLight);  // lost while he may not act
  GoToMap(101);
  EXPECT_EQ(state(), AK);
  const int shots = TimesHeard("AK");
  RunFor(0.5f);
  EXPECT_EQ(TimesHeard("AK"), shots);
}

}  // namespace
}  // namespace piying
