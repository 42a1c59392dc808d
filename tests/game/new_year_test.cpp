// 年关镇 and its threshing floor, as they ship: the lane that joins the cliff road to the floor,
// 年兽 brought down with the firecrackers that drop for him, the fireworks over the fight, and the
// festive chest that comes down when he falls.
#include <cmath>

#include "enemies/chapter3/nianshou.h"
#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "game/map_controller.h"
#include "level/ally.h"
#include "level/chest.h"
#include "level/firecracker.h"
#include "level/fireworks.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/map_fixture.h"
#include "ui/widgets.h"

namespace piying {
namespace {

constexpr int kVillage = 317, kThreshingFloor = 318;
constexpr const char* kInteract = "keyboard/e";
constexpr const char* kFestivePage = "https://example.org/new-year";

class NewYear : public MapTest {
 protected:
  // With every dialogue seen, a hero who outlasts a long fight, and `beaten` bosses.
  void Visit(int mapID, const std::vector<Enum_Enemy>& beaten = {}) {
    PlayerItemDataInfo save;
    save._Player_BuffInfo_永久._生命值 = 10000;
    for (const Enum_对话 dialogue : MembersOf<Enum_对话>())
      save._List_对话类型_ID_已完成.push_back(static_cast<int>(dialogue));
    for (const Enum_Enemy boss : beaten) save._List_Boss已击败.push_back(static_cast<int>(boss));
    StartGame(save);
    GoToMap(mapID);
    WaitForPlay();
  }

  // The shipped settings, with a page for the festive chest to open.
  void GiveTheChestAPage() {
    RebootWithSettings(
        folder, {{R"("festiveChest": "")", Format(R"("festiveChest": "{}")", kFestivePage)}});
  }

  static std::vector<Ref<C_爆竹>> Firecrackers() { return WorldRoot().GetAllInChildren<C_爆竹>(); }

  // Picks up the firecracker that lies on the floor and throws it at the beast from close by; or,
  // if something has kicked it away first, waits for it to burst. False once he has fallen.
  bool ThrowOneAt(const Ref<EnemyAI_年兽>& beast) {
    const auto standing = [&] { return beast && beast->_Data()._Curr生命 > 0; };
    WaitUntil("a firecracker on the floor", [&] {
      const auto lying = Firecrackers();
      return !standing() || (!lying.empty() && lying[0]->_Ani->State() == "Rest");
    });
    if (!standing()) return false;
    const auto firecracker = Firecrackers()[0];
    WaitUntil("the hero free to pick it up", [&] { return hero()->_Is_正常移动(); });
    if (!firecracker->_已经拿起) {
      PlaceHero(firecracker->object().Position() + Vec2{-0.5f, 0});
      Step(2);
      Tap(kInteract);
      Step();
      EXPECT_EQ(hero()->_Curr爆竹, firecracker) << "picked up";
      PlaceHero(beast->object().Position() + Vec2{-2.5f, 0});
      Tap("keyboard/d");
      Press("keyboard/j");
      Step();
      Release("keyboard/j");
      ++throws;
    }
    WaitUntil(
        "the burst", [&] { return !firecracker; }, 4);
    return standing();
  }

  static Ref<C_宝箱_新春> FestiveChest() {
    return map()->object().GetInChildren<C_宝箱_新春>(Search::Everything);
  }

