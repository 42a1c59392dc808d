// 不能: his guard and his untouchable leap, and the chains his attack strings together.
#include "enemies/chapter3/buneng.h"

#include <map>
#include <set>

#include "enemy/spirit_drop.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

using testing::AnyOf;
using testing::ElementsAreArray;

// Shared ground for the tests below. Meet comes first in each of them, because boss is empty until
// it has run.
class Buneng : public ArenaTest {
 protected:
  void Meet(PlayerItemDataInfo save = {}, Vec2 at = {4, 0}) {
    // Set on whatever save the test passes in, so that the hero outlives a whole chain of blows.
    save._Player_BuffInfo_永久._生命值 = 100000;
    EnterArena(std::move(save));
    boss = SpawnBoss<EnemyAI_不能>("chapter3/buneng", at);
    Step(2);  // for his sight to find the hero
  }

  EnemyState_不能_攻击& Attack() const {
    // The cast is to a reference, so a state of another type throws std::bad_cast instead of
    // giving a null pointer.
    return dynamic_cast<EnemyState_不能_攻击&>(*boss->_FSM.Find(攻击));
  }
  float Health() const { return boss->_Data()._Curr生命; }
  // Counts upwards: 0 is fresh, blows add to it, and a stagger sets it back to 0.
  float Poise() const { return boss->_Data()._Curr僵直数值; }
  EnemyStateName_Type State() const { return boss->_FSM.currStateName; }
  const Animator& Ani() const { return *boss->Parts()._Ani; }

  // Runs one entry of his attack and lists each clip as it starts, a clip started again included.
  std::vector<std::string> Chain(std::vector<int> pool) {
    // A pool with a single entry leaves no choice of opening. The pool stays in the state
    // afterwards.
    Attack()._出招序号表 = std::move(pool);
    boss->ChangeState(攻击);
    std::vector<std::string> clips;
    float last = 0;
    // At most 1200 steps, so an attack that never ends gives a wrong list instead of a test that
    // hangs.
    for (int frame = 0; frame < 60 * 20 && State() == 攻击; ++frame) {
      // Two quick kicks in a row have the same clip name; the second shows only by the clip's time
      // falling back below the last one seen.
      if (clips.empty() || Ani().State() != clips.back() || Ani().Time() < last) {
        clips.push_back(Ani().State());
      }
      last = Ani().Time();
      Step();
    }
    return clips;
  }

  // Until the clip has run that long.
  void RunInto(const std::string& clip, float time) {
    WaitUntil(clip, [&] { return Ani().State() == clip && Ani().Time() >= time; });
  }

  // The wear on his poise and the power to stagger are set apart, so that a test can have one
  // without the other.
  static AttackInfo Blow(float damage, float stagger, bool staggers) {
    AttackInfo blow(damage);
    blow.atk_僵直 = stagger;
    blow.atk_有僵直 = staggers;
    blow.atk_击退力度 = 10;
    return blow;
  }

  Ref<EnemyAI_不能> boss;
};

TEST_F(Buneng, HisGuardHalvesABlowAndKeepsHimStandingButHisPoiseStillWears) {
  Meet();
  boss->_攻击架势 = true;
  const float health = Health(), full = boss->_Data()._Max僵直数值;
  Stagger(*boss);
  EXPECT_FLOAT_EQ(Health(), health);
  // 100 halved is 50. The stagger value is not halved: this blow and the one before it each add
  // full, which gives the 2 * full below.
  Hit(*boss, 100, full);
  EXPECT_FLOAT_EQ(Health(), health - 50);
  EXPECT_NE(State(), 受击);
  EXPECT_FLOAT_EQ(Poise(), 2 * full);
  EXPECT_GT(boss->Parts()._Rb2D->velocity.x, 0) << "only pushed away from the hero";

  boss->_攻击架势 = false;
  // One point of damage and one of stagger are enough, as the poise worn under the guard is
  // already past its limit.
  Hit(*boss, 1, 1);
  EXPECT_EQ(State(), 受击) << "the first blow after the guard";
  EXPECT_EQ(Poise(), 0);
  // Being staggered raises the limit, so the next stagger takes more.
  EXPECT_FLOAT_EQ(boss->_Data()._Max僵直数值, full + boss->_Data()._僵直数值增长);
}

