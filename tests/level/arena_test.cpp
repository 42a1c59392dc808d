/*
 * Plays boss arenas on small maps written as JSON, with a boss that falls only when the test tells
 * it to. The fixture lays a chest, a cloud and a spawner over the arena template; the tests then
 * walk the hero in and read the exits, walls, camera bounds and spoils. A win is first written to
 * the save data and then announced by the boss's death events, so a later visit can find the arena
 * already won. Single walls and the spawner of three bosses are tried on the same fixture.
 */
#include "level/arena.h"

#include "enemy/boss_events.h"
#include "engine/drawing/particles.h"
#include "engine/scene/registry.h"
#include "game/camera_controller.h"
#include "level/boss_cloud.h"
#include "level/chest.h"
#include "level/scenery.h"
#include "level/teleport_zone.h"
#include "level_fixture.h"
#include "player/player_controller.h"

namespace piying {
namespace {

// Does nothing until the test fells it.
struct StrawBoss final : Component, IBoss {
  // Leaves a trace that the spawner made this call, which the test of three bosses reads.
  void F_特殊调用1() override { called = true; }
  void Fall() {
    _Boss死亡();
    _Boss死亡_带位置(object().Position());
  }
  // The second half of a death, raised apart from the fall. The position is sent before the object
  // is destroyed.
  void Vanish() {
    _Boss死亡_消失后();
    _Boss死亡_带位置_消失后(object().Position());
    object().Destroy();
  }

  bool called = false;
};

class BossArena : public LevelTest {
 protected:
  // The maps name StrawBoss in their JSON, so the type has to be registered before one of them is
  // shown.
  BossArena() { Registry::Add<StrawBoss>(); }

