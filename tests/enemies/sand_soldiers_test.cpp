// What sets the soldiers of the sand country apart from the wolves they are modelled on.
#include <set>

#include "enemies/chapter2/rat_captain.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "level/projectiles.h"
#include "level/spirit_pickup.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"
#include "ui/widgets.h"

namespace piying {
namespace {

// Timing tests spawn a soldier that acts by itself. The shield tests take one from Captain,
// switched off, and read the result of a blow at once, with no frame run in between.
class SandSoldiers : public ArenaTest {
 protected:
  SandSoldiers() { EnterArena(Sturdy()); }

  int Shots() const { return TimesHeard("弓狼射箭"); }

  // Held still, three units to the hero's right, facing him or away.
  Ref<EnemyAI_鼠校尉> Captain(
      const std::string& json = R"({"extends": "templates/enemies/chapter2/rat_captain"})") {
    const auto captain = Make(json, Placement{.position = Vec2{3, 0}})->Get<EnemyAI_鼠校尉>();
    Ref<IEnemy>(captain)->F_显示();
    // Switched off after he has been shown. Hits still change his health, state and velocity,
    // since the tests read those right after a blow.
    captain->SetEnabled(false);
    return captain;
  }
  static void Face(EnemyAI_鼠校尉& captain, bool towardsHero) {
    // He stands at x = 3, right of the hero, and the shared helper's flag means facing right, so
    // facing the hero is its opposite. The piying:: is needed, as the member of the same name
    // hides the helper.
    piying::Face(captain.object(), !towardsHero);
  }
};

TEST_F(SandSoldiers, TheCrossbowmanLoosesThreeBoltsOnTheBeatAndNoMoreOnceStaggered) {
  const auto rat = SpawnEnemy("chapter2/rat_crossbowman", {10, 0});
  EXPECT_EQ(rat->_FSM.currStateName, 站立) << "shown, he stands";

  Provoke(*rat, "攻击");
  const double began = Clock::Now();
  const int before = Shots();
  std::vector<double> times;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Stamps at most one bolt a check, and before the state is looked at, so a bolt loosed in
        // the last frame of the attack still counts.
        if (Shots() - before > static_cast<int>(times.size()))
          times.push_back(Clock::Now() - began);
        return rat->_FSM.currStateName != 攻击;
      },
      5));
  ASSERT_EQ(times.size(), 3u);
  // The opening frames that Provoke spent waiting for the clip are not counted in `began`.
  EXPECT_NEAR(times[0], 0.85, 0.05);
  EXPECT_NEAR(times[1] - times[0], 0.2, 0.02);
  EXPECT_NEAR(times[2] - times[1], 0.2, 0.02);

  Provoke(*rat, "攻击");
  const int beforeStagger = Shots();
  // 0.95 s lies between the first bolt at about 0.85 s and the second at about 1.05 s, so the
  // stagger comes with one bolt gone. The 1.5 s that follow run past the times of the other two.
  RunFor(0.95f);
  Stagger(*rat);
  RunFor(1.5f);
  EXPECT_EQ(Shots() - beforeStagger, 1) << "the bolts still to come are never loosed";
}

TEST_F(SandSoldiers, TheCrossbowmanWhoCarriesSpiritTenOhSevenDropsItWhereHeFalls) {
  const auto scene = Make(R"({"children": [
    {"name": "精魄1007", "extends": "templates/level/spirit_pickup"},
    {"name": "EnemyList", "children": [
      {"extends": "templates/enemies/chapter2/rat_crossbowman_spirit", "position": [12, 1]}]}]})");
  const auto rat = scene->GetInChildren<EnemyAI_Base>();
  Ref<IEnemy>(rat)->F_显示();
  Kill(*rat);
  const auto spirit = scene->Find("精魄1007");
  EXPECT_TRUE(spirit->Active());
  EXPECT_EQ(spirit->Get<C_精魄>()->_解锁精魄ID, 1007);
  EXPECT_EQ(spirit->Position(), (Vec2{12, 1}));
}

TEST_F(SandSoldiers, TheBoneImpLobsOneBoneAtWhereTheHeroStoodWhenItThrew) {
  const auto imp = SpawnEnemy("chapter2/bone_imp", {9, 1});
  Provoke(*imp, "攻击");
  const double began = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindInWorld<C_弹道_骨灵精>()); }, 1));
  EXPECT_NEAR(Clock::Now() - began, 0.4, 0.03);
  const auto bone = FindInWorld<C_弹道_骨灵精>();
  const Vec2 aimedAt = hero()->object().Position();
  PlaceHero({0, -3});
  Step();
  // From (9, 1) a hero at the origin lies in a direction with y about -0.11, the new spot (0, -3)
  // in one with about -0.41. The tolerance of 0.02 tells them apart.
  EXPECT_NEAR(bone->_RB2D->velocity.Normalized().y, (aimedAt - Vec2{9, 1}).Normalized().y, 0.02)
      << "thrown at a spot, not after the hero";
  const int shots = Shots();
  ASSERT_TRUE(RunUntil([&] { return imp->_FSM.currStateName != 攻击; }, 3));
  EXPECT_EQ(Shots(), shots) << "one bone an attack";
}

