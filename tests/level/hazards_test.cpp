/*
 * Casts hazards from their templates high above the hero and reads the blows recorded by targets
 * placed at the same spot. Timing is checked by running up to a moment just before something is
 * due and then just past it. Leftovers are found by comparing the number of objects under the
 * world root with a count taken beforehand, or by counting the pools. Several tests announce a map
 * switch to sweep away what is still running.
 */
#include "level/hazards.h"

#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "level_fixture.h"

namespace piying {
namespace {

// All of this happens well above the hero's head.
constexpr Vec2 kSpot{0, 50};

class Hazards : public LevelTest {
 protected:
  template <class T = Object>
  static Ref<T> Place(const std::string& name, Vec2 offset = {}) {
    return Spawn<T>("templates/hazards/" + name, kSpot + offset);
  }
  static void ThrowSpear() {
    const auto spear = Place<C_亢金_雷枪>("thunder_spear");
    spear->F_Init_生成(kSpot + Vec2{0, 10}, {0, 1}, 10);
    // The first number is the damage of the strike and the third that of the rings after it, which
    // lets a test tell them apart by amount.
    spear->F_设置伤害(30, 8, 7, 2);
    spear->F_发射();
  }
  static size_t Population() { return WorldRoot().children().size(); }
};

TEST_F(Hazards, WarnThenHurtThenEndAndNeverFollowToTheNextMap) {
  const std::pair<const char*, std::function<void()>> hazards[] = {
      {"lightning", [] { Place("lightning_strike"); }},
      {"ice", [] { Place("ice_fall"); }},
      {"ring", [] { Place("electric_ring"); }},
      {"shock wave", [] { Place("shock_wave"); }},
      {"spear", ThrowSpear},
      {"spikes",
       [] {
         Place<C_地刺生成器>("spike_row", {-5, 0})->F_Init(0, {1, 0}, 3, 5);
       }},
      {"bottle",
       [] {
         Place<C_蛇司药毒瓶>("poison_bottle", {0, 10})->F_Init(kSpot, 2);
       }},
      {"beetle", [] { Place<C_黄风带圣_召唤蝜蝂>("charging_beetle")->F_Init({}, 5, 2); }},
  };
  // Both stand in the same place, so a hazard that reaches one would reach the other, and only the
  // faction can spare the second.
  const auto foe = PlaceTarget(kSpot), own = PlaceTarget(kSpot, kEnemyFaction);
  Place("spike");  // brings every manager into being before the count
  RunFor(1);
  const size_t empty = Population();
  for (const auto& [name, cast] : hazards) {
    SCOPED_TRACE(name);
    foe->blows.clear();
    cast();
    // The warning: no hazard in the list may hurt within its first 0.35 s.
    RunFor(0.35f);
    EXPECT_TRUE(foe->blows.empty());
    EXPECT_TRUE(RunUntil([&] { return Population() == empty; }, 12));
    EXPECT_FALSE(foe->blows.empty());
    EXPECT_TRUE(own->blows.empty());

    // Cut off at once, before a frame has run, and then at two later ages, so that pieces made
    // along the way must go too.
    for (const float age : {0.f, 0.7f, 1.5f}) {
      cast();
      RunFor(age);
      EventArgs_切换地图_开始::Trigger();
      Step();
      EXPECT_EQ(Population(), empty) << age;
    }
  }
}

TEST_F(Hazards, ASpearStrikesAndThenRingsThreeToFiveTimes) {
  const auto foe = PlaceTarget(kSpot);
  ThrowSpear();
  RunFor(10);
  EXPECT_EQ(std::ranges::count(foe->blows, 30, &AttackInfo::atk_生命), 1);
  // The number of rings is left open between three and five.
  EXPECT_THAT(std::ranges::count(foe->blows, 7, &AttackInfo::atk_生命), testing::AnyOf(3, 4, 5));
}

TEST_F(Hazards, ASpearMarksItsSpotAtOnceAndCastsItsShadowAsItArrives) {
  // Flights of 0.5 s and of 0.3 s, the second too short to wait for the shadow.
  for (const auto& [way, flight, shadowAtOnce] :
       {std::tuple{10.f, 0.5f, false}, {6.f, 0.3f, true}}) {
    SCOPED_TRACE(way);
    const auto foe = PlaceTarget(kSpot);
    const auto spear = Place<C_亢金_雷枪>("thunder_spear");
    // The distance sets the flight time: 10 units in 0.5 s and 6 in 0.3 s, both at 20 units a
    // second.
    spear->F_Init_生成(kSpot + Vec2{0, way}, {0, 1}, way);
    spear->F_设置伤害(30, 8, 7, 2);
    spear->F_发射();
    RunFor(0.1f);
    EXPECT_GT(spear->object().Find("Mark")->Get<Sprite>()->color.a, 0);
    EXPECT_EQ(spear->_SR_影子->color.a > 0, shadowAtOnce);
    // Runs to four fifths of the flight, 0.4 s of 0.5, with no blow yet. The next run ends 0.05 s
    // after the arrival.
    RunFor(flight * 0.8f - 0.1f);
    EXPECT_TRUE(foe->blows.empty());
    RunFor(flight * 0.2f + 0.05f);
    EXPECT_EQ(foe->blows.at(0).atk_生命, 30);
    // Removes the spear before its rings, which would otherwise go on into the next pass.
    EventArgs_切换地图_开始::Trigger();
    foe->object().Destroy();
    Step();
  }
}

TEST_F(Hazards, ABeetleComesFromBehindAndRunsTheWayItFaces) {
  for (const float x : {1.f, 0.f, -1.f}) {
    const auto beetle = Place<C_黄风带圣_召唤蝜蝂>("charging_beetle");
    beetle->F_Init({x, 0}, 5, 2);
    // Zero counts as left. For x 1 the beetle starts 4 to the left of the spot and runs right with
    // a scale of -1, so its picture is mirrored against its way.
    const float way = x > 0 ? 1 : -1;
    EXPECT_EQ(beetle->object().Position(), (kSpot - Vec2{4 * way, 0})) << x;
    EXPECT_EQ(beetle->_Rb2D->velocity, (Vec2{way * beetle->_Speed, 0})) << x;
    EXPECT_EQ(beetle->object().LocalScale().x, -way) << x;
    beetle->object().Destroy();
  }
}

TEST_F(Hazards, ARowOfNoSpikesIsOneSpikeTwoAway) {
  // A count of 0 is taken as 1, and that spike rises 2 units along the row: the first target is
  // hit, the one at 3.5 is not.
  const auto reached = PlaceTarget(kSpot + Vec2{2, 0}), beyond = PlaceTarget(kSpot + Vec2{3.5f, 0});
  Place<C_地刺生成器>("spike_row")->F_Init(0.5f, {1, 0}, 0, 9);
  // The first argument delays the row by 0.5 s, so nothing may strike before then.
  RunFor(0.5f);
  EXPECT_TRUE(reached->blows.empty());
  RunFor(1);
  EXPECT_EQ(reached->blows.at(0).atk_生命, 9);
  EXPECT_TRUE(beyond->blows.empty());
}

TEST_F(Hazards, ABottleBurstsOnceOnTheFirstPlayersItTouches) {
  const auto first = PlaceTarget(kSpot), second = PlaceTarget(kSpot);
  first->object().tag = second->object().tag = kPlayerTag;
  // Aimed 20 units past the two players, so a pool near them proves that they stopped it. Both are
  // touched together, and a burst for each would leave two pools.
  Place<C_蛇司药毒瓶>("poison_bottle", {-4, 0})->F_Init(kSpot + Vec2{20, 0}, 2);
  RunFor(3);
  ASSERT_EQ(CountOf<C_大呱呱4_毒液>(), 1u);
  EXPECT_LT(Distance(FindInWorld<C_大呱呱4_毒液>()->object().Position(), kSpot), 1);
}

TEST_F(Hazards, APoolDealsItsDamagePerSecondAtAClampedRate) {
  for (const auto& [asked, period] : {std::pair{5.f, 1.f}, {0.01f, 0.1f}}) {
    const auto foe = PlaceTarget(kSpot);
    Place<C_蛇司药毒瓶>("poison_bottle", {0, 2})->F_Init(kSpot, 20, asked, 3, 2);
    ASSERT_TRUE(RunUntil([&] { return !foe->blows.empty(); }));
    // Counted from the first blow, with 0.04 s to spare: a period of 1 gives 1 + 2 = 3 blows of
    // 20, and 0.1 gives 1 + 20 = 21 blows of 2. The damage per second stays 20 however often it
    // strikes.
    RunFor(2.04f);
    EXPECT_EQ(static_cast<int>(foe->blows.size()), 1 + RoundToInt(2 / period));
    EXPECT_FLOAT_EQ(foe->blows.back().atk_生命, 20 * period);
    EXPECT_FALSE(foe->blows.back().atk_有僵直);
    RunFor(3);
    EXPECT_EQ(CountOf<C_大呱呱4_毒液>(), 0u);
  }
}

TEST_F(Hazards, ACounterFlashLastsFourStepsEachTime) {
  const auto foe = PlaceTarget(kSpot);
  const auto flash = Place("counter_flash");
  // The second round shows that switching it on again restarts both the count of steps and the
  // blow, though the target has not moved.
  for (size_t time = 1; time <= 2; ++time) {
    flash->SetActive(true);
    Step(3);
    EXPECT_TRUE(flash->Active());
    Step();
    EXPECT_FALSE(flash->Active());
    EXPECT_EQ(foe->blows.size(), time);
  }
}

}  // namespace
}  // namespace piying
