// The rules that all ordinary enemies share, shown on the wolves.
#include "enemy/sensors.h"
#include "enemy/spirit_drop.h"
#include "enemy/swordsman.h"
#include "engine/core/clock.h"
#include "level/effects.h"
#include "level/projectiles.h"
#include "level/spirit_pickup.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"
#include "ui/widgets.h"

namespace piying {
namespace {

// The arena is entered before the test body runs. Wolves put at x = 3 are close enough to strike
// the hero; the ones at 30 keep out of his way while something else is examined.
class Enemies : public ArenaTest {
 protected:
  Enemies() { EnterArena(); }
  Ref<EnemyAI_Base> Wolf(Vec2 position) { return SpawnEnemy("chapter1/wolf_swordsman", position); }
};

// What the states play and the sensors they ask; a map shows a missing clip only once it is played.
TEST_F(Enemies, EachSoldierHasItsClipsAndAReachInsideItsSight) {
  const std::vector<std::string> wolf = {"站立", "移动", "攻击", "受击", "死亡前跳跃", "倒地"};
  const std::vector<std::string> frog = {"站立", "跳跃", "攻击", "受击", "死亡"};
  const std::pair<std::string, std::vector<std::string>> soldiers[] = {
      {"wolf_scout", wolf},
      {"wolf_swordsman", wolf},
      {"wolf_archer", {"站立", "攻击", "受击", "死亡前跳跃", "倒地"}},
      {"small_frog", frog},
      {"small_frog_elite", frog},
  };
  for (const auto& [name, clips] : soldiers) {
    SCOPED_TRACE(name);
    const auto soldier = SpawnEnemy("chapter1/" + name, {30, 0});
    for (const std::string& clip : clips)
      EXPECT_TRUE(soldier->Parts()._Ani->HasState(clip)) << clip;
    // Having the clip is not enough: the attack must also be listed in the table of clip times.
    EXPECT_TRUE(soldier->_Data()._Dict_Anis_name_time.Contains("攻击"));

    const Collider& sight = *soldier->Parts()._视野范围->object().Get<Collider>();
    const Collider& reach = *soldier->Parts()._攻击范围->object().Get<Collider>();
    // The far corner of a box is its offset plus half its size, so offset 2 and size 4 end at 4. A
    // reach that ended beyond the sight would cover ground the soldier cannot see.
    const Vec2 reachEnd = reach.offset + reach.size / 2, sightEnd = sight.offset + sight.size / 2;
    EXPECT_GE(reachEnd.x, 3);
    EXPECT_LE(reachEnd.x, sightEnd.x);
    EXPECT_LE(reachEnd.y, sightEnd.y);
    soldier->object().Destroy();
  }
}

TEST_F(Enemies, PoiseYieldsThenBreaksThenHoldsLonger) {
  const auto wolf = Wolf({3, 0});
  Enemy_StateData_Base& stats = wolf->_Data();
  // With a limit of 10, the first blow of 6 only shoves the wolf, and the second brings the total
  // to 12 and staggers it. The limit then grows by 5 to 15, which is why the last blow of 14 no
  // longer breaks it.
  stats._Max僵直数值 = 10;
  stats._僵直数值增长 = 5;

  EXPECT_FALSE(stats._UI_HP->_可见性()) << "hidden until the first blow";
  Hit(*wolf, 1);
  EXPECT_EQ(stats._Curr生命, stats._MaxHP - 1);
  EXPECT_TRUE(stats._UI_HP->_可见性());
  EXPECT_EQ(wolf->Parts()._Rb2D->velocity.x, 0);
  Hit(*wolf, 1, 6);
  EXPECT_FLOAT_EQ(wolf->Parts()._Rb2D->velocity.x, 8);
  Hit(*wolf, 1, 6);
  EXPECT_EQ(wolf->_FSM.currStateName, 受击);
  EXPECT_FLOAT_EQ(wolf->Parts()._Rb2D->velocity.x, 10);

  // Lets the first stagger run out; otherwise the wolf would still be in 受击 and the last check
  // would fail for the wrong reason.
  RunFor(0.35f);
  Hit(*wolf, 1, 14);
  EXPECT_NE(wolf->_FSM.currStateName, 受击);
}

TEST_F(Enemies, DeathPaysOnceAndLastsUntilTheMapIsReset) {
  const auto wolf = Wolf({3, 0});
  Kill(*wolf);
  // A blow on the corpse must not pay again. The comparison below is with a single reward, so it
  // also relies on the hero starting without experience.
  Hit(*wolf, 1000);
  EXPECT_EQ(hero()->_Data()->_Curr经验(), wolf->_Data()._击杀经验值);
  WaitUntil("the body to go", [&] { return !wolf->object().Active(); });

  // Hiding and showing alone leave the dead wolf inactive; it takes F_重置 in between to bring it
  // back, at its first place and with full health. The final wait shows that it fights again too.
  wolf->F_隐藏();
  wolf->F_显示();
  EXPECT_FALSE(wolf->object().Active());

  wolf->F_重置();
  wolf->F_显示();
  EXPECT_EQ(wolf->object().Position(), (Vec2{3, 0}));
  EXPECT_EQ(wolf->_Data()._Curr生命, wolf->_Data()._MaxHP);
  const float health = HeroHealth();
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }));
}

