// 千丝坡, the first map of chapter four, as it ships: 黄眉's cloud sets the hero down at its shrine
// and the chapter is announced; for now the rock closes the road at both ends.
#include "engine/physics/physics.h"
#include "framework/events.h"
#include "game/map_controller.h"
#include "level/boss_cloud.h"
#include "level/shrine.h"
#include "player/player_controller.h"
#include "support/game_fixture.h"

namespace piying {
namespace {

constexpr int kGreatHall = 316, kSilkRidge = 401;

class SilkRidge : public GameTest {
 protected:
  // With 黄眉 beaten and every dialogue seen.
  void Visit(int mapID) {
    PlayerItemDataInfo save;
    save._List_Boss已击败.push_back(static_cast<int>(Enum_Enemy::黄眉_2));
    for (const Enum_对话 dialogue : MembersOf<Enum_对话>())
      save._List_对话类型_ID_已完成.push_back(static_cast<int>(dialogue));
    StartGame(save);
    GoToMap(mapID);
    WaitForPlay();
  }
};

TEST_F(SilkRidge, HuangmeisCloudSetsTheHeroDownAtTheShrineOfChapterFour) {
  Visit(kGreatHall);
  const auto cloud = WorldRoot().GetInChildren<C_传送区域_筋斗云_Boss>(Search::Everything);
  ASSERT_TRUE(cloud);
  WaitUntil("the cloud", [&] { return cloud->object().Active() && cloud->_Co2D->Enabled(); });
  std::vector<int> chapters;
  EventArgs_章节提示::Subscribe(
      game(), [&](const EventArgs_章节提示& tip) { chapters.push_back(tip._章节ID); });

  PlaceHero(cloud->object().Position());
  WaitUntil("the ridge", [] { return map() && map()->_MapID() == kSilkRidge; });
  WaitForPlay();

  EXPECT_EQ(record()._上香地图ID, kSilkRidge);
  EXPECT_THAT(chapters, testing::Contains(4));
  const auto shrine = map()->_C_土地庙;
  ASSERT_TRUE(shrine);
  EXPECT_LT(Distance(hero()->object().Position(), shrine->_BC2D_传送位置->object().Position()), 2);
}

TEST_F(SilkRidge, TheRoadIsClosedAtBothEnds) {
  Visit(kSilkRidge);
  const auto& bounds = *map()->_GSC;
  for (const char* key : {"keyboard/a", "keyboard/d"}) {
    Press(key);
    RunFor(12);
    Release(key);
    // He has come to the end and stands against the rock drawn there, well short of the view's
    // edge.
    const float x = hero()->object().Position().x;
    const float left = bounds._Tsf_左边界->Position().x, right = bounds._Tsf_右边界->Position().x;
    const float shortOfTheEnd = std::min(x - left, right - x);
    EXPECT_GT(shortOfTheEnd, 4) << key;
    EXPECT_LT(shortOfTheEnd, 8) << key;
    EXPECT_EQ(map()->_MapID(), kSilkRidge) << key;
  }
}

}  // namespace
}  // namespace piying
