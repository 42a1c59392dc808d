// The ice valley and the tiger's lair, as they ship: where each way out leads, the four fights
// along the road and off it, the spirit that 不能 leaves, and 八戒's word after the hero lands.
#include "game/map_controller.h"
#include "level/chest.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/map_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr int kTempleRoad = 307, kBuneng = 311;
constexpr int kSpiritOfBuneng = 1010;

class IceValleyMaps : public MapTest {
 protected:
  // Walks right until a dialogue opens, and says which one.
  int WalkIntoDialogue() {
    Press("keyboard/d");
    WaitUntil("a dialogue", [] { return Talking(); });
    Release("keyboard/d");
    return UIManager::Instance()->_Data()->_下一个对话ID;
  }
};

struct Way {
  int map, zone, next, point;
};

TEST_F(IceValleyMaps, EveryWayOutLeadsWhereTheRoadGoes) {
  const Way ways[] = {
      {307, 0, -1, -1}, {307, 1, 308, 0}, {307, 2, 312, 0}, {308, 0, 307, 1},
      {308, 1, 309, 0}, {309, 0, 308, 1}, {309, 1, 310, 0}, {310, 0, 309, 1},
      {310, 1, 311, 0}, {311, 0, 310, 1}, {311, 1, 313, 0}, {312, 0, 307, 2},
  };
  for (const int id : {307, 308, 309, 310, 311, 312}) {
    Visit(id);
    int zones = 0;
    for (const Way& way : ways) {
      if (way.map != id) continue;
      ++zones;
      ASSERT_LT(way.zone, static_cast<int>(map()->_List_传送区域.size())) << id;
      const auto& zone = map()->_List_传送区域[way.zone];
      EXPECT_EQ(zone->_Next_MapID, way.next) << id << " zone " << way.zone;
      EXPECT_EQ(zone->_Next_传送点ID, way.point) << id << " zone " << way.zone;
    }
    EXPECT_EQ(map()->_List_传送区域.size(), static_cast<size_t>(zones)) << id;
  }
}

struct Fight {
  int map;
  Enum_Enemy boss;
  int chest;
};

// Each boss is there on the first visit; beaten, he leaves his chest and every way out open.
TEST_F(IceValleyMaps, EachFightStartsItsBossAndEndsWithItsChest) {
  const Fight fights[] = {
      {308, Enum_Enemy::赤尻马猴_1, 3081},
      {310, Enum_Enemy::赤尻马猴_2, 3101},
      {311, Enum_Enemy::不能, 3111},
      {312, Enum_Enemy::寅虎, 3121},
  };
  for (const Fight& fight : fights) {
    Visit(fight.map);
    const auto boss = Boss(fight.boss);
    ASSERT_TRUE(boss) << fight.map;
    const auto chest = Chest(fight.chest);
    ASSERT_TRUE(chest) << fight.map;
    EXPECT_FALSE(chest->object().Active()) << fight.map << ": not while he lives";

    Kill(*boss);
    ConfirmVictory();
    EXPECT_TRUE(data()->F_判断Boss是否已经击败(static_cast<int>(fight.boss))) << fight.map;
    EXPECT_TRUE(chest->object().Active()) << fight.map;
    for (const auto& zone : map()->_List_传送区域) {
      EXPECT_FALSE(zone->_已上锁 && !zone->_已上锁_解锁) << fight.map << " → " << zone->_Next_MapID;
    }
  }
}

// The shrine before the mountain gate stays on an open road: while the hero prays there the monk
// keeps to his gate, and the way back down is not shut while he lives.
TEST_F(IceValleyMaps, BunengKeepsToHisGateWhileTheRoadBackStaysOpen) {
  Visit(kBuneng);
  const auto boss = Boss(Enum_Enemy::不能);
  ASSERT_TRUE(boss);
  const Ref<Object> wall = map()->object().Find("上香点/Arena/LeftWall");
  ASSERT_TRUE(wall);

  PlaceHero({14, -3.3f});
  RunFor(4);
  EXPECT_GT(boss->object().Position().x, wall->Position().x + 2);
  for (const auto& zone : map()->_List_传送区域) {
    if (zone->_Next_MapID == 310) {
      EXPECT_FALSE(zone->_已上锁);
    }
  }

  // Through his wall, he comes for the hero.
  const float waiting = boss->object().Position().x;
  PlaceHero({wall->Position().x + 4, -4});
  RunFor(2);
  EXPECT_LT(boss->object().Position().x, waiting - 1);
}

TEST_F(IceValleyMaps, BunengLeavesHisSpiritWhereHeFellAndItCanBeAbsorbed) {
  Visit(kBuneng);
  const auto boss = Boss(Enum_Enemy::不能);
  ASSERT_TRUE(boss);
  boss->object().SetPosition({58, -5});
  ExpectSpiritWhereBossFalls(*boss, kSpiritOfBuneng);
}

// Come down out of the sky at the road's closed end, the hero hears 八戒 before he reaches the
// shrine.
TEST_F(IceValleyMaps, BajiesWordMeetsTheHeroWhereHeLands) {
  Visit(kTempleRoad, Enum_对话::解锁八戒后按打车键);
  const float landed = hero()->object().Position().x;
  const float left = map()->_GSC->_Tsf_左边界->Position().x;
  EXPECT_GT(landed - left, 8) << "room to come down at speed";

  EXPECT_EQ(WalkIntoDialogue(), static_cast<int>(Enum_对话::解锁八戒后按打车键));
  const auto shrine = map()->object().Find("上香点/Shrine");
  ASSERT_TRUE(shrine);
  EXPECT_LT(hero()->object().Position().x, shrine->Position().x);
}

}  // namespace
}  // namespace piying