TEST_F(Enemies, FreezingHoldsABlowUntilTheSpellEnds) {
  const auto wolf = Wolf({3, 0});
  Provoke(*wolf, "攻击");
  const float health = HeroHealth();
  wolf->F_定身(2);
  // Stops just short of the two seconds of the spell. The wolf was caught in mid-attack, and the
  // blow has to fall within 1.2 s from here, so the freeze delays it and does not cancel the
  // fight.
  RunFor(1.9f);
  EXPECT_EQ(HeroHealth(), health);
  EXPECT_EQ(wolf->object().Position(), (Vec2{3, 0}));
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 1.2f));
}

TEST_F(Enemies, BlowsOnAFrozenEnemyTakeTheLevellingBonusAndTheSealTurnsWithIt) {
  record()._Player_LevelInfo._Dict_BtnID_点数[1401] = 3;  // +4 to a blow, then 15% more
  // The points were written straight into the record, so the bonuses have to be worked out again
  // before they count.
  data()->F_开始游戏_计算玩家加点();
  const auto wolf = Wolf({3, 0});
  // Starts unmirrored, so that a negative x scale later can only come from turning to the blow.
  wolf->object().SetLocalScale({1, 1});
  wolf->F_定身(5);
  Hit(*wolf, 10);
  // The flat bonus is added before the percentage: (10 + 4) * 1.15 = 16.1. The other order would
  // give 15.5.
  EXPECT_FLOAT_EQ(wolf->_Data()._Curr生命, wolf->_Data()._MaxHP - (10 + 4) * 1.15f);

  Stagger(*wolf);
  ASSERT_EQ(wolf->_FSM.currStateName, 受击);
  EXPECT_LT(wolf->object().LocalScale().x, 0) << "it turned to the blow";
  EXPECT_EQ(wolf->Parts()._GO_定身术特效->LocalScale(), wolf->object().LocalScale());
}

TEST_F(Enemies, AFreezeCutShortByTheMapDoesNotShortenTheNext) {
  const auto wolf = Wolf({30, 0});
  wolf->F_定身(1);
  wolf->F_隐藏();
  wolf->F_显示();
  wolf->F_定身(3);
  // Two seconds lie past the end of the first freeze and short of the second. A timer left over
  // from the first would have released the wolf after one.
  RunFor(2);
  EXPECT_TRUE(wolf->_Is被定);
}

