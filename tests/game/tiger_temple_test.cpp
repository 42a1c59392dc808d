// 卧虎寺 and the cellar under its pool of blood, played on the shipped maps: 虎先锋 must fall and
// the hero must carry 石之厉 before the pool drains, and once drained it stays so.
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/drawing/sprite.h"
#include "engine/physics/physics.h"
#include "game/map_controller.h"
#include "level/arena.h"
#include "level/gates.h"
#include "level/teleport_zone.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"
#include "ui/banners.h"

namespace piying {
namespace {

constexpr int kTemple = 204, kCellar = 205, kCellarStair = 2;
constexpr Vec2 kBeforeTheArena{48, -4}, kBeforeThePool{74, -4.5}, kByTheTablet{67.5f, -1.4f};

class TigerTemple : public ArenaTest {
 protected:
  // Every dialogue seen, so that nothing but the fight and the pool asks for the hero's attention.
  void Enter(bool withTheEssence) {
    PlayerItemDataInfo save;
    for (const Enum_对话 dialogue : MembersOf<Enum_对话>())
      save._List_对话类型_ID_已完成.push_back(static_cast<int>(dialogue));
    save._获得石之厉 = withTheEssence;
    StartGame(save);
    GameManager::_免疫伤害 = true;
    GoToMap(kTemple);
    WaitForPlay();
  }

  static Ref<C_卧虎寺_血池地窖> Cellar() {
    return map()->object().GetInChildren<C_卧虎寺_血池地窖>();
  }
  static Ref<C_传送区域> Stair() { return map()->_List_传送区域.at(kCellarStair); }

  // What of the pool and its gate a player can see or run into, in the order the cellar lists them.
  static std::string Showing() {
    const auto cellar = Cellar();
    std::string shown;
    const auto note = [&](const Ref<Object>& part, std::string_view name) {
      if (part->Active()) shown += std::string(name) + " ";
    };
    if (cellar->_Co2D_地窖开关->Enabled()) shown += "switch ";
    note(cellar->_GO_提示缺少道具, "hint");
    note(cellar->_GO_台阶空气墙, "steps");
    note(cellar->_GO_血池, "pool");
    note(cellar->_传送区域_地窖, "stair");
    note(cellar->_GO_地窖门, "door");
    return shown;
  }

  // Walks in past the arena's wall, strikes 虎先锋 down and waits out the victory.
  void BeatTheTiger() {
    PlaceHero(kBeforeTheArena);
    Press(kRight);
    WaitUntil("the arena", [] { return hero()->object().Position().x > 58; });
    Release(kRight);
    const auto tiger = map()->object().GetInChildren<C_Boss生成器>()->_BossGO->Get<EnemyAI_Boss>();
    ASSERT_TRUE(tiger);
    // His guard swallows one blow whole, so the first may be lost.
    for (int blows = 0; blows < 3 && !tiger->_Data()._Is死亡; ++blows) {
      Kill(*tiger);
      Step();
    }
    ASSERT_TRUE(tiger->_Data()._Is死亡);
    for (int presses = 0; presses < 100 && !GameManager::_CanPlay; ++presses) {
      Tap("keyboard/space");
      RunFor(0.3f);
    }
    WaitForPlay();
  }

  // Up from in front of the pool until it opens, or as far as the hero gets; true if it opened.
  bool WalkUpToThePool() {
    PlaceHero(kBeforeThePool);
    Step(2);
    Press("keyboard/w");
    const bool opened = RunUntil([] { return Cellar()->_GO_地窖门->Active(); }, 0.5f);
    Release("keyboard/w");
    RunFor(1.1f);
    return opened;
  }

  static constexpr const char* kRight = "keyboard/d";
};

TEST_F(TigerTemple, WithTheEssenceTheFallenTigersPoolDrainsIntoTheCellarForGood) {
  Enter(true);
  EXPECT_EQ(Showing(), "steps pool ");
  EXPECT_EQ(Cellar()->_GO_血池->Get<Sprite>()->color.a, 1);

  BeatTheTiger();
  EXPECT_EQ(Showing(), "switch pool ") << "the tiger's death reaches the cellar";

  EXPECT_TRUE(WalkUpToThePool());
  EXPECT_EQ(Showing(), "stair door ");
  EXPECT_EQ(Cellar()->_GO_血池->Get<Sprite>()->color.a, 0);
  EXPECT_TRUE(StoredRecord()._地窖入口已开启);

  Press("keyboard/w");
  WaitUntil("the cellar", [] { return map()->_MapID() == kCellar; });
  Release("keyboard/w");
  WaitForPlay();
  EXPECT_EQ(map()->F_Get传送点ID连接的_Map_传送点ID(0), std::pair(kTemple, kCellarStair));

  // Back up the stair he came down, into a temple whose pool is gone.
  Press("keyboard/a");
  WaitUntil("the temple", [] { return map()->_MapID() == kTemple; });
  Release("keyboard/a");
  WaitForPlay();
  EXPECT_LT(Distance(hero()->object().Position(), Stair()->F_GetPlayerPos()), 1);
  EXPECT_EQ(Showing(), "stair door ");
}

TEST_F(TigerTemple, WithoutTheEssenceTheTabletWarnsAndThePoolStaysShut) {
  Enter(false);
  EXPECT_EQ(Showing(), "hint steps pool ");

  BeatTheTiger();
  EXPECT_EQ(Showing(), "hint pool ");
  EXPECT_FALSE(WalkUpToThePool());
  EXPECT_EQ(Showing(), "hint pool ");
  EXPECT_EQ(Cellar()->_GO_血池->Get<Sprite>()->color.a, 1);
  EXPECT_FALSE(StoredRecord()._地窖入口已开启);

  PlaceHero(kByTheTablet);
  RunFor(0.6f);
  const Object& tip = *FindInWorld<UI_InGame_Tips>()->object().Find("Blocked");
  EXPECT_THAT(tip.Find("Words")->Get<Text>()->text, testing::HasSubstr("石之厉"));
  EXPECT_EQ(GroupState::Of(tip).alpha, 1);

  // Shown again once the hero has the essence, the cellar lets him in.
  record()._获得石之厉 = true;
  GoToMap(kCellar);
  GoToMap(kTemple, 0);
  WaitForPlay();
  EXPECT_EQ(Showing(), "switch pool ");
}

}  // namespace
}  // namespace piying
