// The immobilise, clone and stealth spells, cast from the keyboard among real enemies.
#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "level/clones.h"
#include "player/player_effects.h"
#include "player/state_base.h"
#include "support/arena_fixture.h"
#include "support/hero_fixture.h"

namespace piying {
namespace {

// Joins the arena with keys, messages and events for the hero's spells. The constructor sets up
// each test, so a test body starts with the hero ready to cast; tips and announced then gather
// what the events report, in order, until a test clears them.
class Spells : public ArenaTest, public Tracked {
 protected:
  using enum Player_StateName_Type;

  static constexpr const char *kImmobilise = "keyboard/1", *kStealth = "keyboard/2",
                              *kClones = "keyboard/3", *kLight = "keyboard/j",
                              *kHeavy = "keyboard/k", *kRoll = "keyboard/l", *kJump = "keyboard/i",
                              *kDrink = "keyboard/r", *kLeft = "keyboard/a";

  // With every spell unlocked, at a level with mana for all of them, and past the second after
  // arriving during which no spell is ready.
  Spells() {
    PlayerItemDataInfo save;
    save._Player等级 = 30;
    save._解锁_定身术 = save._解锁_聚形散气 = save._解锁_身外身法 = true;
    EnterArena(save);
    EventArgs_Player状态提示::Subscribe(
        this, [this](const EventArgs_Player状态提示& tip) { tips.push_back(tip._Tips); });
    EventArgs_玩家释放身外身法::Subscribe(this, [this](const EventArgs_玩家释放身外身法& cast) {
      announced.push_back(cast._List_猴子猴孙->size());
    });
    RunFor(1.1f);
  }

  static Player_StateData& stats() { return *hero()->_Data(); }
  static PlayerMono组件& parts() { return *stats()._Mono组件; }
  static Player_StateName_Type state() { return hero()->_FSM.currStateName; }
  static Vec2 position() { return hero()->object().Position(); }
  static DataInfo_Player技能 Skill(int id) { return MyDataManager::F_Get_Player_技能(id); }
  Ref<EnemyAI_Base> Wolf(Vec2 at) { return SpawnEnemy("chapter1/wolf_swordsman", at); }
  // A decoy is found by the same search as the clones, so it is told apart by its extra component
  // and left out.
  static std::vector<Ref<EnemyAI_猴子猴孙>> Clones() {
    std::vector<Ref<EnemyAI_猴子猴孙>> clones;
    for (const auto& clone : WorldRoot().GetAllInChildren<EnemyAI_猴子猴孙>()) {
      if (!clone->object().Get<EnemyAI_猴子猴孙_聚形散气>()) clones.push_back(clone);
    }
    return clones;
  }
  static Ref<EnemyAI_猴子猴孙_聚形散气> Decoy() { return FindInWorld<EnemyAI_猴子猴孙_聚形散气>(); }
  // A staggering blow from just to his right.
  static float Strike(bool forced = false, float damage = 40) {
    AttackInfo blow(damage);
    blow.atk_有僵直 = true;
    blow.atk_强制受击 = forced;
    blow.atk_击退力度 = 10;
    blow.atk_Pos = position() + Vec2{1, 0};
    // The result is the health really lost, which is 0 when the blow is ignored and less than
    // `damage` when a state softens it.
    const float before = stats()._Curr生命();
    hero()->BeAttack(blow);
    return before - stats()._Curr生命();
  }

