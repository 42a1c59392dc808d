// How 广智 chooses his moves, and what his dashes must not leave behind.
#include <set>

#include "level/effects.h"
#include "support/arena_fixture.h"

namespace piying {

using testing::UnorderedElementsAre;

class Guangzhi : public ArenaTest {
 protected:
  Guangzhi() {
    EnterArena(Sturdy());
    boss = SpawnBoss("chapter1/guangzhi", {8, 0});
  }

  Ref<EnemyAI_Boss> boss;
};

TEST_F(Guangzhi, PicksHisMoveByDistanceAndLine) {
  const auto openingsFrom = [&](Vec2 position) {
    boss->object().SetPosition(position);
    std::set<std::string> openings;
    for (int attack = 0; attack < 200; ++attack) {
      boss->ChangeState(站立);
      boss->ChangeState(攻击);
      openings.insert(boss->Parts()._Ani->State());
    }
    return openings;
  };
  EXPECT_THAT(openingsFrom({4.9f, 0}), UnorderedElementsAre("横扫", "Boss_撑杆跳_起手"));
  EXPECT_THAT(openingsFrom({5, 0}), UnorderedElementsAre("投掷武器_0", "突刺_0", "Boss_大风车"));
  EXPECT_THAT(openingsFrom({7, 1.9f}), UnorderedElementsAre("投掷武器_0", "突刺_0", "Boss_大风车"));
  // Too far out of line for the thrown pole.
  EXPECT_THAT(openingsFrom({7, 2}), UnorderedElementsAre("突刺_0", "Boss_大风车"));
}

// Both dashes let him through the hero; a stagger or his death in mid-dash must end that at once.
TEST_F(Guangzhi, ABlowInMidDashLeavesNothingBehind) {
  const struct {
    const char* opening;
    const char* dash;
    bool mortal;
  } cases[] = {{"突刺_0", "突刺_1", false},
               {"Boss_大风车", "Boss_大风车", false},
               {"突刺_0", "突刺_1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dash + std::string(c.mortal ? " mortal" : ""));
    boss->object().SetPosition({8, 1});
    Provoke(*boss, c.opening);
    RunUntilPlaying(*boss, c.dash);
    WaitUntil("the pass-through", [] { return !Physics::LayersCollide(kEnemyLayer, kHeroLayer); });
    c.mortal ? Kill(*boss) : Stagger(*boss);
    Step();
    ExpectNothingLeftBehind(*boss);
    // Nor does the move carry on, and a corpse comes to rest.
    RunFor(0.6f);
    EXPECT_EQ(boss->Parts()._Ani->State(), c.mortal ? "倒地" : "受击");
    if (c.mortal) {
      EXPECT_EQ(boss->Parts()._Rb2D->velocity.Length(), 0);
    }
  }
}

TEST_F(Guangzhi, FacesAtUnitSizeAndSlamsTheFloorOnTheSideHeFaces) {
  boss->object().SetPosition({4, 0});
  boss->object().SetLocalScale({1.3f, 1.3f});
  Provoke(*boss, "Boss_撑杆跳_起手");
  EXPECT_EQ(boss->object().LocalScale(), (Vec2{-1, 1}));

  const auto slam = [] {
    for (const auto& effect : WorldRoot().GetAllInChildren<C_特效>()) {
      if (effect->object().LocalScale() == Vec2{1.3f, 1.3f}) return Ref<C_特效>(effect);
    }
    return Ref<C_特效>();
  };
  WaitUntil("the floor slam", [&] { return static_cast<bool>(slam()); });
  const float facing = boss->object().LocalScale().x;
  EXPECT_NEAR(slam()->object().Position().x, boss->object().Position().x + 4.25f * facing, 0.01f);
}

}  // namespace piying
