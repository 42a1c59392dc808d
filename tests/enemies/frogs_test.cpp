// What sets the frogs apart from other enemies.
#include <set>

#include "level/effects.h"
#include "level/hazards.h"
#include "level/projectiles.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

using testing::UnorderedElementsAre;

template <class T>
std::vector<Ref<T>> All() {
  return WorldRoot().GetAllInChildren<T>();
}

class Frogs : public ArenaTest {
 protected:
  Frogs() { EnterArena(Sturdy()); }

  // Attacks again and again, until a move begins by making something. What the others made is gone.
  void AttackUntil(EnemyAI_Base& frog, const std::function<bool()>& made) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      frog.ChangeState(站立);
      for (const auto& effect : All<C_特效>()) effect->object().Destroy();
      for (const auto& shot : All<C_弹道>()) shot->F_销毁();
      Step();
      frog.ChangeState(攻击);
      if (made()) return;
    }
    FAIL() << "it never does";
  }
  template <class T>
  void AttackUntilItMakes(EnemyAI_Base& frog) {
    AttackUntil(frog, [] { return !All<T>().empty(); });
  }

  // Spells too must leave no hitbox, drag or pass-through behind.
  void FinishAttack(EnemyAI_Base& frog) {
    WaitUntil("the attack to end", [&] { return frog._FSM.currStateName != 攻击; });
    Step(2);
    ExpectNothingLeftBehind(frog);
  }
};

TEST_F(Frogs, TheBrawlerPicksItsMoveByDistanceAndLine) {
  const auto frog = SpawnEnemy("chapter1/frog_1", {8, 0});
  const auto openingsFrom = [&](Vec2 position) {
    frog->object().SetPosition(position);
    std::set<std::string> openings;
    for (int attack = 0; attack < 300; ++attack) {
      frog->ChangeState(站立);
      frog->ChangeState(攻击);
      openings.insert(frog->Parts()._Ani->State());
    }
    return openings;
  };
  // The roar begins standing, to draw breath.
  EXPECT_THAT(openingsFrom({9.9f, 0}),
              UnorderedElementsAre("舌头突击", "三连", "后蹬腿_0", "站立"));
  EXPECT_THAT(openingsFrom({5, 1.2f}), UnorderedElementsAre("三连", "后蹬腿_0", "站立"));
  EXPECT_THAT(openingsFrom({10, 0}), UnorderedElementsAre("舌头突击", "肉蛋葱鸡_0", "跳跃"));
  EXPECT_THAT(openingsFrom({15, 0}), UnorderedElementsAre("肉蛋葱鸡_0", "跳跃"));
}

// So big a figure never hides him: where it would, it is drawn behind him. And wherever it leaps,
// the floor shows where it will come down.
TEST_F(Frogs, TheFrogNeverHidesTheHeroAndMarksWhereItWillLand) {
  const auto frog = SpawnBoss("chapter1/frog_1", {30, 0});
  Object& model = frog->Parts()._SR_Model->object();
  struct Case {
    Vec2 hero;
    bool covered;
  };
  const Case cases[] = {
      {{30, 1.5f}, true},   // just behind it, where its figure covers his
      {{32.5f, 4}, true},   // further back, still under its head
      {{30, -1}, false},    // in front of it
      {{36, 1.5f}, false},  // beside it
      {{30, 6}, false},     // far enough back to be seen over it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{},{}", c.hero.x, c.hero.y));
    frog->ChangeState(站立);
    frog->object().SetPosition({30, 0});
    PlaceHero(c.hero);
    Step();
    EXPECT_GT(frog->object().Position().y + model.z, c.hero.y - (c.covered ? 0 : 10))
        << "drawn behind him";
    EXPECT_EQ(model.z == 0, !c.covered) << "and elsewhere where its feet are";
  }

  PlaceHero({20, 0});
  Provoke(*frog, "跳跃");
  Step();
  Object& mark = *frog->object().Find("Mark");
  EXPECT_TRUE(RunUntil(
      [&] {
        EXPECT_TRUE(Clip(*frog) != "跳跃" || mark.Active()) << "marked all the while it is up";
        return Clip(*frog) == "砸地";
      },
      3));
}

TEST_F(Frogs, ItStandsForTheFirstStepOfItsChaseAndForNineAfterEachHop) {
  const auto frog = SpawnEnemy("chapter1/frog_1", {8, 0});
  std::set<int> pauses;
  for (int step = 0, stands = 8; step < 500; ++step) {
    frog->ChangeState(追击);
    if (frog->Parts()._Ani->State() == "跳跃") {
      pauses.insert(std::exchange(stands, 0));
    } else {
      ++stands;
    }
  }
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(*pauses.begin(), 9);
}

