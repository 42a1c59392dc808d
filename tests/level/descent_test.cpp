// The falling floors: the hero's upright, double-jumping fall, the shaft that makes floors under
// him as the view scrolls, the webs above and the dark below, the bottom that gives the view back,
// and nothing of a descent outliving its map.
#include "level/descent.h"

#include "enemy/enemy_ai.h"
#include "engine/drawing/camera.h"
#include "framework/events.h"
#include "game/camera_controller.h"
#include "game/launcher.h"
#include "game/map_controller.h"
#include "support/hero_fixture.h"

namespace piying {
namespace {

constexpr auto kScene = EventArgs_特殊场景::Type_EventArgs_特殊场景::下地狱100层;
constexpr int kShaft = 405, kRidge = 401, kCaveFloor = 406;

class Descent : public HeroTest {
 protected:
  Descent() {
    PlayerItemDataInfo sturdy;
    sturdy._Player等级 = 20;
    Begin(sturdy);
    EventArgs_特殊场景::Subscribe(this, [this](const EventArgs_特殊场景& args) {
      if (args._特殊场景 == kScene) announced.push_back(args._是进入);
    });
    EventArgs_Player_死亡::Subscribe(this, [this](const EventArgs_Player_死亡&) { ++deaths; });
  }

  static Ref<C_是Tobble就下地狱100层> Shaft() {
    const auto all = WorldRoot().GetAllInChildren<C_是Tobble就下地狱100层>(Search::Everything);
    return all.empty() ? Ref<C_是Tobble就下地狱100层>() : all.front();
  }
  static float CameraY() { return Camera::Main()->object().Position().y; }
  static float Vertical() { return parts()._Rb2D->velocity.y; }
  static void StandOn(const Object& floor) { PlaceHero(floor.Position() + Vec2{0, 0.3f}); }

  // Into the shaft, on to the first slab, and on until the view moves.
  void SetOff() {
    GoToMap(kShaft);
    StandOn(*Shaft()->object().Find("FirstPlatform"));
    WaitUntil("the view to come down", [] { return Shaft()->_镜头来时向下移动; });
  }
  // Keeps him in the middle of the view until `done`, so that nothing up or down reaches him, and
  // no archer's arrow hurts.
  void FallSafelyUntil(const std::string& what, const std::function<bool()>& done) {
    GameManager::_免疫伤害 = true;
    WaitUntil(
        what,
        [&] {
          PlaceHero({0, CameraY()});
          parts()._Rb2D->velocity = {};
          return done();
        },
        60);
    GameManager::_免疫伤害 = false;
  }
  // Cuts the descent short: the bottom comes after the next floor.
  static void EndSoon() {
    const auto shaft = Shaft();
    shaft->_最大平台数量 = shaft->_已经生成平台数量 + 1;
  }
  static bool BottomIsUp() { return Shaft()->_是Tobble就下地狱100层_底部->_到达底部; }

