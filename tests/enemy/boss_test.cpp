// What all bosses share, shown on 广智.
#include "enemy/attack_state.h"
#include "engine/animation/puppet.h"
#include "engine/core/clock.h"
#include "engine/drawing/sprite.h"
#include "game/map_controller.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"
#include "support/figure_camera.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying {
namespace {

// No stage is entered here: a test picks the empty stage, the arena or the title first, and only
// then spawns its boss.
class Bosses : public ArenaTest {
 protected:
  Ref<EnemyAI_Boss> Guangzhi(Vec2 position = {8, 0}) {
    return SpawnEnemy<EnemyAI_Boss>("chapter1/guangzhi", position);
  }
  // Asks the player's record and not the boss, so it still answers once the body has been
  // destroyed.
  static bool Beaten() {
    return data()->F_判断Boss是否已经击败(static_cast<int>(Enum_Enemy::广智));
  }
  static bool Talking() {
    return UIManager::Instance()->_FSM.currStateName == Enum_UIState::对话界面;
  }
  // The condition is checked before a press, so nothing is tapped if it already holds. The cap of
  // 5000 turns an endless wait into a failure, but that ASSERT leaves only this helper; the
  // calling test runs on.
  void PressOnUntil(const std::function<bool()>& done) {
    for (int presses = 0; presses < 5000 && !done(); ++presses) Tap("keyboard/space");
    ASSERT_TRUE(done());
  }
};

TEST_F(Bosses, TheDefeatIsRecordedAfterBannerAndDialogueEvenIfTheBodyIsGone) {
  StartOnEmptyStage();
  const auto boss = Guangzhi();
  std::optional<Vec2> fellAt;
  boss->F_监听Boss死亡(Handler<Vec2>(game(), [&](Vec2 position) { fellAt = position; }));
  WaitUntil("the meeting", Talking, 0.5f);
  // The meeting has to be talked through before the kill. Were it still open, the later wait for
  // Talking would end on it and not on the dialogue that follows the death.
  PressOnUntil([] { return !Talking(); });
  WaitForPlay();

  Kill(*boss);
  PressOnUntil(Talking);
  EXPECT_FALSE(Beaten());
  // Copied while the boss still exists, because the body is destroyed in the middle of the
  // dialogue and the place is compared only at the end.
  const Vec2 position = boss->object().Position();
  boss->object().Destroy();
  PressOnUntil(Beaten);
  EXPECT_EQ(fellAt, position);
  EXPECT_TRUE(record()._解锁_化形_广智);
}

TEST_F(Bosses, TheMeetingBeginsAFifthOfASecondAfterTheBossStands) {
  StartOnEmptyStage();
  const auto boss = Guangzhi();
  EXPECT_EQ(boss->_FSM.currStateName, 站立);
  // Two checks bracket the fifth of a second: still silent and free to play at 0.15 s, talking at
  // most 0.1 s later.
  RunFor(0.15f);
  EXPECT_FALSE(Talking());
  EXPECT_TRUE(*GameManager::_CanPlay);
  WaitUntil("the meeting", Talking, 0.1f);
}

TEST_F(Bosses, WithoutTheBannerTheDefeatIsRecordedAtOnceAndNoDialogueFollows) {
  StartOnEmptyStage();
  // Marking the meeting as heard keeps its dialogue out of the way, so any talk seen below would
  // have to be the one about the death.
  record()._List_对话类型_ID_已完成.push_back(static_cast<int>(Enum_对话::广智前置对话));
  const auto boss = Guangzhi();
  ASSERT_FALSE(data()->F_判断对话(static_cast<int>(boss->_对话类型_死亡())));
  boss->_开启Boss死亡UI = false;
  Kill(*boss);
  EXPECT_TRUE(Beaten());
  RunFor(4);
  EXPECT_FALSE(Talking());
  EXPECT_FALSE(boss) << "the body has gone";
}

TEST_F(Bosses, TheBodyLiesTwoSecondsThenTheArenaHearsAndItBlinksOut) {
  EnterArena();
  const auto boss = Guangzhi();
  boss->_开启Boss死亡UI = false;
  std::optional<double> heard;
  std::optional<Vec2> heardAt;
  // The event has two forms, one bare and one carrying the place; both are heard here. Counted
  // from the kill they come at 2.5 s, after the fall and two seconds on the floor, and the body is
  // gone a second later, at 3.5 s.
  boss->F_监听Boss死亡_消失后(Handler<>(game(), [&] { heard = Clock::Now(); }));
  boss->F_监听Boss死亡_消失后(Handler<Vec2>(game(), [&](Vec2 at) { heardAt = at; }));
  Kill(*boss);
  const double died = Clock::Now();
  EXPECT_FALSE(boss->_Data()._UI_BossHP);
  EXPECT_FALSE(boss->Parts()._Co2D_自身碰撞器->Enabled());
  EXPECT_EQ(boss->Parts()._Ani->State(), "受击");
  RunFor(0.6f);
  EXPECT_EQ(boss->Parts()._Ani->State(), "倒地");

  WaitUntil(
      "the arena to hear", [&] { return heard.has_value(); }, 3);
  EXPECT_NEAR(*heard - died, 2.5, 0.05);
  EXPECT_EQ(heardAt, boss->object().Position());
  WaitUntil(
      "the body to go", [&] { return !boss; }, 2);
  EXPECT_NEAR(Clock::Now() - died, 3.5, 0.05);
}

TEST_F(Bosses, ABossThatWalksIntoTheHeroDoesNotShoveHim) {
  EnterArena();
  const auto boss = Guangzhi({2.5f, 0});
  boss->Parts()._Rb2D->velocity = {-12, 0};
  RunFor(0.5f);
  EXPECT_LT(boss->object().Position().x, 2) << "it did reach him";
  // He gives way only in the moment that they meet; shoved, he would be thrown a whole unit.
  EXPECT_GT(hero()->object().Position().x, -0.5f);
}

TEST_F(Bosses, StaggerInMidThrustLeavesNothingBehind) {
  EnterArena();
  const auto boss = Guangzhi();
  Provoke(*boss, "突刺_0");
  RunUntilPlaying(*boss, "突刺_1");
  Step(2);
  // Which layers collide is a setting of the physics as a whole, not of this boss. The thrust must
  // really have changed it before the stagger, or finding it restored afterwards would prove
  // nothing.
  ASSERT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  Stagger(*boss);
  ExpectNothingLeftBehind(*boss);
}

// As those of a boss whose attack state does not stop them.
Routine RunawayLunge(Ref<Body> body) {
  LetEnemiesThroughHero(true);
  // Drag is cleared once, then the push is renewed after each frame waited for. The loop has no
  // end of its own, so it stops only if the death stops it.
  for (body->drag = 0;; body->velocity = {50, 0}) co_await NextFrame();
}

TEST_F(Bosses, ACorpseDoesNotFinishItsMove) {
  EnterArena();
  const auto boss = Guangzhi();
  boss->_开启Boss死亡UI = false;
  boss->Parts().Start(RunawayLunge(boss->Parts()._Rb2D));
  Kill(*boss);
  EXPECT_TRUE(Beaten()) << "without a banner it is recorded at once";
  RunFor(1);
  // Left running, the lunge would carry him some 50 units in that second, from 8 to about 58. The
  // limit of 11 leaves three units for the throw of the killing blow.
  EXPECT_LT(boss->object().Position().x, 11);
  ExpectNothingLeftBehind(*boss);
  EXPECT_TRUE(RunUntil([&] { return !boss; }, 3));
}

TEST_F(Bosses, TheMusicCalmsOnlyWhenTheLastBossGoesAndNeverOverTheTitle) {
  BootToTitle();
  const std::string title = Music();
  EnterArena();
  const std::string calm = Music();
  const auto first = Guangzhi({30, 0}), second = Guangzhi({40, 0});
  const std::string battle = Music();
  // If both pieces were the same, the comparisons below could not tell a calmed arena from one
  // still in battle.
  ASSERT_NE(battle, calm);

  const Ref<ItemUI_BossHP> bar = first->_Data()._UI_BossHP;
  ASSERT_TRUE(bar);
  first->object().Destroy();
  Step();
  EXPECT_EQ(Music(), battle);
  EXPECT_FALSE(bar) << "its bar goes with it";
  second->object().Destroy();
  Step();
  EXPECT_EQ(Music(), calm);

  GoToMap(101);
  WaitForPlay();
  // As a child of the map he goes when the map goes, on the way to the title; his end must not put
  // the calm music over the title's.
  Guangzhi({30, 0})->object().SetParent(&map()->object());
  Tap("keyboard/escape");
  RunFor(0.5f);
  Tap("gamepad/select");
  RunFor(2);
  EXPECT_EQ(Music(), title);
}

// Standing as he waits for the hero, with all he carries: how tall a figure is drawn.
float DrawnHeight(FigureCamera& camera, const std::string& path) {
  const auto figure = LoadTree(path);
  const Ref<Object> model = figure->Find("Model");
  const Puppet& puppet = *model->Get<Sprite>()->puppet();
  const AnimationSet& clips = puppet.animations();
  const Pose standing = puppet.PoseAt(*FindNamed(clips.clips, clips.defaultState), 0);
  // The measure is taken on the puppet itself, so the scale of Model is applied afterwards: a
  // drawing 2 high under a scale of 1.5 counts as 3. A scale on the root is not counted.
  return camera.Measure(puppet, standing).extent.y * model->LocalScale().y;
}

using BossFigures = GameTest;

// Bosses are 4 to 8 tall against the hero's 2.8; drawn whole, plumes and all, every one stands well
// over him, and none is taller than half the view.
TEST_F(BossFigures, EveryBossTowersOverTheHero) {
  FigureCamera camera({{-8, -2}, {16, 14}}, 8);
  const float hero = DrawnHeight(camera, "templates/hero/player");
  int bosses = 0;
  for (const std::string& path : Resources::List("templates/enemies", ".json")) {
    // Abstract templates are passed over before they are loaded, since the second test runs only
    // if the first fails.
    if (Resources::Document(path)->Find("abstract") || !LoadTree(path)->Get<EnemyAI_Boss>())
      continue;
    ++bosses;
    const float height = DrawnHeight(camera, path);
    // For a hero drawn 2.8 tall the floor is 3.92, just under the 4 of the smallest boss.
    EXPECT_GE(height, hero * 1.4f) << path;
    EXPECT_LE(height, 9) << path;
  }
  // Guards the loop itself: with an empty list or a wrong folder it would compare nothing and
  // pass.
  EXPECT_GE(bosses, 25);
}

}  // namespace
}  // namespace piying