  std::vector<std::string> tips;
  std::vector<size_t> announced;
};

TEST_F(Spells, EachSpellWaitsOutItsOwnCooldown) {
  struct Case {
    const char* key;
    int skill;
    Player_StateName_Type state;
  };
  // Something to hold, out of everyone's way.
  StrawMan::Raise({12, 5});
  for (const auto& [key, skill, spell] :
       {Case{kImmobilise, 101, 定身术}, {kStealth, 102, 聚形散气}, {kClones, 104, 猴子猴孙}}) {
    stats()._Curr法力(1000);
    Tap(key);
    EXPECT_EQ(state(), spell);
    // The retry comes 0.3 s before the cooldown ends and is refused; 0.4 s later, 0.1 s after the
    // end, the same key casts again.
    RunFor(Skill(skill)._冷却时间 - 0.3f);
    EXPECT_EQ(state(), 正常移动) << NameOf(spell);
    Tap(key);
    EXPECT_EQ(state(), 正常移动) << NameOf(spell);
    EXPECT_EQ(tips.back(), "冷却中...");
    RunFor(0.4f);
    stats()._Curr法力(1000);
    Tap(key);
    EXPECT_EQ(state(), spell) << NameOf(spell);
    EventArgs_切换地图_开始::Trigger();
    RunFor(Skill(skill)._冷却时间);
  }
}

TEST_F(Spells, ALockedSpellOrEmptyManaCastsNothing) {
  StrawMan::Raise({5, 0});
  // 10 is too little for any of the three, and each refusal says so. Once the spells are locked,
  // the same keys stay silent even with 1000 mana.
  stats()._Curr法力(10);
  for (const char* key : {kImmobilise, kStealth, kClones}) {
    Tap(key);
    EXPECT_EQ(state(), 正常移动);
    EXPECT_EQ(tips.back(), "法力不足!");
  }
  record()._解锁_定身术 = record()._解锁_聚形散气 = record()._解锁_身外身法 = false;
  stats()._Curr法力(1000);
  tips.clear();
  for (const char* key : {kImmobilise, kStealth, kClones}) Tap(key);
  EXPECT_EQ(state(), 正常移动);
  EXPECT_TRUE(tips.empty());
}

// Immobilise.

TEST_F(Spells, ImmobiliseHoldsTheNearestWolfForItsTimeAndThenCoolsDown) {
  // Both wolves are within reach, as the upgraded spell shows by holding one more than 13 away;
  // only distance picks the first.
  const auto near = Wolf({5, 0}), far = Wolf({11, 1});
  const float mana = stats()._Curr法力();
  Tap(kImmobilise);
  EXPECT_EQ(state(), 定身术);
  EXPECT_EQ(parts()._Ani->State(), "定身术");
  EXPECT_EQ(stats()._Curr法力(), mana - Skill(101)._法力消耗);
  EXPECT_FALSE(near->_Is被定) << "not before the cast is done";

  RunFor(0.2f);
  EXPECT_TRUE(near->_Is被定);
  EXPECT_FALSE(far->_Is被定);
  EXPECT_EQ(TimesHeard("定身"), 1);
  RunFor(0.2f);
  EXPECT_EQ(state(), 正常移动);

  Tap(kImmobilise);
  EXPECT_EQ(state(), 正常移动);
  EXPECT_EQ(tips.back(), "冷却中...");

  // About 0.4 s have passed since the cast, so this looks 0.2 s before a full duration has gone
  // by; the next look, 0.5 s later, is 0.3 s after it. The freeze set in within 0.2 s of the key,
  // so both looks have room.
  RunFor(Skill(101)._持续时间 - 0.6f);
  EXPECT_TRUE(near->_Is被定);
  RunFor(0.5f);
  EXPECT_FALSE(near->_Is被定);
  // Before it wakes the hero's blows, and their slowing of time, into the count.
  near->object().Destroy();
  far->object().Destroy();

  stats()._Curr法力(1000);
  // The cooldown runs from the cast, not from the wolf's release: this wait ends 0.3 s before it
  // is over and the next one 0.2 s after.
  RunFor(Skill(101)._冷却时间 - Skill(101)._持续时间 - 0.6f);
  EXPECT_FALSE(stats()._IsOk_定身术());
  RunFor(0.5f);
  EXPECT_TRUE(stats()._IsOk_定身术());
}

TEST_F(Spells, ImmobiliseWithNoEnemyInReachCostsNothing) {
  // At 20 it is out of reach, so the cast is refused before mana or cooldown is touched.
  Wolf({20, 0});
  const float mana = stats()._Curr法力();
  Tap(kImmobilise);
  EXPECT_EQ(state(), 正常移动);
  EXPECT_EQ(stats()._Curr法力(), mana);
  EXPECT_TRUE(stats()._IsOk_定身术());
}

TEST_F(Spells, TheUpgradeHoldsEveryEnemyInReachButNeverAClone) {
  // 104 is an upgrade here and has nothing to do with Skill(104), the clones: the two tables
  // number their entries apart.
  data()->F_添加_PlayerLevel_BuffVal(104);
  const auto wolves = {Wolf({5, 0}), Wolf({-9, 2}), Wolf({13, -3})};
  // Nearer than every wolf and on their layer, the clone can only be spared by what it is, not by
  // where it stands.
  const auto clone = Spawn<EnemyAI_猴子猴孙>("templates/hero/clone", {2, 0});
  clone->object().layer = kEnemyLayer;  // so that the spell's search finds it
  clone->F_绑定玩家(hero(), 30, data()->_SOData_PlayerOther->_List_猴子猴孙等级[0]);
  Tap(kImmobilise);
  RunFor(0.2f);
  for (const auto& wolf : wolves) EXPECT_TRUE(wolf->_Is被定);
  EXPECT_FALSE(clone->_Is被定);
}

TEST_F(Spells, AnEnemyThatDiesDuringTheCastIsPassedOver) {
  for (const bool upgraded : {false, true}) {
    if (upgraded) data()->F_添加_PlayerLevel_BuffVal(104);
    const auto doomed = Wolf({4, 0}), other = Wolf({-6, 0});
    Tap(kImmobilise);
    // The plain spell picks its target when the key is pressed: with the nearest wolf gone, it
    // does not turn to the other. The upgraded one still holds whoever is left, hence the expected
    // value `upgraded`.
    doomed->object().Destroy();
    RunFor(0.4f);
    EXPECT_EQ(state(), 正常移动);
    EXPECT_EQ(other->_Is被定, upgraded);
    other->object().Destroy();
    RunFor(Skill(101)._冷却时间);
  }
}

TEST_F(Spells, ABlowDuringTheCastSpoilsItButOneAfterTheFreezeDoesNot) {
  const auto wolf = Wolf({5, 0});
  const float mana = stats()._Curr法力();
  Tap(kImmobilise);
  // A blow at 0.1 s comes before the freeze and spoils it; at 0.25 s the wolf is already held, so
  // the second blow neither frees it nor adds an error sound.
  RunFor(0.1f);
  Strike();
  EXPECT_EQ(state(), 受击);
  EXPECT_EQ(TimesHeard("错误"), 1);
  RunFor(0.5f);
  EXPECT_FALSE(wolf->_Is被定);
  EXPECT_EQ(stats()._Curr法力(), mana - Skill(101)._法力消耗) << "nothing is given back";
  EXPECT_FALSE(stats()._IsOk_定身术());

  // A fresh wolf for the second cast, so that the first cannot be at him while the spell cools.
  wolf->object().Destroy();
  RunFor(Skill(101)._冷却时间);
  const auto second = Wolf({5, 0});
  Tap(kImmobilise);
  RunFor(0.25f);
  Strike();
  EXPECT_TRUE(second->_Is被定);
  EXPECT_EQ(TimesHeard("错误"), 1);
}

// Clones.

TEST_F(Spells, ClonesStandInAFanOnTheSideHeFaces) {
  // Each offset is 3 long, 60 degrees from the next: -90, -30 and 30 degrees. The left fan is the
  // right one with both signs turned, and the clones are checked in this order.
  const Vec2 right[] = {{0, -3}, {2.6f, -1.5f}, {2.6f, 1.5f}};
  const Vec2 left[] = {{0, 3}, {-2.6f, 1.5f}, {-2.6f, -1.5f}};
  for (const bool facesLeft : {false, true}) {
    if (facesLeft) {
      Tap(kLeft);
      Step();
    }
    stats()._Curr法力(1000);
    const float mana = stats()._Curr法力();
    Tap(kClones);
    EXPECT_EQ(state(), 猴子猴孙);
    EXPECT_EQ(stats()._Curr法力(), mana - Skill(104)._法力消耗);
    RunFor(0.6f);
    EXPECT_TRUE(Clones().empty());
    RunFor(0.1f);
    EXPECT_EQ(state(), 正常移动);
    EXPECT_EQ(TimesHeard("分身"), facesLeft ? 2 : 1);
    const auto clones = Clones();
    ASSERT_EQ(clones.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      const Vec2 expected = position() + (facesLeft ? left : right)[i];
      EXPECT_LT(Distance(clones[i]->object().Position(), expected), 0.15f) << i;
      EXPECT_EQ(clones[i]->Data()._朝向右边, !facesLeft);
    }
    EXPECT_EQ(announced.back(), 3u);
    // Sends away this round's clones; otherwise the next round would find them beside its own
    // three.
    EventArgs_切换地图_开始::Trigger();
    RunFor(Skill(104)._冷却时间);
  }
}

TEST_F(Spells, MoreClonesWithTheUpgradeAndTheyGoWhenTheirTimeIsUp) {
  data()->F_添加_PlayerLevel_BuffVal(1502);
  Tap(kClones);
  RunFor(0.7f);
  EXPECT_EQ(Clones().size(), 4u);
  // Clones appear between 0.6 and 0.7 s after the key and live for the duration from then. This
  // look comes 0.5 s after a full duration since the key, the next one 0.8 s after, on either side
  // of their end.
  RunFor(Skill(104)._持续时间 - 0.2f);
  EXPECT_EQ(Clones().size(), 4u);
  RunFor(0.3f);
  EXPECT_TRUE(Clones().empty());
}

TEST_F(Spells, AWallNearerThanTheirReachHoldsAClone) {
  // The wall is 0.4 thick around x = 1.5, so its near face is at 1.3. The two clones meant for x =
  // 2.6 stop there.
  Make(
      R"({ "layer": 11, "position": [1.5, 0], "Collider": { "shape": "Box", "size": [0.4, 30] } })");
  Tap(kClones);
  RunFor(0.7f);
  const auto clones = Clones();
  ASSERT_EQ(clones.size(), 3u);
  EXPECT_NEAR(clones[0]->object().Position().y, -3, 0.1f) << "straight down is clear";
  for (const size_t i : {1u, 2u}) EXPECT_NEAR(clones[i]->object().Position().x, 1.3f, 0.1f);
}

TEST_F(Spells, ClonesBeatAWolfThatTheHeroHolds) {
  const auto wolf = Wolf({6, 0});
  Tap(kImmobilise);
  RunFor(0.4f);
  Tap(kClones);
  RunFor(0.7f);
  // The hero presses nothing from here on, so any health lost is the clones' doing.
  const float health = wolf->_Data()._Curr生命;
  EXPECT_TRUE(RunUntil([&] { return wolf->_Data()._Curr生命 < health; }, 3));
}

TEST_F(Spells, ACloneCastCutShortCallsNobodyAndLeavesNothing) {
  // A staggering blow, a map switch and a killing blow each fall 0.3 s into the cast, before the
  // clones would appear. The killing one comes last, since no cast can follow it.
  for (const auto& interrupt : std::vector<std::function<void()>>{
           [] { Strike(); }, [] { EventArgs_切换地图_开始::Trigger(); },
           [] { Strike(false, 1e6f); }}) {
    const float mana = stats()._Curr法力();
    Tap(kClones);
    RunFor(0.3f);
    interrupt();
    RunFor(1);
    EXPECT_NE(state(), 猴子猴孙);
    EXPECT_TRUE(Clones().empty());
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(stats()._Curr法力(), mana - Skill(104)._法力消耗);
    stats()._Curr法力(1000);
    RunFor(Skill(104)._冷却时间);
  }
  EXPECT_EQ(TimesHeard("错误"), 3);
}

// Stealth.

TEST_F(Spells, StealthDashesAheadLeavesADecoyAndTurnsHimBlue) {
  const float mana = stats()._Curr法力();
  Tap(kStealth);
  EXPECT_EQ(state(), 聚形散气);
  EXPECT_EQ(stats()._Curr法力(), mana - Skill(102)._法力消耗);
  EXPECT_FALSE(hero()->_可以被敌人发现());
  ASSERT_TRUE(Decoy());
  // He cast at the origin, and the decoy stays there while the dash takes him off.
  EXPECT_EQ(Distance(Decoy()->object().Position(), {0, 0}), 0);
  RunFor(0.35f);
  EXPECT_GT(position().x, 2) << "straight ahead";
  EXPECT_EQ(parts()._SR_Model->color, (Color{0.4f, 0.6f, 1, 0.9f}));
  EXPECT_EQ(parts()._Rb2D->drag, 0);

  Press(kLeft);
  RunFor(0.5f);
  EXPECT_LT(parts()._Rb2D->velocity.x, -5) << "he walks in stealth";
  Release(kLeft);

  RunFor(Skill(102)._持续时间 - 0.9f);
  EXPECT_EQ(state(), 正常移动);
  EXPECT_TRUE(hero()->_可以被敌人发现());
  EXPECT_EQ(parts()._Rb2D->drag, kHeroDrag);
  // The colour and the decoy are allowed to outlast the stealth itself by a moment, so they are
  // looked at later.
  RunFor(0.6f);
  EXPECT_EQ(parts()._SR_Model->color, kWhite);
  EXPECT_FALSE(Decoy());
}

TEST_F(Spells, AWolfDoesNotSeeTheHeroInStealth) {
  const auto wolf = Wolf({7, 0});
  Step(2);
  ASSERT_TRUE(wolf->_Data()._视野范围有敌人());
  Tap(kStealth);
  RunFor(0.4f);
  Decoy()->object().Destroy();  // which it would take for him
  RunFor(0.3f);
  EXPECT_FALSE(wolf->_Data()._视野范围有敌人());
}

TEST_F(Spells, ALightBlowEndsStealthWithTheAmbushOnAWolf) {
  const auto wolf = Wolf({9, 0});
  wolf->F_定身(30);
  Tap(kStealth);
  Tap(kLight);
  EXPECT_EQ(state(), 聚形散气) << "not during the dash";
  RunFor(0.3f);
  const float health = wolf->_Data()._Curr生命;
  Tap(kLight);
  EXPECT_EQ(state(), 破隐一击);
  EXPECT_FALSE(stats()._Is聚形散气);
  EXPECT_TRUE(RunUntil([&] { return wolf->_Data()._Curr生命 < health; }, 0.4f));
  RunFor(0.6f);
  EXPECT_FALSE(Decoy());
  EXPECT_EQ(parts()._SR_Model->color, kWhite);
}

TEST_F(Spells, InStealthBlowsAreLightUnlessTheyForceAReaction) {
  Tap(kStealth);
  RunFor(0.4f);
  // The blow staggers, yet stealth goes on; only atk_强制受击, set by the second one, breaks it.
  EXPECT_FLOAT_EQ(Strike(), 40 * HeroTable().影身状态承受伤害);
  EXPECT_EQ(state(), 聚形散气);
  RunFor(0.3f);
  Strike(true);
  EXPECT_EQ(state(), 受击);
  EXPECT_FALSE(stats()._Is聚形散气);
  RunFor(0.6f);
  EXPECT_FALSE(Decoy());
  EXPECT_EQ(parts()._SR_Model->color, kWhite);
  EXPECT_EQ(parts()._Rb2D->drag, kHeroDrag);
}

TEST_F(Spells, HeRollsJumpsAndDrinksInStealth) {
  Tap(kStealth);
  RunFor(0.4f);
  stats()._Curr生命(100);
  const int drinks = stats()._Curr酒();
  Tap(kDrink);
  EXPECT_EQ(parts()._Ani->State(), "喝酒");
  EXPECT_EQ(stats()._Curr酒(), drinks - 1);
  EXPECT_GT(stats()._Curr生命(), 100);
  RunFor(0.6f);

  const float stamina = stats()._Curr气力();
  Tap(kRoll);
  EXPECT_EQ(parts()._Ani->State(), "翻滚");
  EXPECT_EQ(stats()._Curr气力(), stamina - MyDataManager::F_Get_Player_招式系数(1012)._气力消耗);
  EXPECT_EQ(Strike(), 0) << "a roll cannot be hit";
  EXPECT_FALSE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  RunFor(0.4f);
  EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  EXPECT_EQ(parts()._Rb2D->drag, kHeroDrag);

  Tap(kJump);
  EXPECT_TRUE(stats()._Is腾空);
  RunFor(0.7f);
  EXPECT_FALSE(stats()._Is腾空);
  EXPECT_EQ(state(), 聚形散气);
  EXPECT_TRUE(stats()._Is聚形散气);
}

TEST_F(Spells, OnlyTheUpgradeLetsHimChargeInStealthAndTheChargeOutlastsIt) {
  Tap(kStealth);
  RunFor(0.4f);
  Press(kHeavy);
  RunFor(0.5f);
  Release(kHeavy);
  EXPECT_EQ(parts()._Ani->State(), "站立") << "no charge without the upgrade";
  RunFor(Skill(102)._持续时间);

  data()->F_添加_PlayerLevel_BuffVal(107);
  stats()._Curr法力(1000);
  RunFor(Skill(102)._冷却时间);
  Tap(kStealth);
  RunFor(0.4f);
  Press(kHeavy);
  for (int second = 0; second < int(Skill(102)._持续时间); ++second) {
    // Refilled each second, so that the charge cannot end for want of stamina before the stealth
    // time is over.
    stats()._Curr气力(1000);
    RunFor(1);
  }
  RunFor(0.2f);
  // The charge keeps him in the state 聚形散气 after the stealth is over, so the state alone does not
  // tell whether he is hidden; _Is聚形散气 does.
  EXPECT_EQ(state(), 聚形散气);
  EXPECT_FALSE(stats()._Is聚形散气);
  EXPECT_TRUE(parts()._Player_蓄力特效->object().Active());
  EXPECT_FALSE(Decoy());
  EXPECT_EQ(parts()._SR_Model->color, kWhite);
  EXPECT_EQ(stats()._Curr豆子(), Player_StateData::kMostBeans);

  Tap(kRoll);
  EXPECT_EQ(state(), 翻滚) << "the ordinary roll, now that he shows";
  EXPECT_FALSE(parts()._Player_蓄力特效->object().Active());
}

TEST_F(Spells, ReleasingAStealthChargeCountsAsAnAmbush) {
  data()->F_添加_PlayerLevel_BuffVal(107);
  Tap(kStealth);
  RunFor(0.4f);
  Press(kHeavy);
  RunFor(1.5f);
  Release(kHeavy);
  Step();
  EXPECT_EQ(state(), 释放蓄力);
  // The ambush flag has to outlive the stealth: by now _Is聚形散气 is already false, but the release
  // still knows how it was charged.
  EXPECT_TRUE(stats()._是影身蓄力);
  EXPECT_FALSE(stats()._Is聚形散气);
  EXPECT_GT(stats()._释放豆子, 0);
}

TEST_F(Spells, AMapSwitchOrDeathInAStealthRollLeavesNothingBehind) {
  for (const bool dies : {false, true}) {
    Tap(kStealth);
    RunFor(0.4f);
    // The roll turns off collisions with enemies and keeps blows from him, so a roll cut off here
    // must give the collisions back, and let a living hero be hit again.
    Tap(kRoll);
    if (dies) {
      hero()->F_杀死玩家();
    } else {
      EventArgs_切换地图_开始::Trigger();
    }
    RunFor(0.6f);
    EXPECT_EQ(state(), dies ? 死亡 : 正常移动);
    EXPECT_FALSE(stats()._Is聚形散气);
    EXPECT_TRUE(hero()->_可以被敌人发现() || dies);
    EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
    EXPECT_FALSE(Decoy());
    if (!dies) {
      EXPECT_EQ(parts()._Rb2D->drag, kHeroDrag);
      EXPECT_TRUE(stats()._可以受击);
      EXPECT_EQ(parts()._SR_Model->color, kWhite);
    }
    RunFor(Skill(102)._冷却时间);
  }
}

}  // namespace
}  // namespace piying
