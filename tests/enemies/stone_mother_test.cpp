// 石母: the waves that each sixth of her health calls up, the stone that shuts her in while they
// live, and her music and bar, which are hers only while she is shown and unbeaten.
#include "enemies/chapter2/stone_children.h"
#include "framework/events.h"
#include "support/arena_fixture.h"
#include "ui/widgets.h"

namespace piying {
namespace {

constexpr int kStoneMother = static_cast<int>(Enum_Enemy::石母);

// The tests call Meet themselves, because the save has to be filled before the arena is entered
// and one of them brings its own. It notes the music before she appears, so that calm holds the
// arena's own tune to compare with.
class StoneMother : public ArenaTest {
 protected:
  void Meet(PlayerItemDataInfo save = {}) {
    EnterArena(std::move(save));
    calm = Music();
    mother = SpawnEnemy<EnemyAI_Boss>("chapter2/stone_mother", {20, 0});
    Step();
  }

  float Health() const { return mother->_Data()._Curr生命; }
  float Full() const { return mother->_Data()._MaxHP; }
  // Down to that share of her health.
  void HitDownTo(float share) { Hit(*mother, Health() - share * Full()); }

  static std::vector<Ref<EnemyAI_石双双>> Children() {
    return WorldRoot().GetAllInChildren<EnemyAI_石双双>();
  }
  void KillChildren() {
    // Children returns its own list of references, so killing them does not disturb the loop.
    for (const auto& child : Children()) Kill(*child);
    RunFor(3);  // till they blink out
  }
  bool Beaten() const { return data()->F_判断Boss是否已经击败(kStoneMother); }
  bool BarShown() const {
    const Ref<ItemUI_BossHP> bar = mother->_Data()._UI_BossHP;
    return bar && bar->object().Active() && bar->_可见性();
  }

