// 蝜蝂: its shell's factor on every blow, the rescuer who fells it, and its roaming off the walls.
#include "support/arena_fixture.h"

namespace piying {
namespace {

class BurdenBeetle : public ArenaTest {
 protected:
  void Meet(PlayerItemDataInfo save = {}, Vec2 at = {10, 0}) {
    save._Player_BuffInfo_永久._生命值 = 100000;
    EnterArena(std::move(save));
    beetle = SpawnBoss("chapter2/burden_beetle", at);
  }

  float Health() const { return beetle->_Data()._Curr生命; }
  float Full() const { return beetle->_Data()._MaxHP; }
  EnemyStateName_Type State() const { return beetle->_FSM.currStateName; }
  Ref<Object> Rescuer() const { return WorldRoot().Find("Rescuer"); }

  // Walls of the layer that stops the rescuer, and the beetle.
  static void Wall(Vec2 at, Vec2 size) {
    Make(
        Format(
            R"({{ "layer": 11, "Body": {{ "type": "Static" }}, "Collider": {{ "size": [{}, {}] }} }})",
            size.x, size.y),
        {.position = at});
  }

  Ref<EnemyAI_Boss> beetle;
};

TEST_F(BurdenBeetle, BlowsCountTenfoldAndThirtyfoldWhileItIsDown) {
  Meet();
  Hit(*beetle, 7);
  EXPECT_FLOAT_EQ(Health(), Full() - 70);
  EXPECT_NE(State(), 受击) << "nor does any blow stagger it";

  beetle->ChangeState(受击);
  const float before = Health();
  Hit(*beetle, 7, 1000);
  EXPECT_FLOAT_EQ(Health(), before - 210);
  EXPECT_EQ(State(), 受击);
}

TEST_F(BurdenBeetle, FrozenTheHerosBonusComesBeforeTheShellsFactor) {
  PlayerItemDataInfo save;
  for (int level = 0; level < 3; ++level) save._Player_LevelInfo.F_添加点数(1401);
  save._Player等级 = 10;
  Meet(save);
  ASSERT_FLOAT_EQ(data()->F_Get_PlayerLevel_BuffVal(1402), 4);
  beetle->F_定身(5);
  Hit(*beetle, 6);
  EXPECT_FLOAT_EQ(Health(), Full() - (6 + 4) * 1.15f * 10);
}

TEST_F(BurdenBeetle, AfterThreeOrFourWavesTheRescuerFellsItForATenthOfItsHealth) {
  Meet();
  // Walls close on either side of the hero hold the rescuer near him.
  Wall({-3.5f, 0}, {1, 30});
  Wall({3.5f, 0}, {1, 30});
  const int waves = TimesHeard("地震");
  WaitUntil(
      "the rescuer", [&] { return TimesHeard("我来助你") > 0; }, 30);
  EXPECT_THAT(TimesHeard("地震") - waves, testing::AnyOf(3, 4));
  EXPECT_LE(std::abs(Rescuer()->Position().x), 3.01f);

  const float health = Health();
  RunFor(0.6f);
  EXPECT_EQ(Health(), health);
  WaitUntil(
      "the blow", [&] { return State() == 受击; }, 0.2f);
  EXPECT_FLOAT_EQ(Health(), health - Full() * 0.1f);

  // It lies seven to ten seconds, then stands.
  RunFor(6.9f);
  EXPECT_EQ(State(), 受击);
  WaitUntil(
      "it stands", [&] { return State() != 受击; }, 3.2f);
}

TEST_F(BurdenBeetle, ItsShockWaveHurtsAHeroNearItByItsAttack) {
  Meet({}, {2, 0});
  const float health = HeroHealth();
  // He keeps beside it until it stamps.
  WaitUntil(
      "a shock wave",
      [&] {
        PlaceHero(beetle->object().Position() + Vec2{2.5f, 0});
        return TimesHeard("地震") > 0;
      },
      8);
  EXPECT_EQ(HeroHealth(), health) << "the ground is marked first";
  WaitUntil(
      "it to hurt", [&] { return HeroHealth() < health; }, 1);
  EXPECT_FLOAT_EQ(HeroHealth(), health - beetle->_Data()._Atk);
}

TEST_F(BurdenBeetle, TheRescuersKillingBlowLeavesItDeadNotDown) {
  Meet();
  beetle->_Data()._Curr生命 = 1;
  WaitUntil(
      "its death", [&] { return State() != 站立 && State() != 追击; }, 30);
  EXPECT_EQ(State(), 死亡);
  EXPECT_TRUE(RunUntil([&] { return !beetle; }, 5)) << "it blinks out";
  EXPECT_FALSE(Rescuer()) << "and takes its rescuer with it";
}

TEST_F(BurdenBeetle, ItRoamsWithinItsWallsAtItsOwnPaceAndStandsStillWhenFrozen) {
  Meet({}, {0, 0});
  PlaceHero({30, 30});
  Wall({-5, 0}, {1, 12});
  Wall({5, 0}, {1, 12});
  Wall({0, -4}, {12, 1});
  Wall({0, 4}, {12, 1});
  WaitUntil(
      "the roaming", [&] { return State() == 追击; }, 4);
  for (float t = 0; t < 3 && State() == 追击; t += 1.f / 60) {
    Step();
    const Vec2 at = beetle->object().Position();
    ASSERT_LT(std::abs(at.x), 4.6f);
    ASSERT_LT(std::abs(at.y), 3.6f);
    EXPECT_NEAR(beetle->Parts()._Rb2D->velocity.Length(), 4, 0.01f);
  }
  beetle->F_定身(2);
  const Vec2 frozenAt = beetle->object().Position();
  RunFor(1);
  EXPECT_LT(Distance(beetle->object().Position(), frozenAt), 0.1f);
}

// The spell on a beetle already held takes nothing: it does not save the held beetle's drag as
// the one to go back to.
TEST_F(BurdenBeetle, ASecondSpellOnAFrozenBeetleLeavesItsOwnDragToComeBackTo) {
  Meet({}, {0, 0});
  PlaceHero({30, 30});
  WaitUntil(
      "the roaming", [&] { return State() == 追击; }, 4);
  const float roaming = beetle->Parts()._Rb2D->drag;
  beetle->F_定身(1);
  beetle->F_定身(1);
  ASSERT_TRUE(RunUntil([&] { return !beetle->_Is被定; }, 2));
  EXPECT_FLOAT_EQ(beetle->Parts()._Rb2D->drag, roaming);
}

}  // namespace
}  // namespace piying
