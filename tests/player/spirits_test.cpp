// The spirits, cast from the keyboard at real enemies: each lends its move, costs its cooldown and
// leaves the hero as he was, however it ends.
#include <algorithm>

#include "enemy/enemy_parts.h"
#include "engine/drawing/sprite.h"
#include "framework/events.h"
#include "level/hazards.h"
#include "level/projectiles.h"
#include "player/state_base.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

using enum Player_StateName_Type;

constexpr const char *kSpirit = "keyboard/f", *kLight = "keyboard/j";

class Spirits : public ArenaTest, public Tracked {
 protected:
  // The bags under the hero that each spirit shows, when it borrows a model.
  static Ref<EnemyMono组件> ModelOf(int spirit) {
    PlayerMono组件& parts = *hero()->_Data()->_Mono组件;
    switch (spirit) {
      case 1005:
        return parts._Mono组件_幽魂;
      case 1008:
        return parts._Mono组件_沙二郎;
      case 1009:
        return parts._Mono组件_巡山鬼;
      case 1010:
        return parts._Mono组件_不能;
      case 1011:
        return parts._Mono组件_二姐;
      default:
        return {};
    }
  }

  // With `spirit` won and worn, at a level where he can take a few blows, and past the second after
  // arriving during which nothing is ready.
  void Wear(int spirit) {
    PlayerItemDataInfo save;
    save._Player等级 = 30;
    save._当前使用精魄 = spirit;
    save._Dict_精魄解锁状态[spirit] = true;
    EnterArena(save);
    FightAlone();
    EventArgs_Player状态提示::Subscribe(
        this, [this](const EventArgs_Player状态提示& tip) { tips.push_back(tip._Tips); });
    RunFor(1.1f);
  }

  // The allies that the dialogues seen would bring stay away, so that every blow is the hero's.
  static void FightAlone() {
    record()._解锁_猪八戒 = record()._解锁_四姐 = false;
    game()->F_开始游戏Args();
  }

  static Player_StateData& stats() { return *hero()->_Data(); }
  static PlayerMono组件& parts() { return *stats()._Mono组件; }
  static Player_StateName_Type state() { return hero()->_FSM.currStateName; }
  static DataInfo_Player技能 Skill(int id) { return MyDataManager::F_Get_Player_技能(id); }
  static float DamageOf(int spirit) { return Skill(spirit)._法力消耗 * stats()._攻击力(); }

  static void ExpectHimselfAgain() {
    EXPECT_EQ(state(), 正常移动);
    EXPECT_EQ(parts()._SR_Model->color.a, 1);
    for (int spirit = 1005; spirit <= 1011; ++spirit) {
      if (const auto model = ModelOf(spirit)) {
        EXPECT_FALSE(model->object().Active()) << spirit;
      }
    }
    EXPECT_EQ(parts()._Rb2D->mass, kHeroMass);
    EXPECT_EQ(parts()._Rb2D->drag, kHeroDrag);
    EXPECT_FALSE(stats()._释放蓄力状态);
    EXPECT_TRUE(Physics::LayersCollide(kEnemyLayer, kHeroLayer));
  }

  std::vector<std::string> tips;
};

struct Cast {
  int spirit;
  // Where the enemy stands to be reached.
  Vec2 target;
  // How many times the move's damage lands on it (巡山鬼's blade cuts going out and coming back);
  // 0 for a poison that wears it down by the second.
  int blows;
  // The clip that shows, on the borrowed model or else on the hero.
  const char* clip;
  // The enemy move whose factor scales the blow, if any.
  int enemyMove = 0;
};

void PrintTo(const Cast& cast, std::ostream* out) { *out << cast.spirit; }

class EverySpirit : public Spirits, public testing::WithParamInterface<Cast> {};

