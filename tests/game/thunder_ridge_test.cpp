// The thunder ridge as it ships, from the clearing where chapter three begins to the summit where
// 猪八戒 is freed: its roads, its two arenas, the spirit on the patrol and the cymbals' scene.
#include "engine/animation/animator.h"
#include "game/camera_controller.h"
#include "game/map_manager.h"
#include "level/ally.h"
#include "level/arena.h"
#include "level/boss_cloud.h"
#include "level/chest.h"
#include "level/dialogue_trigger.h"
#include "level/spirit_pickup.h"
#include "level/story_scenes.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/map_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr int kClearing = 301, kSnowRidge = 302, kDragonRidge = 303, kThunderCliff = 304,
              kSummit = 305, kSeaOfClouds = 306, kVillage = 317;
constexpr int kPatrolSpirit = 1009;
constexpr const char* kInteract = "keyboard/e";

class ThunderRidge : public MapTest {
 protected:
  static bool Speaking(Enum_对话 dialogue) {
    const Ref<UIManager> ui = UIManager::Instance();
    return ui->_FSM.currStateName == Enum_UIState::对话界面 &&
           ui->_Data()->_下一个对话ID == static_cast<int>(dialogue);
  }

  // Confirms the victory banner, if one is up, until `dialogue` begins.
  void ConfirmUntilSpoken(Enum_对话 dialogue) {
    for (int taps = 0; taps < 150 && !Speaking(dialogue); ++taps) {
      if (UIManager::Instance()->_FSM.currStateName != Enum_UIState::对话界面)
        Tap("keyboard/space");
      RunFor(0.1f);
    }
    ASSERT_TRUE(Speaking(dialogue)) << static_cast<int>(dialogue);
  }

  static Ref<C_传送区域> Zone(int point) { return map()->_List_传送区域.at(point); }
};

// Every exit of the ridge, walked into with nothing in the way, ends at the arrival point that the
// way back from there begins at.
TEST_F(ThunderRidge, EachExitLeadsWhereTheRoadGoesOn) {
  struct Join {
    int from, exit, to, arrival;
  };
  const Join joins[] = {
      {kClearing, 1, kSnowRidge, 0},       {kSnowRidge, 0, kClearing, 1},
      {kSnowRidge, 1, kDragonRidge, 0},    {kDragonRidge, 0, kSnowRidge, 1},
      {kDragonRidge, 1, kThunderCliff, 0}, {kThunderCliff, 0, kDragonRidge, 1},
      {kThunderCliff, 1, kSummit, 0},      {kSummit, 0, kThunderCliff, 1},
      {kThunderCliff, 2, kVillage, 0},     {kVillage, 0, kThunderCliff, 2},
  };
  PlayerItemDataInfo save;
  for (const auto enemy : MembersOf<Enum_Enemy>())
    save._List_Boss已击败.push_back(static_cast<int>(enemy));
  Visit(kClearing, {}, 0, save);
  GameManager::_免疫伤害 = true;

  for (const Join& join : joins) {
    GoToMap(join.from, join.exit);
    WaitForPlay();
    const Vec2 way = Zone(join.exit)->object().Position() - Zone(join.exit)->F_GetPlayerPos();
    const char* key = way.y > std::abs(way.x) ? "keyboard/w"
                      : way.x > 0             ? "keyboard/d"
                                              : "keyboard/a";
    EXPECT_TRUE(WalkUntil(key, [&] { return map() && map()->_MapID() == join.to; }))
        << join.from << " exit " << join.exit;
    WaitForPlay();
    EXPECT_LT(Distance(hero()->object().Position(), Zone(join.arrival)->F_GetPlayerPos()), 1.5f)
        << join.from << " to " << join.to;
  }
}

TEST_F(ThunderRidge, TheEarthGodSeesTheHeroOffFromTheClearing) {
  Visit(kClearing, {Enum_对话::第三回开幕});
  const auto trigger = map()->object().GetInChildren<C_对话>(Search::Everything);
  ASSERT_TRUE(trigger && trigger->_GO_对话角色);
  EXPECT_TRUE(trigger->_GO_对话角色->Active());

  EXPECT_TRUE(WalkUntil("keyboard/d", [] { return Speaking(Enum_对话::第三回开幕); }));
  ConfirmVictory();
  RunFor(1);
  EXPECT_FALSE(trigger->_GO_对话角色->Active()) << "he goes up in smoke";
  EXPECT_TRUE(data()->F_判断对话(static_cast<int>(Enum_对话::第三回开幕)));
}

