/*
 * Walks the hero into exits, doors and quest figures and checks where they lead or what they show
 * for a given state of the save record. A test typically changes the record, switches the object
 * off and on or visits the map again so that it takes up the change, and then moves the hero in.
 * The record and the boss list carry over from one step of a test to the next, so the order of the
 * steps matters. Progress that must last is checked in the stored record or by enabling the object
 * again.
 */
#include "level/gates.h"

#include "engine/drawing/sprite.h"
#include "level/landlord.h"
#include "level/strikables.h"
#include "level/teleport_zone.h"
#include "level_fixture.h"

namespace piying {
namespace {

class Gates : public LevelTest {
 protected:
  // Steps onto a point and off again; true if that began a map switch.
  bool LeadsOn(Vec2 point) {
    StandAt(point);
    // Stepping off lets the next call enter the same point afresh. A point that leads nowhere
    // costs the full half second of waiting before the answer is false.
    StandAt({-20, -4});
    return RunUntil([] { return On(Enum_UIState::切换地图); }, 0.5f);
  }
  static void Reenable(Object& object) {
    object.SetActive(false);
    object.SetActive(true);
  }
  static void Beat(Enum_Enemy boss) { data()->F_击败Boss(static_cast<int>(boss)); }
};

TEST_F(Gates, AnExitLeadsOnOnlyWhenSetUpOpenAndInPlay) {
  const auto zone = Spawn<C_传送区域>("templates/level/cycle_exit", {10, 0});
  EXPECT_TRUE(zone->_已上锁);
  // Both halves of the destination are set, so the lock alone holds him here. The steps below then
  // leave one condition unmet at a time: first the point's id, then play itself.
  zone->_Next_MapID = 102;
  zone->_Next_传送点ID = 0;
  EXPECT_FALSE(LeadsOn({10, 0}));

  record()._周目 = 2;
  Reenable(zone->object());
  EXPECT_FALSE(zone->_已上锁);
  zone->_Next_传送点ID = -1;
  EXPECT_FALSE(LeadsOn({10, 0}));

  zone->_Next_传送点ID = 0;
  GameManager::_CanPlay = false;
  EXPECT_FALSE(LeadsOn({10, 0}));

  GameManager::_CanPlay = true;
  // Locked, but with the unlocking flag set as well, and it still leads on: the lock does not
  // decide alone.
  zone->_已上锁 = zone->_已上锁_解锁 = true;
  EXPECT_TRUE(LeadsOn({10, 0}));
  WaitUntil("the next map", [] { return map() && map()->_MapID() == 102; });
}

TEST_F(Gates, TheFalseTempleFollowsTheStory) {
  Make(R"({"layer": 9, "position": [10, 5], "Collider": {"trigger": true},
    "C_传送区域_小雷音寺大门": {"_Next_MapID": 0, "_Next_传送点ID": 0, "_PlayerPos": ".",
      "_黄眉1_Map_传送点": [101, 0], "_人种袋_Map_传送点": [102, 0], "_黄眉2_Map_传送点": [101, 1]}})");
  using enum Enum_Enemy;
  // Either boss alone leads to a place of its own, and both together to a third, whichever fell
  // first.
  const std::pair<std::vector<Enum_Enemy>, Vec2i> cases[] = {
      {{赤尻马猴_3}, {101, 0}}, {{黄眉_1}, {102, 0}}, {{黄眉_1, 赤尻马猴_3}, {101, 1}}};
  for (const auto& [beaten, destination] : cases) {
    MapManager::Instance()->F_隐藏上一个地图();
    // Without this the second case would still hold the first one's boss, count as both beaten and
    // lead to {101, 1} instead of {102, 0}.
    record()._List_Boss已击败.clear();
    for (const Enum_Enemy boss : beaten) Beat(boss);
    ASSERT_TRUE(LeadsOn({10, 5}));
    const auto next = UIManager::Instance()->_Data();
    EXPECT_EQ((Vec2i{next->_Next_MapID, next->_Next_传送点ID}), destination);
    WaitForPlay();
  }
}

TEST_F(Gates, ThreeBellsOpenTheTempleDoor) {
  ShowMap(R"({"name": "传送点", "children": [{"extends": "templates/level/temple_door",
                "C_传送区域": {"_Next_MapID": 102, "_Next_传送点ID": 0}}]})");
  const auto bell = Spawn<C_铜钟>("templates/level/bell", {15, -4});
  // The door is tried before each bell, so it must hold with none, one and two rung. One bell
  // object plays all three by changing its id, and id 1 is stored at index 0.
  for (int id = 1; id <= 3; ++id) {
    StandAt({0, -3});
    Walk("keyboard/w", 1);
    ASSERT_TRUE(On(Enum_UIState::游戏主界面)) << id;

    bell->_铜钟ID = id;
    StandAt({12.8f, -4});
    Tap("keyboard/j");
    RunFor(1.5f);
    EXPECT_TRUE(StoredRecord()._钟1[id - 1]);
    EXPECT_EQ(bell->_Tsf_Model->LocalPosition(), (Vec2{0, 4}));
    Revisit();
  }
  StandAt({0, -3});
  Press("keyboard/w");
  WaitUntil("the temple", [] { return map() && map()->_MapID() == 102; });
}

