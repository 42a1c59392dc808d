// The landlord's quest on the shipped maps: his first word in the golden kingdom, the trip home to
// his manor, the sobering stone and the gate, with the stone found before or after he asks for it.
#include "engine/physics/physics.h"
#include "game/map_controller.h"
#include "level/gates.h"
#include "level/landlord.h"
#include "player/player_controller.h"
#include "support/game_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr int kSoberingStone = 1001;
constexpr int kManor = 210, kGoldenKingdom = 211, kBeetleHall = 212;
constexpr int kFirstWord = 2008, kAskForStone = 2007, kAtHome = 2009, kWarning = 2010,
              kSobered = 2015;

class LandlordQuest : public GameTest {
 protected:
  void SetUp() override {
    StartGame();
    GameManager::_免疫伤害 = true;
  }

  // Every stage the save has held, in turn.
  void Watch() {
    if (stages.empty() || stages.back() != record()._猪员外_阶段)
      stages.push_back(record()._猪员外_阶段);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.f / 60) {
      Step();
      Watch();
    }
  }

  // The copy of him that stands in the shown map; his figure shows whether he is there.
  static bool LandlordShown() {
    const auto copies = map()->object().GetAllInChildren<C_对话_猪员外>(Search::Everything);
    EXPECT_EQ(copies.size(), 1u);
    return copies.at(0)->_GO_对话角色->Active() && copies.at(0)->_Co_触发->Enabled();
  }
  static Ref<Object> GateLeaf() {
    return map()->object().GetInChildren<C_黄金之国_门>(Search::Everything)->_GO_门关闭;
  }

  // Walks on until somebody speaks, and hears him out.
  int WalkIntoDialogue(const char* key) {
    Press(key);
    WaitUntil("a dialogue", [&] {
      Watch();
      return UIManager::Instance()->_FSM.currStateName == Enum_UIState::对话界面;
    });
    Release(key);
    const int id = UIManager::Instance()->_Data()->_下一个对话ID;
    for (int taps = 0;
         taps < 200 && UIManager::Instance()->_FSM.currStateName == Enum_UIState::对话界面;
         ++taps) {
      Tap("keyboard/e");
      Run(0.2f);
    }
    WaitForPlay();
    return id;
  }

  void Visit(int mapId, int point) {
    GoToMap(mapId, point);
    Watch();
  }

  float HeroX() const { return hero()->object().Position().x; }

  // As from its chest, whose toast waits for a key.
  void TakeTheStone() {
    game()->F_开箱(kSoberingStone);
    RunFor(2.5f);
    Tap("keyboard/e");
    WaitForPlay();
    EXPECT_TRUE(record()._获得醒酒石);
  }

  // Past the gate, the landlord's warning, and on through exit [1] to the beetle.
  void ThroughTheGate() {
    EXPECT_EQ(WalkIntoDialogue("keyboard/d"), kWarning);
    EXPECT_GT(HeroX(), GateLeaf()->Position().x);
    Press("keyboard/d");
    WaitUntil(
        "the beetle's hall", [] { return map()->_MapID() == kBeetleHall; }, 20);
    Release("keyboard/d");
    WaitForPlay();
  }

  std::vector<int> stages;
};