TEST_F(Buneng, ABlowThatDoesNotStaggerStillWearsHisPoise) {
  Meet();
  // The blow carries 30 of wear with its stagger flag off, and the 30 counts all the same.
  AttackInfo blow = Blow(10, 30, false);
  boss->BeAttack(blow);
  EXPECT_FLOAT_EQ(Poise(), 30);
}

TEST_F(Buneng, WhileUntouchableABlowChangesNothingNotEvenHisColour) {
  Meet();
  boss->_无敌 = true;
  const float health = Health();
  // Far more damage and wear than he could take unmarked, so any part of the blow that got through
  // would show in one of the checks.
  AttackInfo blow = Blow(100, 1000, true);
  boss->BeAttack(blow);
  EXPECT_EQ(Health(), health);
  EXPECT_EQ(Poise(), 0);
  EXPECT_NE(State(), 受击);
  EXPECT_EQ(boss->Parts()._SR_Model->color, kWhite);
}

TEST_F(Buneng, FrozenInHisGuardTheHerosBonusComesBeforeTheHalving) {
  PlayerItemDataInfo save;
  for (int point = 0; point < 3; ++point) save._Player_LevelInfo.F_添加点数(1401);
  save._Player等级 = 10;
  Meet(save);
  // The sum below rests on this 4, so the test stops here if the bonus is another.
  ASSERT_FLOAT_EQ(data()->F_Get_PlayerLevel_BuffVal(1402), 4);
  boss->F_定身(5);
  boss->_攻击架势 = true;
  const float health = Health();
  Hit(*boss, 6);
  // (6 + 4) * 1.15 * 0.5 is 5.75. Halving the 6 before adding the 4 would give 8.05, so the order
  // shows in the result.
  EXPECT_FLOAT_EQ(Health(), health - (6 + 4) * 1.15f * 0.5f);
}

TEST_F(Buneng, TheKillingBlowGivesExperienceOnceAndLaterBlowsAreIgnored) {
  Meet();
  const auto experience = [&] {
    // Level and experience are compared as a pair, because a gain that raises the level may leave
    // the experience count lower than before.
    return std::pair(hero()->_Data()->_Curr等级(), hero()->_Data()->_Curr经验());
  };
  const auto before = experience();
  Kill(*boss);
  EXPECT_EQ(State(), 死亡);
  const auto after = experience();
  EXPECT_NE(after, before);
  const float health = Health();
  Hit(*boss, 100);
  EXPECT_EQ(Health(), health);
  EXPECT_EQ(experience(), after);
}

TEST_F(Buneng, ATemplatesPhaseSwitchKeepsHimFromBeingFrozen) {
  Meet();
  boss->_转阶段 = true;
  boss->F_定身(3);
  EXPECT_FALSE(boss->_Is被定);
  boss->_转阶段 = false;
  // The same call with the flag down does freeze him, so it was the flag that prevented it above.
  boss->F_定身(3);
  EXPECT_TRUE(boss->_Is被定);
}

// One opening whose follow-ups are certain, with the clips it must play in order. The same opening
// may be longer in phase 2, as 4 is.
struct FixedChain {
  int opening;
  bool phase2;
  std::vector<std::string> clips;
};

// GoogleTest finds this by its name and puts the result in its messages; without it a failing case
// would be printed as raw bytes.
void PrintTo(const FixedChain& chain, std::ostream* out) {
  *out << chain.opening << (chain.phase2 ? " in phase 2" : "");
}

class BunengChains : public Buneng, public testing::WithParamInterface<FixedChain> {};