// With no time to chase, the draw is always 1, and only the second step outnumbers it.
TEST_F(Frogs, WithNoTimeToChaseItAttacksAfterItsSecondStep) {
  auto table = std::make_shared<SOData_Enemy>(*data()->_SOData_Enemy);
  for (auto& row : table->_List_Enemy基础数值) {
    if (row._EnemyID == static_cast<int>(Enum_Enemy::波里个浪))
      row._追击时间_x = row._追击时间_y = 0;
  }
  data()->_SOData_Enemy = Asset<SOData_Enemy>(table);
  const auto frog = SpawnEnemy("chapter1/frog_1", {8, 0});
  frog->_Data()._Atk = 0;

  std::vector<int> steps{0};
  frog->_FSM.OnStateChange.Add(frog, [&](EnemyStateName_Type, EnemyStateName_Type state) {
    if (state == 追击) ++steps.back();
    if (state == 攻击) steps.push_back(0);
  });
  WaitUntil(
      "six attacks", [&] { return steps.size() > 6; }, 60);
  steps.pop_back();
  EXPECT_THAT(steps, testing::Each(2));
}

TEST_F(Frogs, BothSlapsAndTheBellyFlopFindAHeroWhoStandsStill) {
  const auto frog = SpawnEnemy("chapter1/frog_1", {6, 0});
  Provoke(*frog, "三连");
  const Ref<C_攻击判断> hitbox = frog->Parts()._C_攻击判断;
  std::vector<float> blows;
  hitbox->_攻击命中回调.Add(frog, [&] { blows.push_back(hitbox->_伤害); });
  FinishAttack(*frog);
  ASSERT_EQ(blows.size(), 3u);
  EXPECT_EQ(blows[0], blows[1]);
  EXPECT_GT(blows[2], blows[1]);
}

// It draws breath whatever holds it; only what follows waits out the spell.
TEST_F(Frogs, FreezingHoldsTheRoarButNotTheBreathBeforeIt) {
  const auto frog = SpawnEnemy("chapter1/frog_1", {5, 1.3f});
  Step(2);
  for (int attempt = 0;; ++attempt) {
    ASSERT_LT(attempt, 200) << "it never roars";
    frog->Parts().StopAllRoutines();
    frog->ChangeState(站立);
    frog->ChangeState(攻击);
    // Of its moves here, only the roar does not start a clip at once.
    if (frog->Parts()._Ani->State() == "站立") break;
  }
  frog->F_定身(1);
  RunFor(0.15f);
  EXPECT_EQ(frog->Parts()._Ani->State(), "咆哮");
  EXPECT_FALSE(RunUntil([&] { return frog->_FSM.currStateName != 攻击; }, 1.85f));
  EXPECT_TRUE(RunUntil([&] { return frog->_FSM.currStateName != 攻击; }, 0.2f));
}

TEST_F(Frogs, StaggerInMidRollLeavesNothingBehind) {
  const auto frog = SpawnEnemy("chapter1/frog_1", {20, 0});
  Provoke(*frog, "肉蛋葱鸡_0");
  RunUntilPlaying(*frog, "肉蛋葱鸡_1");
  Step(2);
  Stagger(*frog);
  Step();
  ExpectNothingLeftBehind(*frog);
}

TEST_F(Frogs, TheRingOfBoltsHasItsGapOnTheUpperLeft) {
  const auto frog = SpawnEnemy("chapter1/frog_2", {6, 0});
  AttackUntilItMakes<C_弹道_弓箭>(*frog);
  const auto bolts = All<C_弹道_弓箭>();
  EXPECT_EQ(bolts.size(), 15u);
  for (const auto& bolt : bolts) EXPECT_FALSE(bolt->_Dir.Angle() > 91 && bolt->_Dir.Angle() < 141);

  // A hero in the path of any one of them is hit.
  PlaceHero(frog->object().Position() + bolts.back()->_Dir * 6);
  const float health = HeroHealth();
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 0.7f));
  FinishAttack(*frog);
}