  // `spawner` is laid over the arena's own.
  void ShowArena(const std::string& spawner) {
    // The text is spliced in after the Spawner's name, so it must be whole "component": value
    // pairs, without outer braces or a trailing comma.
    ShowMap(R"(
      {"name": "传送点", "children": [{"extends": "templates/level/exit", "position": [-60, -4]}]},
      {"name": "上香点", "children": [{"extends": "templates/level/arena_with_cloud", "children": [
        {"name": "Chest", "C_宝箱": {"_BossName": "广智", "_宝箱ID": 7}},
        {"name": "Cloud", "C_传送区域_筋斗云_Boss": {"_目标点": 102}},
        {"name": "Spawner", )" +
            spawner + "}]}]}");
    Step(2);
  }
  // `more` lands inside the spawner component behind the prefab, so it has to begin with a comma,
  // as in `, "_锁门": false`.
  void ShowPlainArena(const std::string& more = "") {
    ShowArena(R"("C_Boss生成器": {"_BossName": "广智", "_BossPrefab": {"StrawBoss": {}})" + more +
              "}");
  }
  static void Win(Vec2 at) {
    // The defeat is recorded before the events go out, and the boss is moved first because his
    // fall reports where he lies; the chest is expected there.
    data()->F_击败Boss(static_cast<int>(Enum_Enemy::广智));
    boss()->object().SetPosition(at);
    boss()->Fall();
  }

  static Ref<StrawBoss> boss() { return FindInWorld<StrawBoss>(); }
  static Ref<C_宝箱> chest() { return FindInWorld<C_宝箱>(); }
  static Ref<C_传送区域_筋斗云_Boss> cloud() { return FindInWorld<C_传送区域_筋斗云_Boss>(); }
  static float LeftmostView() { return CameraController::Instance()->_CameraMinX; }
};

TEST_F(BossArena, ShutsTheHeroInUntilTheBossFalls) {
  ShowPlainArena();
  ASSERT_TRUE(boss());
  EXPECT_FALSE(chest() || cloud() || ExitOpen());
  // Taken before the hero crosses the wall, as the measure for both the closing and the reopening
  // of the view.
  const float wholeMap = LeftmostView();

  Walk(kRight, 1.5f);
  EXPECT_GT(LeftmostView(), wholeMap);
  Walk(kLeft, 2);
  EXPECT_GT(hero()->object().Position().x, -22);
  // Leaning on the fire, he is seen through the flames that stand in front of him, and only those.
  const auto expectThinFlamesBesideHim = [] {
    int thin = 0;
    for (const auto& flame : WorldRoot().GetAllInChildren<C_场景_玩家在下面就半透明>()) {
      // An alpha of 1 is a solid flame; each one that is not must stand within 1.5 of the hero.
      if (flame->_SR->color.a == 1) continue;
      ++thin;
      EXPECT_NEAR(flame->object().Position().x, hero()->object().Position().x, 1.5f);
    }
    // Without this, the loop would also pass if no flame had thinned at all.
    EXPECT_GE(thin, 1);
  };
  expectThinFlamesBesideHim();
  Walk(kRight, 6);
  EXPECT_LT(hero()->object().Position().x, 22);
  expectThinFlamesBesideHim();

  // He still leans on the right wall as it goes.
  Press(kRight);
  Step(5);
  Win({3, -2});
  Step(5);
  EXPECT_TRUE(ExitOpen());
  EXPECT_EQ(CountOf<C_二进墙>(), 0u);
  EXPECT_EQ(LeftmostView(), wholeMap);
  EXPECT_EQ(chest()->object().Position(), (Vec2{3, -2}));
}

// Where the map ends closer behind a wall than the wall's own stop, the view stops at the map's
// end.
TEST_F(BossArena, TheClosedViewNeverPassesTheMapsEnd) {
  ShowMap(R"({"name": "Right", "position": [25, 0]},
    {"name": "上香点", "children": [{"extends": "templates/level/arena", "children": [
      {"name": "Chest", "C_宝箱": {"_BossName": "广智", "_宝箱ID": 7}},
      {"name": "Spawner", "C_Boss生成器": {"_BossName": "广智", "_BossPrefab": {"StrawBoss": {}}}}]}]})");
  Step(2);
  const float left = LeftmostView(), right = CameraController::Instance()->_CameraMaxX;
  Walk(kRight, 1.5f);
  // The right bound staying put proves something only if the arena has really closed, which the
  // risen left bound shows.
  ASSERT_GT(LeftmostView(), left) << "the arena closes";
  EXPECT_FLOAT_EQ(CameraController::Instance()->_CameraMaxX, right);
}

TEST_F(BossArena, WithoutTheLockLeavesExitsAndViewAlone) {
  ShowPlainArena(R"(, "_锁门": false)");
  const float wholeMap = LeftmostView();
  Walk(kRight, 1.5f);
  EXPECT_TRUE(ExitOpen());
  EXPECT_EQ(LeftmostView(), wholeMap);
}

TEST_F(BossArena, CloudLandsSpeaksAndFliesToItsShrine) {
  // With the dialogues cleared, the speech after the fight counts as not yet heard.
  record()._List_对话类型_ID_已完成.clear();
  ShowPlainArena();
  StandAt({0, -4});
  Win({3, -2});
  RunFor(1.9f);
  EXPECT_FALSE(cloud());
  EXPECT_EQ(HearOut(), 1008);
  // The cloud has landed but cannot be boarded the moment the speech ends, so the flight below has
  // to be waited for.
  EXPECT_FALSE(cloud()->_Co2D->Enabled());

  PlaceHero(cloud()->object().Position());
  WaitUntil("the flight", [] { return map() && map()->_MapID() == 102; });
  EXPECT_EQ(StoredRecord()._上香地图ID, 102);
}

TEST_F(BossArena, ComingBackFindsAFreshBossOrTheSpoils) {
  ShowPlainArena();
  const auto first = boss();
  // Leaving without a win: the old boss must be gone and exactly one new one in his place.
  Revisit();
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(CountOf<StrawBoss>(), 1u);

  Win({3, -2});
  chest()->F_空降显示({9, -5});  // the first place is the one that is kept
  Revisit();
  Step();
  EXPECT_FALSE(boss());
  EXPECT_EQ(CountOf<C_二进墙>(), 0u);
  EXPECT_TRUE(ExitOpen());
  // On a return the cloud can be boarded at once, unlike straight after the win.
  EXPECT_TRUE(cloud()->_Co2D->Enabled());
  EXPECT_EQ(chest()->object().Position(), (Vec2{3, -2}));
}

TEST_F(BossArena, WithoutATemplateIsReportedAndLocksNothing) {
  ShowArena(R"("C_Boss生成器": {"_BossName": "广智"})");
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("<<广智>>预制体不存在")));
  EXPECT_EQ(TakeFaults().size(), 1u);
  EXPECT_TRUE(ExitOpen());
}

TEST_F(BossArena, AWallWithoutASpawnerMovesItsBoundAtEveryCrossingToItsClosedSide) {
  // The bounds in the order min x, max x, min y, max y.
  struct Case {
    const char* type;
    Vec2 anchor, open, closed;
    size_t moved;
  };
  // In the first row, leaving the wall for x = 1.5 must change bound 0, min x, and no other;
  // leaving for x = -1.5 must change none.
  const Case cases[] = {
      {"左开右闭", {-10, -4}, {-1.5f, -4}, {1.5f, -4}, 0},
      {"左闭右开", {10, -4}, {1.5f, -4}, {-1.5f, -4}, 1},
      {"上开下闭", {0, 1}, {0, -2.5f}, {0, -5.5f}, 3},
      {"上闭下开", {0, -18}, {0, -5.5f}, {0, -2.5f}, 2},
  };
  const auto bounds = [camera = CameraController::Instance()] {
    return std::array{camera->_CameraMinX, camera->_CameraMaxX, camera->_CameraMinY,
                      camera->_CameraMaxY};
  };
  // The hero is put inside the wall first, so that he leaves it on the given side.
  const auto leaveFor = [&](Vec2 side) {
    StandAt({0, -4});
    StandAt(side);
  };
  ShowMap("");
  for (const Case& wall : cases) {
    SCOPED_TRACE(wall.type);
    const auto made = Make(R"({"layer": 11, "position": [0, -4], "Collider": {},
      "C_二进墙": {"_Tsf_更新边界锚点": "Anchor", "_Enum_二进墙类型": ")" +
                           std::string(wall.type) + R"("}, "children": [{"name": "Anchor"}]})");
    made->Find("Anchor")->SetPosition(wall.anchor);
    map()->F_更新边界();
    const auto whole = bounds();
    leaveFor(wall.open);
    EXPECT_EQ(bounds(), whole);

    for (int crossing = 0; crossing < 2; ++crossing) {
      // Resets the bounds to the whole map, so the second round shows that the wall works more
      // than once.
      map()->F_更新边界();
      leaveFor(wall.closed);
      const auto now = bounds();
      for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i] != whole[i], i == wall.moved) << i;
    }
    // The next wall stands on the same spot, so this one has to be gone first.
    made->Destroy();
    Step();
  }
}

TEST_F(BossArena, OfThreeBossesEndsOnlyWithTheThird) {
  // The null overrides the template's single spawner, leaving the one for three bosses.
  ShowArena(R"("C_Boss生成器": null,
    "Particles": {"picture": "effects/clod", "rate": 1},
    "C_Boss生成器_黄眉": {"_BossName_3": "广智", "_PS_血雾": ".", "_C_宝箱_Boss": "Chest",
      "_BossPrefab_1": {"StrawBoss": {}}, "_BossPrefab_2": {"StrawBoss": {}}, "_BossPrefab_3": {"StrawBoss": {}}})");
  const auto mist = FindInWorld<C_Boss生成器_黄眉>()->_PS_血雾;
  // Holds for the first two bosses: the fall starts the mist, and the vanishing brings the next
  // boss while the exit stays shut and the chest hidden.
  const auto fell = [&] {
    EXPECT_FALSE(boss()->_开启Boss死亡UI);
    boss()->object().SetPosition({-5, -1});
    boss()->Fall();
    EXPECT_TRUE(mist->Playing());
    boss()->Vanish();
    Step();
    EXPECT_FALSE(ExitOpen() || chest());
  };
  fell();
  // The second boss appears where the first one fell.
  EXPECT_EQ(boss()->object().Position(), (Vec2{-5, -1}));
  Revisit();
  Step();
  EXPECT_TRUE(boss()->called);  // the first again
  EXPECT_FALSE(mist->Playing());

  // The visit began again with the first boss, so two more falls are needed to reach the third.
  fell();
  fell();
  EXPECT_FALSE(mist->Playing());
  EXPECT_TRUE(boss()->_开启Boss死亡UI);
  Win({3, -2});
  Step();
  EXPECT_TRUE(ExitOpen() && chest());
}

}  // namespace
}  // namespace piying