  std::vector<bool> announced;
  int deaths = 0;
};

TEST_F(Descent, TwoJumpsToALandingTheFallIsCappedAndOnlyABlowThatKillsEndsIt) {
  const Ref<Object> ground = Object::Create("Ground");
  ground->layer = kWallLayer;
  ground->SetPosition({0, -0.5f});
  ground->Add<Collider>()->size = {40, 1};
  hero()->F_开始下地狱100层();
  RunFor(0.5f);
  EXPECT_NEAR(position().y, 0, 0.1f) << "he stands on the ground";
  EXPECT_EQ(parts()._Co_自身碰撞器->shape, Shape::UprightCapsule);

  Tap(kJump);
  EXPECT_GT(Vertical(), 25);
  RunFor(0.15f);
  Tap(kJump);
  EXPECT_GT(Vertical(), 25) << "a second jump in the air";
  RunFor(0.15f);
  const float rising = Vertical();
  Tap(kJump);
  EXPECT_LT(Vertical(), rising) << "no third";
  RunFor(1.5f);
  Tap(kJump);
  EXPECT_GT(Vertical(), 25) << "landing gives both back";

  // Far up, he falls no faster than 16.5; thrown up, he rises no faster than 80.
  PlaceHero({0, 200});
  RunFor(2);
  EXPECT_NEAR(Vertical(), -16.5f, 0.01f);
  hero()->F_外部施加跳跃高度(100);
  Step();
  EXPECT_LE(Vertical(), 80);

  // A blow only flashes him, and leaves him heavy until he comes in again.
  EXPECT_GT(Strike(), 0);
  EXPECT_EQ(state(), 下地狱100层);
  EXPECT_EQ(parts()._Rb2D->drag, kHeroDrag);
  EXPECT_EQ(deaths, 0);
  RunFor(0.3f);
  stats()._Curr生命(1);
  Strike();
  EXPECT_EQ(state(), 死亡);
  EXPECT_EQ(deaths, 1) << "a death the shaft hears of";
}

TEST_F(Descent, ThornsHurtAgainWhileHeStaysWebsThrowHimUpBandsCarryHimAndCrustsGiveWay) {
  hero()->F_开始下地狱100层();
  const auto floor = [](const std::string& kind, float x) {
    return Spawn<C_平台>("templates/level/descent_" + kind, {x, 0});
  };
  const auto thorns = floor("spikes", 0), web = floor("bounce", 20), band = floor("conveyor", 40),
             crust = floor("crumble", 60);

  StandOn(thorns->object());
  RunFor(0.2f);
  const float full = stats()._Max生命(), first = full - stats()._Curr生命();
  EXPECT_GT(first, 0) << "the thorns hurt at once";
  RunFor(0.8f);
  EXPECT_GE(full - stats()._Curr生命(), 3 * first) << "and every 0.35 s while he stays";
  StandOn(crust->object());  // off the thorns, which hurt him no more
  const float off = stats()._Curr生命();
  RunFor(0.8f);
  EXPECT_EQ(stats()._Curr生命(), off);
  EXPECT_NEAR(position().y, 0, 0.2f) << "the crust bears him for a while";

  RunFor(1);  // the crust gives way 1.5 s after he lands
  EXPECT_LT(position().y, -1) << "he falls through it";

  PlaceHero(web->object().Position() + Vec2{0, 1});
  EXPECT_TRUE(RunUntil([] { return Vertical() > 15; }, 1)) << "the web throws him up";

  StandOn(band->object());
  RunFor(0.5f);
  EXPECT_GT(position().x, 41.5f) << "the band carries him to the right";
}

// Floors bear weight from above only: jumping up through a web or a crust is not landing on it.
TEST_F(Descent, JumpingUpThroughAWebOrACrustNeitherThrowsHimNorBreaksIt) {
  hero()->F_开始下地狱100层();
  const auto web = Spawn<C_平台>("templates/level/descent_bounce", {0, 0});
  const auto crust = Spawn<C_平台_碎裂平台>("templates/level/descent_crumble", {20, 0});
  const std::function<bool()> thrown = [&] {
    return web->object().Get<Animator>()->State() != "静止";
  };
  const std::function<bool()> cracked = [&] { return crust->_已经碎裂; };
  for (const auto& [floor, touched] : {std::pair{web, thrown}, {Ref<C_平台>(crust), cracked}}) {
    SCOPED_TRACE(floor->object().name);
    PlaceHero(floor->object().Position() + Vec2{0, -2.5f});
    parts()._Rb2D->velocity = {0, 30};
    float highest = position().y;
    ASSERT_TRUE(RunUntil(
        [&] {
          highest = std::max(highest, position().y);
          EXPECT_FALSE(touched()) << "at " << position().y;
          return Vertical() < 0;
        },
        2));
    EXPECT_GT(highest, floor->object().Position().y + 0.5f) << "he came up through it";
    EXPECT_TRUE(RunUntil(touched, 1)) << "coming down on it is landing";
  }
}

TEST_F(Descent, ShowingTheShaftSetsHimFallingOverPlainFloorsAndHidingItTakesEveryFloorAway) {
  GoToMap(kShaft);
  EXPECT_EQ(state(), 下地狱100层);
  EXPECT_EQ(announced, std::vector<bool>{true});
  const auto shaft = Shaft();
  const auto floors = shaft->Floors();
  ASSERT_GE(floors.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(typeid(*floors[i]), typeid(C_平台)) << i;
  EXPECT_EQ(shaft->_已经生成平台数量, 5);
  EXPECT_GE(shaft->_最大平台数量, 25);
  EXPECT_LT(shaft->_最大平台数量, 55);

  // A run of four floors that are not plain is broken by a plain one.
  shaft->_当前连续非平台平台数量 = 4;
  shaft->F_生成地板(false);
  EXPECT_EQ(typeid(*shaft->Floors().back()), typeid(C_平台));
  EXPECT_EQ(shaft->_当前连续非平台平台数量, 0);

  // An archer's ledge comes off to the side of a floor, with its archer.
  shaft->_间隔多少次后刷新敌人 = 1;
  const size_t before = shaft->Floors().size();
  shaft->F_生成地板(false);
  const auto made = shaft->Floors();
  ASSERT_EQ(made.size(), before + 2);
  const Vec2 ledge = made[before]->object().Position(),
             floor = made[before + 1]->object().Position();
  EXPECT_GE(std::abs(ledge.x - floor.x), 5);
  EXPECT_LE(std::abs(ledge.x - floor.x), 9);
  EXPECT_LE(std::abs(ledge.y - floor.y), 1.75f);
  EXPECT_EQ(made[before]->object().GetAllInChildren<EnemyAI_Base>().size(), 1u);

  GoToMap(kRidge);
  EXPECT_EQ(announced, (std::vector<bool>{true, false}));
  EXPECT_TRUE(WorldRoot().GetAllInChildren<C_平台>(Search::Everything).empty())
      << "no floor stays behind";
  EXPECT_EQ(state(), 正常移动);
  EXPECT_EQ(parts()._Rb2D->gravityScale, 0);
}

TEST_F(Descent, TheWebsHurtAndDropHimAndTheDarkBelowKillsAndStopsTheView) {
  SetOff();
  const auto shaft = Shaft();
  RunFor(1.6f);  // the zones close in
  const float full = stats()._Curr生命();
  PlaceHero({0, CameraY() + 7.3f});
  parts()._Rb2D->velocity = {0, 10};
  RunFor(0.05f);
  EXPECT_NEAR(full - stats()._Curr生命(), 0.19f * stats()._Max生命(), 0.5f);
  EXPECT_FALSE(parts()._Co_自身碰撞器->Enabled()) << "he drops through what he stood on";
  RunFor(0.25f);
  EXPECT_TRUE(parts()._Co_自身碰撞器->Enabled());

  PlaceHero({0, CameraY() - 8.8f});
  RunFor(0.1f);
  EXPECT_TRUE(hero()->F_玩家已经死亡());
  EXPECT_FALSE(shaft->_镜头来时向下移动);
  const float stopped = CameraY();
  RunFor(0.5f);
  EXPECT_EQ(CameraY(), stopped);
}

// His death leap is fast and long, and while he drops through his floor nothing solid holds him:
// the leap must meet the wall whichever came first, the drop or the death.
class DescentDeath : public Descent {
 protected:
  DescentDeath() {
    const Ref<Object> ground = Object::Create("Ground"), wall = Object::Create("Wall");
    ground->layer = wall->layer = kWallLayer;
    ground->SetPosition({0, -0.5f});
    ground->Add<Collider>()->size = {40, 1};
    wall->SetPosition({2.5f, 2});
    wall->Add<Collider>()->size = {1, 4};
    hero()->F_开始下地狱100层();
    RunFor(0.3f);
  }

  void ExpectTheWallStopsHisLeap() {
    ASSERT_EQ(state(), 死亡);
    RunFor(0.6f);
    EXPECT_NEAR(position().x, 2 - parts()._碰撞器_下地狱大小.x / 2, 0.1f)
        << "he leaps away from the blow, and the wall's face stops him";
  }
};

TEST_F(DescentDeath, KilledByTheWebsWhichThenDropHim) {
  stats()._Curr生命(1);
  const Ref<Object> webs = Object::Create("Webs");
  webs->layer = kWallLayer;
  webs->SetPosition(position() + Vec2{-3, 1.9f});
  webs->Add<Collider>()->size = {8, 1};
  webs->Add<C_是Tobble就下地狱100层_死亡区域_上>();
  parts()._Rb2D->velocity = {0, 5};
  ASSERT_TRUE(RunUntil([] { return state() == 死亡; }, 0.2f));
  ExpectTheWallStopsHisLeap();
}

TEST_F(DescentDeath, KilledWhileDropping) {
  hero()->_BeAttack_Pos = position() + Vec2{-3, 1.9f};  // the webs, which dropped him
  hero()->F_地狱100层_碰撞器关闭一段时间(0.2f);
  Step();
  hero()->F_杀死玩家();
  ExpectTheWallStopsHisLeap();
}

// What walls hold while his collider is off, a floor to drop through does not.
TEST_F(DescentDeath, DroppingStillGoesThroughTheFloorHeStandsOn) {
  const Ref<Object> floor = Object::Create("Floor");
  floor->layer = kWallLayer;
  floor->SetPosition({-1, 2});
  const auto collider = floor->Add<Collider>();
  collider->size = {4, 0.4f};
  collider->offset = {0, -0.2f};
  collider->passable = {0, 1};
  PlaceHero({-1, 2.5f});
  RunFor(0.5f);
  ASSERT_NEAR(position().y, 2, 0.1f) << "he stands on it";
  hero()->F_地狱100层_碰撞器关闭一段时间(0.2f);
  RunFor(0.3f);
  EXPECT_LT(position().y, 1.5f);
}

TEST_F(DescentDeath, RunningWhileDroppingStopsAtTheWallToo) {
  hero()->F_地狱100层_碰撞器关闭一段时间(0.2f);
  Press("keyboard/d");
  // Past the 0.2 s, when his collider comes back in the wall's face.
  for (int frame = 0; frame < 16; ++frame) {
    Step();
    ASSERT_LE(position().x, 2 - parts()._碰撞器_下地狱大小.x / 2) << "into the rock";
  }
  Release("keyboard/d");
}

TEST_F(Descent, TheBottomGivesTheViewBackAndTheNextDescentGoesDeeperThanItsLimit) {
  SetOff();
  const float start = CameraY();
  EndSoon();
  FallSafelyUntil("the bottom", BottomIsUp);
  const auto shaft = Shaft();
  const float limit = shaft->_镜头移动下限;
  EXPECT_GT(limit, -1e30f);
  const Ref<Object> bottom = &shaft->_是Tobble就下地狱100层_底部->object();
  FallSafelyUntil("the view to stop on the bottom",
                  [&] { return CameraY() <= limit + Lunch::_镜头默认大小 + 0.001f; });
  RunFor(0.5f);
  EXPECT_NEAR(CameraY(), limit + Lunch::_镜头默认大小, 0.01f) << "never below its limit";

  StandOn(*bottom);
  RunFor(0.2f);
  EXPECT_FALSE(shaft->_镜头来时向下移动);
  EXPECT_FALSE(CameraController::Instance()->_由外部控制中);
  RunFor(2);
  EXPECT_GT(CameraY(), limit) << "the view follows him again, over the bottom";

  // Out by the tunnel to the cave floor below, and down again.
  PlaceHero(bottom->Find("Exit")->Position());
  WaitUntil("the cave floor", [] { return map() && map()->_MapID() == kCaveFloor; });
  WaitForPlay();
  EXPECT_EQ(state(), 正常移动);
  SetOff();
  EXPECT_EQ(Shaft()->_镜头移动下限, std::numeric_limits<float>::lowest());
  FallSafelyUntil("the view below the last limit",
                  [&] { return CameraY() < limit + Lunch::_镜头默认大小 - 1; });
  EXPECT_LT(CameraY(), start);
}

TEST_F(Descent, LeavingMidDescentAnnouncesItAndHandsTheCameraBack) {
  SetOff();
  ASSERT_TRUE(CameraController::Instance()->_由外部控制中);
  GoToMap(kRidge);
  EXPECT_EQ(announced.back(), false);
  EXPECT_FALSE(CameraController::Instance()->_由外部控制中);
  const float before = CameraY();
  RunFor(1);
  EXPECT_NEAR(CameraY(), before, 0.5f) << "nothing scrolls the ridge";
}

}  // namespace
}  // namespace piying
