// 年兽: his choice of move by distance, his roar and charge, his long stagger, a fight without
// dialogue or music of its own, and his arena's firecrackers, whose blasts bring him down.
#include "enemies/chapter3/nianshou.h"

#include <set>

#include "enemy/attack_state.h"
#include "level/firecracker.h"
#include "level/level_fixture.h"
#include "player/hitbox.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

// Checks the boss in two settings: alone in a plain arena, and in the map template that drops
// firecrackers on the fight. The first fixture spawns him at (6, 0) against a sturdy hero, and its
// helpers repeat attacks or step frame by frame to sample what he does. Tests then force a move, a
// freeze, a stagger or a death and compare state, velocity and timing. The second fixture loads a
// map and looks the boss up in the world, because there the template brings him.
class Nianshou : public ArenaTest {
 protected:
  Nianshou() {
    EnterArena(Sturdy());
    // Noted before he is spawned, so that a track started by his arrival would show up as a
    // difference.
    music = Music();
    boss = SpawnBoss<EnemyAI_年兽>("chapter3/nianshou", {6, 0});
  }

  std::string Clip() const { return boss->Parts()._Ani->State(); }
  Vec2 Velocity() const { return boss->Parts()._Rb2D->velocity; }
  float Attack() const { return boss->_Data()._Atk; }

  // The moves he opens with, attacking again and again from `distance` to the hero's right.
  std::set<std::string> MovesFrom(float distance) {
    // A set keeps each move once, so the order and number of the draws do not matter, only which
    // moves turn up at all.
    std::set<std::string> moves;
    for (int attempt = 0; attempt < 24; ++attempt) {
      // The previous attempt left him one step into a move. Its routines are stopped before he is
      // put back to standing, or they could run on into this attempt.
      boss->Parts().StopAllRoutines();
      boss->ChangeState(站立);
      Step(2);
      // Both are placed after the two standing steps and right before the attack, so movement
      // during those steps cannot change the distance he chooses by.
      boss->object().SetPosition({distance, 0});
      PlaceHero({0, 0});
      boss->ChangeState(攻击);
      Step();
      moves.insert(Clip());
    }
    return moves;
  }

  // His velocity at its fastest over that time.
  Vec2 FastestIn(float seconds) {
    Vec2 fastest;
    // Steps whole frames: 0.16 s gives ten of them. The full vector is kept rather than the speed,
    // so callers can check its direction too.
    for (float t = 0; t < seconds; t += 1.f / 60) {
      Step();
      if (Velocity().Length() > fastest.Length()) fastest = Velocity();
    }
    return fastest;
  }

  Ref<EnemyAI_年兽> boss;
  std::string music;
};

TEST_F(Nianshou, RoarsOrStompsUpCloseAndPouncesOrChargesFromAfar) {
  // The two distances bracket the limit: 8 still counts as close, 8.5 already as far.
  EXPECT_EQ(MovesFrom(8), (std::set<std::string>{"咆哮", "踩踏"})) << "8 away is close";
  EXPECT_EQ(MovesFrom(8.5f), (std::set<std::string>{"飞扑", "龙车"}));
}

TEST_F(Nianshou, TheRoarHoldsHimStillForTwoSecondsWithTheRoarsBlow) {
  Provoke(*boss, "咆哮");
  const MoveRow roar = LoadMove(8001);
  // The expected blow is worked out from the move's row and his current attack, so retuning either
  // does not break the test.
  EXPECT_FLOAT_EQ(boss->Parts()._C_攻击判断->_伤害, roar._伤害系数 * Attack());
  EXPECT_EQ(boss->Parts()._C_攻击判断->_击退力度, roar._击退力度);
  RunFor(0.6f);
  EXPECT_TRUE(boss->object().Find("Hitbox/Roar")->Active()) << "the blast of it";
  // 1.7 s into the roar he must still be attacking and motionless; at 2.05 s he must be done.
  RunFor(1.1f);
  EXPECT_EQ(Velocity(), Vec2{});
  EXPECT_EQ(boss->_FSM.currStateName, 攻击);
  RunFor(0.35f);
  EXPECT_NE(boss->_FSM.currStateName, 攻击);
  ExpectNothingLeftBehind(*boss);
  EXPECT_EQ(TimesHeard("年兽咆哮"), 1);
}