// Each kick that follows a kick starts afresh, so its clip must end before its move does.
TEST_P(BunengChains, PlayInFullHurtAndLeaveNothingBehind) {
  Meet();
  // The flag means that the switch is still to come, so phase 2 is the flag being false.
  Attack()._可以转阶段_2 = !GetParam().phase2;
  const float health = HeroHealth();
  EXPECT_THAT(Chain({GetParam().opening}), ElementsAreArray(GetParam().clips));
  EXPECT_EQ(State(), 站立);
  ExpectNothingLeftBehind(*boss);
  // At least one blow of the chain must have landed.
  EXPECT_LT(HeroHealth(), health);
  EXPECT_FALSE(boss->_攻击架势);
  EXPECT_FALSE(boss->_无敌);
}

// Opening 4 gains a fourth kick in phase 2, and 13 is a leap followed by the whole of 11.
INSTANTIATE_TEST_SUITE_P(
    , BunengChains,
    testing::Values(
        FixedChain{4, false, {"攻击_回旋踢", "攻击_回旋踢_快", "攻击_回旋踢_快"}},
        FixedChain{4, true, {"攻击_回旋踢", "攻击_回旋踢_快", "攻击_回旋踢_快", "攻击_回旋踢_快"}},
        FixedChain{5, false, {"攻击_膝顶", "攻击_回旋踢", "攻击_膝顶"}},
        FixedChain{6, false, {"攻击_回旋踢", "攻击_回旋踢"}},
        FixedChain{7, false, {"攻击_膝顶", "攻击_回旋踢"}},
        FixedChain{
            10,
            true,
            {"攻击架势", "攻击_三连拳_1", "攻击_三连拳_2", "攻击_三连拳_3", "攻击_三连拳_4"}},
        FixedChain{11, true, {"攻击_冲拳", "攻击_三连拳_2", "攻击_上勾拳"}},
        FixedChain{13, true, {"攻击_跳砸", "攻击_冲拳", "攻击_三连拳_2", "攻击_上勾拳"}}));

// The openings whose follow-ups are drawn: each way they can go turns up, and no other.
TEST_F(Buneng, DrawnChainsGoEachWayTheyMay) {
  Meet();
  using Clips = std::vector<std::string>;
  const std::map<int, std::set<Clips>> ways = {
      {1, {{"攻击_二连翻滚", "攻击_回旋踢"}, {"攻击_二连翻滚", "攻击_膝顶"}}},
      {2,
       {{"攻击_街舞", "攻击_回旋踢_快", "攻击_回旋踢"},
        {"攻击_街舞", "攻击_回旋踢_快", "攻击_膝顶", "攻击_回旋踢_快"}}},
      {3,
       {{"攻击_翻滚跳踩", "攻击_回旋踢", "攻击_回旋踢"},
        {"攻击_翻滚跳踩", "攻击_回旋踢", "攻击_膝顶", "攻击_回旋踢_快"}}},
      {12,
       {{"攻击_跳砸", "攻击_跳砸", "攻击_跳砸"},
        {"攻击_跳砸", "攻击_跳砸", "攻击_跳砸", "攻击_跳砸"}}},
  };
  for (const auto& [opening, expected] : ways) {
    std::set<Clips> seen;
    // Stops as soon as both ways have turned up. If the two were equally likely, sixteen runs
    // would miss one about once in 32768 times.
    for (int run = 0; run < 16 && seen.size() < expected.size(); ++run) {
      // The chains move him, so each run starts again from the same distance.
      boss->object().SetPosition({4, 0});
      const Clips clips = Chain({opening});
      // An unlisted chain stops the test at once, so seen holds only expected chains and its size
      // can end the loop.
      ASSERT_TRUE(expected.contains(clips))
          << "opening " << opening << ": " << testing::PrintToString(clips);
      seen.insert(clips);
    }
    EXPECT_EQ(seen, expected) << "opening " << opening;
  }
}

