// Looking rows up, and what the shipped levelling tables must hold.
#include "game/tables.h"

#include <set>

#include "game/ids.h"
#include "support/engine_fixture.h"

namespace piying {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

using TableRows = EngineTest;

TEST_F(TableRows, AMissingMoveOrEnemyIsReportedAndReadsAsTheFirst) {
  const auto hero = FromJson<SOData_Player>(R"({
    "_List_Player等级": [{"_生命": 1}, {"_生命": 2}],
    "_List_Player招式": [{"_招式ID": 5}, {"_招式ID": 6, "_伤害系数": 1}, {"_招式ID": 6}],
    "_List_Player技能": [{"_技能ID": 7}]})",
                                            "test");
  EXPECT_EQ(hero.F_Get_Player_等级数值(-3)._生命, 1);
  EXPECT_EQ(hero.F_Get_Player_等级数值(99)._生命, 2);
  EXPECT_EQ(hero.F_Get_Player_招式系数(6)._伤害系数, 1);
  EXPECT_FALSE(hero.F_存在该ID技能(8));

  const SOData_Enemy enemies{{{._EnemyID = 3, ._EnemyName = ""}}, {}};
  EXPECT_EQ(hero.F_Get_Player_招式系数(9)._招式ID, 5);
  EXPECT_EQ(enemies.F_基础数值(12345)._EnemyID, 3);
  EXPECT_THAT(TakeFaults(), ElementsAre("为找到类型为为<<9>>的招式系数", "未找到<<12345>>"));
}

TEST_F(TableRows, AnythingElseThatIsMissingThrows) {
  const std::pair<std::function<void()>, const char*> lookups[] = {
      {[] { SOData_Map().F_Get地图Path(9); }, "没找到该ID对应的地图<<9"},
      {[] { SOData_Prop().F_Porp_ID_Get_Info(9); }, "没找到该ID对应的道具<<9"},
      {[] { SOData_对话().F_得到对话框(9); }, "没有名称为<<9>>的对话!"},
      {[] { SOData_PlayerLevel().F_Get_BtnID_最大点数(9); }, "没有找到对应的BtnID"},
      {[] { SOData_PlayerLevel().F_Geto_PlayerLevel_Buff(9); }, "没有找到对应的buffID"}};
  for (const auto& [lookup, message] : lookups) {
    EXPECT_THAT(lookup, ThrowsMessage<std::exception>(StrEq(message)));
  }
}

// Saves hold these numbers; a member slipped into a run would shift the run's last one.
TEST_F(TableRows, IdsKeepTheirNumbers) {
  std::vector<int> ends;
  const auto addEnds = [&]<class E>(const std::vector<E>& members) {
    std::set<int> ids;
    for (const E member : members) ids.insert(static_cast<int>(member));
    std::ranges::copy_if(ids, std::back_inserter(ends),
                         [&](int id) { return id && !ids.contains(id + 1); });
  };
  addEnds(MembersOf<Enum_Enemy>());
  addEnds(MembersOf<Enum_对话>());
  EXPECT_THAT(ends, ElementsAre(10002, 10105, 10212, 10311, 10408, 20109, 20206, 20310, 20403, 1009,
                                2015, 3017, 3050, 4009));
}

TEST_F(TableRows, TheLevellingScreenOffersEveryBonusThatTheGameReads) {
  const auto table = Asset<SOData_PlayerLevel>::Load("tables/levelling");
  std::map<int, float> most;
  for (const auto& [id, button] : table->_Dict_PlayerLevel_Info_Btn) {
    EXPECT_EQ(button._BtnID, id);
    EXPECT_EQ(std::ssize(button._List_BuffID), button._Btn_等级上限) << id;
    for (const int bonusID : button._List_BuffID) {
      const auto& bonus = table->F_Geto_PlayerLevel_Buff(bonusID);
      EXPECT_EQ(bonus._BuffID, bonusID);
      most[bonusID] += bonus._每一级数值;
    }
  }
  for (const int id :
       {101,  102,  103,  104,  106,  107,  1001, 1002, 1003, 1004, 1101, 1201, 1202, 1203, 1301,
        1302, 1303, 1401, 1402, 1403, 1501, 1502, 1503, 1601, 1602, 1701, 1702, 1801, 1802}) {
    EXPECT_GT(most[id], 0) << id;
  }

  // No point is spent on a row that is not there.
  const auto shapes = Asset<SOData_PlayerOther>::Load("tables/player_other");
  EXPECT_EQ(most[106] + 1, shapes->_List_广智等级.size());
  EXPECT_EQ(most[1503] + 1, shapes->_List_猴子猴孙等级.size());
}

// What the code takes for granted in the shipped tables, beyond what the content check proves.
TEST_F(TableRows, TheShippedRowsAreAsTheGameReadsThem) {
  // An item that gives experience does nothing else, so a quest item must not.
  const auto items = Asset<SOData_Prop>::Load("tables/items");
  for (const int quest : {1001, 1002, 1003})
    EXPECT_NE(items->F_Porp_ID_Get_Info(quest)._效果ID, 101) << quest;

  // The exhausted light blow is multiplied by it.
  const auto levelling = Asset<SOData_PlayerLevel>::Load("tables/levelling");
  EXPECT_GT(levelling->F_Geto_PlayerLevel_Buff(102)._每一级数值, 1);

  // Chapters are named by map id / 100, so the first name stands for no chapter.
  const auto maps = Asset<SOData_Map>::Load("tables/maps");
  ASSERT_EQ(maps->_List_章节地图Name.size(), 5u);
  EXPECT_EQ(maps->_List_章节地图Name[0], "");
}

}  // namespace
}  // namespace piying
