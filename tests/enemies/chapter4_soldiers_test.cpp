// The ridge's soldiers: how each picks his move, the whisk's flattened bolts and its recoil, and
// where the snake apothecary's bottles come down.
#include <cmath>
#include <set>

#include "level/hazards.h"
#include "level/projectiles.h"
#include "player/player_controller.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

class Chapter4Soldiers : public ArenaTest {
 protected:
  Chapter4Soldiers() { EnterArena(Sturdy()); }

  static std::string Clip(EnemyAI_Base& enemy) { return std::string(enemy.Parts()._Ani->State()); }
  static Vec2 Velocity(EnemyAI_Base& enemy) { return enemy.Parts()._Rb2D->velocity; }

  // Has it attack once from where it stands, and tells what it opened with.
  std::string Opening(EnemyAI_Base& enemy) {
    const Vec2 position = enemy.object().Position();
    enemy.ChangeState(站立);
    Step(2);  // for its sensors to find the hero
    enemy.object().SetPosition(position);
    enemy.ChangeState(攻击);
    return Clip(enemy);
  }

  template <class T>
  static std::vector<Ref<T>> All() {
    return WorldRoot().GetAllInChildren<T>();
  }
};

struct Choice {
  std::string soldier;
  Vec2 at;  // the hero stands at (0, 0); reach is 3.75 to either side
  std::set<std::string> opens;
};

void PrintTo(const Choice& c, std::ostream* out) { *out << c.soldier << " at " << c.at.x; }

const Choice kChoices[] = {
    {"zhizhang_daoshi", {3, 0}, {"攻击_三连", "攻击_顶砸"}},
    {"fuchen_daoshi", {3, 0}, {"攻击_扫", "攻击_戳", "攻击_气功"}},
    {"chong_xiaowei", {3, 0}, {"攻击_三连", "攻击_二连"}},
    // He butts only a hero in reach; from further off he always throws.
    {"she_siyao", {3, 0}, {"攻击_磕头_1", "攻击_毒"}},
    {"she_siyao", {10, 0}, {"攻击_毒"}},
};

class Chapter4SoldierChoices : public Chapter4Soldiers,
                               public testing::WithParamInterface<Choice> {};

TEST_P(Chapter4SoldierChoices, PickOnlyTheMovesTheirRulesAllow) {
  const Choice& c = GetParam();
  const auto soldier = SpawnEnemy("chapter4/" + c.soldier, c.at);
  std::set<std::string> seen;
  for (int attack = 0; attack < 40; ++attack) {
    seen.insert(Opening(*soldier));
    soldier->Parts().StopAllRoutines();
  }
  EXPECT_EQ(seen, c.opens);
}

INSTANTIATE_TEST_SUITE_P(, Chapter4SoldierChoices, testing::ValuesIn(kChoices));

TEST_F(Chapter4Soldiers, TheWhiskNeverShootsMoreSteeplyThanItsSlope) {
  // The hero almost straight above him: the aim is (0.1, 0.995).
  const auto taoist = SpawnEnemy("chapter4/fuchen_daoshi", {-0.3f, -2.985f});
  Provoke(*taoist, "攻击_戳");
  ASSERT_TRUE(RunUntil([&] { return !All<C_弹道_弓箭>().empty(); }, 0.5f));
  const Vec2 dir = All<C_弹道_弓箭>().front()->_Dir;
  const Vec2 expected = Vec2{0.1f, 0.033f}.Normalized();
  EXPECT_NEAR(dir.x, expected.x, 0.01f);
  EXPECT_NEAR(dir.y, expected.y, 0.01f);
}

TEST_F(Chapter4Soldiers, TheLongBreathSendsHimBackFromTheHeroAsTheBoltLeaves) {
  const auto taoist = SpawnEnemy("chapter4/fuchen_daoshi", {6, 0});
  Provoke(*taoist, "攻击_气功");
  ASSERT_TRUE(RunUntil([&] { return !All<C_弹道_弓箭>().empty(); }, 1));
  Step();
  EXPECT_GT(Velocity(*taoist).x, 8) << "away from the hero on his left";
  EXPECT_LT(All<C_弹道_弓箭>().front()->_Dir.x, -0.9f) << "the bolt goes at him";
}

TEST_F(Chapter4Soldiers, TheBottlesComeDownAboutWhereTheHeroStoodAsHeReachedForThem) {
  const Vec2 from{8, 0};
  const auto snake = SpawnEnemy("chapter4/she_siyao", from);
  Provoke(*snake, "攻击_毒");
  // He aimed as he reached; the hero is gone before anything leaves his hand.
  PlaceHero({-20, 6});
  ASSERT_TRUE(RunUntil([&] { return All<C_蛇司药毒瓶>().size() == 3; }, 0.5f));
  for (const auto& bottle : All<C_蛇司药毒瓶>()) {
    EXPECT_NEAR(bottle->_频率, 0.5f, 1e-4f) << "the pool's tick, from its row";
    EXPECT_NEAR(bottle->_每次伤害, 0.5f * 0.5f * snake->_Data()._Atk, 1e-3f);
    EXPECT_GE(bottle->_持续时间, 4);
    EXPECT_LE(bottle->_持续时间, 6);
  }
  ASSERT_TRUE(RunUntil([&] { return All<C_大呱呱4_毒液>().size() == 3; }, 4));

  // One about the aimed point, one 35 degrees to either side of it, each at most 1.5 across and
  // 0.75 along the floor from its spot.
  std::vector<Vec2> spots;
  for (const float turn : {35.f, 0.f, -35.f})
    spots.push_back(from + (Vec2{0, 0} - from).Rotated(turn));
  std::vector<bool> found(3, false);
  for (const auto& pool : All<C_大呱呱4_毒液>()) {
    const Vec2 at = pool->object().Position();
    for (int spot = 0; spot < 3; ++spot) {
      const Vec2 off = at - spots[spot];
      if (std::pow(off.x / 1.5f, 2.f) + std::pow(off.y / 0.75f, 2.f) <= 1.02f) found[spot] = true;
    }
  }
  EXPECT_EQ(found, (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace piying