TEST_F(Buneng, BelowAlittleOverHalfHealthOneEntryIsHisGuardAndThePoolGrowsForGood) {
  Meet();
  // Exactly 0.55 of his full health, where the switch must not come yet; one point less, further
  // down, brings it.
  boss->_Data()._Curr生命 = boss->_Data()._MaxHP * 0.55f;
  EXPECT_NE(Chain(Attack()._出招序号表).front(), "转阶段_攻击架势")
      << "exactly at the line is not below it";
  // The entry above has not used up the switch.
  EXPECT_TRUE(Attack()._可以转阶段_2);

  boss->_Data()._Curr生命 -= 1;
  boss->ChangeState(攻击);
  EXPECT_EQ(Ani().State(), "转阶段_攻击架势");
  // Well inside the guard, where a blow of 100 costs him 50 and a stagger does not take him out of
  // the attack.
  RunFor(1);
  const float health = Health();
  Stagger(*boss);
  Hit(*boss, 100);
  EXPECT_FLOAT_EQ(Health(), health - 50);
  EXPECT_EQ(State(), 攻击);
  // Two seconds or a little more of it, and then he stands.
  ASSERT_TRUE(RunUntil([&] { return Ani().State() != "转阶段_攻击架势"; }, 1.7f));
  EXPECT_EQ(State(), 站立);
  EXPECT_EQ(TimesHeard("不能怒喝"), 1);
  EXPECT_FALSE(boss->_攻击架势);
  // The 10 stands twice, so it holds two of the twelve places in the pool.
  EXPECT_EQ(Attack()._出招序号表, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 10, 10, 11, 12, 13}));

  // Once only.
  EXPECT_NE(Chain(Attack()._出招序号表).front(), "转阶段_攻击架势");
  // A second growth would have made the pool longer.
  EXPECT_EQ(Attack()._出招序号表.size(), 12u);
}

// A stagger stops the chain, not the kick in hand: it lunges on, and nothing follows it.
TEST_F(Buneng, AStaggerInMidKickLetsTheKickRunOutAndEndsTheChain) {
  Meet();
  Attack()._出招序号表 = {4};
  boss->ChangeState(攻击);
  // Early in the first of the three kicks of opening 4, with its lunge still ahead.
  RunInto("攻击_回旋踢", 0.2f);
  Stagger(*boss);
  ASSERT_EQ(State(), 受击);
  float fastest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // The highest speed over thirty frames is kept, because the lunge is brief and its exact frame
    // does not matter.
    fastest = std::max(fastest, boss->Parts()._Rb2D->velocity.Length());
  }
  EXPECT_GT(fastest, 20) << "the kick's lunge";
  // The quick kick is the second clip of opening 4; the wait must run out without it.
  EXPECT_FALSE(RunUntil([&] { return Ani().State() == "攻击_回旋踢_快"; }, 1.5f));
}

TEST_F(Buneng, LeavingTheAttackDropsTheGuardForGood) {
  Meet();
  Attack()._可以转阶段_2 = false;
  Attack()._出招序号表 = {10};
  boss->ChangeState(攻击);
  // Opening 10 starts with the guard, which is up by now.
  RunFor(0.3f);
  ASSERT_TRUE(boss->_攻击架势);
  boss->ChangeState(受击);
  EXPECT_FALSE(boss->_攻击架势);
  // This makes two seconds since the attack began, time for a step left over from the broken move
  // to touch the flag.
  RunFor(1.7f);
  // Had he attacked again in the meantime, the flag would say nothing about the old guard.
  ASSERT_EQ(State(), 受击);
  EXPECT_FALSE(boss->_攻击架势) << "when the guard's own wait ends";
}