// 亢金龙 waits behind his walls until the hero comes through the gate, hails him once he gives
// chase, and when he falls has his last word, drops his chest and opens the road to the cliff.
TEST_F(ThunderRidge, TheDragonHailsTheHeroInHisArenaAndFallingOpensTheWayOn) {
  Visit(kDragonRidge, {Enum_对话::亢金龙前置对话, Enum_对话::击败亢金龙});
  const auto dragon = Boss(Enum_Enemy::亢金龙);
  ASSERT_TRUE(dragon);
  const Ref<C_传送区域> wayOn = Zone(1);
  EXPECT_TRUE(wayOn->_已上锁 && !wayOn->_已上锁_解锁);

  RunFor(2);
  EXPECT_EQ(UIManager::Instance()->_FSM.currStateName, Enum_UIState::游戏主界面)
      << "he does not see the hero outside his walls";
  const float leftWall = map()->object().Find("上香点/Arena/LeftWall")->Position().x;
  EXPECT_TRUE(WalkUntil(
      "keyboard/d", [] { return Speaking(Enum_对话::亢金龙前置对话); }, 10));
  EXPECT_GT(hero()->object().Position().x, leftWall - 4);
  ConfirmVictory();

  Kill(*dragon);
  ConfirmUntilSpoken(Enum_对话::击败亢金龙);
  ConfirmVictory();
  EXPECT_TRUE(wayOn->_已上锁_解锁);
  const auto chest = map()->object().GetInChildren<C_宝箱>(Search::Everything);
  ASSERT_TRUE(chest);
  EXPECT_TRUE(chest->object().Active());

  PlaceHero({wayOn->F_GetPlayerPos()});
  EXPECT_TRUE(WalkUntil("keyboard/d", [] { return map() && map()->_MapID() == kThunderCliff; }));
}

TEST_F(ThunderRidge, ThePatrolWhoCarriesTheSpiritLeavesItWhereHeFalls) {
  Visit(kSnowRidge);
  const Ref<Object> bearer = map()->object().Find("EnemyList/SpiritBearer");
  const auto spirit = map()->object().GetInChildren<C_精魄>(Search::Everything);
  ASSERT_TRUE(bearer && spirit);
  EXPECT_FALSE(spirit->object().Active());

  bearer->SetPosition({80, -4});
  Kill(*bearer->Get<EnemyAI_Base>());
  ASSERT_TRUE(RunUntil([&] { return spirit->object().Active(); }, 2));
  EXPECT_LT(Distance(spirit->object().Position(), {80, -4}), 0.01f);

  PlaceHero(spirit->object().Position());
  Step(2);
  Tap(kInteract);
  Step();
  const bool* won = record()._Dict_精魄解锁状态.Find(kPatrolSpirit);
  EXPECT_TRUE(won && *won);
}

// When the star lord falls the cymbals drop and open before the view drawn back to watch them, and
// 猪八戒 climbs out with his word; then he follows the hero off the summit's edge into the sky.
TEST_F(ThunderRidge, TheStarLordsFallDropsTheCymbalsAnd猪八戒ClimbsOutAndFollows) {
  Visit(kSummit, {Enum_对话::击败亢金星君});
  const auto lord = Boss(Enum_Enemy::亢金星君);
  const auto cymbals = map()->object().GetInChildren<C_金铙>(Search::Everything);
  ASSERT_TRUE(lord && cymbals);
  EXPECT_EQ(cymbals->_Ani->State(), "金铙_挂起");
  EXPECT_TRUE(map()->object().Find("上香点/Arena/RightWall")->Active())
      << "no way on while he lives";
  EXPECT_FALSE(game()->_m_NPCAI_猪八戒);

  PlaceHero({-6, -4});
  Step(2);
  Kill(*lord);
  ConfirmUntilSpoken(Enum_对话::击败亢金星君);
  // The cymbals' own fall brought him out and his word.
  EXPECT_EQ(cymbals->_Ani->State(), "金铙_降落");
  const auto pig = game()->_m_NPCAI_猪八戒;
  ASSERT_TRUE(pig);
  EXPECT_LT(Distance(pig->object().Position(), cymbals->_Tsf_猪八戒生成位置->Position()), 0.01f);
  ConfirmVictory();
  EXPECT_TRUE(record()._解锁_猪八戒);
  EXPECT_TRUE(data()->F_判断对话(static_cast<int>(Enum_对话::击败亢金星君)));

  ASSERT_TRUE(RunUntil([] { return !CameraController::Instance()->_由外部控制中; }, 8));
  EXPECT_EQ(cymbals->_Ani->State(), "金铙_降落") << "they lie open where they fell";
  EXPECT_FALSE(map()->object().GetInChildren<C_传送区域_筋斗云_Boss>(Search::Everything))
      << "a cloud would make the sky, which has no shrine, the place to wake at";

  // He keeps up with the hero along the terrace.
  PlaceHero({-16, -4});
  Step(2);
  const float before = pig->object().Position().x;
  EXPECT_TRUE(WalkUntil("keyboard/d", [] { return hero()->object().Position().x > 16; }));
  ASSERT_TRUE(RunUntil(
      [&] { return Distance(pig->object().Position(), hero()->object().Position()) < 6; }, 4));
  EXPECT_GT(pig->object().Position().x, before);

  // And the way on leads off the edge into the sea of clouds.
  EXPECT_TRUE(WalkUntil("keyboard/d", [] { return map() && map()->_MapID() == kSeaOfClouds; }));
}

TEST_F(ThunderRidge, ABeatenSummitHasItsCymbalsDownAndItsWayOnOpen) {
  PlayerItemDataInfo save;
  save._List_Boss已击败.push_back(static_cast<int>(Enum_Enemy::亢金星君));
  save._解锁_猪八戒 = true;
  Visit(kSummit, {}, 0, save);
  const auto cymbals = map()->object().GetInChildren<C_金铙>(Search::Everything);
  ASSERT_TRUE(cymbals);
  EXPECT_FALSE(Boss(Enum_Enemy::亢金星君));
  EXPECT_EQ(cymbals->_Ani->State(), "金铙_已落地");
  EXPECT_FALSE(map()->object().Find("上香点/Arena/RightWall")->Active());
}

}  // namespace
}  // namespace piying
