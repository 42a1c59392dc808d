// The save slot: its text, reading it back, and what may never be lost.
#include "engine/services/preferences.h"
#include "framework/events.h"
#include "game/launcher.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* kKey = "PlayerData-0.2";

// Nothing is at its default, and no two numbers are alike.
constexpr const char* kFullSave = R"({
  "_周目": 2, "_Player等级": 7, "_Player经验": 12.5, "_上香地图ID": 104, "_该存档游玩时间": 321.25,
  "_钟1": [true, false, true],
  "_解锁_定身术": true, "_解锁_聚形散气": true, "_解锁_化形_广智": true, "_解锁_身外身法": true,
  "_解锁_精魄_幽魂": true, "_当前使用精魄": 1007,
  "_Dict_精魄解锁状态": {"pairs": [{"key": 1007, "value": true}, {"key": 1005, "value": true}]},
  "_解锁_出租云": true, "_解锁_AK": true, "_解锁_猪八戒": true, "_解锁_四姐": true,
  "_List_对话类型_ID_已完成": [1002, 1001], "_List_章节提示_ID_已经触发": [0],
  "_List_打坐点_ID_已经打坐": [11], "_List_所有上香的地图ID": [101, 104],
  "_List_已开启箱子ID_旧": [21], "_List_已开启箱子ID_新": [21, 22], "_List_Boss已击败": [20101],
  "_Dict_宝箱位置": {"pairs": [{"key": 23, "value": {"x": 1.5, "y": -3}}]},
  "_Player_BuffInfo_永久": {"_攻击力": 31, "_生命值": 32, "_法力值": 33, "_气力值": 34},
  "_Player_LevelInfo": {"_Dict_BtnID_点数": {"pairs": [{"key": 1001, "value": 4}]}},
  "_猪员外_阶段": 3, "_获得醒酒石": true, "_获得金片": true, "_获得石之厉": true,
  "_地窖入口已开启": true, "_道具_102": 42, "_道具_103": 43, "_道具_104": 44, "_道具_105": 45
})";

// Members stay in the order written.
std::string Compact(std::string_view json) { return Value::Parse(json, "test").Print(); }

class Save : public GameTest {
 protected:
  static std::string Stored() { return Preferences::GetString(kKey); }
};

TEST_F(Save, ItsTextKeepsEveryMemberInItsFormAndPlace) {
  Preferences::SetString(kKey, kFullSave);
  data()->F_保存数据();
  EXPECT_EQ(Stored(), Compact(kFullSave));
  EXPECT_EQ(Value::Parse(Stored(), "the save").Members().size(), 36u);
}

TEST_F(Save, MissingMembersTakeTheirDefaultsAndTheOldSpiritFlagStillCounts) {
  Preferences::SetString(kKey, R"({"_Player等级": 3, "_解锁_精魄_幽魂": true, "later": 1})");
  EXPECT_EQ(record()._Player等级, 3);
  EXPECT_TRUE(record()._Dict_精魄解锁状态.At(1005));
  EXPECT_EQ(record()._周目, 1);
  EXPECT_EQ(record()._上香地图ID, -1);
  EXPECT_EQ(record()._当前使用精魄, 1005);
  EXPECT_EQ(record()._猪员外_阶段, 1);
  EXPECT_THAT(record()._钟1, ElementsAre(false, false, false));
}

TEST_F(Save, UnreadableTextIsSetAsideAndTheGameGoesOn) {
  const std::pair<const char*, const char*> wrecks[] = {
      {R"({"_周目": 3, "_Player)", "PlayerData-0.2-unreadable"},
      {R"({"_周目": 3, "_Player等级": "high"})", "PlayerData-0.2-unreadable-2"},
      {"", "PlayerData-0.2-unreadable-3"}};
  for (const auto& [text, backup] : wrecks) {
    Preferences::SetString(kKey, text);
    data()->F_读取数据();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(backup)));
    data()->F_完成对话(1001);
    EXPECT_EQ(StoredRecord()._周目, 1);
  }
  for (const auto& [text, backup] : wrecks) EXPECT_EQ(Preferences::GetString(backup, "gone"), text);
}

