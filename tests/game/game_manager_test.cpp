// The autosave, and what the world does for the hero.
#include "engine/services/preferences.h"
#include "game/map_controller.h"
#include "level/shrine.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

using testing::ElementsAre;

using WorldServices = GameTest;

TEST_F(WorldServices, TheAutosaveCountsOnlyPlayAndStartsAfreshAtEverySave) {
  GameManager::_开启时间积累 = true;
  // Deletes the stored save first, so a key found afterwards must have been written within these
  // seconds.
  const auto savesAfter = [&](float seconds) {
    Preferences::Delete(MyDataManager::_PlayerData_Key);
    RunFor(seconds);
    return Preferences::Has(MyDataManager::_PlayerData_Key);
  };
  game()->Init();
  // Twenty seconds without play must add nothing. If they counted, the 9.9 seconds of play below
  // would already bring a save; as it is, the save falls due at 10, and the stored playing time
  // agrees.
  EXPECT_FALSE(savesAfter(20));
  GameManager::_CanPlay = true;
  EXPECT_FALSE(savesAfter(9.9f));
  EXPECT_TRUE(savesAfter(0.2f));
  EXPECT_NEAR(StoredRecord()._该存档游玩时间, 10, 0.1);

  // From here the wait is 5 seconds. The dialogue saves 3 seconds in and must restart the count:
  // without that, 3 + 4.9 would pass 5 and the first check would fail.
  RunFor(3);
  data()->F_完成对话(1001);
  EXPECT_FALSE(savesAfter(4.9f));
  EXPECT_TRUE(savesAfter(0.2f));
}

TEST_F(WorldServices, APrayerSavesHealsAndWakesTheHeroAtTheShrine) {
  StartGame();
  hero()->_Data()->_Curr生命(1);
  game()->F_上香();
  // Comes while the first prayer is still under way and must be ignored: only 101 is recorded and
  // the sound is heard once.
  game()->F_上香(102, true);
  WaitForPlay();
  EXPECT_THAT(StoredRecord()._List_所有上香的地图ID, ElementsAre(101));
  EXPECT_EQ(TimesHeard("上香"), 1);
  EXPECT_EQ(hero()->_Data()->_Curr生命(), hero()->_Data()->_Max生命());
  EXPECT_LT(Distance(hero()->object().Position(), map()->_C_土地庙->object().Position()), 6);
}

// As the cloud carries the hero, play is held; one prayer still takes him on, and only one.
TEST_F(WorldServices, APrayerElsewhereNeedsOnlyOneOpenGate) {
  StartGame();
  GameManager::_CanPlay = false;
  // Without arguments a prayer needs _CanPlay, so this one is refused and the map id stays at -1.
  // The next, passing false, goes through; the one after finds the gate closed behind it, so 102
  // stands.
  game()->F_上香();
  EXPECT_EQ(record()._上香地图ID, -1);
  game()->F_上香(102, false);
  game()->F_上香(101, false);
  EXPECT_EQ(record()._上香地图ID, 102);
  WaitForPlay();
  EXPECT_EQ(map()->_MapID(), 102);
}

TEST_F(WorldServices, APrayerAtAMapThatDoesNotExistLeavesTheSaveAlone) {
  StartGame();
  EXPECT_ANY_THROW(game()->F_上香(199, true));
  EXPECT_EQ(record()._上香地图ID, -1);
  EXPECT_THAT(record()._List_所有上香的地图ID, ElementsAre());
  // The throw must not leave the gate shut, or later prayers would be refused too.
  EXPECT_TRUE(*GameManager::_Can上香);
}

TEST_F(WorldServices, EachItemDoesItsOwnGoodAndIsSaved) {
  StartOnEmptyStage();
  // Reads each worth from the game's own item table, so the expected gains follow the data when it
  // is rebalanced.
  const auto worth = [](int id) { return data()->_SOData_Prop->F_Porp_ID_Get_Info(id)._效果Val; };
  for (const int id : {102, 102, 103, 104, 105, 1001, 1003}) game()->F_开箱(id);
  const PlayerItemDataInfo saved = StoredRecord();
  const Player_BuffInfo& gained = saved._Player_BuffInfo_永久;
  EXPECT_THAT((std::vector{gained._攻击力, gained._生命值, gained._法力值, gained._气力值}),
              ElementsAre(2 * worth(102), worth(103), worth(104), worth(105)));
  EXPECT_THAT((std::vector{saved._道具_102, saved._道具_103, saved._道具_104, saved._道具_105}),
              ElementsAre(2, 1, 1, 1));
  // 1001 and 1003 were opened and 1002 was not, hence the false in the middle.
  EXPECT_THAT((std::vector{saved._获得醒酒石, saved._获得金片, saved._获得石之厉}),
              ElementsAre(true, false, true));

  game()->F_开箱(101);
  // The sum holds whether the gain stays as experience or has been turned into a level.
  EXPECT_GT(StoredRecord()._Player经验 + StoredRecord()._Player等级, 0);
}

TEST_F(WorldServices, OnlyTheFirstSittingAtAPointIsWorthALevel) {
  StartOnEmptyStage();
  // Point 1 is sat at twice but pays once: two different points, two levels.
  for (const int point : {1, 1, 2}) game()->F_打坐(point, {});
  EXPECT_EQ(StoredRecord()._Player等级, 2);
  EXPECT_EQ(data()->_修行点(), 2);
}

TEST_F(WorldServices, ADialoguesEndUnlocksOneThingAndIsSaved) {
  StartOnEmptyStage();
  using Record = PlayerItemDataInfo;
  const std::pair<int, bool Record::*> rewards[] = {
      {1, &Record::_解锁_定身术},   {2, &Record::_解锁_化形_广智}, {4, &Record::_解锁_聚形散气},
      {5, &Record::_解锁_身外身法}, {6, &Record::_解锁_出租云},    {7, &Record::_解锁_AK},
      {9, &Record::_解锁_猪八戒},   {10, &Record::_解锁_四姐}};
  // These ids unlock nothing, yet the dialogue still counts as finished, and 1002 is listed once
  // despite three calls.
  for (const int nothing : {0, 8, 77}) game()->F_对话结束回调(1002, nothing);
  EXPECT_THAT(StoredRecord()._List_对话类型_ID_已完成, ElementsAre(1001, 1002));
  for (const auto& [id, flag] : rewards) {
    // Checked just before its own call, so a flag set by an earlier id in the table would show up
    // here.
    EXPECT_FALSE(StoredRecord().*flag) << id;
    game()->F_对话结束回调(1002, id);
    EXPECT_TRUE(StoredRecord().*flag) << id;
  }
  EXPECT_THAT(record()._List_所有上香的地图ID, ElementsAre(101, 104, 105, 107, 110, 201, 202));
}

TEST_F(WorldServices, TheFirstSpiritWonIsTheOneCarried) {
  StartOnEmptyStage();
  game()->F_解锁_精魄技能(9);
  // 9 is no known spirit: it is reported as one fault and must not become the one carried.
  EXPECT_EQ(TakeFaults().size(), 1u);
  game()->F_解锁_精魄技能(1007);
  // Reward 3 grants a second spirit. The count reaches 2, but 1007, won first, stays in use.
  game()->F_对话结束回调(1005, 3);
  EXPECT_EQ(record()._当前使用精魄, 1007);
  EXPECT_EQ(record()._Dict_精魄解锁状态.Count(), 2);
}

}  // namespace
}  // namespace piying