TEST_F(Enemies, AFallenSoldierIsThrownBackFallsBlinksAndGoes) {
  // The speed is the one along x right after the kill; fallsAt and goneAt are seconds counted from
  // the kill, for the start of 倒地 and for the body turning inactive.
  struct Case {
    bool leaps;
    Vec2 blowFrom;
    std::string first;
    float speed, fallsAt, goneAt;
  };
  // A leap throws the wolf away from the blow at 18, but a blow from straight above has no side to
  // throw it to, hence 0. Without the leap it stays in 受击 and reaches the floor sooner.
  const Case cases[] = {
      {true, {0, 0}, "死亡前跳跃", 18, 0.5f, 2.5f},
      {true, {3, 2}, "死亡前跳跃", 0, 0.5f, 2.5f},  // from straight above
      {false, {0, 0}, "受击", 0, 0.35f, 2.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first + " " + std::to_string(c.speed));
    const auto wolf = Wolf({3, 0});
    EnemyMono组件& parts = wolf->Parts();
    parts._死亡后跳 = c.leaps;
    PlaceHero(c.blowFrom);
    Kill(*wolf);
    const double died = Clock::Now();
    EXPECT_EQ(parts._Ani->State(), c.first);
    EXPECT_EQ(parts._Rb2D->velocity, (Vec2{c.speed, 0}));
    // A leaping body keeps its collider until it lies on the floor; one that does not leap loses
    // it at once.
    EXPECT_EQ(parts._Co2D_自身碰撞器->Enabled(), c.leaps);

    // Looks 0.05 s before and after the expected fall, so for 0.5 the clip is read at 0.45 and at
    // 0.55.
    RunFor(c.fallsAt - 0.05f);
    EXPECT_EQ(parts._Ani->State(), c.first);
    RunFor(0.1f);
    EXPECT_EQ(parts._Ani->State(), "倒地");
    EXPECT_FALSE(parts._Co2D_自身碰撞器->Enabled());
    WaitUntil(
        "the body to go", [&] { return !wolf->object().Active(); }, 3);
    EXPECT_NEAR(Clock::Now() - died, c.goneAt, 0.05);
    wolf->object().Destroy();
    Step();
  }
}

TEST_F(Enemies, FloorEffectsLandAheadOfTheWayTheFigureFaces) {
  const auto boss = SpawnEnemy("chapter1/guangzhi", {8, 0});
  boss->object().SetLocalScale({-1.5f, 1.5f});
  // Expects exactly one effect in the world and destroys it, so that the next call finds only the
  // next one. The destroyed object is still read by the caller, which is why Step comes only after
  // those checks.
  const auto made = [] {
    const auto effects = WorldRoot().GetAllInChildren<C_特效>();
    EXPECT_EQ(effects.size(), 1u);
    const Ref<Object> effect = &effects.at(0)->object();
    effect->Destroy();
    return effect;
  };
  // The boss faces left at scale 1.5. The crack lands 2 ahead, at 8 - 2 = 6 and not at 5, so the
  // distance is not scaled; of his scale it takes only the sign.
  boss->Parts().F_Ani_生成地裂(2);
  auto crack = made();
  EXPECT_EQ(crack->Position(), (Vec2{6, 0}));
  EXPECT_EQ(crack->LocalScale(), (Vec2{-1, 1}));
  Step();
  // Here the argument is a size and not a distance: the effect appears where he stands, at scale
  // 0.5 and not mirrored.
  boss->Parts().F_Ani_生成拍地板特效(0.5f);
  auto slam = made();
  EXPECT_EQ(slam->Position(), (Vec2{8, 0}));
  EXPECT_EQ(slam->LocalScale(), (Vec2{0.5f, 0.5f}));
}

TEST_F(Enemies, AStateIsFetchedAsTheClassItWasAddedAsAndNoOther) {
  const auto wolf = Wolf({30, 0});
  // A name the wolf has no state for gives null, while a state asked for under another class
  // throws, a base class included. Callers must therefore name the exact class it was added as.
  EXPECT_EQ(wolf->State<EnemyState_狼剑客_站立>(站立), wolf->_FSM.Find(站立));
  EXPECT_EQ(wolf->State<EnemyState_狼剑客_站立>(飞升), nullptr);
  EXPECT_THROW(wolf->State<EnemyState_狼剑客_散步>(站立), std::logic_error);
  EXPECT_THROW(wolf->State<EnemyState_Base>(站立), std::logic_error) << "not even as a base";
}

TEST_F(Enemies, AnEnemyWithoutItsPartsSaysSo) {
  Make(R"({"name": "Stray", "EnemyAI_狼剑客": {}})");
  // The failed construction does not throw into the test; it is collected as a fault that names
  // both the object and the component it lacks.
  const auto faults = TakeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_THAT(faults[0], testing::HasSubstr("调用构造失败<<Stray<<"));
  EXPECT_THAT(faults[0], testing::HasSubstr("没有<<EnemyMono组件>>"));
}