TEST_F(Save, WhateverComesFirstReadsTheSaveFirst) {
  const std::function<void()> firstCalls[] = {
      [] { data()->F_保存数据(); }, [] { data()->F_重置数据_再入轮回(); },
      [] { EXPECT_EQ(data()->F_Get_BtnID_加点点数(1001), 4); },
      [] {
        bool enough;
        data()->_SOData_PlayerLevel = Asset<SOData_PlayerLevel>::Load("tables/levelling");
        data()->_修行点(1);
        EXPECT_TRUE(data()->F_添加BtnID点数(1001, enough));
        EXPECT_EQ(data()->F_Get_BtnID_加点点数(1001), 5);
      }};
  for (const auto& call : firstCalls) {
    Reboot();
    Preferences::SetString(kKey, kFullSave);
    call();
    EXPECT_EQ(record()._Player等级, 7);
    EXPECT_EQ(StoredRecord()._Player等级, 7);
  }
}

TEST_F(Save, ANewCycleBringsTheWorldBackAndLeavesTheHeroAsHeIs) {
  Preferences::SetString(kKey, kFullSave);
  data()->F_重置数据_再入轮回();
  Value expected = Value::Parse(kFullSave, "test");
  expected.Merge(Value::Parse(R"({
    "_周目": 3, "_上香地图ID": -1, "_List_Boss已击败": [], "_List_已开启箱子ID_新": [],
    "_Dict_宝箱位置": {"pairs": []}, "_猪员外_阶段": 1,
    "_获得醒酒石": false, "_获得金片": false, "_获得石之厉": false, "_地窖入口已开启": false})",
                              "test"));
  EXPECT_EQ(Stored(), expected.Print());
}

TEST_F(Save, ANewGameStartsBlankOrFromThePreparedSave) {
  const TemporaryFolder content;
  content.Write("CustomPlayData.json", R"({"_Player等级": 40})");
  options.content.insert(options.content.begin(), content.path());
  Reboot();
  Preferences::SetString(kKey, kFullSave);
  data()->F_重置数据();
  EXPECT_EQ(record()._Player等级, 0);
  EXPECT_EQ(StoredRecord()._Player等级, 0);

  Lunch::_直接到第六章 = true;
  data()->F_重置数据();
  EXPECT_EQ(record()._Player等级, 40);
  EXPECT_FALSE(Preferences::Has(kKey));

  // The one the game ships starts where the last chapter ends: at its first shrine, with every
  // boss before it beaten and the quests done.
  options.content.erase(options.content.begin());
  Reboot();
  Lunch::_直接到第六章 = true;
  data()->F_重置数据();
  EXPECT_THAT(TakeFaults(), IsEmpty());
  const PlayerItemDataInfo& prepared = record();
  EXPECT_EQ(prepared._上香地图ID, 401);
  EXPECT_THAT(prepared._List_所有上香的地图ID, Contains(401));
  EXPECT_THAT(prepared._List_Boss已击败, IsSupersetOf({20103, 20206, 20309}));
  EXPECT_EQ(prepared._猪员外_阶段, 4);
  EXPECT_TRUE(prepared._解锁_出租云 && prepared._解锁_身外身法);
}

TEST_F(Save, ProgressIsRecordedOnceAndAtOnce) {
  EXPECT_TRUE(data()->F_判断对话(0));
  data()->F_敲钟(3);
  data()->F_敲钟(-1);
  data()->F_保存空降宝箱位置(7, {1, 2});
  data()->F_保存空降宝箱位置(7, {3, 4});
  EXPECT_FALSE(Preferences::Has(kKey));

  for (const bool first : {true, false}) {
    EXPECT_EQ(data()->F_判断并保存该打坐点(5), first);
    EXPECT_EQ(data()->F_判断并保存该章节提示(5), first);
    data()->F_敲钟(2);
    data()->F_击败Boss(20101);
    data()->F_上香(102);
    data()->F_打开宝箱_新(8);
    data()->F_打开宝箱_旧(9);
  }
  const PlayerItemDataInfo stored = StoredRecord();
  EXPECT_THAT(stored._钟1, ElementsAre(false, false, true));
  EXPECT_THAT(stored._List_Boss已击败, ElementsAre(20101));
  EXPECT_THAT(stored._List_所有上香的地图ID, ElementsAre(102));
  EXPECT_THAT(stored._List_已开启箱子ID_新, ElementsAre(8, 9));
  EXPECT_THAT(stored._List_已开启箱子ID_旧, ElementsAre(9));
  EXPECT_EQ(stored._Dict_宝箱位置.At(7), (Vec2{1, 2}));
}

