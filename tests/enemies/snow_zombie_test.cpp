// 雪僵尸: the frozen disguise, its chains of lunging blows, and the two lunges it makes as it dies.
#include "enemies/chapter3/snow_zombie.h"

#include <map>
#include <set>

#include "engine/core/clock.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

// The zombie has two pictures, the still one and the animated model, and is disguised while the
// first is opaque and the second clear. Shown after a reset it is disguised, so the tests of its
// chains and its death stagger it first to get past that.
class SnowZombie : public ArenaTest {
 protected:
  SnowZombie() { EnterArena(Sturdy()); }

  Ref<EnemyAI_雪僵尸> Zombie(Vec2 at) {
    return SpawnEnemy<EnemyAI_雪僵尸>("chapter3/snow_zombie", at);
  }
  static bool Disguised(EnemyAI_雪僵尸& zombie) {
    return zombie._SR_静止->color.a == 1 && zombie.Parts()._SR_Model->color.a == 0;
  }
  static std::string Clip(EnemyAI_Base& enemy) { return std::string(enemy.Parts()._Ani->State()); }
};

TEST_F(SnowZombie, DisguisedItWakesAtItsReachAndABlowOnlyShowsIt) {
  const auto zombie = Zombie({9, 0});
  RunFor(1);
  EXPECT_EQ(zombie->_FSM.currStateName, 站立) << "the hero is in sight, but not in reach";
  EXPECT_TRUE(Disguised(*zombie));
  EXPECT_EQ(zombie->Parts()._Rb2D->velocity, Vec2{});

  Hit(*zombie, 1);
  EXPECT_EQ(TimesHeard("雪僵尸破冰"), 1) << "its frost cracks off";
  EXPECT_TRUE(zombie->_GO_破冰->Active());
  EXPECT_EQ(zombie->_SR_静止->color.a, 0);
  EXPECT_EQ(zombie->Parts()._SR_Model->color.a, 1);
  RunFor(1);
  EXPECT_EQ(zombie->_FSM.currStateName, 站立) << "seen, it still waits for the hero to come near";
  EXPECT_TRUE(zombie->_已重置需静止);

  // The zombie stands at x = 9, so the hero is now 2.5 away instead of 9, near enough to wake it.
  PlaceHero({6.5f, 0});
  WaitUntil(
      "an attack", [&] { return zombie->_FSM.currStateName == 攻击; }, 1);
  EXPECT_FALSE(zombie->_已重置需静止);
  // Out of reach again, so it has to chase once the attack is over.
  PlaceHero({0, 0});
  WaitUntil(
      "a chase", [&] { return zombie->_FSM.currStateName == 追击; }, 5);
  EXPECT_FALSE(Disguised(*zombie));
  EXPECT_EQ(TimesHeard("雪僵尸破冰"), 1) << "once";
  EXPECT_GT(TimesHeard("雪僵尸挥爪"), 0);
}

TEST_F(SnowZombie, EachShowingAfterAResetDrawsItsOwnPose) {
  const auto a = Zombie({20, 0}), b = Zombie({-20, 0});
  std::set<const Picture*> posesOfA;
  int same = 0;
  for (int reset = 0; reset < 30; ++reset) {
    // Ends the disguise first; otherwise the one checked after the showing could be left over from
    // the round before.
    Stagger(*a);
    Stagger(*b);
    RunFor(0.5f);
    ASSERT_FALSE(Disguised(*a)) << "a stagger ends the disguise";
    for (const auto& zombie : {a, b}) {
      Ref<IEnemy>(zombie)->F_重置();
      Ref<IEnemy>(zombie)->F_隐藏();
      Ref<IEnemy>(zombie)->F_显示();
      ASSERT_TRUE(Disguised(*zombie));
    }
    posesOfA.insert(a->_SR_静止->picture.Get());
    same += a->_SR_静止->picture.Get() == b->_SR_静止->picture.Get();
  }
  EXPECT_EQ(posesOfA.size(), 3u);
  // With three poses drawn independently, about 10 of the 30 rounds would match. Drawn from one
  // shared choice they would all match, so a limit of 20 leaves room for chance.
  EXPECT_LT(same, 20) << "the two draw apart";
}

