// 沙二郎 brings 沙国王, and each hears of the other's end.
#include "enemies/sand_arena.h"
#include "enemy/boss_states.h"
#include "game/data_manager.h"
#include "level/effects.h"

namespace piying {
namespace {

// The arena has no pillars here, and the fixture does not spawn the king: bringing him is the
// boss's work, so he is looked up in the world once the boss is there and stays null if he did not
// come.
class ShaErlang : public SandArena {
 protected:
  ShaErlang() : SandArena({}) {
    boss = SpawnBoss("chapter2/sha_erlang", {6, 0});
    for (const auto& other : WorldRoot().GetAllInChildren<EnemyAI_沙国王>()) king = other;
  }

  Ref<EnemyAI_Boss> boss;
  Ref<EnemyAI_沙国王> king;
};

TEST_F(ShaErlang, TheKingComesWithHimAndGoesWithHim) {
  ASSERT_TRUE(king);
  EXPECT_EQ(king->object().Position(), (Vec2{10, 0.5f}));
  EXPECT_EQ(king->object().LocalScale().x, -1);
  boss->object().Destroy();
  Step();
  EXPECT_FALSE(king);
}

TEST_F(ShaErlang, TheKingsDeathQuickensHim) {
  auto& chase = *boss->State<EnemyState_Boss_追击>(追击);
  // Set to a value other than 0, so that the reset by the king's death shows.
  chase._累计追击判定次数 = 2;
  Kill(*king);
  const Enemy_StateData_Base& data = boss->_Data();
  EXPECT_EQ(std::pair(data._站立时间_x, data._站立时间_y), std::pair(0.3f, 0.5f));
  EXPECT_EQ(std::pair(data._追击时间_x, data._追击时间_y), std::pair(0.4f, 0.8f));
  EXPECT_EQ(chase._累计追击判定次数, 0);
  EXPECT_THAT(chase._判断X次后出手, testing::AnyOf(3, 4));
  const auto& standing = *boss->State<EnemyState_Boss_站立>(站立);
  EXPECT_EQ(std::pair(standing._1, standing._2), std::pair(0.3f, 0.5f));
  EXPECT_TRUE(
      MyDataManager::Instance()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::沙国王)));
}

TEST_F(ShaErlang, HisDeathTakesTheKingAwayInSmokeUnbeaten) {
  const auto effects = [] { return WorldRoot().GetAllInChildren<C_特效>().size(); };
  const size_t before = effects();
  size_t atTheArena = 0;
  // Counts the effects at the moment the death is announced. More of them than before means the
  // king's smoke was already there; a count taken after the wait could not tell the order.
  boss->F_监听Boss死亡(Handler<>{boss, [&] { atTheArena = effects(); }});
  Kill(*boss);
  WaitUntil("the king to go", [&] { return !king; });
  EXPECT_GT(atTheArena, before) << "the arena heard before the king went up in smoke";
  EXPECT_FALSE(
      MyDataManager::Instance()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::沙国王)));
  EXPECT_TRUE(
      MyDataManager::Instance()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::沙二郎)));
}

TEST_F(ShaErlang, TheSpinStartsAfreshWithEveryTurn) {
  king->object().Destroy();
  boss->object().SetPosition({4, 0});
  Provoke(*boss, "直升机_0");
  const int before = TimesHeard("广智大风车");
  RunUntilPlaying(*boss, "直升机_1");
  EXPECT_THAT(TimesHeard("广智大风车") - before, testing::AnyOf(3, 4));
}

TEST_F(ShaErlang, ABlowInMidChargeLeavesNothingBehind) {
  king->object().Destroy();
  boss->object().SetPosition({8, 0});
  Provoke(*boss, "冲撞_0");
  RunUntilPlaying(*boss, "冲撞_1");
  // The charge turns off collision between two whole layers, not for this boss alone, so a stagger
  // halfway through has to turn it back on.
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  Stagger(*boss);
  Step();
  ExpectNothingLeftBehind(*boss);
}

}  // namespace
}  // namespace piying