  std::string calm;
  Ref<EnemyAI_Boss> mother;
};

TEST_F(StoneMother, EachSixthOfHerHealthCallsUpAWaveOfTwoOrThree) {
  Meet();
  HitDownTo(0.9f);
  EXPECT_TRUE(Children().empty());

  // The boundaries lie at 5/6, 4/6, 3/6, 2/6 and 1/6 of full health. 90% is above the first,
  // 83.3%, and 80% is below it, so one wave comes.
  HitDownTo(0.8f);
  EXPECT_THAT(Children().size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
  for (const auto& child : Children()) {
    EXPECT_EQ(child->_FSM.currStateName, 飞升);
    EXPECT_TRUE(child->_Is召唤);
  }
  // The wave has to die first, as she takes no damage while a child lives. The next blow then
  // passes 66.7%, 50% and 33.3%: three waves of two or three, 6 to 9 children.
  KillChildren();

  // From 80% to 30% crosses three boundaries.
  HitDownTo(0.3f);
  EXPECT_THAT(Children().size(), testing::AllOf(testing::Ge(6u), testing::Le(9u)));
}

TEST_F(StoneMother, OneBlowFromFullToThirtyPerCentCallsFourWaves) {
  Meet();
  HitDownTo(0.3f);
  // This blow passes 83.3% as well, so four waves come, 8 to 12 children; the first does not shut
  // her in before the others are called.
  EXPECT_THAT(Children().size(), testing::AllOf(testing::Ge(8u), testing::Le(12u)));
}

TEST_F(StoneMother, WhileHerChildrenLiveBlowsOnlyRingOffTheStone) {
  Meet();
  HitDownTo(0.8f);
  const float health = Health();
  const size_t children = Children().size();
  Hit(*mother, Full() * 0.5f);
  EXPECT_EQ(Health(), health);
  EXPECT_EQ(Children().size(), children) << "nor do blows on the stone count towards a wave";
  EXPECT_EQ(TimesHeard("撞击"), 1);

  // One child left still shuts her in; the last one's death opens her.
  const auto all = Children();
  // Starts at 1 so that all[0] is left alive for the check below.
  for (size_t i = 1; i < all.size(); ++i) Kill(*all[i]);
  Hit(*mother, 10);
  EXPECT_EQ(Health(), health);
  Kill(*all[0]);
  Hit(*mother, 10);
  EXPECT_EQ(Health(), health - 10);
}

TEST_F(StoneMother, HerKillingBlowCallsNobodyAndPaysOnce) {
  Meet();
  // 95% is above the first boundary, so no child is there yet to shut her in. The killing blow
  // then passes all the boundaries at once and still has to call nobody.
  HitDownTo(0.95f);
  const int level = record()._Player等级;
  const float experience = record()._Player经验;
  Kill(*mother);
  EXPECT_TRUE(Children().empty());
  EXPECT_EQ(mother->_FSM.currStateName, 死亡);
  const int levelAfter = record()._Player等级;
  const float experienceAfter = record()._Player经验;
  // A rise in level may leave less experience than before, so growth in either one counts as
  // payment.
  EXPECT_TRUE(levelAfter > level || experienceAfter > experience);
  Hit(*mother, 100);
  EXPECT_EQ(record()._Player等级, levelAfter);
  EXPECT_EQ(record()._Player经验, experienceAfter);
}

// Her music used to start even when she was beaten and never stopped, and her empty bar stayed.
TEST_F(StoneMother, HerMusicAndBarLastOnlyWhileSheIsShownAndUnbeaten) {
  Meet();
  const std::string battle = Music();
  EXPECT_NE(battle, calm);
  EXPECT_TRUE(BarShown());

  mother->F_隐藏();
  EXPECT_EQ(Music(), calm);
  EXPECT_FALSE(BarShown());
  mother->F_显示();
  Step();
  EXPECT_EQ(Music(), battle);
  EXPECT_TRUE(BarShown());

  Kill(*mother);
  EXPECT_EQ(Music(), calm);
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(mother->_Data()._UI_BossHP) << "hidden, not destroyed";
  // The banner waits for a key.
  for (int presses = 0; presses < 5000 && !Beaten(); ++presses) Tap("keyboard/space");
  // The loop also ends after 5000 taps with no defeat recorded, so this is checked before going
  // on: the hiding and showing that follow depend on the record.
  ASSERT_TRUE(Beaten());

  mother->F_隐藏();
  mother->F_显示();
  RunFor(1);
  EXPECT_EQ(Music(), calm);
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(mother->_Data()._Is死亡);
  EXPECT_TRUE(mother) << "she stays as scenery";
}

TEST_F(StoneMother, BeatenBeforeSheIsShownSheNeitherPlaysNorShowsABar) {
  PlayerItemDataInfo save;
  // Entered in the save before she is spawned, so she counts as beaten from her first showing.
  save._List_Boss已击败.push_back(kStoneMother);
  Meet(save);
  RunFor(1);
  EXPECT_EQ(Music(), calm);
  EXPECT_FALSE(BarShown());
  Hit(*mother, 100);
  EXPECT_TRUE(Children().empty());
  EXPECT_EQ(mother->_FSM.currStateName, 站立) << "hits on her are ignored";
}

TEST_F(StoneMother, HerChestComesDownOnceHerDefeatIsRecorded) {
  EnterArena();
  const Ref<Object> placed = Make(R"({
    "extends": "templates/enemies/chapter2/stone_mother", "EnemyAI_石母": { "_宝箱": "Chest" },
    "children": [{ "name": "Chest", "extends": "templates/level/chest", "C_宝箱": { "_BossName": "石母", "_宝箱ID": 7 } }]
  })",
                                  {.position = Vec2{20, 0}});
  mother = placed->Get<EnemyAI_Boss>();
  mother->F_显示();
  Step();
  const Ref<Object> chest = placed->Find("Chest");
  EXPECT_FALSE(chest->Active());
  Kill(*mother);
  for (int presses = 0; presses < 5000 && !Beaten(); ++presses) Tap("keyboard/space");
  EXPECT_TRUE(chest->Active());
}

TEST_F(StoneMother, HidingHerForgetsTheChildrenThatAMapSwitchTakes) {
  Meet();
  HitDownTo(0.8f);
  // Hidden before the switch, which takes the children without reporting their deaths. If she
  // still counted them she would stay shut, and the blow of 10 at the end would leave her health
  // full.
  mother->F_隐藏();
  EventArgs_切换地图_开始::Trigger();
  Step();
  EXPECT_TRUE(Children().empty());
  mother->F_显示();
  Step();
  EXPECT_EQ(Health(), Full());
  Hit(*mother, 10);
  EXPECT_EQ(Health(), Full() - 10);
}

}  // namespace
}  // namespace piying