TEST_F(Gates, TheCellarNeedsTheTigerDeadAndTheEssenceAndThenStaysOpen) {
  const auto cellar = Make(R"({"layer": 9, "position": [10, 0], "Collider": {"trigger": true},
    "C_卧虎寺_血池地窖": {"_Co2D_地窖开关": ".", "_GO_提示缺少道具": "Hint", "_GO_台阶空气墙": "Steps",
      "_GO_血池": "Pool", "_传送区域_地窖": "Zone", "_GO_地窖门": "Door"},
    "children": [{"name": "Hint"}, {"name": "Steps"}, {"name": "Pool", "Sprite": {}}, {"name": "Zone"}, {"name": "Door"}]})");
  // Visits the switch, leaves it, waits, and lists the children that are active in their order, so
  // one string shows the whole state of the cellar.
  const auto afterVisit = [&] {
    StandAt({10, 0});
    StandAt({0, 0});
    RunFor(1.1f);
    std::string shown;
    for (const auto& child : cellar->Children()) shown += child->Active() ? child->name + " " : "";
    return shown;
  };
  EXPECT_EQ(afterVisit(), "Hint Steps Pool ");
  // The signal of the death clears the steps for now, but the boss is not in the beaten list, so
  // enabling the cellar again below brings them back.
  cellar->Get<C_卧虎寺_血池地窖>()->F_虎先锋死亡();
  EXPECT_EQ(afterVisit(), "Hint Pool ");

  record()._获得石之厉 = true;
  Reenable(*cellar);
  EXPECT_EQ(afterVisit(), "Steps Pool ");
  // Entered in the list before the signal. With the essence held too, the visit opens the cellar
  // and stores that it is open.
  Beat(Enum_Enemy::虎先锋);
  cellar->Get<C_卧虎寺_血池地窖>()->F_虎先锋死亡();
  EXPECT_EQ(afterVisit(), "Zone Door ");
  EXPECT_TRUE(StoredRecord()._地窖入口已开启);
  Reenable(*cellar);
  EXPECT_EQ(afterVisit(), "Zone Door ");
}

TEST_F(Gates, TheLandlordMovesWithHisQuestAndOpensTheGoldenGate) {
  // Only the ids of his dialogues matter here, so any lines will do.
  auto table = std::make_shared<SOData_对话>(*data()->_SOData_对话);
  for (const int id : {2007, 2009, 2015}) {
    table->_List_对话内容.push_back(table->F_得到一条对话(1001));
    table->_List_对话内容.back()._对话ID = id;
  }
  data()->_SOData_对话 = Asset<SOData_对话>(table);
  const auto gate = Make(
      R"({"C_黄金之国_门": {"_GO_门关闭": "Leaf"}, "children": [{"name": "Leaf", "Sprite": {}}]})");
  const auto place = [](Vec2 position) {
    return Make(
               R"({"layer": 9, "Collider#body": {}, "Collider#reach": {"size": [4, 4], "trigger": true},
      "C_对话_猪员外": {"_GO_对话角色": "Figure", "_Co_碰撞": ".#body", "_Co_触发": ".#reach"},
      "children": [{"name": "Figure"}]})",
               {.position = position})
        ->Get<C_对话_猪员外>();
  };
  const auto atGate = place({10, 0}), away = place({30, 0});
  atGate->_在黄金之国 = true;
  atGate->_黄金之国_门 = gate->Get<C_黄金之国_门>();
  // Runs one meeting: both figures take up the current stage, exactly one of them may show, and
  // the hero stands 1.5 to its left, inside a reach of 2 on either side. The result is the id of
  // the dialogue he hears.
  const auto meet = [&] {
    StandAt({0, 0});
    Reenable(atGate->object());
    Reenable(away->object());
    EXPECT_NE(atGate->_GO_对话角色->Active(), away->_GO_对话角色->Active());
    StandAt({atGate->_GO_对话角色->Active() ? 8.5f : 28.5f, 0});
    return HearOut();
  };

  EXPECT_EQ(meet(), 2007);
  atGate->F_猪员外_二阶段();
  EXPECT_EQ(meet(), 2009);
  record()._获得醒酒石 = true;
  // The item alone does not open the gate; it gives way shortly after the dialogue that follows.
  EXPECT_TRUE(gate->Find("Leaf")->Active());
  EXPECT_EQ(meet(), 2015);
  RunFor(0.6f);
  EXPECT_FALSE(gate->Find("Leaf")->Active());

  Reenable(*gate);
  Reenable(atGate->object());
  EXPECT_FALSE(gate->Find("Leaf")->Active() || atGate->_GO_对话角色->Active());

  // A stage once reached stays reached, however late the call for an earlier one comes.
  atGate->F_猪员外_二阶段();
  atGate->F_猪员外_三阶段();
  EXPECT_EQ(record()._猪员外_阶段, 4);
  Reenable(*gate);
  EXPECT_FALSE(gate->Find("Leaf")->Active()) << "the gate shut again";
}

}  // namespace
}  // namespace piying
