// 幽魂's pacing and combinations, and what 金池长老 adds to them.
#include "enemies/chapter1/elder.h"

#include <set>

#include "enemies/chapter1/zombie.h"
#include "engine/services/audio.h"
#include "framework/events.h"
#include "game/audio_manager.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

using Ghost = ArenaTest;

TEST_F(Ghost, PacesAboutItsHomeUntilItSeesTheHero) {
  EnterArena();
  PlaceHero({-70, 0});
  const auto ghost = SpawnEnemy("chapter1/ghost", {6, 0});
  const auto enters = [&](EnemyStateName_Type state, float seconds) {
    return RunUntil([&] { return ghost->_FSM.currStateName == state; }, seconds);
  };
  // Home is where it was spawned, x = 6, and it walks six units to either side: first to 6 - 6 =
  // 0, then to 6 + 6 = 12.
  for (const float end : {0.f, 12.f}) {
    ASSERT_TRUE(enters(散步, 2.1f));
    ASSERT_TRUE(enters(站立, 12.1f));
    Step();
    EXPECT_NEAR(ghost->object().Position().x, end, 0.01f);
  }

  ASSERT_TRUE(enters(散步, 2.1f));
  PlaceHero({0, 0});
  EXPECT_TRUE(enters(站立, 0.1f));
  EXPECT_TRUE(enters(追击, 0.65f));
}

TEST_F(Ghost, CombinesThreeToFiveBlows) {
  EnterArena();
  const auto ghost = SpawnEnemy("chapter1/ghost", {6, 0});
  ghost->_Data()._Atk = 0;
  std::set<int> lengths;
  for (int attack = 0; attack < 25; ++attack) {
    ghost->ChangeState(攻击);
    int blows = 0;
    for (std::string before; ghost->_FSM.currStateName == 攻击; Step()) {
      const std::string& clip = ghost->Parts()._Ani->State();
      // std::exchange hands back the last frame's clip and stores this one's, so a blow counts
      // once, on the frame the clip turns into "New State", however long it stays there. An attack
      // that never gets there counts 0.
      blows += std::exchange(before, clip) != clip && clip == "New State";
    }
    // The set keeps distinct lengths, so the check below needs 0, 3, 4 and 5 each to turn up at
    // least once in the 25 attacks, and nothing else.
    lengths.insert(blows);
  }
  // The chain of shock waves is no combination.
  EXPECT_THAT(lengths, testing::ElementsAre(0, 3, 4, 5));
}

// A stagger stops the blow in hand, and the rest of the combination with it.
TEST_F(Ghost, AStaggerEndsTheBlowInHandAndTheCombination) {
  EnterArena();
  const auto ghost = SpawnEnemy("chapter1/ghost", {6, 0});
  ghost->_Data()._Atk = 0;
  Provoke(*ghost, "龟派气功_蓄力");
  Stagger(*ghost);
  ASSERT_EQ(State(*ghost), 受击);
  EXPECT_FALSE(RunUntil([&] { return Clip(*ghost) != "受击"; }, 1.7f)) << Clip(*ghost);
}

class Elder : public ArenaTest {
 protected:
  Elder() {
    EnterArena();
    elder = SpawnEnemy<EnemyAI_幽魂_金池>("chapter1/elder", {6, -4});
    Step();
  }

  float Health() const { return elder->_Data()._Curr生命 / elder->_Data()._MaxHP; }
  void Wound(float fraction) { Hit(*elder, elder->_Data()._MaxHP * fraction); }
  EnemyStateName_Type State() const { return elder->_FSM.currStateName; }

  static Ref<Enemy_金池_僵尸> Walker() {
    // Felled zombies stay in the world for a while, so the dead have to be passed over.
    for (const auto& zombie : WorldRoot().GetAllInChildren<Enemy_金池_僵尸>()) {
      if (!zombie->_Is死亡) return zombie;
    }
    return nullptr;
  }
  Ref<Enemy_金池_僵尸> NextZombie() {
    WaitUntil("a zombie", [] { return static_cast<bool>(Walker()); });
    return Walker();
  }

  Ref<EnemyAI_幽魂_金池> elder;
};