TEST_F(Frogs, LightningAndIceFallOnTheGroundTheyMark) {
  for (const std::string name : {"chapter1/frog_2", "chapter1/frog_3"}) {
    const auto frog = SpawnEnemy(name, {40, 0});
    AttackUntilItMakes<C_特效>(*frog);
    PlaceHero(All<C_特效>().front()->object().Position());
    const float health = HeroHealth();
    RunFor(0.8f);
    EXPECT_EQ(HeroHealth(), health) << name;
    FinishAttack(*frog);
    EXPECT_LT(HeroHealth(), health) << name;
    // Whole units from the frog, in a box a little wider on its left and below.
    for (const auto& strike : All<C_特效>()) {
      if (!strike->object().Get<C_攻击判断>()) continue;
      const Vec2 offset = strike->object().Position() - frog->object().Position();
      EXPECT_EQ(offset, (Vec2{std::round(offset.x), std::round(offset.y)})) << name;
      EXPECT_TRUE(offset.x >= -18 && offset.x <= 17 && offset.y >= -9 && offset.y <= 8) << name;
    }
    frog->object().Destroy();
    RunFor(3);
    PlaceHero({0, 0});
  }
}

TEST_F(Frogs, BottlesLandRoundWhereTheHeroStoodAndTheirPoolsOutliveTheFrog) {
  const auto frog = SpawnEnemy("chapter1/frog_4", {12, 0});
  Provoke(*frog, "引导_类型_1");
  PlaceHero({-20, 0});
  FinishAttack(*frog);
  frog->object().Destroy();
  RunFor(1.5f);
  EXPECT_FALSE(WorldRoot().Find("PoisonRange"));

  const auto pools = All<C_大呱呱4_毒液>();
  ASSERT_GE(pools.size(), 4u);
  for (const auto& pool : pools)
    EXPECT_LE((pool->object().Position() * Vec2{1, 2}).Length(), 6.01f);
  const float health = HeroHealth();
  PlaceHero(pools.back()->object().Position());
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 1));
}

// Some rows of the sorcerers' spells give a number of shots in place of a knock-back.
TEST_F(Frogs, ARowThatCountsShotsIsRoundedAsItsSpellNeeds) {
  const struct {
    const char* frog;
    int row;
    float first, second;
    const char* opening;
    size_t made;
  } cases[] = {
      {"chapter1/frog_2", 5102, 0.4f, 3.9f, "引导_类型_2", 3},  // bolts: truncated
      {"chapter1/frog_4", 5303, 0.6f, 0, "引导_类型_2", 0},     // beams: none at all
      {"chapter1/frog_4", 5304, 2.1f, 2.1f, "引导_类型_1", 4},  // bottles: rounded up, and one more
  };
  const auto clear = [] {
    for (const auto& shot : All<C_弹道>()) shot->F_销毁();
    for (const auto& bottle : All<C_蛇司药毒瓶>()) bottle->object().Destroy();
    for (const auto& pool : All<C_大呱呱4_毒液>()) pool->object().Destroy();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    auto table = std::make_shared<SOData_Enemy>(*data()->_SOData_Enemy);
    for (auto& row : table->_List_Enemy招式数值) {
      if (row._Enemy招式ID != c.row) continue;
      row._伤害系数 = c.first;
      row._击退力度 = c.second;
    }
    data()->_SOData_Enemy = Asset<SOData_Enemy>(table);

    const auto frog = SpawnEnemy(c.frog, {10, 0});
    Provoke(*frog, c.opening);
    // What the moves it did not choose have made.
    clear();
    // Out of reach, so that nothing is spent on him.
    PlaceHero({-40, 0});
    FinishAttack(*frog);
    EXPECT_EQ(All<C_弹道_弓箭>().size() + All<C_蛇司药毒瓶>().size() + All<C_大呱呱4_毒液>().size(),
              c.made);
    frog->object().Destroy();
    clear();
    PlaceHero({0, 0});
    Step();
  }
}

TEST_F(Frogs, ASmallFrogBurstsFiveTimesAsHardAndComesBackAsItWas) {
  const auto frog = SpawnEnemy("chapter1/small_frog", {1.5f, 0});
  const Ref<C_攻击判断> hitbox = frog->Parts()._C_攻击判断;
  std::vector<float> blows;
  hitbox->_攻击命中回调.Add(frog, [&] { blows.push_back(hitbox->_伤害 / frog->_Data()._Atk); });
  Kill(*frog);
  WaitUntil("it to be gone", [&] { return !frog->object().Active(); });

  frog->F_重置();
  frog->F_显示();
  Step();
  ExpectNothingLeftBehind(*frog);
  EXPECT_FALSE(frog->object().Find("Blast")->Active());
  Provoke(*frog, "攻击");
  FinishAttack(*frog);
  EXPECT_THAT(blows, testing::ElementsAre(5, 1));
}

}  // namespace
}  // namespace piying
