// 黄风洞 as shipped: the fight at the lamp-oil altar ends with his cloud, which carries the hero to
// the shrine in the snow where chapter three begins. His tornadoes stay behind in the cave.
#include "enemies/chapter2/yellow_wind_tornado.h"
#include "game/map_controller.h"
#include "level/boss_cloud.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

constexpr int kYellowWind = 20206;

class WindCave : public ArenaTest {
 protected:
  static size_t Tornadoes() {
    return WorldRoot().GetAllInChildren<EnemyAI_黄风带圣_龙卷风>().size();
  }
  static bool CloudWaits() {
    const auto cloud = FindInWorld<C_传送区域_筋斗云_Boss>();
    return cloud && cloud->_Co2D->Enabled();
  }
  // Just under that share of his health, from where the hero stands.
  static void HitDownTo(EnemyAI_Boss& boss, float share) {
    Hit(boss, boss._Data()._Curr生命 - share * boss._Data()._MaxHP + 1);
  }
};

TEST_F(WindCave, HisCloudCarriesTheVictorToTheSnowAndHisTornadoesStayBehind) {
  PlayerItemDataInfo save;
  for (const auto dialogue : MembersOf<Enum_对话>())
    save._List_对话类型_ID_已完成.push_back(static_cast<int>(dialogue));
  StartGame(save);
  GameManager::_免疫伤害 = true;
  GoToMap(214);
  const auto boss = FindInWorld<EnemyAI_Boss>();
  ASSERT_TRUE(boss);

  // Down through both thresholds, each stalk cut short; his first blow after the second raises the
  // tornadoes.
  HitDownTo(*boss, 0.7f);
  boss->ChangeState(站立);
  HitDownTo(*boss, 0.4f);
  boss->ChangeState(站立);
  boss->ChangeState(攻击);
  ASSERT_TRUE(RunUntil([] { return Tornadoes() == 3; }, 2));

  Kill(*boss);
  for (int taps = 0; taps < 60 && !CloudWaits(); ++taps) {
    Tap("keyboard/space");  // past the victory banner
    RunFor(0.25f);
  }
  ASSERT_TRUE(CloudWaits());
  EXPECT_TRUE(data()->F_判断Boss是否已经击败(kYellowWind));
  EXPECT_EQ(Tornadoes(), 3u) << "still whirling when he boards";

  // From the middle of the arena, on foot, through where its right wall stood.
  PlaceHero({16, -4});
  Press("keyboard/d");
  WaitUntil("the flight to the snow", [] { return map() && map()->_MapID() == 301; });
  Release("keyboard/d");
  WaitForPlay();

  const Vec2 at = hero()->object().Position();
  EXPECT_NEAR(at.x, 0, 1.01f) << "before the shrine";
  EXPECT_NEAR(at.y, -3.3f, 0.51f);
  EXPECT_EQ(StoredRecord()._上香地图ID, 301);
  EXPECT_EQ(Tornadoes(), 0u);
}

}  // namespace
}  // namespace piying