TEST_P(EverySpirit, LandsOnARealEnemyThenCoolsDown) {
  const Cast cast = GetParam();
  Wear(cast.spirit);
  const auto wolf = SpawnTarget(cast.target);
  Tap(kSpirit);
  ASSERT_EQ(state(), 精魄);
  const auto model = ModelOf(cast.spirit);
  if (model) {
    EXPECT_TRUE(model->object().Active());
    EXPECT_EQ(parts()._SR_Model->color.a, 0);
    EXPECT_EQ(model->_Ani->State(), cast.clip);
  } else {
    EXPECT_EQ(parts()._Ani->State(), cast.clip);
  }

  // Long enough for the longest move, and for its last bolt to land.
  float elapsed = 2;
  RunFor(elapsed);
  ExpectHimselfAgain();
  const float lost = 1e6f - wolf->_Data()._Curr生命;
  if (cast.blows > 0) {
    const float factor =
        cast.enemyMove
            ? MyDataManager::Instance()->_SOData_Enemy->F_招式数值(cast.enemyMove)._伤害系数
            : 1;
    EXPECT_NEAR(lost, cast.blows * DamageOf(cast.spirit) * factor, 0.01f * lost);
  } else {
    // The bottles scatter; the pools they leave sting whoever stands in one.
    const auto pools = WorldRoot().GetAllInChildren<C_大呱呱4_毒液>();
    ASSERT_FALSE(pools.empty());
    wolf->object().SetPosition(pools.front()->object().Position());
    RunFor(1);
    elapsed += 1;
    EXPECT_GT(1e6f - wolf->_Data()._Curr生命, 0) << "the poison stings";
  }
  Kill(*wolf);

  Tap(kSpirit);
  EXPECT_EQ(state(), 正常移动);
  EXPECT_EQ(tips.back(), "冷却中...");
  RunFor(Skill(cast.spirit)._冷却时间 - elapsed - 0.5f);
  Tap(kSpirit);
  EXPECT_EQ(state(), 正常移动) << "still cooling down";
  RunFor(1);
  Tap(kSpirit);
  EXPECT_EQ(state(), 精魄);
}

INSTANTIATE_TEST_SUITE_P(
    Spirits, EverySpirit,
    testing::Values(Cast{1005, {2.5f, 0}, 1, "磕头"}, Cast{1006, {5, 0}, 1, "精魄_小呱呱"},
                    Cast{1007, {7, 0}, 6, "精魄_鼠弩手"}, Cast{1008, {5, 0}, 1, "冲撞_0"},
                    Cast{1009, {5, 0}, 2, "攻击_3"}, Cast{1010, {2.5f, 0}, 1, "攻击架势", 9011},
                    Cast{1011, {12.5f, 0}, 0, "攻击_吐毒"}),
    [](const auto& info) { return std::to_string(info.param.spirit); });

TEST_F(Spirits, ABlowDuringTheMoveCostsLessAndNeverInterruptsIt) {
  Wear(1008);
  Tap(kSpirit);
  RunFor(0.3f);
  AttackInfo blow(40);
  blow.atk_有僵直 = true;
  blow.atk_击退力度 = 10;
  blow.atk_Pos = hero()->object().Position() + Vec2{1, 0};
  const float before = stats()._Curr生命();
  hero()->BeAttack(blow);
  EXPECT_FLOAT_EQ(before - stats()._Curr生命(), 40 * stats().蓄力状态承受伤害());
  EXPECT_EQ(state(), 精魄);
  EXPECT_EQ(parts()._Mono组件_沙二郎->_Ani->State(), "冲撞_0");
  RunFor(0.4f);
  EXPECT_EQ(parts()._Mono组件_沙二郎->_Ani->State(), "冲撞_1") << "the charge goes on";
}

// Dying, or travelling, in the middle of a move stops it where it is: it does not come back to
// stand him up or to shoot again.
TEST_F(Spirits, DyingInTheMiddleLeavesNothingBehind) {
  Wear(1008);
  Tap(kSpirit);
  RunFor(0.7f);
  ASSERT_EQ(parts()._Rb2D->mass, 999);
  hero()->F_杀死玩家();
  EXPECT_EQ(state(), Player_StateName_Type::死亡);
  EXPECT_FALSE(parts()._Mono组件_沙二郎->object().Active());
  EXPECT_EQ(parts()._SR_Model->color.a, 1);
  EXPECT_EQ(parts()._Rb2D->mass, kHeroMass);
  RunFor(1);
  EXPECT_EQ(state(), Player_StateName_Type::死亡);
}

TEST_F(Spirits, TravellingInTheMiddleLeavesNoBoltsAndShootsNoMore) {
  Wear(1007);
  Tap(kSpirit);
  RunFor(0.9f);
  ASSERT_FALSE(WorldRoot().GetAllInChildren<C_弹道_弓箭>().empty());
  GoToMap(101);
  ExpectHimselfAgain();
  EXPECT_TRUE(WorldRoot().GetAllInChildren<C_弹道_弓箭>().empty());
  RunFor(1);
  EXPECT_TRUE(WorldRoot().GetAllInChildren<C_弹道_弓箭>().empty());
}