TEST_F(LandlordQuest, WithoutTheStoneHeSendsTheHeroToHisManorFirst) {
  Visit(kManor, 0);
  EXPECT_FALSE(LandlordShown());

  Visit(kGoldenKingdom, 0);
  EXPECT_TRUE(LandlordShown());
  EXPECT_EQ(WalkIntoDialogue("keyboard/d"), kFirstWord);
  EXPECT_EQ(WalkIntoDialogue("keyboard/d"), kAskForStone);
  // The gate holds.
  Press("keyboard/d");
  Run(2);
  Release("keyboard/d");
  EXPECT_LT(HeroX(), GateLeaf()->Position().x);
  EXPECT_TRUE(GateLeaf()->Active());

  Visit(kManor, 1);
  EXPECT_TRUE(LandlordShown());
  Visit(kGoldenKingdom, 0);
  EXPECT_FALSE(LandlordShown());
  Visit(kManor, 1);
  EXPECT_EQ(WalkIntoDialogue("keyboard/a"), kAtHome);

  // Back at the gate, still without the stone, he asks again.
  Visit(kGoldenKingdom, 0);
  EXPECT_TRUE(LandlordShown());
  EXPECT_EQ(WalkIntoDialogue("keyboard/d"), kAskForStone);
  Visit(kManor, 1);
  EXPECT_FALSE(LandlordShown());

  // The stone at last; the autosave keeps it and the stage, and the game is loaded again.
  TakeTheStone();
  WaitUntil("the autosave", [] {
    const auto stored = StoredRecord();
    return stored._猪员外_阶段 == 3 && stored._获得醒酒石;
  });
  const auto saved = StoredRecord();
  Reboot();
  StartGame(saved);
  GameManager::_免疫伤害 = true;

  Visit(kGoldenKingdom, 0);
  EXPECT_TRUE(LandlordShown());
  EXPECT_TRUE(GateLeaf()->Active());
  EXPECT_EQ(WalkIntoDialogue("keyboard/d"), kSobered);
  Run(0.6f);
  EXPECT_FALSE(GateLeaf()->Active());
  ThroughTheGate();

  EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4}));
  WaitUntil("the autosave", [] { return StoredRecord()._猪员外_阶段 == 4; });
  for (const auto& [mapId, point] : {std::pair{kManor, 1}, {kGoldenKingdom, 1}}) {
    Visit(mapId, point);
    EXPECT_FALSE(LandlordShown()) << mapId;
  }
  EXPECT_FALSE(GateLeaf()->Active());
}

TEST_F(LandlordQuest, WithTheStoneAlreadyFoundTheFirstMeetingOpensTheGate) {
  TakeTheStone();
  Visit(kGoldenKingdom, 0);
  EXPECT_EQ(WalkIntoDialogue("keyboard/d"), kFirstWord);
  EXPECT_EQ(WalkIntoDialogue("keyboard/d"), kSobered);
  Run(0.6f);
  EXPECT_FALSE(GateLeaf()->Active());
  ThroughTheGate();
  EXPECT_EQ(stages, (std::vector<int>{1, 2, 4}));

  // Saved and loaded again, the way stays open and he is nowhere.
  WaitUntil("the autosave", [] { return StoredRecord()._猪员外_阶段 == 4; });
  const auto saved = StoredRecord();
  Reboot();
  StartGame(saved);
  for (const auto& [mapId, point] : {std::pair{kManor, 0}, {kGoldenKingdom, 1}}) {
    Visit(mapId, point);
    EXPECT_FALSE(LandlordShown()) << mapId;
  }
  EXPECT_FALSE(GateLeaf()->Active());
  EXPECT_EQ(stages.back(), 4);
}

// A new cycle starts the quest again, but every line of it has been heard: his first word stays
// silent, so he never goes home, and the stone must still open his gate.
TEST_F(LandlordQuest, InALaterCycleTheStoneStillOpensTheGate) {
  PlayerItemDataInfo save;
  for (const int id : {kFirstWord, kAskForStone, kAtHome, kWarning, kSobered})
    save._List_对话类型_ID_已完成.push_back(id);
  save._猪员外_阶段 = 4;
  save.F_重置数据_再入轮回();
  StartGame(save);
  GameManager::_免疫伤害 = true;

  Visit(kGoldenKingdom, 0);
  EXPECT_EQ(WalkIntoDialogue("keyboard/d"), kAskForStone);
  TakeTheStone();
  Press("keyboard/a");
  Run(1);
  Release("keyboard/a");
  EXPECT_EQ(WalkIntoDialogue("keyboard/d"), kSobered);
  Run(0.6f);
  EXPECT_FALSE(GateLeaf()->Active());
  EXPECT_EQ(stages, (std::vector<int>{1, 4}));
}

}  // namespace
}  // namespace piying
