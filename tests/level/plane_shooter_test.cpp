// The shooter over the sea of clouds: the hero on his cloud, the battle's start and end, the flight
// out to the next map, and nothing of it outliving the map: not the bats, not the flight, not the
// spin.
#include "level/plane_shooter.h"

#include "enemies/chapter3/qingfu.h"
#include "framework/events.h"
#include "game/map_controller.h"
#include "level/ally.h"
#include "support/hero_fixture.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

using enum EventArgs_特殊场景::Type_EventArgs_特殊场景;
constexpr int kSky = 306;

// Runs the battle on the real sky map, or puts the hero on his cloud without it when only his
// flying matters. The tests shorten the battle by replacing the shooter's timer, then follow the
// announcements, the bats and the hero's state through the ways out: victory, death, a map change
// and quitting.
class PlaneShooter : public HeroTest {
 protected:
  PlaneShooter() {
    PlayerItemDataInfo sturdy;
    sturdy._Player等级 = 20;
    Begin(sturdy);
    // Other special scenes raise the same event, so they are filtered out. A true in the list is a
    // battle begun, a false one ended.
    EventArgs_特殊场景::Subscribe(this, [this](const EventArgs_特殊场景& args) {
      if (args._特殊场景 == 飞机大战) announced.push_back(args._是进入);
    });
  }

  // Gives an empty Ref on a map without a shooter, so callers can assert on it before using it.
  static Ref<C_飞机大战> Shooter() {
    const auto all = map()->object().GetAllInChildren<C_飞机大战>();
    return all.empty() ? Ref<C_飞机大战>() : all.front();
  }
  // Searches from the world's root and not from the map, so a bat that outlived its map would
  // still be found.
  static std::vector<Ref<EnemyAI_青蝠_飞机>> Bats() {
    return WorldRoot().GetAllInChildren<EnemyAI_青蝠_飞机>(Search::Everything);
  }
  // A fallen bat can still be an object in the world, so the dead are left out here while Bats()
  // counts them.
  static size_t LivingBats() {
    size_t living = 0;
    for (const auto& bat : Bats()) living += !bat->_Data()._Is死亡;
    return living;
  }
  // Into the sky, and on until some bats are about.
  void FlyIn() {
    GoToMap(kSky);
    WaitUntil("bats", [] { return LivingBats() >= 2; });
  }

  std::vector<bool> announced;
};

TEST_F(PlaneShooter, ShownTheMapSetsTheHeroOnHisCloudAndTheBatsComeAFrameAndAWhileLater) {
  GoToMap(kSky);
  const auto shooter = Shooter();
  ASSERT_TRUE(shooter);
  EXPECT_EQ(state(), 打飞机);
  EXPECT_TRUE(parts()._打飞机云->Active());
  EXPECT_GT(hero()->object().LocalScale().x, 0) << "facing right";
  EXPECT_EQ(shooter->_飞机大战时间, HeroTable().飞机大战时长);
  EXPECT_TRUE(shooter->_中墙->Active());

  // Once more, counted from the showing.
  for (const auto& bat : Bats()) bat->object().Destroy();
  // Forgets the battle announced by the first showing, so the list below holds only what the
  // second one causes.
  announced.clear();
  shooter->F_隐藏();
  // Showing the map announces nothing at once; the battle begins on the next step, and the first
  // bat is timed from there.
  shooter->F_显示();
  EXPECT_TRUE(announced.empty());
  Step();
  EXPECT_EQ(announced, std::vector<bool>{true});
  EXPECT_TRUE(shooter->_开始打飞机);
  // Together with the next wait this pins the first bat between 1.2 and 1.3 seconds.
  RunFor(1.2f);
  EXPECT_EQ(Bats().size(), 0u);
  RunFor(0.1f);
  ASSERT_EQ(Bats().size(), 1u);
  const Vec2 at = Bats().front()->object().Position();
  EXPECT_TRUE(at.x >= shooter->_Pos1.x && at.x <= shooter->_Pos2.x && at.y >= shooter->_Pos1.y &&
              at.y <= shooter->_Pos2.y);
  // A little longer than the longest gap of three seconds, so a second bat must have come whatever
  // gap was drawn.
  RunFor(3.1f);
  EXPECT_GE(Bats().size(), 2u) << "one every one to three seconds";
}

