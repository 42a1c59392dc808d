// The cache of maps, and what showing one sets going.
#include "enemy/map_object.h"
#include "engine/scene/registry.h"
#include "framework/events.h"
#include "game/layers.h"
#include "game/map_manager.h"
#include "level/arena.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A journal shared by the witnesses of all maps, in which entries such as "hide:1 " stand in the
// order the calls came.
Global<std::string> calls;

// Plays both enemy and boss spawner, and tells otherwise identical maps apart by the ID of the
// MapController above it. It must therefore sit inside a map when it is called.
struct Witness : Component, IEnemy, IBoss生成器 {
  void F_隐藏() override { Note("hide"); }
  void F_显示() override { Note("show"); }
  void F_重置() override { Note("reset"); }
  void Init() override { Note("spawn"); }
  void Note(std::string_view what) const {
    *calls += Format("{}:{} ", what, object().GetInParents<MapController>()->_MapID());
  }
};

// Maps 1 to 6 are alike, but map 6 opens a chapter, and map 7 lacks its enemy list.
class MapCache : public GameTest {
 protected:
  MapCache() {
    // The first child of 传送点 has no zone and is skipped in the numbering, so the exits at -30 and
    // 30 are points 0 and 1, and asking for 2 throws.
    content_.Write("room.json", R"({"extends": "maps/base", "children": [
      {"name": "上香点", "children": [{"children": [{"Witness": {}}]}]},
      {"name": "传送点", "children": [
        {"name": "no zone"},
        {"extends": "templates/level/exit", "position": [-30, -4]},
        {"extends": "templates/level/exit", "position": [30, -4], "C_传送区域": {"_Next_MapID": 2, "_Next_传送点ID": 5}}]},
      {"name": "EnemyList", "children": [{"Witness": {}}, {"children": [{"Witness": {}}]}]}]})");
    content_.Write("opening.json", R"({"extends": "room", "MapController": {"_章节ID": 0}})");
    content_.Write("ruin.json",
                   R"({"extends": "room", "children": [{"name": "EnemyList", "removed": true}]})");
    options.content.push_back(content_.path());
    Reboot();
    // The room files name Witness as a component, so it has to be registered before one of them is
    // loaded.
    Registry::Add<Witness>();
    BootToTitle();

    SOData_Map table;
    for (int id = 1; id <= 7; ++id)
      table._List_Map_Infp.push_back({id, "",
                                      id < 6   ? "Assets/room.prefab"
                                      : id < 7 ? "opening"
                                               : "ruin"});
    // Replaces the shipped map table, which can be reached once the game has booted.
    data()->_SOData_Map = Asset<SOData_Map>(std::make_shared<SOData_Map>(table));
    maps = MapManager::Instance();
  }

  Ref<MapController> Load(int id) {
    const RoutineHandle loading = maps->F_实例化地图(id);
    // Waits for the routine to end, whether or not it succeeded; a failed load then shows as an
    // empty reference from the cache.
    WaitUntil("the load", [&] { return !loading.Running(); });
    return maps->F_Get地图(id);
  }

  Ref<MapManager> maps;
  Vec2 arrival;

 private:
  TemporaryFolder content_;
};

TEST_F(MapCache, ShowingOneHidesTheLastAndUndoesAnyDodge) {
  EXPECT_FALSE(maps->F_加载地图_To_上香点(1, arrival));
  EXPECT_ANY_THROW(maps->F_得到当前地图());
  const auto first = Load(1), second = Load(2);
  // Loading has already initialised the map, so a second Init is refused and its ID stays 1.
  EXPECT_FALSE(first->Init(9));
  // Puts the layers in the state of a dodge under way; showing a map must switch the collision
  // back on.
  Physics::SetLayersCollide(kEnemyLayer, kHeroLayer, false);

  EXPECT_TRUE(maps->F_加载地图_To_上香点(1, arrival));
  EXPECT_EQ(arrival, first->F_Get_传送点(0));
  EXPECT_TRUE(maps->F_加载地图_To_传送点(2, 1, false, arrival));
  EXPECT_GT(arrival.x, 20);
  maps->F_重置();

  // Loading hides each map, showing the second hides the first, and the reset reaches both cached
  // maps, shown or not. A room holds three witnesses, yet each call is noted once per map.
  EXPECT_EQ(*calls, "hide:1 hide:2 show:1 spawn:1 hide:1 show:2 spawn:2 reset:1 reset:2 ");
  EXPECT_FALSE(first->object().Active());
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  EXPECT_EQ(second->F_Get传送点ID连接的_Map_传送点ID(1), std::pair(2, 5));
  for (const int zone : {-1, 2}) EXPECT_ANY_THROW(second->F_Get_传送点(zone));
}

TEST_F(MapCache, TheSixthPushesOutTheOldestEvenWhileItIsShown) {
  maps->F_显示地图(Load(1), true);
  for (int id = 2; id <= 5; ++id) Load(id);
  EXPECT_TRUE(map());
  const auto sixth = Load(6);
  // Five maps fit. Loading the sixth drops map 1, the oldest, so there is no current map until
  // another is shown, and showing map 2 has to cope with that.
  EXPECT_FALSE(map() || maps->F_Get地图(1));
  maps->F_显示地图(maps->F_Get地图(2), false);

  maps->F_清空地图缓存();
  Step();
  EXPECT_FALSE(map() || sixth);
}

TEST_F(MapCache, OneThatCannotBeLoadedIsReportedOnceAndLeavesNothingBehind) {
  EXPECT_FALSE(Load(7));
  EXPECT_FALSE(Load(8));
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("EnemyList"), "没找到该ID对应的地图<<8"));
  // Map 7 fails while it is being set up, so its half-built object has to be removed again.
  EXPECT_THAT(maps->object().Children(), testing::IsEmpty());
}

TEST_F(MapCache, TheMapThatOpensAChapterAnnouncesItEveryTimeItIsShown) {
  std::vector<int> tips;
  EventArgs_章节提示::Subscribe(
      maps, [&](const EventArgs_章节提示& tip) { tips.push_back(tip._章节ID); });
  Load(1);
  Load(6);
  // The two loads above announce nothing; showing 6, then 1, then 6 again gives two tips. Chapter
  // 0 counts as a real chapter.
  for (const int id : {6, 1, 6}) maps->F_加载地图_To_上香点(id, arrival);
  EXPECT_THAT(tips, ElementsAre(0, 0));
}

TEST_F(MapCache, OnlyTheShownMapsLayersSlideWithTheHero) {
  const auto hidden = Load(1)->_GSC, shown = Load(2)->_GSC;
  for (const int id : {1, 2}) maps->F_加载地图_To_上香点(id, arrival);
  game()->F_显示玩家();
  PlaceHero({10, -4});
  Step(2);
  std::vector<float> xs;
  for (const auto& layer : {shown->_Tsf_背景层远1, shown->_Tsf_背景层远, shown->_Tsf_背景层近,
                            shown->_Tsf_场景层, shown->_Tsf_前景层, hidden->_Tsf_前景层}) {
    xs.push_back(layer->Position().x);
  }
  // With the hero at x = 10 the background layers move by 0.1, 0.2 and 0.3 of that, the scene
  // stays put, and the foreground goes 0.2 the other way. Map 1, shown earlier but now hidden,
  // does not move.
  EXPECT_THAT(xs, ElementsAre(1, 2, 3, 0, -2, 0));
}

}  // namespace
}  // namespace piying
