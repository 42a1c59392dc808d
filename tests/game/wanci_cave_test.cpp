// The last stretch of chapter four, as it ships: out of the cave floor into the gorge where 小黄龙
// keeps the way, through the sisters' larder of cocoons, where 四姐 says what it is, with the pond
// off to one side, and into 盘丝洞, where 紫蛛儿 comes down to meet the hero and the game's last
// fight ends with the way back out open.
#include "enemies/chapter4/zizhuer.h"
#include "game/map_controller.h"
#include "level/chest.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/map_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr int kCaveFloor = 406, kGorge = 407, kLarder = 408, kPanshi = 409, kPond = 412;

class WanciCave : public MapTest {
 protected:
  ~WanciCave() override { GameManager::_免疫伤害 = false; }

  // The bosses of the road beaten, so that every way out is open.
  static PlayerItemDataInfo Beaten() {
    PlayerItemDataInfo save;
    for (const Enum_Enemy boss : {Enum_Enemy::小黄龙, Enum_Enemy::紫蛛儿})
      save._List_Boss已击败.push_back(static_cast<int>(boss));
    return save;
  }

  static Ref<C_传送区域> ZoneTo(int mapID) {
    for (const auto& zone : map()->_List_传送区域) {
      if (zone->_Next_MapID == mapID) return zone;
    }
    return {};
  }
  static bool Locked(const C_传送区域& zone) { return zone._已上锁 && !zone._已上锁_解锁; }

  // Walks into the way to `mapID`: from the floor's middle for one at an end, from the front of the
  // floor for one at its back edge. Says where he came out.
  int WalkInto(int mapID) {
    const auto zone = ZoneTo(mapID);
    EXPECT_TRUE(zone) << map()->_MapID() << " has no way to " << mapID;
    if (!zone) return -1;
    const Vec2 at = zone->object().Position();
    const bool back = at.y > -2;
    const bool right = at.x > map()->F_Get_传送点(0).x;
    PlaceHero(back ? Vec2{at.x, -4} : Vec2{at.x + (right ? -4.f : 4.f), -4});
    Step(2);
    const int from = map()->_MapID();
    const char* key = back ? "keyboard/w" : right ? "keyboard/d" : "keyboard/a";
    Press(key);
    WaitUntil("the way from " + std::to_string(from) + " to " + std::to_string(mapID),
              [&] { return map() && map()->_MapID() != from; });
    Release(key);
    WaitForPlay();
    return map()->_MapID();
  }

  static bool Heard(Enum_对话 dialogue) { return data()->F_判断对话(static_cast<int>(dialogue)); }
  static int Speaking() { return UIManager::Instance()->_Data()->_下一个对话ID; }

  // Through banners and lines until `dialogue` has been heard to its end, and back to play.
  void HearOut(Enum_对话 dialogue) {
    for (int taps = 0; taps < 150 && !Heard(dialogue); ++taps) {
      Tap("keyboard/space");
      RunFor(0.1f);
    }
    EXPECT_TRUE(Heard(dialogue)) << static_cast<int>(dialogue);
    ConfirmVictory();
  }

  void Fell(EnemyAI_Boss& boss) {
    WaitUntil("the boss to fall", [&] {
      AttackInfo blow(boss._Data()._Curr生命 + 1);
      blow.atk_Pos = hero()->object().Position();
      boss.BeAttack(blow);
      return boss._Data()._Is死亡;
    });
  }
};

// Every way of the stretch, there and back, leads to the map and the point that the next map keeps
// for it, and brings the hero out clear of the way he came by.
TEST_F(WanciCave, EveryWayLeadsWhereTheRoadGoes) {
  struct Join {
    int from, to, point;
  };
  const Join joins[] = {
      {kCaveFloor, kGorge, 0}, {kGorge, kLarder, 0},    {kLarder, kPanshi, 0},
      {kLarder, kPond, 0},     {kPond, kLarder, 2},     {kPanshi, kLarder, 1},
      {kLarder, kGorge, 1},    {kGorge, kCaveFloor, 1},
  };
  Visit(kCaveFloor, {}, 0, Beaten());
  GameManager::_免疫伤害 = true;
  for (const Join& join : joins) {
    if (map()->_MapID() != join.from) {
      GoToMap(join.from);
      WaitForPlay();
    }
    ASSERT_EQ(WalkInto(join.to), join.to) << join.from;
    EXPECT_LT(Distance(hero()->object().Position(), map()->F_Get_传送点(join.point)), 1.5f)
        << join.from << " to " << join.to;
    const auto back = ZoneTo(join.from);
    ASSERT_TRUE(back) << join.to << " has no way back to " << join.from;
    EXPECT_GT(Distance(hero()->object().Position(), back->object().Position()), 2.5f)
        << "arriving in " << join.to << " from " << join.from;
  }
}