TEST_F(PlaneShooter, FliesFastWhereverTheStickPointsAndTheSpinStopsArrowsButNotBlades) {
  // Called directly, away from the sky map, so no shooter sends bats or ends the battle while the
  // flying is measured.
  hero()->F_开始打飞机();
  const Vec2 from = position();
  Press(kUp);
  RunFor(0.5f);
  // More than 5 units in half a second means over 10 units a second upwards.
  EXPECT_GT(position().y - from.y, 5) << "up and down as fast as on";
  Press(kLeft);
  RunFor(0.5f);
  Release(kUp);
  Release(kLeft);
  EXPECT_LT(position().x - from.x, -4);
  EXPECT_GT(hero()->object().LocalScale().x, 0) << "he never turns round";

  Press(kSpin);
  Step();
  EXPECT_TRUE(stats()._Is免疫远程);
  const float stamina = stats()._Curr气力();
  EXPECT_EQ(Strike(Ranged), 0);
  // Stopping one arrow costs 25 stamina; the margin of 1 leaves room for what changes with time
  // alone.
  EXPECT_NEAR(stats()._Curr气力(), stamina - 25, 1);
  RunFor(0.3f);
  EXPECT_GT(Strike(), 0) << "a blade gets through";
  EXPECT_EQ(state(), 打飞机) << "and does not knock him off";

  // The spin wears the stamina away, and then drops.
  RunFor(6);
  // The key is still held here, so it is the empty stamina that ended the spin and not the
  // release.
  EXPECT_FALSE(stats()._Is免疫远程);
  Release(kSpin);
}

TEST_F(PlaneShooter, LeavingThePlaneWhileSpinningLeavesNoSpinBehind) {
  hero()->F_开始打飞机();
  Press(kSpin);
  Step();
  ASSERT_TRUE(stats()._Is免疫远程);
  // The key is still down when he leaves, so the immunity and the reflecting must be cleared by
  // the leaving itself.
  hero()->F_触发切换场景();
  Release(kSpin);
  EXPECT_EQ(state(), 正常移动);
  EXPECT_FALSE(stats()._Is免疫远程);
  EXPECT_FALSE(hero()->_m开启反弹弹道);
  EXPECT_FALSE(parts()._打飞机云->Active());
  RunFor(0.3f);
  EXPECT_GT(Strike(Ranged), 0) << "arrows reach him again";

  // Nor does his staff go on filling the gauge for a spin he no longer makes.
  const float charge = stats()._Curr蓄力();
  // Calls the staff's hit callback by hand, as though a blow had landed. A handler left over from
  // the spin would raise the charge.
  parts()._C_攻击判断->_攻击命中回调();
  EXPECT_EQ(stats()._Curr蓄力(), charge);
}

TEST_F(PlaneShooter, WhenTimeIsOutTheBatsFallTheWallOpensAndHeIsFlungOnToTheIceValley) {
  FlyIn();
  const auto shooter = Shooter();
  const float experience = stats()._Curr经验();
  // Replaces the running countdown, so the battle ends in 0.2 seconds instead of after its full
  // length.
  shooter->_飞机大战时间_Timer = Clock::Countdown(0.2f);
  RunFor(0.25f);
  EXPECT_EQ(announced.back(), false);
  EXPECT_EQ(LivingBats(), 0u);
  EXPECT_EQ(stats()._Curr经验(), experience) << "a bat that falls at the end pays nothing";
  EXPECT_TRUE(hero()->_静止玩家);
  // The wall outlasts the end of the battle by a moment: it still stands 0.05 seconds after time
  // is out and is down by 0.65.
  EXPECT_TRUE(shooter->_中墙->Active());
  RunFor(0.6f);
  EXPECT_FALSE(shooter->_中墙->Active());
  WaitUntil("the ice valley", [] { return map() && map()->_MapID() == 307; });
  WaitForPlay();
  EXPECT_EQ(state(), 正常移动);
  // The flight must hand back his ordinary drag, or he would move differently on the next map.
  EXPECT_EQ(parts()._Rb2D->drag, kHeroDrag);
  EXPECT_FALSE(parts()._打飞机云->Active());
  EXPECT_TRUE(Bats().empty());
}

