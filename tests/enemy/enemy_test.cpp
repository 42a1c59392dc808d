// The rules that all ordinary enemies share, shown on the wolves.
#include "enemy/sensors.h"
#include "level/projectiles.h"
#include "level/spirit_pickup.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

class Enemies : public ArenaTest {
 protected:
  Enemies() { EnterArena(); }
  Ref<EnemyAI_Base> Wolf(Vec2 position) { return SpawnEnemy("chapter1/wolf_swordsman", position); }
};

TEST_F(Enemies, PoiseYieldsThenBreaksThenHoldsLonger) {
  const auto wolf = Wolf({3, 0});
  Enemy_StateData_Base& stats = wolf->_Data();
  stats._Max僵直数值 = 10;
  stats._僵直数值增长 = 5;

  Hit(*wolf, 1);
  EXPECT_EQ(stats._Curr生命, stats._MaxHP - 1);
  EXPECT_EQ(wolf->Parts()._Rb2D->velocity.x, 0);
  Hit(*wolf, 1, 6);
  EXPECT_FLOAT_EQ(wolf->Parts()._Rb2D->velocity.x, 8);
  Hit(*wolf, 1, 6);
  EXPECT_EQ(wolf->_FSM.currStateName, 受击);
  EXPECT_FLOAT_EQ(wolf->Parts()._Rb2D->velocity.x, 10);

  RunFor(0.35f);
  Hit(*wolf, 1, 14);
  EXPECT_NE(wolf->_FSM.currStateName, 受击);
}

TEST_F(Enemies, DeathPaysOnceAndLastsUntilTheMapIsReset) {
  const auto wolf = Wolf({3, 0});
  Kill(*wolf);
  Hit(*wolf, 1000);
  EXPECT_EQ(hero()->_Data()->_Curr经验(), wolf->_Data()._击杀经验值);
  WaitUntil("the body to go", [&] { return !wolf->object().Active(); });

  wolf->F_隐藏();
  wolf->F_显示();
  EXPECT_FALSE(wolf->object().Active());

  wolf->F_重置();
  wolf->F_显示();
  EXPECT_EQ(wolf->object().Position(), (Vec2{3, 0}));
  EXPECT_EQ(wolf->_Data()._Curr生命, wolf->_Data()._MaxHP);
  const float health = HeroHealth();
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }));
}

TEST_F(Enemies, FreezingHoldsABlowUntilTheSpellEnds) {
  const auto wolf = Wolf({3, 0});
  Provoke(*wolf, "攻击");
  const float health = HeroHealth();
  wolf->F_定身(2);
  RunFor(1.9f);
  EXPECT_EQ(HeroHealth(), health);
  EXPECT_EQ(wolf->object().Position(), (Vec2{3, 0}));
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 1.2f));
}

TEST_F(Enemies, AFreezeCutShortByTheMapDoesNotShortenTheNext) {
  const auto wolf = Wolf({30, 0});
  wolf->F_定身(1);
  wolf->F_隐藏();
  wolf->F_显示();
  wolf->F_定身(3);
  RunFor(2);
  EXPECT_TRUE(wolf->_Is被定);
}

TEST_F(Enemies, AWallInTheWaySendsTheChaserHomeAsAPhantom) {
  Make(R"({"position": [9.5, 0], "layer": 11, "Collider": {"size": [1, 60]}})");
  const auto wolf = Wolf({11.5f, 0});
  WaitUntil(
      "it to give up", [&] { return wolf->_Data()._Is虚幻; }, 30);
  Hit(*wolf, 5);
  EXPECT_EQ(wolf->_Data()._Curr生命, wolf->_Data()._MaxHP);
  WaitUntil(
      "it to be back", [&] { return !wolf->_Data()._Is虚幻; }, 1);
  EXPECT_EQ(wolf->object().Position(), (Vec2{11.5f, 0}));
}

TEST_F(Enemies, SensorsPreferClonesAndMissAHiddenHero) {
  const auto sight = SpawnEnemy("chapter1/wolf_archer", {8, 0})->Parts()._视野范围;
  Step(2);
  hero()->_Data()->_Is聚形散气 = true;
  EXPECT_FALSE(sight->_范围内发现敌人());
  hero()->_Data()->_Is聚形散气 = false;
  EXPECT_TRUE(sight->_范围内发现敌人());

  const auto clone = Make(R"({"position": [5, 2], "layer": 10, "tag": "Player", "Collider": {}})");
  Step(2);
  EXPECT_EQ(sight->_目标位置(), (Vec2{5, 2}));
  clone->Destroy();
  Step();
  EXPECT_EQ(sight->_目标位置(), (Vec2{5, 2})) << "the first look only drops it";
  EXPECT_EQ(sight->_目标位置(), hero()->object().Position());
}

TEST_F(Enemies, ASpiritLiesWhereItsCarrierFellAndTheCarrierStaysDead) {
  const auto scene = Make(R"({"children": [
    {"name": "Spirit", "extends": "templates/level/spirit_pickup", "active": false},
    {"extends": "templates/enemies/chapter1/wolf_scout", "position": [20, 0],
     "Enemy_精魄生成": {"_精魄": "Spirit", "_解锁精魄ID": 1006}}]})");
  const auto carrier = scene->GetInChildren<EnemyAI_Base>();
  const auto spirit = scene->Find("Spirit");
  const auto showAgain = [&] {
    carrier->F_隐藏();
    carrier->F_重置();
    carrier->F_显示();
  };
  showAgain();
  carrier->object().SetPosition({22, 1});
  Kill(*carrier);
  EXPECT_TRUE(StoredRecord()._Dict_宝箱位置.Contains(1006));

  showAgain();
  EXPECT_FALSE(carrier->object().Active());
  EXPECT_TRUE(spirit->Active());
  EXPECT_EQ(spirit->Position(), (Vec2{22, 1}));

  spirit->Get<C_精魄>()->F_开箱();
  showAgain();
  EXPECT_FALSE(spirit->Active());
}

}  // namespace
}  // namespace piying
