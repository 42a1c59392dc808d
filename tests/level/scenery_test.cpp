/*
 * Puts level props into a live test world and checks how they react to walkers, blows, passing
 * time and a reset of the map. A test makes its prop from a shipped template or a JSON literal,
 * then places the hero, strikes the prop or calls it, lets frames pass and reads what is left. A
 * Ref turns false once its object is destroyed, so several checks simply test the handle. Many
 * changes need frames to show, so a Step or RunFor between an action and its check matters.
 */
#include "level/scenery.h"

#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "level/effects.h"
#include "level/fireworks.h"
#include "level/strikables.h"
#include "level_fixture.h"

namespace piying {
namespace {

using Scenery = LevelTest;

// Each template is spawned twice because an effect has two ways to end: by itself within 3
// seconds, or one step after a map change begins.
TEST_F(Scenery, EveryEffectEndsByItselfOrWithTheMap) {
  for (const std::string& path : Resources::List("templates/effects", ".json")) {
    // This is a plain text search, so a file with the quoted word anywhere in it is skipped,
    // whatever value follows.
    if (Resources::ReadText(path).find("\"abstract\"") != std::string::npos) continue;
    const auto left = Spawn(path, {});
    EXPECT_TRUE(RunUntil([&] { return !left; }, 3)) << path;
    const auto cutShort = Spawn(path, {});
    EventArgs_切换地图_开始::Trigger();
    Step();
    EXPECT_FALSE(cutShort) << path;
  }
}

TEST_F(Scenery, WaterRipplesMoreRoundAWalkerAndForgetsTheDestroyed) {
  const auto water = Spawn<C_水面_生成_角色移动波纹>("templates/level/water", {100, 0});
  water->object().Get<Collider>()->size = {150, 4};
  water->_GO_Prefab_波纹 =
      Template<>(LoadTree("templates/level/wall"));  // these stay to be counted
  water->_GO_Prefab_波纹->Get<Collider>()->SetEnabled(false);
  // Both sizes are cast before subtracting, since an unsigned difference would wrap round if the
  // world lost objects during the action.
  const auto ripplesDuring = [&](const std::function<void()>& action) {
    const size_t before = WorldRoot().children().size();
    action();
    return static_cast<double>(WorldRoot().children().size()) - static_cast<double>(before);
  };

  // The wader is destroyed while it stands in the water, so the next two counts must come from the
  // hero alone.
  const auto wader = PlaceTarget({100, 0});
  wader->object().tag = "水面上的脚";
  StandAt({30, 0});
  wader->object().Destroy();
  Step();
  EXPECT_NEAR(ripplesDuring([&] { RunFor(4); }), 5, 1);
  // Standing still gives about one ripple in 0.8 seconds (5 in 4), walking about one in 0.2 (19 in
  // 4).
  EXPECT_NEAR(ripplesDuring([&] { Walk(kRight, 4); }), 19, 1);
  const auto stays = PlaceTarget({100, 0});
  stays->object().tag = "水面上的脚";
  Step(2);
  // With the hero out of the water, the 5 ripples belong to the target that stays.
  StandAt({0, 0});
  EXPECT_NEAR(ripplesDuring([&] { RunFor(4); }), 5, 1);
  stays->object().Destroy();
  Step();
  EXPECT_EQ(ripplesDuring([&] { RunFor(2); }), 0);
}

TEST_F(Scenery, AForegroundStaysTranslucentUntilTheLastBodyLeaves) {
  const auto sprite =
      Make(R"({"layer": 9, "position": [10, 0], "Collider": {"size": [4, 4], "trigger": true},
    "Sprite": {}, "C_前景层": {"_Tsf_虚化层": "."}})")
          ->Get<Sprite>();
  // This second body overlaps the trigger from the start, so the hero's coming and going must not
  // bring the full colour back.
  const auto second = Make(R"({"layer": 3, "position": [11, 1], "Collider": {}})");
  StandAt({10, 0});
  StandAt({0, 0});
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.4f);
  // Being switched off inside the trigger has to count as leaving it.
  second->SetActive(false);
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(sprite->color.a, 1);
}

TEST_F(Scenery, AnObstacleOftenHoldsAWispAndComesBackWithoutIt) {
  const auto obstacle = Make(R"({"Sprite": {}, "children": [{"name": "C_灵蕴", "active": false}],
    "C_雪僵尸_障碍": {"_SR_静止": ".", "_List_静止_Sprite": ["effects/clod"], "_有概率爆出经验": true,
      "_GO_烟雾_Prefab": "templates/effects/smoke_puff"}})")
                            ->Get<C_雪僵尸_障碍>();
  const auto wisp = obstacle->object().Find("C_灵蕴");
  AttackInfo blow;
  int wisps = 0;
  for (int i = 0; i < 50; ++i) {
    obstacle->BeAttack(blow);
    // The second blow lands on an obstacle that is already broken. If it released a wisp again,
    // the sound count checked after the loop would exceed the wisps.
    obstacle->BeAttack(blow);
    wisps += wisp->Active();
    RunFor(0.2f);
    // Showing alone must not bring a broken obstacle back; it takes F_重置 first and F_显示 after it.
    obstacle->F_显示();
    ASSERT_FALSE(obstacle->object().Active());
    obstacle->F_重置();
    obstacle->F_显示();
    ASSERT_TRUE(obstacle->object().Active());
    ASSERT_FALSE(wisp->Active());
  }
  // The outcome is random: of 50 rounds, 21 to 39 with a wisp pass.
  EXPECT_NEAR(wisps, 30, 9);
  EXPECT_EQ(TimesHeard("收集灵韵"), wisps);

  obstacle->_有概率爆出经验 = false;
  obstacle->BeAttack(blow);
  EXPECT_FALSE(obstacle->object().Active());
}

