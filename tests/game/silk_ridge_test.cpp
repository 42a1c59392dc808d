// The ridge of chapter four as it ships, from the slope where 黄眉's cloud sets the hero down,
// through the silk wood and its hollow, to 二姐's terrace: where each way out leads, the earth
// god's word at the start, and her fight met from either side, with the chest and the spirit she
// leaves.
#include "engine/physics/physics.h"
#include "framework/events.h"
#include "game/map_controller.h"
#include "level/boss_cloud.h"
#include "level/chest.h"
#include "level/shrine.h"
#include "level/spirit_pickup.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/map_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr int kGreatHall = 316, kSlope = 401, kTerrace = 403;
constexpr int kErjiesChest = 4031, kSpiritOfErjie = 1011;

class SilkRidge : public MapTest {
 protected:
  static PlayerItemDataInfo Beaten(std::initializer_list<Enum_Enemy> bosses) {
    PlayerItemDataInfo save;
    for (const Enum_Enemy boss : bosses) save._List_Boss已击败.push_back(static_cast<int>(boss));
    return save;
  }

  static Vec2 Arrival(int point) { return map()->_List_传送区域.at(point)->F_GetPlayerPos(); }
};

TEST_F(SilkRidge, HuangmeisCloudSetsTheHeroDownAtTheShrineOfChapterFour) {
  Visit(kGreatHall, {}, 0, Beaten({Enum_Enemy::黄眉_2}));
  const auto cloud = WorldRoot().GetInChildren<C_传送区域_筋斗云_Boss>(Search::Everything);
  ASSERT_TRUE(cloud);
  WaitUntil("the cloud", [&] { return cloud->object().Active() && cloud->_Co2D->Enabled(); });
  std::vector<int> chapters;
  EventArgs_章节提示::Subscribe(
      game(), [&](const EventArgs_章节提示& tip) { chapters.push_back(tip._章节ID); });

  PlaceHero(cloud->object().Position());
  WaitUntil("the ridge", [] { return map() && map()->_MapID() == kSlope; });
  WaitForPlay();

  EXPECT_EQ(record()._上香地图ID, kSlope);
  EXPECT_THAT(chapters, testing::Contains(4));
  const auto shrine = map()->_C_土地庙;
  ASSERT_TRUE(shrine);
  EXPECT_LT(Distance(hero()->object().Position(), shrine->_BC2D_传送位置->object().Position()), 2);
}

// The earth god waits a few steps from where the cloud comes down.
TEST_F(SilkRidge, TheEarthGodOpensTheChapterOnTheSlope) {
  Visit(kSlope, Enum_对话::第四回开幕);
  const float landed = hero()->object().Position().x;
  ASSERT_TRUE(WalkUntil("keyboard/d", [] { return Talking(); }));
  EXPECT_EQ(UIManager::Instance()->_Data()->_下一个对话ID, static_cast<int>(Enum_对话::第四回开幕));
  EXPECT_LT(hero()->object().Position().x - landed, 20);
}

// Walking along the floor the slope ends against rock at both ends; the way on is the cave at the
// back.
TEST_F(SilkRidge, TheSlopeIsClosedAtBothEnds) {
  Visit(kSlope);
  const auto& bounds = *map()->_GSC;
  for (const char* key : {"keyboard/a", "keyboard/d"}) {
    Press(key);
    RunFor(12);
    Release(key);
    // He has come to the end and stands against the rock drawn there, well short of the view's
    // edge.
    const float x = hero()->object().Position().x;
    const float left = bounds._Tsf_左边界->Position().x, right = bounds._Tsf_右边界->Position().x;
    const float shortOfTheEnd = std::min(x - left, right - x);
    EXPECT_GT(shortOfTheEnd, 4) << key;
    EXPECT_LT(shortOfTheEnd, 8) << key;
    EXPECT_EQ(map()->_MapID(), kSlope) << key;
  }
}

struct Way {
  int map, point;
  const char* key;  // from that arrival point, back into the way it came by
  int next, nextPoint;
};

