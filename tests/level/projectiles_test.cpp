/*
 * Launches projectiles at targets that record their blows, and checks who is struck, how often,
 * how hard and when the shot ends. Shots start at one high point and targets stand level with it,
 * so a shot flying along kEast meets them in order of their x. The targets keep their blows after
 * a shot has destroyed itself, and a Ref to a destroyed shot turns false, which is how its end is
 * seen. Tests that need one shot to meet several targets switch off its destruction on hitting.
 */
#include "level/projectiles.h"

#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "level/aiming.h"
#include "level_fixture.h"

namespace piying {
namespace {

// All of this happens well above the hero's head.
constexpr Vec2 kStart{0, 50}, kEast{1, 0};

class Projectiles : public LevelTest {
 protected:
  // Name a derived type for T when a test needs its own methods or fields; the base type will do
  // for the rest.
  template <class T = C_弹道>
  static Ref<T> Ready(const std::string& name) {
    return Spawn<T>("templates/projectiles/" + name, kStart);
  }
  static Ref<Target> TargetAt(float x, int faction = kHeroFaction) {
    return PlaceTarget(kStart + Vec2{x, 0}, faction);
  }
};

TEST_F(Projectiles, EveryTemplateHitsTheOtherSideOnceEndsAndGoesWithTheMap) {
  for (const std::string& path : Resources::List("templates/projectiles", ".json")) {
    if (path.ends_with("/base")) continue;
    SCOPED_TRACE(path);
    const auto shot = Spawn<C_弹道>(path, kStart);
    ASSERT_THAT(shot->_阵营, testing::AnyOf(kHeroFaction, kEnemyFaction));
    // The collider's offset is added so that a template whose collider sits away from its origin
    // still meets the target.
    const Vec2 spot = kStart + shot->_Col2D->offset + Vec2{6, 0};
    const auto own = PlaceTarget(spot - Vec2{3, 0}, shot->_阵营);
    // Neutral is neither side's own, so one kind of foe serves for the hero's shots and the
    // enemy's alike.
    const auto foe = PlaceTarget(spot, kNeutralFaction);
    // A bone takes the point it is to land on, where the others take a direction.
    shot->F_Init(shot.As<C_弹道_骨灵精>() ? spot : kEast, 17);
    EXPECT_TRUE(RunUntil([&] { return !shot; }));
    EXPECT_TRUE(own->blows.empty());
    ASSERT_EQ(foe->blows.size(), 1u);
    EXPECT_EQ(foe->blows[0].atk_生命, 17);
    EXPECT_TRUE(foe->blows[0].atk_Is远程);
    own->object().Destroy();
    foe->object().Destroy();

    for (const auto leave : {EventArgs_切换地图_开始::Trigger, EventArgs_回到主页::Trigger}) {
      // Never launched, so only the event can be what removes it.
      const auto waiting = Spawn(path, kStart);
      leave();
      Step();
      EXPECT_FALSE(waiting);
    }
  }
}

TEST_F(Projectiles, ATargetThatComesBackIsHitAgainOnlyAfterTheShotIsReenabled) {
  const auto ball = Ready("thunder_ball");
  // Otherwise the first hit would end the ball and there would be no second visit to judge.
  ball->_命中销毁 = false;
  const auto foe = TargetAt(5);
  // Brings the target to the resting ball and away again, with two steps at each place so that
  // both the contact and its end are noticed.
  const auto visit = [&] {
    foe->object().SetPosition(kStart);
    Step(2);
    foe->object().SetPosition(kStart + Vec2{5, 0});
    Step(2);
  };
  visit();
  visit();
  EXPECT_EQ(foe->blows.size(), 1u);
  // Switching it off and on makes the ball forget whom it has struck.
  ball->object().SetActive(false);
  ball->object().SetActive(true);
  visit();
  EXPECT_EQ(foe->blows.size(), 2u);
}

TEST_F(Projectiles, AReflectedArrowTurnsOnItsArcher) {
  // The archer stands behind the starting point, so only an arrow that has turned back can reach
  // him.
  const auto archer = TargetAt(-2, kEnemyFaction), guard = TargetAt(4);
  guard->reflects = true;
  const auto arrow = Ready<C_弹道_弓箭>("arrow");
  arrow->F_Init(kEast, 10);
  ASSERT_TRUE(RunUntil([&] { return !guard->blows.empty(); }));
  EXPECT_LT(Heading(*arrow->_Tsf_Model).x, -0.99f);
  RunFor(1);
  ASSERT_EQ(archer->blows.size(), 1u);
  // The arrow was sent with 10 and comes back with 30, three times as strong.
  EXPECT_EQ(archer->blows[0].atk_生命, 30);

  const auto melee = Ready("arrow");
  // Only ranged damage is turned back: this arrow ends at the guard, and the archer's count stays
  // at one.
  melee->_是远程伤害 = false;
  melee->F_Init(kEast, 10);
  RunFor(1);
  EXPECT_FALSE(melee);
  EXPECT_EQ(archer->blows.size(), 1u);
}

TEST_F(Projectiles, AStoneSparesOnlyItsThrower) {
  const auto thrower = TargetAt(0, kEnemyFaction), friendly = TargetAt(3, kEnemyFaction),
             foe = TargetAt(6);
  const auto stone = Ready("stone");
  stone->_命中销毁 = false;
  // The thrower is spared as an object and not by side, so the friend on the same side is struck.
  stone->F_Init(kEast, 10, thrower);
  RunFor(1);
  EXPECT_EQ(thrower->blows.size(), 0u);
  EXPECT_EQ(friendly->blows.size(), 1u);
  EXPECT_EQ(foe->blows.size(), 1u);
}

TEST_F(Projectiles, ASlowOneFallsShortOfItsDistance) {
  const auto near = TargetAt(4.5f), far = TargetAt(7);
  const auto ball = Ready("thunder_ball");
  ball->_speed = 10;
  ball->_命中销毁 = false;
  // Asked for 10 units at speed 10, the ball gets past the target at 4.5 but ends before the one
  // at 7.
  ball->F_Init_按距离销毁(kEast, 10);
  RunFor(1);
  EXPECT_EQ(near->blows.size(), 1u);
  EXPECT_EQ(far->blows.size(), 0u);
}

TEST_F(Projectiles, AHeldWaveOutwaitsItsLifetime) {
  const auto foe = TargetAt(-5);
  const auto wave = Ready<C_弹道_赤尻马猴_黑边血色剑气>("blood_wave");
  wave->F_原地保留(-kEast, 21);
  // A second longer than its lifetime, so the wave would be gone by now if holding did not suspend
  // the countdown.
  RunFor(wave->_持续时间 + 1);
  wave->F_激发();
  RunFor(0.5f);
  EXPECT_EQ(foe->blows.at(0).atk_生命, 21);
}

TEST_F(Projectiles, ANeedleIsHarmlessUntilItFliesWhereItLastAimed) {
  // The foe stands right on the needle, so the aiming alone would strike it if the needle were
  // already live.
  const auto foe = TargetAt(0);
  const auto needle = Ready<C_弹道_电疗针>("needle");
  needle->_命中销毁 = false;
  needle->F_Init_初始状态();
  needle->F_Init_第一次瞄准({0, 1});
  RunFor(0.15f);
  EXPECT_TRUE(foe->blows.empty());
  // Fired downwards after aiming up, so the heading and the position below show that the launch
  // direction wins.
  needle->F_Init_发射({0, -1}, 10);
  RunFor(0.3f);
  EXPECT_EQ(foe->blows.size(), 1u);
  EXPECT_LT(Heading(*needle->_Tsf_Model).y, -0.99f);
  EXPECT_LT(needle->object().Position().y, kStart.y - 5);
}

TEST_F(Projectiles, ABonePassesOverHeadsAndNeedsSomewhereToGo) {
  const auto between = TargetAt(10), aimedAt = TargetAt(20);
  Ready("bone")->F_Init(kStart + Vec2{20, 0}, 10);
  RunFor(2.2f);
  EXPECT_EQ(between->blows.size(), 0u);
  EXPECT_EQ(aimedAt->blows.size(), 1u);

  // Half-way there it is at its highest, which is half the way, within limits.
  for (const auto& [way, height] : {std::pair{1.f, 1.f}, {6.f, 3.f}, {20.f, 6.f}}) {
    const auto bone = Ready<C_弹道_骨灵精>("bone");
    bone->F_Init(kStart + Vec2{way, 0}, 10);
    RunFor(way / bone->_speed / 2);
    // Half of 1 is raised to the least height of 1, half of 6 gives 3, and half of 20 is cut from
    // 10 to the greatest, 6.
    EXPECT_NEAR(bone->_SR_Model->object().LocalPosition().y, height, 0.05f) << way;
    bone->F_销毁();
  }

  const auto dropped = Ready("bone");
  dropped->F_Init(kStart, 10);
  // With no distance to cover there is no direction either; the velocity must be plain zero, and
  // the bone goes on the next step.
  EXPECT_EQ(dropped->_RB2D->velocity, Vec2{});
  Step();
  EXPECT_FALSE(dropped);
}

}  // namespace
}  // namespace piying