TEST_F(Enemies, AWallInTheWaySendsTheChaserHomeAsAPhantom) {
  // The wall fills x from 9 to 10 and y from -30 to 30, between the hero and a wolf at 11.5, so
  // there is no short way round it.
  Make(R"({"position": [9.5, 0], "layer": 11, "Collider": {"size": [1, 60]}})");
  const auto wolf = Wolf({11.5f, 0});
  WaitUntil(
      "it to give up", [&] { return wolf->_Data()._Is虚幻; }, 30);
  // Zero serves as a marker: a blow that was taken would set the drag anew, so finding it still
  // zero shows that the phantom ignored the blow altogether.
  wolf->Parts()._Rb2D->drag = 0;
  Hit(*wolf, 5);
  EXPECT_EQ(wolf->_Data()._Curr生命, wolf->_Data()._MaxHP);
  EXPECT_EQ(wolf->Parts()._Rb2D->drag, 0) << "an ignored blow changes nothing";
  WaitUntil(
      "it to be back", [&] { return !wolf->_Data()._Is虚幻; }, 1);
  EXPECT_EQ(wolf->object().Position(), (Vec2{11.5f, 0}));
}

TEST_F(Enemies, SensorsPreferClonesAndMissAHiddenHero) {
  const auto sight = SpawnEnemy("chapter1/wolf_archer", {8, 0})->Parts()._视野范围;
  Step(2);
  hero()->_Data()->_Is聚形散气 = true;
  EXPECT_FALSE(sight->_范围内发现敌人());
  hero()->_Data()->_Is聚形散气 = false;
  EXPECT_TRUE(sight->_范围内发现敌人());

  const auto clone = Make(R"({"position": [5, 2], "layer": 10, "tag": "Player", "Collider": {}})");
  Step(2);
  EXPECT_EQ(sight->_目标位置(), (Vec2{5, 2}));
  clone->Destroy();
  // The look that finds the clone gone still answers with its last place; only the look after that
  // falls back to the hero.
  Step();
  EXPECT_EQ(sight->_目标位置(), (Vec2{5, 2})) << "the first look only drops it";
  EXPECT_EQ(sight->_目标位置(), hero()->object().Position());
}

TEST_F(Enemies, ASensorRemembersWhereTheLastCloneLeftAndForgetsWhenDisabled) {
  const auto sight = SpawnEnemy("chapter1/wolf_archer", {8, 0})->Parts()._视野范围;
  // With the hero hidden, the clone alone can count as found.
  hero()->_Data()->_Is聚形散气 = true;
  const auto clone = Make(R"({"position": [5, 2], "layer": 10, "tag": "Player", "Collider": {}})");
  Step(2);
  ASSERT_TRUE(sight->_范围内发现敌人());
  // Once the clone is out of sight nothing is found any more, yet the target is still given as the
  // place it went to. A visible hero takes precedence over that memory, and a disabled sensor
  // answers with the archer's own place.
  clone->SetPosition({5, 30});
  Step(2);
  EXPECT_FALSE(sight->_范围内发现敌人());
  EXPECT_EQ(sight->_目标位置(), (Vec2{5, 30}));

  hero()->_Data()->_Is聚形散气 = false;
  EXPECT_EQ(sight->_目标位置(), hero()->object().Position());
  sight->SetEnabled(false);
  EXPECT_FALSE(sight->_范围内发现敌人());
  EXPECT_EQ(sight->_目标位置(), (Vec2{8, 0}));
}

TEST_F(Enemies, AnActivityRangeIsItsBoxWithoutOffsetOrScale) {
  // The points must fill x from 8 to 12 and y from -1 to 1, which is the bare size around the
  // position. The scale of 3 would have widened x to 4 to 16, and the offset would have moved the
  // box away.
  const auto range = Make(R"({"position": [10, 0], "scale": 3, "C_活动范围": {},
    "Collider": {"size": [4, 2], "offset": [5, 5], "trigger": true}})")
                         ->Get<C_活动范围>();
  Step();
  Vec2 low{100, 100}, high{-100, -100};
  // The strips of 0.1 checked at both ends are a fortieth of the width. Evenly spread, 400 points
  // miss a given one about once in 25,000 runs.
  for (int i = 0; i < 400; ++i) {
    const Vec2 point = range->F_得到范围内随机点();
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  EXPECT_GE(low.x, 8);
  EXPECT_LT(low.x, 8.1f);
  EXPECT_LE(high.x, 12);
  EXPECT_GT(high.x, 11.9f);
  EXPECT_GE(low.y, -1);
  EXPECT_LE(high.y, 1);
}