TEST_F(PlaneShooter, ADeadHeroEndsNoBattleAndNothingOfItFollowsHimWhereHeWakes) {
  FlyIn();
  const auto shooter = Shooter();
  hero()->F_杀死玩家();
  // Time runs out only after he is dead, so the shooter meets its end with a dead hero.
  shooter->_飞机大战时间_Timer = Clock::Countdown(0.1f);
  RunFor(0.5f);
  EXPECT_FALSE(hero()->_静止玩家) << "no end, no flight, for a dead hero";
  EXPECT_EQ(announced, std::vector<bool>{true});

  // The map is tested for null first, since this is polled while one map gives way to another.
  WaitUntil("the respawn", [] { return map() && map()->_MapID() != kSky; });
  WaitForPlay();
  EXPECT_TRUE(Bats().empty()) << "no bat follows him";
  const Vec2 woke = position();
  // Long enough for a flight that was still running to carry him off the spot where he woke.
  RunFor(3);
  EXPECT_LT(Distance(position(), woke), 0.1f);
  EXPECT_EQ(hero()->_Data()->_Curr生命(), hero()->_Data()->_Max生命());
}

TEST_F(PlaneShooter, LeftInMidFlightTheFlightLetsHimGo) {
  FlyIn();
  Shooter()->_飞机大战时间_Timer = Clock::Countdown(0.05f);
  // He is 0.65 seconds past the end of the battle and still held by the flight, so the map change
  // interrupts it.
  RunFor(0.7f);
  ASSERT_TRUE(hero()->_静止玩家) << "on his way to the end";
  GoToMap(301);
  WaitForPlay();
  const Vec2 arrived = position();
  RunFor(3);
  EXPECT_LT(Distance(position(), arrived), 0.1f);
  EXPECT_TRUE(Bats().empty());
}

TEST_F(PlaneShooter, HisAllyStaysOffTheSkyThoughTheMapSwitchEndsAfterTheBattleBegins) {
  game()->F_解锁_猪八戒();
  GoToMap(301);
  // The ally is fetched on an ordinary map first, and the same Ref is then checked in the sky.
  const auto pig = WorldRoot().GetAllInChildren<NPCAI_猪八戒>(Search::Everything).front();
  GoToMap(kSky);
  // Goes on past the switch, so an ally brought back late, once the battle has begun, would be
  // caught.
  RunFor(2);
  EXPECT_FALSE(pig->object().Active());
}

TEST_F(PlaneShooter, QuittingInMidFlightTheFlightLetsHimGo) {
  FlyIn();
  Shooter()->_飞机大战时间_Timer = Clock::Countdown(0.05f);
  RunFor(0.7f);
  ASSERT_TRUE(hero()->_静止玩家);
  Tap("keyboard/escape");
  Tap("gamepad/select");
  WaitUntil("the main page",
            [] { return UIManager::Instance()->_FSM.currStateName == Enum_UIState::默认主页; });
  // Play resumes from the main page in the same run, so a flight that survived the quitting would
  // still move him.
  UIManager::Instance()->开始游戏();
  WaitForPlay();
  const Vec2 arrived = position();
  RunFor(3);
  EXPECT_LT(Distance(position(), arrived), 0.1f);
  EXPECT_EQ(state(), 正常移动);
}

TEST_F(PlaneShooter, WakingInTheSkyPutsHimBackOnHisCloud) {
  GoToMap(kSky);
  // As the cloud from the summit brings him: the sky becomes the place he wakes at.
  game()->F_上香(kSky, false);
  WaitUntil("the sky again", [] { return map() && map()->_MapID() == kSky && state() == 打飞机; });
  WaitForPlay();
  EXPECT_EQ(state(), 打飞机);
  EXPECT_TRUE(parts()._打飞机云->Active());
}

}  // namespace
}  // namespace piying
