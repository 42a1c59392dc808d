/*
 * Checks what the hero's figures do under blows, drinks, death, experience, beans, bonuses and
 * spells. Most tests set a value through the setters of stats(), let frames pass and read it back,
 * while others listen to the change events or read the stored record. Expected values come from
 * HeroTable() where the game's tables hold them, and times are chosen to fall shortly before and
 * shortly after a limit.
 */
#include "engine/drawing/sprite.h"
#include "support/hero_fixture.h"

namespace piying {
namespace {

using testing::ElementsAre;
using HeroStats = HeroTest;

// What it takes to leave `level`, counted from 0: the first two levels together cost
// ExperienceFor(0) + ExperienceFor(1).
float ExperienceFor(int level) { return HeroTable().F_Get_Player_等级数值(level)._下一级所需经验; }

TEST_F(HeroStats, ABlowStaggersHimAwayAndShieldsHimBrieflyFromAllButProjectiles) {
  Begin();
  EXPECT_EQ(Strike([](AttackInfo& blow) { blow.atk_Pos = {-1, 3}; }), 40);
  // The blow comes from the left and from above, yet the push is level: only its side counts, not
  // its height. He is turned to face it.
  EXPECT_EQ(parts()._Rb2D->velocity, (Vec2{10, 0}));
  EXPECT_FALSE(stats()._朝向右边);

  RunFor(0.2f);
  EXPECT_EQ(Strike(), 0);
  // A projectile passes the shield and starts both shield and stagger anew. That is why a blow 0.4
  // seconds after the first still does nothing, though a shield lasts 0.25, and why he is still
  // staggered, though the default is 0.3.
  EXPECT_EQ(Strike(Ranged), 40);
  RunFor(0.2f);
  EXPECT_EQ(Strike(), 0);
  EXPECT_EQ(state(), 受击);
  RunFor(0.15f);
  EXPECT_EQ(state(), 正常移动);

  Strike([](AttackInfo& blow) {
    blow.atk_硬直是虚弱动作 = true;
    blow.atk_受击时长 = 2;
  });
  RunFor(1.9f);
  EXPECT_EQ(parts()._Ani->State(), "虚弱动作");
}

// A quarter of a second is fifteen frames, however the sum of their times rounds.
TEST_F(HeroStats, TheShieldAfterABlowEndsOnTheFrameItIsDue) {
  Begin();
  Strike();
  Step(14);
  EXPECT_EQ(Strike(), 0);
  Step();
  EXPECT_EQ(Strike(), 40);
}

TEST_F(HeroStats, AStaggerLastsItsOwnTimeOrElseTheDefault) {
  Begin();
  // Pairs of the time given and the time it lasts: 0.05 is raised to the default of 0.3, 0.5
  // stands as given, and -1 means the default.
  const std::pair<float, float> stuns[] = {{0.05f, 0.3f}, {0.5f, 0.5f}, {-1, 0.3f}};
  for (const auto& [given, lasting] : stuns) {
    SCOPED_TRACE(given);
    Strike([&](AttackInfo& blow) {
      blow.atk_受击时长 = given;
      blow.atk_Pos = position() + Vec2{0, 2};
    });
    EXPECT_EQ(parts()._Rb2D->velocity, Vec2{}) << "a blow from straight above pushes nothing";
    // Looks on either side of the end. For 0.3 seconds that is frame 16, still staggered, and
    // frame 20, free again; for 0.5 it is frames 28 and 32.
    RunFor(lasting - 0.03f);
    EXPECT_EQ(state(), 受击);
    RunFor(0.06f);
    EXPECT_EQ(state(), 正常移动);
    RunFor(0.3f);
  }
}

TEST_F(HeroStats, DrinksHealUntilTheGourdIsDry) {
  Begin();
  stats()._Curr酒(1);
  stats()._Curr生命(10);
  // One drink is left for two taps, so the second must neither heal nor enter 喝酒 again.
  for (int i = 0; i < 2; ++i) {
    Tap(kDrink);
    RunFor(0.7f);
  }
  EXPECT_THAT(states, ElementsAre(喝酒, 正常移动));
  EXPECT_FLOAT_EQ(stats()._Curr生命(), 10 + stats()._Max生命() * HeroTable().葫芦_恢复);
}

TEST_F(HeroStats, DeathPlaysOutThenHeWakesWhole) {
  StartGame();
  int deaths = 0, respawns = 0;
  EventArgs_Player_死亡::Subscribe(this, [&](auto&) { ++deaths; });
  EventArgs_Player重生::Subscribe(this, [&](auto&) { ++respawns; });
  const Color shadow = parts()._SR_影子->color;
  stats()._Curr酒(0);
  // Exactly what a plain blow takes, so the next one kills.
  stats()._Curr生命(40);
  // Turned away first, so that facing the blow afterwards shows that he was turned by it.
  hero()->F_玩家转向(-1);
  Strike();
  EXPECT_EQ(deaths, 1);
  Step();
  EXPECT_LT(parts()._Rb2D->velocity.x, -25) << "thrown away from the blow";
  EXPECT_EQ(hero()->object().LocalScale().x, 1) << "and facing it";

  RunFor(2.3f);
  EXPECT_EQ(state(), 死亡);
  EXPECT_EQ(respawns, 0);
  // One frame and 2.3 seconds make 139 frames without a respawn; 6 more bring it, so it falls
  // between 2.32 and 2.42 seconds after the blow.
  RunFor(0.1f);
  EXPECT_EQ(respawns, 1);
  EXPECT_EQ(parts()._SR_Model->color.a, 0);

  WaitForPlay();
  EXPECT_EQ(stats()._Curr生命(), stats()._Max生命());
  EXPECT_EQ(stats()._Curr酒(), HeroTable().葫芦_数量);
  EXPECT_EQ(parts()._SR_Model->color, kWhite);
  EXPECT_EQ(parts()._SR_影子->color, shadow);
  EXPECT_EQ(parts()._Rb2D->type, BodyType::Dynamic);
}

TEST_F(HeroStats, LevellingUpRefillsAndSavesButKeepsBeansAndDrinks) {
  Begin();
  stats()._Curr生命(1);
  stats()._Curr酒(1);
  stats()._Curr豆子(1);
  // Enough for two levels and 5 over: the gain is carried through both, and the rest stays as
  // experience.
  game()->F_获得经验(ExperienceFor(0) + ExperienceFor(1) + 5);
  EXPECT_EQ(StoredRecord()._Player等级, 2);
  EXPECT_EQ(StoredRecord()._Player经验, 5);
  EXPECT_EQ(TimesHeard("升级"), 2);
  EXPECT_EQ(stats()._Curr生命(), stats()._Max生命());
  EXPECT_EQ(stats()._Curr酒(), 1);
  EXPECT_EQ(stats()._Curr豆子(), 1);

  stats()._Curr等级(1000);
  game()->F_获得经验(1e6f);
  EXPECT_EQ(stats()._Curr经验(), 5) << "the last level takes no more";

  // A gain that no subtraction can wear down still stops at the last level.
  const int last = static_cast<int>(HeroTable()._List_Player等级.size()) - 1;
  stats()._Curr等级(last - 1);
  game()->F_获得经验(1e30f);
  EXPECT_EQ(stats()._Curr等级(), last);
}

TEST_F(HeroStats, LevellingUpDoesNotDisturbWhatHeIsDoing) {
  Begin();
  Tap(kRoll);
  game()->F_获得经验(ExperienceFor(0));
  // Even an undodgeable blow does nothing during a roll, and the refill that comes with a level
  // must not take that protection away.
  EXPECT_EQ(Strike(Undodgeable), 0);

  WaitFor(正常移动);
  hero()->F_杀死玩家();
  game()->F_获得经验(ExperienceFor(1));
  // Nor may a level gained while he is dead make him visible to enemies again.
  EXPECT_FALSE(hero()->_可以被敌人发现());
}

TEST_F(HeroStats, ChangeRecordsCarryOneButExperienceCarriesItsGain) {
  Begin();
  std::vector<float> changes;
  EventArgs_Player_生命_Change::Subscribe(
      this, [&](auto& record) { changes.push_back(record._变动Val); });
  EventArgs_Player_气力_Change::Subscribe(
      this, [&](auto& record) { changes.push_back(record._变动Val); });
  EventArgs_Player_经验_Change::Subscribe(
      this, [&](auto& record) { changes.push_back(record._变动Val); });
  stats()._Curr生命(50);
  stats()._Curr气力(50);
  game()->F_获得经验(3);
  // Setting health and stamina to 50 reports 1 each, not the size of the change; experience
  // reports the 3 that were gained.
  EXPECT_THAT(changes, ElementsAre(1, 1, 3));

  // Even a gain restarts the pause before stamina comes back; coming back does not.
  RunFor(HeroTable().气力_回转时间 - 0.1f);
  // A tenth of a second before stamina would return, the gain starts the wait again. After 0.2
  // more the old wait is over but the new one is not, so the value is still 51.
  stats()._Curr气力(51);
  RunFor(0.2f);
  EXPECT_EQ(stats()._Curr气力(), 51);
  RunFor(0.5f);
  EXPECT_GT(stats()._Curr气力(), 51);
}

TEST_F(HeroStats, TheThreeBeanSwitchHoldsAsManyAsHeCan) {
  Begin();
  GameManager::_3豆状态 = true;
  EXPECT_EQ(stats()._Curr豆子(), 3);
  stats()._Curr豆子(0);
  // Turning the switch off fills too: the count goes from 0 to his own cap, not back to what he
  // had before.
  GameManager::_3豆状态 = false;
  EXPECT_EQ(stats()._Curr豆子(), stats().F_获取当前豆子上限());
}

TEST_F(HeroStats, TheGaugeStaysFullAtTheBeanCapAndEmptiesWhenOneIsSpent) {
  Begin();
  stats()._Curr等级(HeroTable().第二个豆等级);
  stats()._Curr蓄力(1000);
  EXPECT_EQ(stats()._Curr豆子(), 1);
  EXPECT_EQ(stats()._Curr蓄力(), 0);
  // Two more fills give one more bean, not two, because at this level the cap is two. The gauge
  // then rests at 棍势_二段 until a bean is spent.
  for (int i = 0; i < 2; ++i) stats()._Curr蓄力(1000);
  EXPECT_EQ(stats()._Curr豆子(), 2);
  EXPECT_EQ(stats()._Curr蓄力(), HeroTable().棍势_二段);
  stats()._Curr豆子(1);
  EXPECT_EQ(stats()._Curr蓄力(), 0);
}

TEST_F(HeroStats, SkillPointsAndChestsRaiseHisMaxima) {
  Begin();
  const float health = stats()._Max生命(), attack = stats()._攻击力();
  for (const int bonus : {1001, 1002}) data()->F_添加_PlayerLevel_BuffVal(bonus);
  record()._Player_BuffInfo_永久._生命值 = 25;
  hero()->F_计算加点加成();
  EXPECT_FLOAT_EQ(stats()._攻击力(), attack + Bonus(1001));
  EXPECT_FLOAT_EQ(stats()._Max生命(), health + Bonus(1002) + 25);

  stats()._Curr生命(1e4f);
  record()._Player_BuffInfo_永久._生命值 = 0;
  // With the 25 taken away the maximum drops, and this call has to bring health down with it.
  hero()->F_加点后调用();
  EXPECT_EQ(stats()._Curr生命(), stats()._Max生命());
}

TEST_F(HeroStats, ASpellSaysWhyItIsNotReadyOnceItIsKnown) {
  Begin();
  const float cost = MyDataManager::F_Get_Player_技能(101)._法力消耗;
  stats().F_设置技能CD(Player_StateData::_定身术TimerID, 3);
  stats()._Curr法力(cost - 1);
  // Refused without a word, since the spell is not yet known: three refusals in this test leave
  // only two tips.
  EXPECT_FALSE(stats()._IsOk_定身术());

  record()._解锁_定身术 = true;
  RunFor(2.9f);
  EXPECT_FALSE(stats()._IsOk_定身术());
  // 3.1 seconds in all outlast the cooldown of 3, so the refusal that follows is for the missing
  // point of mana.
  RunFor(0.2f);
  EXPECT_FALSE(stats()._IsOk_定身术());
  stats()._Curr法力(cost);
  EXPECT_TRUE(stats()._IsOk_定身术());
  EXPECT_THAT(tips, ElementsAre("冷却中...", "法力不足!"));
}

TEST_F(HeroStats, ImmobiliseFindsTheNearestOfTheEnemiesInRange) {
  PlayerItemDataInfo save;
  save._解锁_定身术 = true;
  Begin(save);
  StrawMan::Raise({17, 0});
  // Measured from the origin they stand 9 and 5 away, and the first one 17, beyond reach. The
  // nearer is raised last, so taking simply the first in the list would pick the wrong one.
  const Ref<I定身术> far = StrawMan::Raise({9, 0}), near = StrawMan::Raise({-4, 3});
  RunFor(1.1f);
  hero()->F_定身术();
  EXPECT_EQ(stats()._定身目标, near);
  EXPECT_THAT(stats()._List_定身目标, ElementsAre(far, near));
}

}  // namespace
}  // namespace piying