// Each arrival point stands before the way it is reached by, so walking on from it goes back: every
// join of the road is walked in both directions.
TEST_F(SilkRidge, EveryWayOutLeadsWhereTheRoadGoes) {
  const Way ways[] = {
      {401, 1, "keyboard/w", 402, 0}, {402, 0, "keyboard/w", 401, 1},
      {402, 1, "keyboard/d", 403, 0}, {402, 2, "keyboard/w", 410, 0},
      {410, 0, "keyboard/a", 402, 2}, {403, 0, "keyboard/a", 402, 1},
      {403, 1, "keyboard/d", 404, 0},
  };
  for (const Way& way : ways) {
    Visit(way.map, {}, way.point, Beaten({Enum_Enemy::二姐}));
    EXPECT_LT(Distance(hero()->object().Position(), Arrival(way.point)), 1.5f) << way.map;
    ASSERT_TRUE(WalkUntil(
        way.key, [&] { return map() && map()->_MapID() == way.next; }, 6))
        << way.map << " pt" << way.point << " → " << way.next;
    WaitForPlay();
    EXPECT_LT(Distance(hero()->object().Position(), Arrival(way.nextPoint)), 1.5f)
        << way.map << " → " << way.next << " pt" << way.nextPoint;
  }
}

// Whichever end he comes in by, the lady meets him well inside her walls, has her word and casts
// herself into the spider; her chest and spirit stay hidden until she falls, and then the way on
// and the way back open.
TEST_F(SilkRidge, ErjieIsMetFromEitherSideAndHerFallOpensTheTerrace) {
  for (const auto& [point, key] : {std::pair{0, "keyboard/d"}, std::pair{1, "keyboard/a"}}) {
    Visit(kTerrace, {Enum_对话::二姐BOSS战前置对话}, point);
    const Ref<Object> lady = map()->object().Find("上香点/ErjieStage/Lady");
    const Ref<Object> left = map()->object().Find("上香点/Arena/LeftWall");
    const Ref<Object> right = map()->object().Find("上香点/Arena/RightWall");
    const auto chest = Chest(kErjiesChest);
    const auto spirit = map()->object().GetInChildren<C_精魄>(Search::Everything);
    ASSERT_TRUE(lady && left && right && chest && spirit);
    EXPECT_TRUE(lady->Active()) << point;
    EXPECT_FALSE(Boss(Enum_Enemy::二姐)) << point;

    ASSERT_TRUE(WalkUntil(key, [] { return Talking(); })) << point;
    EXPECT_EQ(UIManager::Instance()->_Data()->_下一个对话ID,
              static_cast<int>(Enum_对话::二姐BOSS战前置对话));
    const float met = hero()->object().Position().x;
    EXPECT_GT(met, left->Position().x + 4) << point;
    EXPECT_LT(met, right->Position().x - 4) << point;
    ConfirmVictory();
    WaitUntil("her spider form", [] { return bool(Boss(Enum_Enemy::二姐)); });
    const auto boss = Boss(Enum_Enemy::二姐);
    EXPECT_FALSE(lady->Active()) << point;
    EXPECT_FALSE(chest->object().Active()) << point << ": not while she lives";
    EXPECT_FALSE(spirit->object().Active()) << point;
    for (const auto& zone : map()->_List_传送区域) {
      EXPECT_TRUE(zone->_已上锁 && !zone->_已上锁_解锁) << point << " → " << zone->_Next_MapID;
    }

    std::optional<Vec2> fell;
    boss->F_监听Boss死亡(Handler<Vec2>{boss, [&](Vec2 at) { fell = at; }});
    Kill(*boss);
    ConfirmVictory();
    ASSERT_TRUE(fell) << point;
    EXPECT_TRUE(data()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::二姐)));
    EXPECT_TRUE(chest->object().Active()) << point;
    EXPECT_TRUE(spirit->object().Active()) << point;
    EXPECT_EQ(spirit->object().Position(), *fell) << point;
    EXPECT_EQ(spirit->_解锁精魄ID, kSpiritOfErjie);
    for (const auto& zone : map()->_List_传送区域) {
      EXPECT_TRUE(zone->_已上锁_解锁) << point << " → " << zone->_Next_MapID;
    }

    // Absorbed on the first visit only: the second comes back to the same map, whose pickup is
    // spent.
    if (point == 0) {
      PlaceHero(*fell);
      Step(2);
      Tap("keyboard/e");
      Step();
      EXPECT_TRUE(record()._Dict_精魄解锁状态.Contains(kSpiritOfErjie) &&
                  record()._Dict_精魄解锁状态.At(kSpiritOfErjie));
    }
  }
}

}  // namespace
}  // namespace piying
