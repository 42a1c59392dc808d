// The last two maps of the road to 黄风大圣's cave, as shipped: the ridge's watch, its spirit, the
// crabs that pass for chests and the chest that holds the landlord's sobering stone.
#include "enemies/chapter2/raccoon_chamberlain.h"
#include "enemies/chapter2/treasure_crab.h"
#include "enemy/sensors.h"
#include "enemy/spirit_drop.h"
#include "game/map_controller.h"
#include "level/chest.h"
#include "level/spirit_pickup.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

constexpr int kRidge = 209, kCaravanRoad = 213;
constexpr int kSpirit = 1007, kSoberingStone = 1001;
constexpr const char* kInteract = "keyboard/e";

class CaveRoad : public ArenaTest {
 protected:
  CaveRoad() {
    // Every dialogue counts as finished before the game starts, so none should open and hold the
    // hero up on the way.
    PlayerItemDataInfo save;
    for (const Enum_对话 dialogue : MembersOf<Enum_对话>())
      save._List_对话类型_ID_已完成.push_back(static_cast<int>(dialogue));
    StartGame(save);
    // Their blows may stagger him, but the tests are about what he finds on the way.
    GameManager::_免疫伤害 = true;
  }
  // The flag is static and outlives the fixture; left set, it would keep the hero unhurt in
  // whatever test runs next.
  ~CaveRoad() override { GameManager::_免疫伤害 = false; }

  // Searches the enemy list of the map now shown, so call it after GoToMap. A missing name throws,
  // which lets callers use the result without checking it.
  static Ref<Object> Listed(const std::string& name) {
    const auto found = map()->_List_Tsf_Enemys->Find(name);
    if (!found) throw std::runtime_error("no " + name + " in the enemy list");
    return found;
  }

  // Stands beside `at` and presses interact until `done`, for a blow may stagger him meanwhile.
  void UseAt(Vec2 at, const std::function<bool()>& done) {
    // Asks `done` before each try, so nothing is pressed again after success, and puts the hero
    // back each time in case he was moved. After twenty tries the assertion fails, but it leaves
    // only this function: the calling test runs on.
    for (int attempt = 0; attempt < 20 && !done(); ++attempt) {
      PlaceHero(at);
      Step(2);
      Tap(kInteract);
      Step(2);
    }
    ASSERT_TRUE(done());
  }
};

TEST_F(CaveRoad, OneOfTheRidgeWatchSightingTheHeroSetsTheWholeWatchHunting) {
  GoToMap(kRidge);
  const auto watch = Listed("Watch")->Get<EnemyAI_狸侍长_相互通知>();
  ASSERT_EQ(watch->_相互通知列表.size(), 3u);
  for (const auto& member : watch->_相互通知列表) {
    ASSERT_TRUE(member->_巡逻路径) << member->object().name;
    EXPECT_GE(member->_巡逻路径->_Points.size(), 2u) << member->object().name;
    // Nobody may be hunting yet, or the checks after the sighting would prove nothing.
    EXPECT_FALSE(member->_死追玩家) << member->object().name;
  }

  // In front of the nearest of them, out of the farthest one's sight.
  const auto first = watch->_相互通知列表.front();
  // The hero is placed anew at each poll, so he stays 4 to the left of the guard even while the
  // guard walks his patrol.
  WaitUntil("the first to see the hero", [&] {
    PlaceHero(first->object().Position() - Vec2{4, 0});
    return first->_死追玩家;
  });
  for (const auto& member : watch->_相互通知列表)
    EXPECT_TRUE(member->_死追玩家) << member->object().name;
  const auto last = watch->_相互通知列表.back();
  // The last guard's own sight is empty, so his hunting can only have come from the others, and
  // his target must be the hero's real position.
  EXPECT_FALSE(last->Parts()._视野范围->HeroInside()) << "he saw nothing himself";
  EXPECT_EQ(last->_目标位置(), hero()->object().Position());
}