TEST_F(Spirits, TheSecondSisterThrowsAtLeastThreeBottlesFromHerHand) {
  Wear(1011);
  Tap(kSpirit);
  int thrown = 0;
  std::vector<Ref<C_蛇司药毒瓶>> seen;
  const Vec2 hand = parts()._Mono组件_二姐->object().Find("Tsf_手")->Position();
  WaitUntil("the move to end", [&] {
    for (const auto& bottle : WorldRoot().GetAllInChildren<C_蛇司药毒瓶>()) {
      if (std::ranges::count(seen, bottle)) continue;
      seen.push_back(bottle);
      ++thrown;
      EXPECT_LT(Distance(bottle->object().Position(), hand), 1) << "it starts at her hand";
    }
    return state() != 精魄;
  });
  EXPECT_GE(thrown, 3);
}

// 不能 takes the place of the staff's next blow, and leaves the combo where it was for a moment.
struct Punch {
  Player_StateName_Type next;
  const char* clip;
  int move;
};

class BunengPunch : public Spirits, public testing::WithParamInterface<Punch> {};

TEST_P(BunengPunch, TakesThePlaceOfTheNextStaffBlow) {
  const Punch punch = GetParam();
  Wear(1010);
  stats()._State_攻击连段_判定 = punch.next;
  stats()._State_攻击连段_判定Timer = 5;
  Tap(kSpirit);
  const EnemyMono组件& boxer = *parts()._Mono组件_不能;
  EXPECT_EQ(boxer._Ani->State(), punch.clip);
  const float factor = MyDataManager::Instance()->_SOData_Enemy->F_招式数值(punch.move)._伤害系数;
  EXPECT_FLOAT_EQ(boxer._C_攻击判断->_伤害, DamageOf(1010) * factor);
  WaitUntil("the punch to end", [] { return state() == 正常移动; });
  if (punch.next == 轻棍2 || punch.next == 轻棍3) {
    Tap(kLight);
    EXPECT_EQ(state(), punch.next) << "the combo goes on";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spirits, BunengPunch,
    testing::Values(Punch{轻棍1, "攻击架势", 9011}, Punch{轻棍2, "攻击_三连拳_2", 9001},
                    Punch{轻棍3, "攻击_跳砸_Player", 9010}, Punch{轻棍4, "攻击_三连拳_4", 9004}),
    [](const auto& info) { return "after" + std::to_string(static_cast<int>(info.param.next)); });

// The whole road of the frog's spirit: a small frog that carries it falls, the hero takes up what
// it leaves, and can then burst on an enemy himself.
TEST_F(Spirits, ASmallFrogsSpiritIsTakenUpAndThenCast) {
  Wear(1005);
  const auto scene = Make(R"({"children": [
    {"name": "Spirit", "extends": "templates/level/spirit_pickup"},
    {"extends": "templates/enemies/chapter1/small_frog", "position": [6, 0],
     "Enemy_精魄生成": {"_精魄": "Spirit", "_解锁精魄ID": 1006}}]})");
  const auto frog = scene->GetInChildren<EnemyAI_Base>();
  Ref<IEnemy>(frog)->F_显示();
  Kill(*frog);
  const auto spirit = scene->Find("Spirit");
  WaitUntil("the spirit to show", [&] { return spirit->Active(); });
  EXPECT_EQ(spirit->Position(), (Vec2{6, 0}));
  RunFor(3);  // out of reach of the frog's last burst

  PlaceHero({5, 0});
  RunFor(0.2f);
  Tap("keyboard/e");
  EXPECT_TRUE(record()._Dict_精魄解锁状态.Contains(1006));
  record()._当前使用精魄 = 1006;
  RunFor(1.1f);  // a spirit just won is ready a second later
  PlaceHero({0, 0});
  const auto wolf = SpawnTarget({5, 0});
  Tap(kSpirit);
  EXPECT_EQ(state(), 精魄);
  RunFor(1);
  EXPECT_NEAR(1e6f - wolf->_Data()._Curr生命, DamageOf(1006), 1);
}

TEST_F(Spirits, ALockedSpiritDoesNothing) {
  Wear(1008);
  record()._当前使用精魄 = 1009;
  Tap(kSpirit);
  EXPECT_EQ(state(), 正常移动);
  EXPECT_FALSE(parts()._Mono组件_巡山鬼->object().Active());
}

}  // namespace
}  // namespace piying
