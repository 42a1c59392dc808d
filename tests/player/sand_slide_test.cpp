// The hero on the sand slide: dropped from high over a level floor of sand, where a flip landed on
// the feet speeds him on and one landed on the head hurts.
#include "engine/drawing/camera.h"
#include "engine/drawing/trail.h"
#include "game/launcher.h"
#include "support/hero_fixture.h"

namespace piying {
namespace {

// Leaves enough fall for a 330 degree turn with air to spare; FlipThrough fails if he is down
// before jump is let go.
constexpr float kDrop = 60;

class SandSlide : public HeroTest {
 protected:
  // A level stretch of slide ground, and the hero sliding high above its left end.
  void BeginHigh() {
    Begin();
    Make(R"({"layer": 0, "Collider": {"shape": "Chain", "points": [[-20, 0], [400, 0]]}})");
    PlaceHero({0, kDrop});
    // Entering puts him in 划沙 and pushes him to 10 along x at once, while still in the air.
    hero()->F_进入滑沙场地();
  }

  static float Turned() { return parts()._Tsf_Model->LocalRotation(); }
  static Vec2 velocity() { return parts()._Rb2D->velocity; }
  // Tests height alone, so it also holds for the first moments of a hop; a test that hops must
  // wait for it to turn false before waiting for the next landing.
  static bool Landed() { return position().y < 0.5f; }