TEST_F(Elder, AscendsOnTheSpotAndTwelveArrivalsHealHimBeyondFull) {
  Provoke(*elder, "扫地");
  const Vec2 spot = elder->object().Position();
  Wound(0.5f);
  ASSERT_EQ(State(), 飞升);
  Wound(1);
  elder->F_定身(5);
  EXPECT_FLOAT_EQ(Health(), 0.5f);
  EXPECT_FALSE(elder->_Is被定);
  RunFor(1);
  EXPECT_EQ(elder->object().Position(), spot);

  ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 60));
  // From 0.5 to 1.4 is a gain of 0.9, which makes 0.075 of full health for each of twelve
  // arrivals.
  EXPECT_NEAR(Health(), 1.4f, 0.001f);
  EXPECT_FALSE(elder->Parts()._Co2D_自身碰撞器->trigger);
  EXPECT_FALSE(elder->_GO_飞升光环->Active());
  EXPECT_EQ(elder->_SR_功德金光->color.a, 0);

  // 1.4 - 1.2 leaves 0.2, below the half that set off the first ascent, yet he does not ascend
  // again.
  Wound(1.2f);
  EXPECT_NEAR(Health(), 0.2f, 0.001f);
  EXPECT_NE(State(), 飞升);
}

TEST_F(Elder, FelledZombiesCountOnceAndHealNothing) {
  Wound(0.6f);
  for (int felled = 0; felled < 12; ++felled) {
    ASSERT_EQ(State(), 飞升);
    const auto zombie = NextZombie();
    Hit(*zombie, 1);
    // This hit lands on a zombie already felled. Were it counted too, twelve would be reached
    // after six zombies and the ascent could end before the loop does.
    Hit(*zombie, 1);
  }
  ASSERT_TRUE(RunUntil([&] { return State() == 站立; }, 5.1f));
  EXPECT_NEAR(Health(), 0.4f, 0.001f);
  EXPECT_TRUE(RunUntil([] { return !FindInWorld<Enemy_金池_僵尸>(); }, 4));
}

TEST_F(Elder, AFrozenZombieWaitsAndThenWalksOn) {
  Wound(0.5f);
  const auto zombie = NextZombie();
  const Vec2 spot = zombie->object().Position();
  zombie->F_定身(1);
  RunFor(0.9f);
  EXPECT_EQ(zombie->object().Position(), spot);
  RunFor(1);
  const float walked = zombie->object().Position().x - spot.x;
  // The two factors share a sign only when it moves the way it faces, so the product serves for
  // either side.
  EXPECT_GT(walked * zombie->object().WorldScale().x, 1) << "forwards";
}

TEST_F(Elder, AnyBlowWearsHisPoiseAndAMortalOneSkipsTheAscent) {
  // Even a blow that does not stagger pushes him, and harder than other bosses.
  Hit(*elder, 1);
  EXPECT_EQ(elder->Parts()._Rb2D->velocity, (Vec2{11, 0}));
  EXPECT_NE(State(), 受击);

  AttackInfo blow(1);
  blow.atk_僵直 = elder->_Data()._Max僵直数值;
  elder->BeAttack(blow);
  EXPECT_EQ(State(), 受击);
  // Death wins over the ascent, although this blow also takes him past half.
  Kill(*elder);
  EXPECT_EQ(State(), 死亡);
}

TEST_F(Elder, HisZombiesGoWithHimAndHisVoiceFadesOnce) {
  const auto voice = AudioManager::Instance()->object().GetAllInChildren<AudioSource>().back();
  Wound(0.5f);
  NextZombie();
  // The hero's death starts the fade, and destroying the elder must not start it over. A straight
  // fade of three seconds leaves half the volume after 1.5 s and a quarter after 2.25 s, which is
  // halfway / 2; a fresh one from halfway would still be at three quarters of it.
  EventArgs_Player_死亡::Trigger();
  RunFor(1.5f);
  const float halfway = voice->Volume();
  elder->object().Destroy();
  RunFor(0.75f);
  EXPECT_NEAR(voice->Volume(), halfway / 2, 0.03f);
  RunFor(0.8f);
  EXPECT_FALSE(voice);
  EXPECT_FALSE(FindInWorld<Enemy_金池_僵尸>());
}

}  // namespace
}  // namespace piying