// The shipped statue stands in the map's enemy list: the hero's staff shatters it, and it stays
// gone until the map is reset and shown again.
TEST_F(Scenery, TheHerosStaffShattersAFrozenPilgrimUntilTheMapIsReset) {
  ShowMap(R"({"name": "EnemyList", "children": [
    {"extends": "templates/level/frozen_pilgrim", "name": "Statue", "position": [10, -1]}]})");
  const Ref<Object> statue = map()->object().Find("EnemyList/Statue");
  ASSERT_TRUE(statue->Active());
  StandAt({8.6f, -1.6f});
  Tap("keyboard/j");
  ASSERT_TRUE(RunUntil([&] { return !statue->Active(); }, 1));
  EXPECT_TRUE(FindInWorld<C_特效>()) << "it goes in a puff";

  // Coming back to the map is not enough to restore the statue; the reset has to come before the
  // next visit.
  Revisit();
  EXPECT_FALSE(statue->Active());
  map()->F_重置();
  Revisit();
  EXPECT_TRUE(statue->Active());
  EXPECT_FALSE(statue->Find("C_灵蕴")->Active());
}

TEST_F(Scenery, AfterimagesFaceAsTheirOwnerDoesAndFadeAway) {
  const auto trail =
      Make(R"({"scale": [-2, 2], "rotation": 30, "Sprite": {"picture": "effects/clod"},
    "C_特效_残影残留": {"_SR": "."}})")
          ->Get<C_特效_残影残留>();
  RunFor(2);
  EXPECT_NEAR(static_cast<double>(CountOf<C_特效>()), 5, 1);
  const Affine copy = FindInWorld<C_特效>()->object().ToWorld();
  // The point lies off both axes, so a copy that missed the mirroring or the 30 degree turn would
  // put it somewhere else.
  EXPECT_LT(Distance(copy({1, 2}), trail->object().ToWorld()({1, 2})), 1e-3f);
  trail->F_停止生成();
  RunFor(0.6f);
  EXPECT_EQ(CountOf<C_特效>(), 0u);
}

TEST_F(Scenery, FireworksGoOffInTheirPatchWithMatchingLayers) {
  const auto firework = Make(R"({"Sprite#1": {}, "Sprite#2": {}, "Sprite#3": {},
    "C_烟花": {"_C_烟花_控制器": "Sky", "_SR_烟花_1": ".#1", "_SR_烟花_2": ".#2", "_SR_烟花_3": ".#3", "_Ani": "."},
    "Animator": {"animations": {"default": "停止", "clips": {"停止": {"length": 1},
      "烟花": {"length": 1, "events": [[0, "F_Ani_烟花"]]}, "亮闪闪": {"length": 1, "events": [[0, "F_Ani_亮闪闪"]]}}}},
    "children": [{"name": "Sky", "position": [0, 30], "scale": [8, 2], "C_烟花_控制器": {"_Tsf_烟花位置": ".",
      "_List_大烟花1": ["effects/clod", "effects/glint", "effects/crater"], "_List_大烟花2": ["effects/clod", "effects/glint"],
      "_List_大烟花3": ["effects/clod", "effects/glint"], "_List_小烟花": ["effects/clod"], "_List_亮闪闪": ["effects/ripple"]}}]})")
                            ->Get<C_烟花>();
  int big = 0;
  for (int i = 0; i < 10; ++i) {
    RunFor(4.1f);
    // The patch runs from -4 to 4 across and from 8.75 to 10.75 up, as a Rect is given by its
    // lower corner and its size.
    EXPECT_TRUE((Rect{{-4, 8.75f}, {8, 2}}).Contains(firework->object().Position()));
    // The first list has three pictures and the second two, equal as far as both go. The third,
    // the crater, has no partner, so picking it would fail here. When neither sprite has a picture
    // they are equal as well.
    EXPECT_EQ(firework->_SR_烟花_1->picture, firework->_SR_烟花_2->picture);
    big += static_cast<bool>(firework->_SR_烟花_1->picture);
  }
  // Only some rounds give the first sprite a picture, and ten rounds must show both kinds.
  EXPECT_GT(big, 0);
  EXPECT_LT(big, 10);
}

}  // namespace
}  // namespace piying