// One button, whose points cost 1, 2 and 1, and a fourth beyond its cap.
class Levelling : public GameTest {
 protected:
  Levelling() {
    data()->_SOData_PlayerLevel = ReadAs<Asset<SOData_PlayerLevel>>(Value::Parse(R"({
      "_Dict_PlayerLevel_Info_Btn": {"pairs": [
        {"key": 1, "value": {"_BtnID": 1, "_Btn_等级上限": 3, "_List_BuffID": [10, 20, 10, 10]}}]},
      "_Dict_PlayerLevel_Info": {"pairs": [
        {"key": 10, "value": {"_BuffID": 10, "_每一级数值": 1.5}},
        {"key": 20, "value": {"_BuffID": 20, "_每一级数值": 7, "_每一级消耗点数": 2}}]}})",
                                                                                 "test"));
    Step();
  }

  // Whether it was bought, and whether the points sufficed.
  static std::pair<bool, bool> Buy() {
    bool enough = false;
    const bool bought = data()->F_添加BtnID点数(1, enough);
    return {bought, enough};
  }
  static void Reach(int level) {
    data()->_玩家等级(level);
    EventArgs_Player_等级_Change::Trigger(level);
  }
};

TEST_F(Levelling, PointsComeWithLevelsAndBuyBonusesInOrder) {
  Reach(2);
  EXPECT_EQ(Buy(), std::pair(true, true));
  EXPECT_EQ(Buy(), std::pair(false, false));
  EXPECT_EQ(data()->F_Get_PlayerLevel_Buff(1)._BuffID, 10);
  EXPECT_EQ(data()->F_Get_PlayerLevel_Buff_预选(1)._BuffID, 20);

  Reach(6);
  EXPECT_EQ(Buy(), std::pair(true, true));
  EXPECT_EQ(Buy(), std::pair(true, true));
  EXPECT_EQ(Buy(), std::pair(false, true));
  EXPECT_EQ(data()->_修行点(), 2);
  EXPECT_EQ(data()->F_Get_PlayerLevel_BuffVal(10), 0);

  EventArgs_开始游戏::Trigger();
  EXPECT_EQ(data()->_修行点(), 2);
  EXPECT_EQ(data()->F_Get_PlayerLevel_BuffVal(10), 3);
  EXPECT_EQ(data()->F_Get_PlayerLevel_BuffVal(20), 7);

  data()->F_重置修行点();
  EXPECT_EQ(data()->_修行点(), 6);
  EXPECT_EQ(data()->F_Get_PlayerLevel_BuffVal(10), 0);
}

TEST_F(Levelling, ASaveThatDisagreesWithTheTableGainsNothingByIt) {
  auto& bought = record()._Player_LevelInfo;
  bought._Dict_BtnID_点数[2] = 1;  // a button that the table has lost since
  bought._Dict_BtnID_点数[1] = 9;
  data()->F_开始游戏_计算玩家加点();
  EXPECT_EQ(TakeFaults().size(), 1u);
  EXPECT_EQ(data()->F_Get_PlayerLevel_BuffVal(10), 3);
  EXPECT_EQ(bought._已用技能点数(), 5);

  bool enough;
  EXPECT_ANY_THROW(data()->F_添加BtnID点数(3, enough));
  EXPECT_FALSE(bought._Dict_BtnID_点数.Contains(3));
}

}  // namespace
}  // namespace piying