// 小黄龙 meets the hero in the gorge with his word, keeps the ways shut while he lives, and falls
// with 四姐's plea for him; his fall opens the ways and brings down the chest where he lay.
TEST_F(WanciCave, TheGorgeFightStartsWithHisWordAndEndsWithTheChestAndTheWaysOpen) {
  Visit(kGorge, {Enum_对话::小黄龙BOSS战前置对话, Enum_对话::打败小黄龙四妹对话});
  GameManager::_免疫伤害 = true;
  const auto chest = map()->object().Find("上香点/Arena/Chest")->Get<C_宝箱>();
  ASSERT_TRUE(chest);
  EXPECT_FALSE(chest->object().Active());
  const auto on = ZoneTo(kLarder), back = ZoneTo(kCaveFloor);
  ASSERT_TRUE(on && back);

  ASSERT_TRUE(WalkUntil(
      "keyboard/d", [] { return Talking(); }, 8))
      << "his word";
  EXPECT_EQ(Speaking(), static_cast<int>(Enum_对话::小黄龙BOSS战前置对话));
  HearOut(Enum_对话::小黄龙BOSS战前置对话);
  const auto boss = Boss(Enum_Enemy::小黄龙);
  ASSERT_TRUE(boss);
  EXPECT_TRUE(Locked(*on));
  EXPECT_TRUE(Locked(*back));

  Fell(*boss);
  const Vec2 fell = boss->object().Position();
  HearOut(Enum_对话::打败小黄龙四妹对话);
  EXPECT_TRUE(data()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::小黄龙)));
  EXPECT_FALSE(Locked(*on));
  EXPECT_FALSE(Locked(*back));
  RunFor(1.5f);
  EXPECT_TRUE(chest->object().Active());
  EXPECT_LT(Distance(chest->object().Position(), fell), 2) << "where he slid under the last blow";
  EXPECT_EQ(WalkInto(kLarder), kLarder);
}

// 四姐 says what the larder is the first time the hero walks through it, and only then.
TEST_F(WanciCave, SiJieSpeaksOfTheLarderOnce) {
  Visit(kLarder, Enum_对话::万慈窟场景对话);
  ASSERT_TRUE(WalkUntil(
      "keyboard/d", [] { return Talking(); }, 6))
      << "her word";
  EXPECT_EQ(Speaking(), static_cast<int>(Enum_对话::万慈窟场景对话));
  EXPECT_LT(hero()->object().Position().x, ZoneTo(kPond)->object().Position().x)
      << "before the first of the keepers";
  HearOut(Enum_对话::万慈窟场景对话);

  GoToMap(kGorge);
  GoToMap(kLarder);
  WaitForPlay();
  EXPECT_FALSE(WalkUntil(
      "keyboard/d", [] { return Talking(); }, 3));
}

// From the larder into 盘丝洞: she comes down, speaks, casts and fights; her fall brings her last
// word and leaves the way back out open.
TEST_F(WanciCave, ZizhuerMeetsTheHeroComingFromTheLarderAndHerFallOpensTheWayOut) {
  Visit(kLarder, {Enum_对话::紫蛛儿BOSS战前置对话, Enum_对话::紫蛛儿BOSS战战胜对话});
  GameManager::_免疫伤害 = true;
  ASSERT_EQ(WalkInto(kPanshi), kPanshi);
  const auto out = ZoneTo(kLarder);
  ASSERT_TRUE(out);
  const auto chest = map()->object().Find("上香点/Arena/Chest")->Get<C_宝箱>();
  ASSERT_TRUE(chest);

  ASSERT_TRUE(WalkUntil(
      "keyboard/d", [] { return Talking(); }, 10))
      << "her word";
  EXPECT_EQ(Speaking(), static_cast<int>(Enum_对话::紫蛛儿BOSS战前置对话));
  HearOut(Enum_对话::紫蛛儿BOSS战前置对话);
  WaitUntil(
      "her to turn", [] { return bool(Boss(Enum_Enemy::紫蛛儿)); }, 5);
  const auto boss = Boss(Enum_Enemy::紫蛛儿);
  ASSERT_TRUE(boss);
  EXPECT_TRUE(Locked(*out));
  EXPECT_FALSE(chest->object().Active());

  Fell(*boss);
  HearOut(Enum_对话::紫蛛儿BOSS战战胜对话);
  EXPECT_TRUE(data()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::紫蛛儿)));
  EXPECT_FALSE(Locked(*out));
  EXPECT_TRUE(chest->object().Active()) << "her chest, hidden until she fell";
  EXPECT_EQ(WalkInto(kLarder), kLarder);
}

}  // namespace
}  // namespace piying