TEST_F(Nianshou, FreezingHimInTheChargeHoldsItsClockAndItGoesOnTheSameWay) {
  boss->object().SetPosition({12, 0});
  Provoke(*boss, "龙车");
  RunFor(0.3f);
  EXPECT_NEAR(FastestIn(0.16f).x, -30, 0.5f) << "at the hero, to his left";
  // The hero leaves the line of the charge before the freeze, so a fresh aim afterwards would show
  // as a vertical velocity.
  PlaceHero({0, 6});
  boss->F_定身(2);
  RunFor(1.5f);
  EXPECT_LT(Velocity().Length(), 1);
  EXPECT_EQ(boss->_FSM.currStateName, 攻击);
  boss->F_定身结束();
  const Vec2 again = FastestIn(0.16f);
  EXPECT_NEAR(again.x, -30, 0.5f) << "pushed again along the aim he took at the start";
  EXPECT_NEAR(again.y, 0, 0.01f) << "not after the hero, who has moved";
  RunFor(1.2f);
  EXPECT_NE(boss->_FSM.currStateName, 攻击);
}

TEST_F(Nianshou, StaysStaggeredLongerThanOtherBosses) {
  Stagger(*boss);
  ASSERT_EQ(boss->_FSM.currStateName, 受击);
  RunFor(2.75f);
  EXPECT_EQ(boss->_FSM.currStateName, 受击);
  RunFor(0.2f);
  EXPECT_NE(boss->_FSM.currStateName, 受击);
}

TEST_F(Nianshou, NeitherWordsNorMusicOfHisOwn) {
  RunFor(1);
  EXPECT_NE(UIManager::Instance()->_FSM.currStateName, Enum_UIState::对话界面);
  EXPECT_EQ(Music(), music);
  Kill(*boss);
  RunFor(5);
  EXPECT_FALSE(boss);
  EXPECT_NE(UIManager::Instance()->_FSM.currStateName, Enum_UIState::对话界面);
  EXPECT_EQ(Music(), music);
}

// His arena as a map places it: the firecrackers come with him and stop with his fall.
class NianshouArena : public LevelTest {
 protected:
  NianshouArena() {
    ShowMap(
        R"({"name": "上香点", "children": [{"extends": "templates/level/firecracker_arena", "children": [
      {"name": "Chest", "C_宝箱": {"_BossName": "年兽", "_宝箱ID": 3031}}]}]})");
    Step(2);
    boss = FindInWorld<EnemyAI_年兽>();
    boss->_开启Boss死亡UI = false;
  }
  static std::vector<Ref<C_爆竹>> Firecrackers() { return WorldRoot().GetAllInChildren<C_爆竹>(); }

  Ref<EnemyAI_年兽> boss;
};

TEST_F(NianshouArena, FirecrackersFallForTheFightAndTheirBlastsStaggerHim) {
  ASSERT_TRUE(boss);
  WaitUntil(
      "a firecracker", [] { return !Firecrackers().empty(); }, 3.5f);
  const auto firecracker = Firecrackers()[0];
  const float health = boss->_Data()._Curr生命;
  // Set off right under him.
  firecracker->F_引爆(boss->object().Position());
  RunFor(0.1f);
  const auto row = data()->_SOData_Enemy->F_基础数值(static_cast<int>(Enum_Enemy::爆竹));
  // The loss must be the firecracker's whole base attack, with nothing taken off.
  EXPECT_EQ(boss->_Data()._Curr生命, health - row._攻击力);
  EXPECT_EQ(boss->_FSM.currStateName, EnemyStateName_Type::受击) << "the first blast staggers him";

  WaitUntil(
      "the next firecracker", [] { return !Firecrackers().empty(); }, 3.5f);
  AttackInfo lethal(boss->_Data()._Curr生命);
  boss->BeAttack(lethal);
  // Sets off a firecracker that is already out, well away from him. The 6 s that follow are longer
  // than the 3.5 s within which one had to appear during the fight, so an empty list means that no
  // more are being dropped.
  Firecrackers()[0]->F_引爆({-10, -4});
  RunFor(6);
  EXPECT_TRUE(Firecrackers().empty()) << "none after his fall";
}

}  // namespace
}  // namespace piying