  TemporaryFolder folder;
  int throws = 0;
};

TEST_F(NewYear, TheLaneJoinsTheCliffRoadAndTheThreshingFloor) {
  Visit(kVillage);
  struct Way {
    int map, zone, to, point;
  };
  for (const Way way : {Way{kVillage, 0, 304, 2}, Way{kVillage, 1, kThreshingFloor, 0},
                        Way{kThreshingFloor, 0, kVillage, 1}}) {
    GoToMap(way.map);
    ASSERT_GT(map()->_List_传送区域.size(), static_cast<size_t>(way.zone));
    const auto zone = map()->_List_传送区域[way.zone];
    EXPECT_EQ(zone->_Next_MapID, way.to) << way.map << " exit " << way.zone;
    EXPECT_EQ(zone->_Next_传送点ID, way.point) << way.map << " exit " << way.zone;
  }
}

// From his coming to his fall, with nothing but the firecrackers that drop for him (his allies stay
// out of it); then the festive chest comes down, the way back opens, and no more firecrackers fall.
TEST_F(NewYear, TheBeastFallsToFirecrackersAndTheFestiveChestComesDown) {
  GiveTheChestAPage();
  Visit(kThreshingFloor);
  GameManager::_免疫伤害 = true;
  for (const auto& ally : {game()->_m_NPCAI_猪八戒, game()->_m_NPCAI_四姐}) {
    if (ally) ally->object().SetActive(false);
  }
  const auto beast = FindInWorld<EnemyAI_年兽>();
  ASSERT_TRUE(beast);
  EXPECT_FALSE(FestiveChest()->object().Active()) << "not while he lives";
  EXPECT_TRUE(map()->_List_传送区域[0]->_已上锁) << "no way out while he lives";

  const float health = beast->_Data()._Curr生命;
  for (int tries = 0; tries < 40 && ThrowOneAt(beast); ++tries) {
  }
  ASSERT_FALSE(beast && beast->_Data()._Curr生命 > 0) << "still standing after " << throws;
  const auto blast = data()->_SOData_Enemy->F_基础数值(static_cast<int>(Enum_Enemy::爆竹));
  EXPECT_EQ(throws, static_cast<int>(std::ceil(health / blast._攻击力))) << "each throw one blast";
  ConfirmVictory();

  EXPECT_TRUE(FestiveChest()->object().Active());
  EXPECT_TRUE(map()->_List_传送区域[0]->_已上锁_解锁);
  RunFor(6);
  EXPECT_TRUE(Firecrackers().empty()) << "none after his fall";
}

TEST_F(NewYear, FireworksGoOffAndAreHeardOverTheFloorInTheirPatchOfSky) {
  Visit(kThreshingFloor, {Enum_Enemy::年兽});
  const auto fireworks = map()->object().GetAllInChildren<C_烟花>(Search::Everything);
  ASSERT_GE(fireworks.size(), 4u);
  int big = 0, small = 0, sparkles = 0;
  for (int look = 0; look < 40; ++look) {
    RunFor(0.5f);
    for (const auto& firework : fireworks) {
      const Vec2 at = firework->object().Position();
      const bool lit = firework->_SR_烟花_1->color.a > 0 || firework->_SR_烟花_2->color.a > 0 ||
                       firework->_SR_烟花_3->color.a > 0;
      if (!lit) continue;
      EXPECT_TRUE(at.x >= -20 && at.x <= 20 && at.y >= 4 && at.y <= 7) << at.x << ", " << at.y;
      if (firework->_SR_烟花_2->picture) {
        ++big;
      } else if (firework->_SR_烟花_1->picture) {
        ++small;
      } else if (firework->_SR_烟花_3->picture) {
        ++sparkles;
      }
    }
  }
  EXPECT_GT(big, 0);
  EXPECT_GT(small, 0);
  EXPECT_GT(sparkles, 0);
  EXPECT_GT(TimesHeard("烟花"), 0);
  EXPECT_GT(TimesHeard("亮闪闪"), 0);
}

// A chest that holds nothing but its page has nothing to offer while the settings give it none.
TEST_F(NewYear, WithoutAPageTheFestiveChestIsNotThere) {
  Visit(kThreshingFloor, {Enum_Enemy::年兽});
  const auto chest = FestiveChest();
  EXPECT_FALSE(chest->object().Active());
  chest->F_空降显示(chest->object().Position());
  EXPECT_FALSE(chest->object().Active()) << "nor does it come down when he falls";
}

TEST_F(NewYear, TheFestiveChestOpensItsPageEachTimeTheHeroComesBack) {
  GiveTheChestAPage();
  Visit(kThreshingFloor, {Enum_Enemy::年兽});
  const auto chest = FestiveChest();
  ASSERT_TRUE(chest->object().Active()) << "he is beaten";
  const Vec2 at = chest->object().Position();
  for (int visit = 1; visit <= 2; ++visit) {
    PlaceHero(at + Vec2{0, -1});
    Step(2);
    EXPECT_TRUE(chest->_ItemUI_交互键()->_可见性());
    Tap(kInteract);
    Step();
    EXPECT_EQ(host.urls.size(), static_cast<size_t>(visit));
    Tap(kInteract);
    Step();
    EXPECT_EQ(host.urls.size(), static_cast<size_t>(visit)) << "not again until he comes back";
    PlaceHero(at + Vec2{8, -3});
    Step(2);
  }
  EXPECT_THAT(host.urls, testing::Each(testing::Eq(kFestivePage)));
}

}  // namespace
}  // namespace piying