TEST_F(SnowZombie, OneBlowAFifthOfTheTimeTwoHalfAndTheWholeChainTheRest) {
  const auto zombie = Zombie({30, 0});
  Stagger(*zombie);
  RunFor(0.5f);
  std::map<std::string, int> chains;
  constexpr int kAttacks = 300;
  for (int attack = 0; attack < kAttacks; ++attack) {
    // The blows lunge, so it is put back before each attack; otherwise 300 of them could carry it
    // far from where it started, away from the hero.
    zombie->object().SetPosition({30, 0});
    zombie->ChangeState(攻击);
    std::string chain = Clip(*zombie);
    ASSERT_TRUE(RunUntil(
        [&] {
          const std::string clip = Clip(*zombie);
          // A clip is added when it differs from the one the chain ends with, giving for example
          // "攻击_1 攻击_3". The state is checked too, so the clip that follows the attack is left
          // out.
          if (zombie->_FSM.currStateName == 攻击 && !chain.ends_with(clip)) chain += " " + clip;
          return zombie->_FSM.currStateName != 攻击;
        },
        4));
    ++chains[chain];
  }
  const auto share = [&](const std::string& chain) { return chains[chain] / float(kAttacks); };
  for (const char* single : {"攻击_1", "攻击_2", "攻击_3"})
    EXPECT_NEAR(share(single), 0.2f / 3, 0.04f) << single;
  for (const char* pair : {"攻击_1 攻击_2", "攻击_1 攻击_3", "攻击_2 攻击_1", "攻击_2 攻击_3"})
    EXPECT_NEAR(share(pair), 0.5f / 4, 0.05f) << pair;
  EXPECT_NEAR(share("攻击_1 攻击_2 攻击_3"), 0.3f, 0.07f);
  // Three singles, four pairs and one full chain make 8. The lookups above add a missing key with
  // 0, so a count over 8 means some other chain, while a missing one already fails its share.
  EXPECT_EQ(chains.size(), 8u) << "nothing else";
  ExpectNothingLeftBehind(*zombie);
}

TEST_F(SnowZombie, ABlowWaitsOutTheImmobiliseSpellBeforeItLunges) {
  const auto zombie = Zombie({5, 0});
  Provoke(*zombie, "攻击_1");
  zombie->F_定身(0.6f);
  RunFor(0.5f);
  EXPECT_EQ(zombie->Parts()._Rb2D->velocity, Vec2{}) << "held in its wind-up";
  // The hold of 0.6 s ends about 0.1 s after the check above, and the hero is to the left, so the
  // lunge shows as a negative x.
  EXPECT_TRUE(RunUntil([&] { return zombie->Parts()._Rb2D->velocity.x < -10; }, 0.4f))
      << "and lunging at the hero once it is free";
}

TEST_F(SnowZombie, KilledFromBehindItSlidesAwayThenLungesTwiceAtTheHeroAndBlinksOut) {
  const auto zombie = Zombie({3, 0});
  Stagger(*zombie);
  RunFor(0.5f);
  piying::Face(zombie->object(), true);  // its back to the hero
  const float health = HeroHealth(), attack = zombie->_Data()._Atk;
  Kill(*zombie);
  EXPECT_EQ(zombie->_FSM.currStateName, 死亡);
  EXPECT_NEAR(zombie->Parts()._Rb2D->velocity.x, 9, 1e-3f) << "thrown away from the blow";
  EXPECT_LT(zombie->object().LocalScale().x, 0) << "facing where it came from";

  std::vector<std::string> lunges;
  ASSERT_TRUE(RunUntil(
      [&] {
        const std::string clip = Clip(*zombie);
        if (clip.starts_with("攻击") && (lunges.empty() || lunges.back() != clip))
          lunges.push_back(clip);
        return !zombie->Parts()._Co2D_自身碰撞器->Enabled();
      },
      3));
  EXPECT_EQ(lunges, (std::vector<std::string>{"攻击_1", "攻击_2"}));
  const float lost = health - HeroHealth();
  EXPECT_GE(lost, attack) << "its dying blows hurt";
  // The loss has to be a whole multiple of the attack: with an attack of 20, a loss of 20 or 40
  // passes, while 30 gives 1.5 and fails.
  EXPECT_NEAR(lost / attack, std::round(lost / attack), 1e-3f) << "each with the whole attack";

  EXPECT_TRUE(RunUntil([&] { return !zombie->object().Active(); }, 2.1f));
  Ref<IEnemy>(zombie)->F_显示();
  EXPECT_FALSE(zombie->object().Active()) << "dead until the map is reset";
  Ref<IEnemy>(zombie)->F_重置();
  Ref<IEnemy>(zombie)->F_显示();
  EXPECT_TRUE(zombie->object().Active());
  EXPECT_TRUE(Disguised(*zombie));
}

}  // namespace
}  // namespace piying
