// An ally beside the hero, among real enemies.
#include "level/ally.h"

#include "engine/animation/puppet.h"
#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "player/player_parts.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

class Ally : public ArenaTest {
 protected:
  Ally() {
    EnterArena();
    pig = Spawn<NPCAI_猪八戒>("templates/allies/zhu_bajie", {3, 0});
    // He is spawned three units off, and this call brings him to the hero's side, which the first
    // check of the follow test relies on.
    pig->F_切换场景_PlayerTo正常移动();
  }

  static void SetHeroHealth(float fraction) {
    Player_StateData& stats = *hero()->_Data();
    stats._Curr生命(stats._Max生命() * fraction);
  }

  Ref<NPCAI_猪八戒> pig;
};

TEST_F(Ally, FollowsTheHeroAndRakesAnEnemyInReach) {
  EXPECT_LT(Distance(pig->object().Position(), {0, 0}), 1.6f);
  PlaceHero({-20, 0});
  RunFor(3);
  EXPECT_LT(Distance(pig->object().Position(), {-20, 0}), 4.5f);

  const auto wolf = SpawnEnemy("chapter1/wolf_swordsman", pig->object().Position() + Vec2{3, 0});
  wolf->F_定身(30);
  // The baseline is taken after the spawn, and any loss counts. No key is pressed for the hero, so
  // the loss can be put down to the ally.
  const float health = wolf->_Data()._Curr生命;
  EXPECT_TRUE(RunUntil([&] { return wolf->_Data()._Curr生命 < health; }, 5));
}

// Where the first of the sprite's patches lies in what is drawn, back to front.
size_t DrawnAt(const DrawList& drawn, const Sprite& sprite) {
  // The sprite is recognised by the address of its puppet's sheet, so it must have a puppet. A
  // higher index is drawn later and lies on top. If nothing matches, the check fails but the size
  // of the list is still returned.
  const auto found = std::ranges::find_if(drawn.marks, [&](const Mark& mark) {
    const auto* patch = std::get_if<Patch>(&mark);
    return patch && patch->picture == &sprite.puppet()->sheet();
  });
  EXPECT_NE(found, drawn.marks.end()) << sprite.object().name << " is not drawn";
  return static_cast<size_t>(found - drawn.marks.begin());
}

// Standing on him, or in front of him, the ally is drawn behind him; further off he stands where
// his feet say, before the hero.
TEST_F(Ally, NeverHidesTheHero) {
  const Sprite &heroFigure = *hero()->_Data()->_Mono组件->_SR_Model,
               &allyFigure = *pig->_Mono组件->_SR_Model;
  struct Case {
    Vec2 at;
    bool behind;
  };
  // At {-2, -2} his feet are lower than the hero's, which alone would put him in front, so that
  // row shows nearness overruling the feet. At {9, -1} they are lower too, but he is too far off
  // for that.
  for (const auto& [at, behind] :
       {Case{{0, -0.3f}, true}, Case{{0.4f, 0}, true}, Case{{-2, -2}, true}, Case{{1, 1}, true},
        Case{{9, -1}, false}}) {
    PlaceHero({0, 0});
    pig->object().SetPosition(at);
    // A single step, because the ally follows the hero and would soon leave the spot under test.
    Step();
    const DrawList drawn = engine->Draw();
    EXPECT_EQ(DrawnAt(drawn, allyFigure) < DrawnAt(drawn, heroFigure), behind)
        << "at " << at.x << ", " << at.y;
  }
}