TEST_F(SandSoldiers, TheShieldTakesWholeBlowsFromTheFrontUntilItBreaks) {
  const auto captain = Captain();
  Enemy_StateData_鼠校尉& data = captain->_Data_鼠校尉();
  const float health = data._MaxHP, shield = data._护盾血量Max;
  ASSERT_GT(shield, 30);
  EXPECT_EQ(data._Curr生命_盾, shield);

  Face(*captain, true);
  // A blow with far more stagger than damage: the shield has to take both, which is why state and
  // velocity are checked along with health.
  Hit(*captain, 30, 1000);
  EXPECT_EQ(data._Curr生命, health);
  EXPECT_EQ(data._Curr生命_盾, shield - 30);
  EXPECT_EQ(captain->_FSM.currStateName, 站立) << "no stagger from a blocked blow";
  EXPECT_EQ(captain->Parts()._Rb2D->velocity, Vec2{}) << "nor any push";

  // After the first blow shield - 30 is left, so this one has 30 to spare. That excess is lost,
  // and the break itself staggers him although the blow carries no stagger of its own.
  Hit(*captain, shield, 0);
  EXPECT_EQ(data._Curr生命, health) << "the breaking blow passes nothing on";
  EXPECT_LE(data._Curr生命_盾, 0);
  EXPECT_EQ(captain->_FSM.currStateName, 受击);

  Hit(*captain, 20, 0);
  EXPECT_EQ(data._Curr生命, health - 20) << "a broken shield covers nothing";

  Ref<IEnemy>(captain)->F_隐藏();
  Ref<IEnemy>(captain)->F_显示();
  EXPECT_EQ(data._Curr生命_盾, shield) << "whole again when his map shows him";
}

TEST_F(SandSoldiers, ABlowFromBehindTheShieldHurtsAndPushes) {
  const auto captain = Captain();
  Enemy_StateData_鼠校尉& data = captain->_Data_鼠校尉();
  Face(*captain, false);
  Hit(*captain, 30, 0);
  EXPECT_EQ(data._Curr生命, data._MaxHP - 30);
  EXPECT_EQ(data._Curr生命_盾, data._护盾血量Max);
  EXPECT_GT(captain->Parts()._Rb2D->velocity.x, 0) << "away from the hero";
  // No damage and a full measure of stagger, so the change of state comes from poise alone.
  Hit(*captain, 0, data._Max僵直数值);
  EXPECT_EQ(captain->_FSM.currStateName, 受击) << "poise breaks as a swordsman's does";
}

TEST_F(SandSoldiers, ACaptainWithoutAShieldHasThePlainBarAndNeverBlocks) {
  const auto captain = Captain(
      R"({"extends": "templates/enemies/chapter2/rat_captain", "EnemyAI_鼠校尉": {"_有盾": false}})");
  Enemy_StateData_鼠校尉& data = captain->_Data_鼠校尉();
  // Without a shield the field holds -100 from the start, not a full bar or an empty one.
  EXPECT_EQ(data._Curr生命_盾, -100);
  EXPECT_FALSE(data._UI_HP_带盾);
  EXPECT_FALSE(dynamic_cast<ItemUI_EnemyHP_带盾*>(data._UI_HP.Get()));
  Face(*captain, true);
  Hit(*captain, 30, 0);
  EXPECT_EQ(data._Curr生命, data._MaxHP - 30);
}

TEST_F(SandSoldiers, TheBoneWarriorBashesOrChargesOnlyWhileItHasAShield) {
  using Openings = std::set<std::string>;
  const auto openingsOf = [&](EnemyAI_鼠校尉& warrior) {
    Openings openings;
    // Openings are drawn at random, so 60 draws are gathered in a set. Were the three equally
    // likely, the chance of missing one would be below one in a billion.
    for (int attack = 0; attack < 60; ++attack) {
      warrior.ChangeState(攻击);
      openings.insert(std::string(warrior.Parts()._Ani->State()));
    }
    warrior.ChangeState(站立);
    return openings;
  };
  const auto warrior = Captain(R"({"extends": "templates/enemies/chapter2/bone_warrior"})");
  EXPECT_EQ(openingsOf(*warrior), (Openings{"攻击", "盾击", "开车"}));
  warrior->_Data_鼠校尉()._Curr生命_盾 = 0;
  EXPECT_EQ(openingsOf(*warrior), (Openings{"攻击"})) << "broken";

  const auto bare = Captain(
      R"({"extends": "templates/enemies/chapter2/bone_warrior", "EnemyAI_骨悚然": {"_有盾": false}})");
  EXPECT_EQ(bare->_Data_鼠校尉()._Curr生命_盾, -100);
  EXPECT_EQ(openingsOf(*bare), (Openings{"攻击"})) << "never had one";
}

}  // namespace
}  // namespace piying
