// The false thunder monastery, as it ships: 弥勒's word before the gate, the gate that leads to
// wherever the story has got to as its keepers fall, and 黄眉's three shapes in the great hall,
// the last of which brings his cloud.
#include "engine/drawing/particles.h"
#include "game/map_controller.h"
#include "level/arena.h"
#include "level/boss_cloud.h"
#include "level/chest.h"
#include "level/dialogue_trigger.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/map_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr int kGate = 313, kCourt = 314, kSeedBag = 315, kGreatHall = 316;

class LeiyinMaps : public MapTest {
 protected:
  // Strikes hard enough to break a golden body and end the fight, again and again, until the
  // boss takes it: one who is still stepping out of nothing ignores blows.
  void Fell(EnemyAI_Boss& boss) {
    WaitUntil("the boss to fall", [&] {
      AttackInfo blow(boss._Data()._Curr生命 + 1);
      blow.atk_强破坏力 = true;
      blow.atk_Pos = hero()->object().Position();
      boss.BeAttack(blow);
      return boss._Data()._Is死亡;
    });
  }

  // Walks towards `key` until another map is shown, and says which.
  int WalkOut(const char* key) {
    const int from = map()->_MapID();
    Press(key);
    WaitUntil("another map", [&] { return map() && map()->_MapID() != from; });
    Release(key);
    WaitForPlay();
    return map()->_MapID();
  }

  // Up the steps in front of the temple gate and in through its door.
  int EnterTheGate() {
    const auto gate = FindInWorld<C_传送区域_小雷音寺大门>();
    EXPECT_TRUE(gate);
    if (!gate) return -1;
    PlaceHero(gate->F_GetPlayerPos());
    Step(2);
    return WalkOut("keyboard/w");
  }

  static bool Locked(const C_传送区域& zone) { return zone._已上锁 && !zone._已上锁_解锁; }
};

// From the road below, the gate sends the hero to 黄眉 in the court, then to the hall of the seed
// bag, then to the great hall, and every fight's way out leads back in front of the gate.
TEST_F(LeiyinMaps, TheGateLeadsOnAsItsKeepersFall) {
  Visit(kGate);
  ASSERT_EQ(map()->_List_传送区域.size(), 2u);
  EXPECT_EQ(map()->_List_传送区域[0]->_Next_MapID, 311);
  EXPECT_EQ(map()->_List_传送区域[0]->_Next_传送点ID, 1);
  const Vec2 beforeTheGate = map()->F_Get_传送点(1);

  struct Fight {
    int map;
    Enum_Enemy boss;
  };
  for (const Fight fight :
       {Fight{kCourt, Enum_Enemy::黄眉_1}, Fight{kSeedBag, Enum_Enemy::赤尻马猴_3}}) {
    ASSERT_EQ(EnterTheGate(), fight.map);
    const auto boss = Boss(fight.boss);
    ASSERT_TRUE(boss) << fight.map;
    ASSERT_EQ(map()->_List_传送区域.size(), 1u);
    EXPECT_TRUE(Locked(*map()->_List_传送区域[0])) << fight.map << ": not while he lives";

    Fell(*boss);
    ConfirmVictory();
    EXPECT_TRUE(data()->F_判断Boss是否已经击败(static_cast<int>(fight.boss))) << fight.map;
    EXPECT_FALSE(Locked(*map()->_List_传送区域[0])) << fight.map;

    PlaceHero(map()->F_Get_传送点(0));
    Step(2);
    ASSERT_EQ(WalkOut("keyboard/a"), kGate) << fight.map;
    EXPECT_LT(Distance(hero()->object().Position(), beforeTheGate), 1) << fight.map;
  }
  EXPECT_EQ(EnterTheGate(), kGreatHall);
}

// 黄眉 in his great hall: three shapes, one after another; blood hangs in the air from the first
// one's fall until the third comes; only the third's fall counts, and after it the way out opens
// and the cloud comes down, with 弥勒 to take his servant home.
TEST_F(LeiyinMaps, TheGreatHallBringsThreeShapesAndOnlyTheLastBringsTheCloud) {
  Visit(kGreatHall, Enum_对话::弥勒击败黄眉后);
  const auto spawner = FindInWorld<C_Boss生成器_黄眉>();
  ASSERT_TRUE(spawner);
  const auto mist = spawner->_PS_血雾;
  const auto cloud = WorldRoot().GetInChildren<C_传送区域_筋斗云_Boss>(Search::Everything);
  ASSERT_TRUE(cloud);
  EXPECT_EQ(cloud->_目标点, 401);
  EXPECT_EQ(cloud->_C_对话->_Enum_对话类型, Enum_对话::弥勒击败黄眉后);
  const auto exit = map()->_List_传送区域[0];
  const Ref<Object> peelingGilt = map()->object().Find("上香点/Arena/PeelingGilt");
  ASSERT_TRUE(peelingGilt);

  Ref<EnemyAI_Boss> shapes[3];
  for (int shape = 0; shape < 3; ++shape) {
    WaitUntil("the next shape", [&] {
      shapes[shape] = Boss(shape < 2 ? Enum_Enemy::黄眉_1 : Enum_Enemy::黄眉_2);
      return bool(shapes[shape]);
    });
    EXPECT_EQ(mist->Playing(), shape == 1) << shape;
    EXPECT_FALSE(cloud->object().Active()) << shape;
    EXPECT_TRUE(Locked(*exit)) << shape;
    EXPECT_FALSE(peelingGilt->Active()) << shape;
    Fell(*shapes[shape]);
    if (shape < 2) {
      EXPECT_TRUE(mist->Playing()) << shape;
      EXPECT_FALSE(data()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::黄眉_2))) << shape;
    }
  }
  EXPECT_NE(shapes[0], shapes[1]);

  ConfirmVictory();
  EXPECT_TRUE(data()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::黄眉_2)));
  EXPECT_FALSE(Locked(*exit));
  EXPECT_TRUE(peelingGilt->Active());

  // 弥勒 has his say when the cloud comes down, and is gone once he has.
  WaitUntil(
      "his word", [] { return Talking(); }, 5);
  EXPECT_EQ(UIManager::Instance()->_Data()->_下一个对话ID,
            static_cast<int>(Enum_对话::弥勒击败黄眉后));
  const Ref<Object> maitreya = cloud->_C_对话->_GO_对话角色;
  ASSERT_TRUE(maitreya);
  EXPECT_TRUE(maitreya->Active());
  for (int taps = 0; taps < 50 && Talking(); ++taps) {
    Tap("keyboard/space");
    RunFor(0.2f);
  }
  WaitForPlay();
  WaitUntil(
      "him to go", [&] { return !maitreya->Active(); }, 2);
  WaitUntil(
      "the cloud", [&] { return cloud->object().Active() && cloud->_Co2D->Enabled(); }, 5);
}

// 弥勒 waits on the road to the gate, with his word for the hero as he passes.
TEST_F(LeiyinMaps, MaitreyaSpeaksOnTheWayToTheGate) {
  Visit(kGate, Enum_对话::弥勒小雷音寺前);
  const auto gate = FindInWorld<C_传送区域_小雷音寺大门>();
  ASSERT_TRUE(gate);
  Press("keyboard/d");
  WaitUntil(
      "his word", [] { return Talking(); }, 15);
  Release("keyboard/d");
  EXPECT_EQ(UIManager::Instance()->_Data()->_下一个对话ID,
            static_cast<int>(Enum_对话::弥勒小雷音寺前));
  EXPECT_LT(hero()->object().Position().x, gate->object().Position().x);
}

}  // namespace
}  // namespace piying