TEST_F(Buneng, FromTheTopOfTheStompsLeapToItsLandingNoBlowReachesHim) {
  Meet();
  Attack()._出招序号表 = {3};
  boss->ChangeState(攻击);
  // The untouchable part must begin after 0.5 of the clip and be over before 0.85; the same blow
  // is tried inside it and after it.
  ASSERT_TRUE(RunUntil([&] { return boss->_无敌; }, 1));
  EXPECT_GT(Ani().Time(), 0.5f) << "at the top of the leap";
  const float health = Health();
  Hit(*boss, 100);
  EXPECT_EQ(Health(), health);
  ASSERT_TRUE(RunUntil([&] { return !boss->_无敌; }, 1));
  EXPECT_LT(Ani().Time(), 0.85f) << "landed";
  Hit(*boss, 100);
  EXPECT_EQ(Health(), health - 100);

  // Staggered in the roll, he never leaps.
  boss->ChangeState(站立);
  boss->object().SetPosition({4, 0});
  boss->ChangeState(攻击);
  // 0.3 is before the leap, so the flag must not come up at all after the stagger.
  RunInto("攻击_翻滚跳踩", 0.3f);
  Stagger(*boss);
  EXPECT_FALSE(RunUntil([&] { return boss->_无敌; }, 1));
}

TEST_F(Buneng, ThePalmBlowsThrowHimBackLevelFromTheSideHeStrikesAt) {
  Meet();
  Attack()._可以转阶段_2 = false;
  Attack()._出招序号表 = {10};
  boss->ChangeState(攻击);
  for (const std::string clip : {"攻击_三连拳_3", "攻击_三连拳_4"}) {
    RunInto(clip, 0.14f);
    const Vec2 velocity = boss->Parts()._Rb2D->velocity;
    // The product is positive when he moves away from the hero, whichever side he stands on: at 4
    // with the hero at 0, his speed must be above 0.
    EXPECT_GT(velocity.x * (boss->object().Position().x - hero()->object().Position().x), 0)
        << clip;
    EXPECT_EQ(velocity.y, 0) << clip;
  }
}

// Thirteen units away or more is far, and the knee comes quicker.
TEST_F(Buneng, TheKneeIsQuickerAtAHeroThirteenAway) {
  Meet();
  // 13 itself already counts as far and gives 30; 12.9 gives 24.
  for (const auto& [distance, speed] : {std::pair{13.f, 30.f}, {12.9f, 24.f}}) {
    // The chain of the first round may still be running, so he leaves that attack before he is
    // moved.
    boss->ChangeState(站立);
    boss->object().SetPosition({distance, 0});
    Step();
    Attack()._出招序号表 = {5};
    boss->ChangeState(攻击);
    float fastest = 0;
    for (int frame = 0; frame < 15; ++frame) {
      Step();
      fastest = std::max(fastest, boss->Parts()._Rb2D->velocity.Length());
    }
    EXPECT_NEAR(fastest, speed, 0.01f) << distance;
  }
}

// What a map adds for his spirit: a holder in its enemy list that his arena's death event calls.
TEST_F(Buneng, HisSpiritComesDownWhereHeFalls) {
  Meet();
  const auto list = Make(R"({"children": [
    {"name": "Spirit", "extends": "templates/level/spirit_pickup", "active": false},
    {"name": "Holder", "EnemyMono组件": {}, "Enemy_Boss精魄控制器": {"_BossName": "不能"},
     "Enemy_精魄生成": {"_精魄": "Spirit", "_解锁精魄ID": 1010}}]})");
  const auto holder = list->Find("Holder")->Get<Enemy_Boss精魄控制器>();
  // The listener is tied to the holder and passes on the point that the death event gives it.
  boss->F_监听Boss死亡(Handler<Vec2>{holder, [holder](Vec2 at) { holder->F_空降显示(at); }});
  // Away from where he was spawned, so a spirit that came down there instead would fail the
  // distance check.
  boss->object().SetPosition({6, -2});
  Kill(*boss);
  const Ref<Object> spirit = list->Find("Spirit");
  // The spirit starts inactive, so becoming active is the sign that the holder was called.
  WaitUntil("his spirit", [&] { return spirit->Active(); });
  EXPECT_LT(Distance(spirit->Position(), {6, -2}), 0.5f);
}

}  // namespace
}  // namespace piying
