// The sand kingdom and the stone cave beneath it, as they ship: the pair who hold the kingdom's
// arena, the spirit that 沙二郎 leaves, 石母's children and the stone that opens the tiger temple's
// cellar.
#include "enemies/chapter2/sand_king.h"
#include "enemies/chapter2/stone_children.h"
#include "engine/physics/physics.h"
#include "game/camera_controller.h"
#include "game/layers.h"
#include "game/map_controller.h"
#include "level/chest.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/map_fixture.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying {
namespace {

constexpr int kSandKingdom = 207, kStoneCave = 208;
constexpr int kSpiritOfShaErlang = 1008;
constexpr float kFloorFront = -7.5f, kFloorBack = -0.5f;
constexpr Vec2 kFootprint{0.85f, 0.375f};
constexpr const char* kInteract = "keyboard/e";

class SandKingdomMaps : public MapTest {
 protected:
  // Where a bar lies on the screen, bottom to top.
  static std::pair<float, float> Rows(const Ref<ItemUI_BossHP>& bar) {
    const Object& object = bar->object();
    const Rect bounds = object.Bounds();
    return {object.ToWorld()(bounds.min).y, object.ToWorld()(bounds.Max()).y};
  }

  // Stands on `spot` and presses the interact key.
  void UseAt(Vec2 spot) {
    PlaceHero(spot);
    Step(2);
    Tap(kInteract);
    Step();
  }