TEST_F(Ally, HealsAHeroBelowTheThresholdOnceACooldown) {
  SetHeroHealth(0.4f);
  RunFor(2);
  EXPECT_NEAR(HeroHealth(), hero()->_Data()->_Max生命() * 0.4f, 0.01f)
      << "exactly at it is not below";

  SetHeroHealth(0.3f);
  const float low = HeroHealth();
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() > low; }, 3));
  // The heal is a flat 25, not a share: with a maximum of 100, 30 would become 55.
  EXPECT_NEAR(HeroHealth(), low + 25, 0.01f);

  // Back below the threshold, so that nothing but the cooldown can hold the heal back. The same
  // share gives the same `low`, which the checks below reuse.
  SetHeroHealth(0.3f);
  RunFor(5);
  EXPECT_NEAR(HeroHealth(), low, 0.01f) << "the cooldown holds";
  EventArgs_Player重生::Trigger();
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() > low; }, 3)) << "and a respawn lifts it";
}

TEST_F(Ally, TakesBlowsWithoutLosingAnythingButHisFooting) {
  RunFor(0.2f);
  // Damage alone, however large, does not stagger him; the third argument of the next blow does.
  Hit(*pig, 1000);
  EXPECT_NE(pig->_FSM.currStateName, EnemyStateName_Type::受击);
  Hit(*pig, 1000, 10);
  EXPECT_EQ(pig->_FSM.currStateName, EnemyStateName_Type::受击);
  RunFor(0.3f);
  EXPECT_EQ(pig->_FSM.currStateName, EnemyStateName_Type::站立);
}

TEST_F(Ally, HidesInASpecialSceneUntilTheNextMap) {
  using enum EventArgs_特殊场景::Type_EventArgs_特殊场景;
  EventArgs_特殊场景::Trigger(飞机大战, true);
  RunFor(0.2f);
  EXPECT_FALSE(pig->object().Active());
  // The end of the scene does not bring him back; the end of a map switch does, at once and beside
  // the hero.
  EventArgs_特殊场景::Trigger(飞机大战, false);
  RunFor(0.2f);
  EXPECT_FALSE(pig->object().Active());

  PlaceHero({10, -2});
  EventArgs_切换地图_结束::Trigger();
  EXPECT_TRUE(pig->object().Active());
  EXPECT_LT(Distance(pig->object().Position(), {10, -2}), 1.6f);
}

}  // namespace
}  // namespace piying

namespace piying {
namespace {

using Allies = GameTest;

TEST_F(Allies, KeepInStepWithTheSaveAndComeOnlyOnce) {
  PlayerItemDataInfo save;
  save._解锁_猪八戒 = true;
  StartGame(save);
  const Ref<NPCAI_猪八戒> pig = game()->_m_NPCAI_猪八戒;
  ASSERT_TRUE(pig);
  EXPECT_FALSE(game()->_m_NPCAI_四姐);
  EXPECT_LT(Distance(pig->object().Position(), hero()->object().Position()), 1.6f);

  // Unlocking him again must keep the ally already there, neither moving to a new one nor adding a
  // second.
  game()->F_解锁_猪八戒({{5, 0}});
  EXPECT_EQ(game()->_m_NPCAI_猪八戒, pig);
  EXPECT_EQ(WorldRoot().GetAllInChildren<NPCAI_猪八戒>().size(), 1u);

  game()->F_解锁_四姐({{5, -2}});
  ASSERT_TRUE(game()->_m_NPCAI_四姐);
  EXPECT_EQ(game()->_m_NPCAI_四姐->object().Position(), Vec2(5, -2));

  // A new game without them sends both away.
  record() = {};
  // The start event brings the allies into line with the record, which has just been emptied.
  EventArgs_开始游戏::Trigger();
  Step();
  EXPECT_FALSE(pig);
  EXPECT_FALSE(game()->_m_NPCAI_四姐);
}

TEST_F(Allies, ASaveThatHadTheDialogueButNotTheFlagGetsTheAllyAtOnce) {
  PlayerItemDataInfo save;
  // Only the finished dialogue is stored; starting the game must derive the flag from it, write it
  // to the record and bring the ally.
  save._List_对话类型_ID_已完成 = {3005};
  StartGame(save);
  EXPECT_TRUE(record()._解锁_猪八戒);
  EXPECT_TRUE(game()->_m_NPCAI_猪八戒);
}

}  // namespace
}  // namespace piying
