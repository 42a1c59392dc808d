// The monkey clones and the stealth decoy, among real enemies.
#include "level/clones.h"

#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "game/tables.h"
#include "level/effects.h"
#include "level/turning_orb.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

class Clones : public ArenaTest {
 protected:
  Clones() { EnterArena(); }

  static Ref<EnemyAI_猴子猴孙> Summon(Vec2 at, float lifetime = 30) {
    const auto clone = Spawn<EnemyAI_猴子猴孙>("templates/hero/clone", at);
    // Binding gives the clone its hero, its lifetime and the stats of the first level in the
    // table. The default of 30 seconds outlasts the tests that do not set their own.
    clone->F_绑定玩家(hero(), lifetime, data()->_SOData_PlayerOther->_List_猴子猴孙等级[0]);
    return clone;
  }
  // Counts every effect in the world, so an exact count holds only where nothing else leaves one.
  static size_t Smoke() { return WorldRoot().GetAllInChildren<C_特效>().size(); }
};

TEST_F(Clones, AnUnboundCloneIdlesForASecondAndGoesUpInSmoke) {
  const auto clone = Spawn<EnemyAI_猴子猴孙>("templates/hero/clone", {3, 0});
  RunFor(0.9f);
  ASSERT_TRUE(clone);
  EXPECT_EQ(Distance(clone->object().Position(), {3, 0}), 0);
  RunFor(0.2f);
  EXPECT_FALSE(clone);
  EXPECT_EQ(Smoke(), 1u);
}

// Fourteen seconds counted down as a float would take a frame more.
TEST_F(Clones, ALifetimeEndsOnTheFrameThatItIsDue) {
  const auto clone = Summon({3, 0}, 14);
  // At 60 steps a second, 14 seconds are 840 steps: the clone must still be there after 839 and
  // gone after one more.
  Step(839);
  ASSERT_TRUE(clone);
  Step();
  EXPECT_FALSE(clone);
}

TEST_F(Clones, FollowTheHeroAndBeatAnEnemyWithTheStaff) {
  const auto clone = Summon({-3, 0});
  PlaceHero({-12, 0});
  RunFor(2);
  EXPECT_LT(Distance(clone->object().Position(), {-12, 0}), 5);

  const auto wolf = SpawnEnemy("chapter1/wolf_swordsman", {-4, 0});
  wolf->F_定身(30);
  const float health = wolf->_Data()._Curr生命;
  EXPECT_TRUE(RunUntil([&] { return wolf->_Data()._Curr生命 < health; }, 4));
  // The wait stops at the first loss, so exactly one blow is measured, and it must equal the
  // attack of the clone's level.
  EXPECT_EQ(wolf->_Data()._Curr生命,
            health - data()->_SOData_PlayerOther->_List_猴子猴孙等级[0]._攻击);
}

TEST_F(Clones, TakeBlowsLikeSmallEnemiesAndFallForGood) {
  const auto clone = Summon({3, 0});
  Step();
  Hit(*clone, 1, 1);
  EXPECT_EQ(clone->_FSM.currStateName, 受击);
  Hit(*clone, 1000);
  EXPECT_EQ(clone->_FSM.currStateName, 死亡);
  // A blow that would stagger a living clone must not pull a fallen one out of its death.
  Hit(*clone, 1, 1);
  EXPECT_EQ(clone->_FSM.currStateName, 死亡);
  // The fall lasts between 2.3 and 2.4 seconds.
  RunFor(2.3f);
  ASSERT_TRUE(clone);
  RunFor(0.1f);
  EXPECT_FALSE(clone);
}

TEST_F(Clones, ALifetimeThatEndsMidFallStillEndsIt) {
  const auto clone = Summon({3, 0}, 0.5f);
  Step();
  Hit(*clone, 1000);
  // Far shorter than the fall itself, so it is the lifetime that removes the clone here.
  RunFor(0.5f);
  EXPECT_FALSE(clone);
  EXPECT_EQ(Smoke(), 1u);
}

TEST_F(Clones, ATurnedCloneHuntsTheHero) {
  const auto clone = Summon({3, 0});
  Step();
  clone->F_策反();
  RunFor(0.2f);
  EXPECT_EQ(clone->_阵营(), kEnemyFaction);
  EXPECT_EQ(clone->object().tag, "Untagged");
  const float health = HeroHealth();
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 5));
}

TEST_F(Clones, AnOrbFliesToItsCloneWhereverItGoesAndTurnsIt) {
  const auto clone = Summon({6, 0});
  const auto orb = Spawn<C_策反Test>("templates/hazards/turning_orb", {-6, 2});
  orb->F_绑定猴子猴孙(clone);
  // Moved after the binding, so the orb has to track the clone rather than fly to where it first
  // stood.
  clone->object().SetPosition({6, -3});
  EXPECT_TRUE(RunUntil([&] { return orb->_完成移动; }, 2));
  EXPECT_EQ(clone->_阵营(), kEnemyFaction);
  EXPECT_EQ(orb->object().Parent(), clone->_Tsf_策反特效Pos);

  // Without its clone it only flies to where the clone was last, and is gone.
  const auto stray = Spawn<C_策反Test>("templates/hazards/turning_orb", {-6, 0});
  stray->F_绑定猴子猴孙(Summon({0, 4}));
  // Destroyed before the orb has taken a step, so it must cope with a target that no longer
  // exists.
  stray->_策反目标_EnemyAI_猴子猴孙->object().Destroy();
  EXPECT_TRUE(RunUntil([&] { return !stray; }, 2));
}

TEST_F(Clones, AMapSwitchTakesThemAll) {
  const auto clone = Summon({3, 0});
  const auto decoy = Spawn<EnemyAI_猴子猴孙_聚形散气>("templates/hero/decoy", {-3, 0});
  EventArgs_切换地图_开始::Trigger();
  Step();
  EXPECT_FALSE(clone);
  EXPECT_FALSE(decoy);
}

TEST_F(Clones, TheDecoyShrugsOffBlowsAndFadesWhenDismissed) {
  const auto decoy = Spawn<EnemyAI_猴子猴孙_聚形散气>("templates/hero/decoy", {-3, 0});
  // Neither the damage nor the stagger may move, fell or remove it.
  Hit(*decoy, 1000, 1000);
  RunFor(5);
  ASSERT_TRUE(decoy);
  EXPECT_EQ(Distance(decoy->object().Position(), {-3, 0}), 0);
  decoy->F_销毁();
  // Dismissal is not instant: the decoy is still there after 0.4 seconds and gone by 0.6.
  RunFor(0.4f);
  ASSERT_TRUE(decoy);
  RunFor(0.2f);
  EXPECT_FALSE(decoy);
}

}  // namespace
}  // namespace piying