TEST_F(Enemies, ABossSpiritWaitsForItsBossAndKeepsItsFirstLandingPlace) {
  const auto scene = Make(R"({"children": [
    {"name": "Spirit", "extends": "templates/level/spirit_pickup", "active": false},
    {"name": "Holder", "EnemyMono组件": {}, "Enemy_Boss精魄控制器": {"_BossName": "广智"},
     "Enemy_精魄生成": {"_精魄": "Spirit", "_解锁精魄ID": 1006}}]})");
  const auto holder = scene->Find("Holder")->Get<Enemy_Boss精魄控制器>();
  const auto spirit = scene->Find("Spirit");
  // Hiding and showing stand for the hero leaving the place and coming back.
  const auto visit = [&] {
    holder->F_隐藏();
    holder->F_显示();
  };
  // A landing before the defeat is not remembered: after the boss is beaten, the spirit stays
  // hidden until it lands again.
  holder->F_空降显示({5, 1});
  visit();
  EXPECT_FALSE(spirit->Active()) << "not before its boss is beaten";

  data()->F_击败Boss(static_cast<int>(Enum_Enemy::广智));
  visit();
  EXPECT_FALSE(spirit->Active()) << "nor before it has landed";
  holder->F_空降显示({5, 1});
  EXPECT_TRUE(spirit->Active());
  // A second landing moves the spirit only for the moment. The first place, {5, 1}, is the one
  // that is kept, and the next visit puts it back there.
  holder->F_空降显示({7, 1});
  EXPECT_EQ(spirit->Position(), (Vec2{7, 1}));
  visit();
  EXPECT_TRUE(spirit->Active());
  EXPECT_EQ(spirit->Position(), (Vec2{5, 1}));
}

TEST_F(Enemies, ASpiritInsideItsCarrierIsAMistake) {
  // The spirit is a child of its carrier here, where the test below makes them siblings. The
  // nesting is reported as a single fault, naming the carrier, as soon as the tree is made.
  Make(R"({"extends": "templates/enemies/chapter1/wolf_scout", "name": "Carrier",
    "Enemy_精魄生成": {"_精魄": "Spirit", "_解锁精魄ID": 1006},
    "children": [{"name": "Spirit", "extends": "templates/level/spirit_pickup", "active": false}]})");
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Carrier: its spirit")));
}

TEST_F(Enemies, ASpiritLiesWhereItsCarrierFellAndTheCarrierStaysDead) {
  const auto scene = Make(R"({"children": [
    {"name": "Spirit", "extends": "templates/level/spirit_pickup", "active": false},
    {"extends": "templates/enemies/chapter1/wolf_scout", "position": [20, 0],
     "Enemy_精魄生成": {"_精魄": "Spirit", "_解锁精魄ID": 1006}}]})");
  const auto carrier = scene->GetInChildren<EnemyAI_Base>();
  const auto spirit = scene->Find("Spirit");
  // Includes the reset that brings an ordinary wolf back to life, so a carrier that stays away
  // afterwards does so because its spirit has dropped.
  const auto showAgain = [&] {
    carrier->F_隐藏();
    carrier->F_重置();
    carrier->F_显示();
  };
  showAgain();
  // Moved off its starting place of {20, 0}, so that the spirit's position shows where the carrier
  // fell and not where it began.
  carrier->object().SetPosition({22, 1});
  Kill(*carrier);
  // The place is in the stored record under the spirit's number right after the kill, before any
  // new visit.
  EXPECT_TRUE(StoredRecord()._Dict_宝箱位置.Contains(1006));

  showAgain();
  EXPECT_FALSE(carrier->object().Active());
  EXPECT_TRUE(spirit->Active());
  EXPECT_EQ(spirit->Position(), (Vec2{22, 1}));

  // Once opened, the spirit does not return on later visits, although its place was recorded.
  spirit->Get<C_精魄>()->F_开箱();
  showAgain();
  EXPECT_FALSE(spirit->Active());
}

}  // namespace
}  // namespace piying