  // Inside the map's ends, on the band that everyone walks, with no wall standing on it.
  static bool Reachable(Rect area) {
    const float left = map()->_GSC->_Tsf_左边界->Position().x;
    const float right = map()->_GSC->_Tsf_右边界->Position().x;
    const bool onFloor = area.min.x > left && area.Max().x < right && area.min.y >= kFloorFront &&
                         area.Max().y <= kFloorBack;
    bool walled = false;
    for (const auto& shape : Physics::OverlapBox(area.Center(), area.size)) {
      walled |= !shape->trigger && shape->object().layer == kWallLayer;
    }
    return onFloor && !walled;
  }
};

TEST_F(SandKingdomMaps, TheArenaBringsFatherAndSonWithTheirBarsStackedAndThePillarsInUse) {
  Visit(kSandKingdom);
  const auto son = Boss(Enum_Enemy::沙二郎);
  const auto king = FindInWorld<EnemyAI_沙国王>();
  ASSERT_TRUE(son && king);

  const auto sonBar = son->_Data()._UI_BossHP, kingBar = king->_Data()._UI_BossHP;
  ASSERT_TRUE(sonBar && kingBar);
  EXPECT_TRUE(sonBar->_可见性() && kingBar->_可见性());
  const auto [sonLow, sonHigh] = Rows(sonBar);
  const auto [kingLow, kingHigh] = Rows(kingBar);
  EXPECT_TRUE(sonHigh <= kingLow || kingHigh <= sonLow)
      << "bars at " << sonLow << ".." << sonHigh << " and " << kingLow << ".." << kingHigh;

  // Every pillar of the map's list is his to climb.
  size_t pillars = 0;
  for (const auto& child : map()->_List_Tsf_Enemys->Children())
    pillars += bool(child->Get<Enemy_不济谷柱子>());
  EXPECT_GE(pillars, 3u);
  EXPECT_EQ(king->_List_不济谷柱子.size(), pillars);

  WaitUntil("the king on a pillar", [&] {
    return king->_当前柱子 && !king->_在地面() && king->Parts()._Ani->State() != "移动";
  });
  const auto pillar = king->_当前柱子;
  EXPECT_EQ(king->object().Position(), pillar->F_得到站立的位置());

  // Brought down, he lies stunned where his pillar stood.
  Hit(*pillar, pillar->_Curr生命);
  EXPECT_TRUE(pillar->_Is死亡);
  EXPECT_TRUE(king->_在地面());
  EXPECT_EQ(king->Parts()._Ani->State(), "眩晕");
}

// The kingdom's road, and the side gate to the cave, stay open while the pair lives; once the hero
// is in the arena its walls shut him in with them, and the view with him.
TEST_F(SandKingdomMaps, TheRoadStaysOpenButTheArenaShutsBehindTheHero) {
  Visit(kSandKingdom);
  ASSERT_TRUE(Boss(Enum_Enemy::沙二郎));
  for (const auto& zone : map()->_List_传送区域) {
    if (zone->_Next_MapID != 209) {
      EXPECT_FALSE(zone->_已上锁) << zone->_Next_MapID;
    }
  }

  const auto camera = CameraController::Instance();
  const float wholeMap = camera->_CameraMinX;
  const Ref<Object> wall = map()->object().Find("上香点/Arena/LeftWall");
  ASSERT_TRUE(wall);
  const float wallX = wall->Position().x;
  PlaceHero({wallX - 3, -4});
  Step(2);
  Press("keyboard/d");
  RunFor(1.5f);
  Release("keyboard/d");
  EXPECT_GT(camera->_CameraMinX, wholeMap);
  Press("keyboard/a");
  RunFor(2);
  Release("keyboard/a");
  EXPECT_GT(hero()->object().Position().x, wallX);
}

TEST_F(SandKingdomMaps, ShaErlangLeavesHisSpiritWhereHeFellAndItCanBeAbsorbed) {
  Visit(kSandKingdom);
  const auto son = Boss(Enum_Enemy::沙二郎);
  ASSERT_TRUE(son);
  son->object().SetPosition({84, -5});
  ExpectSpiritWhereBossFalls(*son, kSpiritOfShaErlang);
}

TEST_F(SandKingdomMaps, StoneMothersWordComesBeforeHerAndHerChildrenLandOnlyOnReachableFloor) {
  Visit(kStoneCave, Enum_对话::石母前置对话);
  const auto mother = Boss(Enum_Enemy::石母);
  ASSERT_TRUE(mother);

  // Walking in from the cave's mouth, the hero hears her first.
  Press("keyboard/d");
  WaitUntil("her word",
            [] { return UIManager::Instance()->_FSM.currStateName == Enum_UIState::对话界面; });
  Release("keyboard/d");
  EXPECT_EQ(UIManager::Instance()->_Data()->_下一个对话ID,
            static_cast<int>(Enum_对话::石母前置对话));
  EXPECT_LT(hero()->object().Position().x, mother->object().Position().x - 10);
  for (int taps = 0; taps < 50 && !GameManager::_CanPlay; ++taps) {
    Tap(kInteract);
    RunFor(0.2f);
  }
  WaitForPlay();

  const Object& area = *mother->object().Find("SummonArea");
  const Vec2 size{std::abs(area.WorldScale().x), std::abs(area.WorldScale().y)};
  EXPECT_TRUE(Reachable({area.Position() - size / 2, size}));

  // From full health to a third wakes four waves at once.
  Hit(*mother, mother->_Data()._MaxHP * 0.7f);
  const auto children = WorldRoot().GetAllInChildren<EnemyAI_石双双>();
  EXPECT_GE(children.size(), 8u);
  for (const auto& child : children) {
    const Vec2 at = child->object().Position();
    EXPECT_TRUE(Reachable({at - kFootprint / 2, kFootprint})) << at.x << ", " << at.y;
  }
}

TEST_F(SandKingdomMaps, TheStoneInTheCaveIsTheHeros) {
  Visit(kStoneCave);
  Ref<C_宝箱> stone;
  for (const auto& chest : WorldRoot().GetAllInChildren<C_宝箱>()) {
    if (chest->_物品ID == 1003) stone = chest;
  }
  ASSERT_TRUE(stone);
  EXPECT_TRUE(stone->object().Active()) << "no boss and no stage of a quest hides it";
  EXPECT_FALSE(record()._获得石之厉);

  UseAt(stone->object().Position() + Vec2{0, -0.5f});
  EXPECT_TRUE(record()._获得石之厉);
  EXPECT_TRUE(StoredRecord()._获得石之厉);
}

}  // namespace
}  // namespace piying