TEST_F(CaveRoad, TheRidgeCrossbowmanDropsSpirit1007WhereHeFallsAndItCanBeAbsorbed) {
  GoToMap(kRidge);
  const auto bearer = Listed("SpiritBearer")->Get<EnemyAI_Base>();
  const auto drop = bearer->object().Get<Enemy_精魄生成>();
  ASSERT_TRUE(drop && drop->_精魄);
  EXPECT_EQ(drop->_解锁精魄ID, kSpirit);
  const auto pickup = drop->_精魄;
  EXPECT_EQ(pickup->_解锁精魄ID, kSpirit);
  EXPECT_FALSE(pickup->object().Active()) << "nothing to pick up while he lives";

  PlaceHero(bearer->object().Position() - Vec2{3, 0});
  Step();
  // Read before the kill, so that the pickup is measured against where he fell and not against
  // where either of them is afterwards.
  const Vec2 fell = bearer->object().Position();
  Kill(*bearer);
  Step();
  ASSERT_TRUE(pickup->object().Active());
  EXPECT_LT(Distance(pickup->object().Position(), fell), 0.5f);

  UseAt(pickup->object().Position(), [&] {
    // Contains is asked first, so the entry is read only once it exists.
    return record()._Dict_精魄解锁状态.Contains(kSpirit) && record()._Dict_精魄解锁状态[kSpirit];
  });
  WaitForPlay();

  // Leaving and coming back makes the ridge set itself up again from the record, which is what
  // must keep both of them hidden.
  GoToMap(kCaravanRoad);
  GoToMap(kRidge, 1);
  EXPECT_FALSE(bearer->object().Active()) << "he dropped his spirit, and stays dead";
  EXPECT_FALSE(pickup->object().Active()) << "absorbed, it is gone";
}

TEST_F(CaveRoad, EachMapsCrabStandsForAChestOfThatMap) {
  // The crab carries a chest's id and shares the chests' record. On 213 it is 2132, since 2131 is
  // the real chest that holds the stone.
  for (const auto& [mapID, chestID] : {std::pair{kRidge, 2091}, {kCaravanRoad, 2132}}) {
    GoToMap(mapID);
    const auto crabs = map()->_List_Tsf_Enemys->GetAllInChildren<EnemyAI_宝箱蟹>();
    ASSERT_EQ(crabs.size(), 1u) << mapID;
    const auto crab = crabs.front();
    EXPECT_EQ(crab->_宝箱蟹ID, chestID) << mapID;
    EXPECT_FALSE(data()->F_判断宝箱已开启_新(chestID));

    // Interacting is what makes the crab give up its standing state; only then is it killed, and
    // its death must leave the chest id marked as opened.
    UseAt(crab->object().Position() - Vec2{1.5f, 0},
          [&] { return crab->_FSM.currStateName != EnemyStateName_Type::站立; });
    Kill(*crab);
    EXPECT_TRUE(data()->F_判断宝箱已开启_新(chestID)) << mapID;

    GoToMap(mapID == kRidge ? kCaravanRoad : kRidge);
    GoToMap(mapID);
    EXPECT_FALSE(crab->object().Active()) << mapID << ": killed, its chest stays opened";
  }
}

TEST_F(CaveRoad, TheWaystationChestHoldsTheSoberingStoneAtEveryStageOfTheLandlordsQuest) {
  GoToMap(kCaravanRoad);
  const auto chest = Listed("StoneChest")->Get<C_宝箱>();
  EXPECT_EQ(chest->_宝箱ID, 2131);
  EXPECT_EQ(chest->_物品ID, kSoberingStone);
  for (const int stage : {1, 2, 3, 4}) {
    record()._猪员外_阶段 = stage;
    // The stage is changed after the map has loaded, so the chest has to decide again whether it
    // shows.
    Ref<IEnemy>(chest)->F_显示();
    EXPECT_TRUE(chest->object().Active()) << "stage " << stage;
  }
  // The loop above left the quest at stage 4; the opening itself is played at 3.
  record()._猪员外_阶段 = 3;

  EXPECT_FALSE(record()._获得醒酒石);
  UseAt(chest->object().Position() - Vec2{0, 0.6f}, [&] { return chest->_已经开启; });
  RunFor(2.5f);
  Tap(kInteract);  // the item's toast waits for a key
  WaitForPlay();
  EXPECT_TRUE(record()._获得醒酒石);
  // record() is the live state, StoredRecord() what was written; checking both shows that the
  // stone was not merely granted in memory.
  EXPECT_TRUE(StoredRecord()._获得醒酒石) << "and saved";
  EXPECT_TRUE(data()->F_判断宝箱已开启_新(2131));
}

}  // namespace
}  // namespace piying