  // Holds jump in the fall until he has turned this far over, then lets go, and lands.
  void FlipThrough(float degrees) {
    Press(kJump);
    ASSERT_TRUE(RunUntil([=] { return Turned() >= degrees; }, 4));
    Release(kJump);
    ASSERT_FALSE(Landed()) << "he was let go too late to count the flip";
    ASSERT_TRUE(RunUntil(Landed, 4));
    // One more step, so that the caller reads his speed and health after the landing has been
    // dealt with.
    Step();
  }
};

TEST_F(SandSlide, AFlipLandedOnHisFeetSendsHimOnFaster) {
  BeginHigh();
  EXPECT_EQ(state(), 划沙);
  EXPECT_EQ(parts()._Ani->State(), "滑行_金箍棒");
  EXPECT_NEAR(velocity().x, 10, 0.01f) << "the push at the top";
  EXPECT_NEAR(parts()._Rb2D->gravityScale, 1.25f, 1e-4f);

  const float health = stats()._Curr生命();
  const float before = velocity().x;
  // Letting go 30 degrees short of a full turn still counts as landing on the feet: 10 along the
  // sand becomes about 30.
  FlipThrough(330);
  EXPECT_NEAR(velocity().x - before, 20, 1) << "less what the air took off him on the way down";
  EXPECT_EQ(host.TimesPlayed("audio/effects/jump_boost"), 1);
  EXPECT_TRUE(parts()._GO_拖尾2->Get<Trail>()->emitting);
  EXPECT_EQ(stats()._Curr生命(), health);
  RunFor(1.3f);
  EXPECT_FALSE(parts()._GO_拖尾2->Get<Trail>()->emitting) << "the streak of the boost dies away";
}

TEST_F(SandSlide, HopsOnlyFromTheSandAndFlipsOnlyWhileHeld) {
  BeginHigh();
  Tap(kJump);
  EXPECT_NEAR(velocity().x, 10, 0.01f) << "no push in the air";
  ASSERT_TRUE(RunUntil(Landed, 5));
  RunFor(0.2f);
  EXPECT_NEAR(Turned(), 0, 0.5f) << "he was not holding it";
  EXPECT_EQ(host.TimesPlayed("audio/effects/jump_boost"), 0);

  // Slower than 10 along the sand, a hop throws him well forward.
  parts()._Rb2D->velocity = {4, 0};
  // Starting from 4, this hop adds 16 and gives about 20; the later one, begun at the speed this
  // one leaves him, adds only 4.
  Press(kJump);
  EXPECT_NEAR(velocity().x, 4 + 16, 0.3f);
  EXPECT_NEAR(velocity().y, 12, 0.3f);
  Release(kJump);
  ASSERT_TRUE(RunUntil([] { return !Landed(); }, 1));
  ASSERT_TRUE(RunUntil(Landed, 5));
  const float underWay = velocity().x;
  Tap(kLight);
  EXPECT_NEAR(velocity().x - underWay, 4, 0.05f)
      << "any action button hops; under way, a short push";
}

TEST_F(SandSlide, ALandingOnHisHeadCosts30AndCanKill) {
  struct Case {
    float health;
    bool dies;
  };
  BeginHigh();
  // The last one kills him.
  for (const Case c : {Case{100, false}, Case{30, false}, Case{20, true}}) {
    SCOPED_TRACE(c.health);
    PlaceHero({0, kDrop});
    hero()->F_进入滑沙场地();
    stats()._Curr生命(c.health);
    FlipThrough(180);
    // Health below zero reads as 0 here. Starting from 30 he ends at exactly 0 and is still
    // expected alive; from 20 the cost of 30 would leave -10, and he dies.
    EXPECT_EQ(stats()._Curr生命() <= 0 ? 0.f : stats()._Curr生命(), std::max(c.health - 30, 0.f));
    EXPECT_EQ(state() == 死亡, c.dies);
    if (c.dies) continue;
    EXPECT_NEAR(velocity().x, 2, 0.3f) << "stopped, and bounced up";
    EXPECT_GT(velocity().y, 5);
    EXPECT_EQ(host.TimesPlayed("audio/effects/jump_boost"), 0);
    // The next round needs this: with the model still turned past 180, its FlipThrough would let
    // go of jump at once.
    ASSERT_TRUE(RunUntil([] { return Turned() <= 10; }, 2)) << "he comes upright again";
  }
}

TEST_F(SandSlide, ABlowStopsHimAndThrowsHimBack) {
  BeginHigh();
  ASSERT_TRUE(RunUntil(Landed, 5));
  RunFor(0.3f);
  // The blow comes from below on his right, so the throw goes the opposite way, up and left: 8
  // split evenly gives about 5.66 on each axis, replacing the speed he had.
  const float taken = Strike([](AttackInfo& blow) { blow.atk_Pos = position() + Vec2{1, -1}; });
  EXPECT_EQ(taken, 40);
  EXPECT_EQ(state(), 划沙) << "no hit state on the sand";
  EXPECT_NEAR(velocity().x, -8 / std::sqrt(2.f), 0.01f);
  EXPECT_NEAR(velocity().y, 8 / std::sqrt(2.f), 0.01f);

  RunFor(0.3f);
  Strike([](AttackInfo& blow) { blow.atk_生命 = 1e6f; });
  EXPECT_EQ(state(), 死亡);
}

TEST_F(SandSlide, LeavingGivesHimBackHisBodyAndTheView) {
  BeginHigh();
  ASSERT_TRUE(RunUntil(Landed, 5));
  parts()._Rb2D->velocity = {40, 0};
  RunFor(0.5f);
  const Ref<Camera> camera = Camera::Main();
  EXPECT_GT(camera->size, 20) << "the view draws back at speed";

  hero()->F_离开滑沙场地();
  EXPECT_EQ(state(), 翻滚);
  WaitFor(正常移动);
  EXPECT_EQ(parts()._Rb2D->drag, 5);
  EXPECT_EQ(parts()._Rb2D->gravityScale, 0);
  EXPECT_EQ(Turned(), 0);
  EXPECT_FALSE(parts()._GO_拖尾->Active());
  RunFor(0.8f);
  EXPECT_NEAR(camera->size, static_cast<float>(Lunch::_镜头默认大小), 1e-3f);

  // Walking is the last proof that his body is his own again: leftover gravity would pull y down
  // while he moves along x.
  const Vec2 from = position();
  Press(kRight);
  RunFor(1);
  Release(kRight);
  EXPECT_GT(position().x - from.x, 7) << "he walks at his usual speed";
  EXPECT_NEAR(position().y, from.y, 0.01f) << "no gravity on the floor";
}

}  // namespace
}  // namespace piying
