// Every damaging move of every enemy, on the shipped templates.
#include "player/player_controller.h"
#include "player/player_data.h"
#include "support/arena_fixture.h"

namespace piying {
namespace {

struct Move {
  std::string enemy;
  std::string opening;  // the first clip it plays
  Vec2 from;            // where the enemy stands; the hero is at (0, 0)
};

void PrintTo(const Move& move, std::ostream* out) { *out << move.enemy << ":" << move.opening; }

const Move kMoves[] = {
    {"chapter1/wolf_scout", "攻击", {3, 0}},
    {"chapter1/wolf_swordsman", "攻击", {3, 0}},
    {"chapter1/wolf_archer", "攻击", {9, 1}},

    {"chapter1/guangzhi", "横扫", {4, 0}},
    {"chapter1/guangzhi", "Boss_撑杆跳_起手", {4, 0}},
    {"chapter1/guangzhi", "投掷武器_0", {8, 0}},
    {"chapter1/guangzhi", "突刺_0", {8, 1}},
    {"chapter1/guangzhi", "Boss_大风车", {8, 1}},

    // The spells that fall at random are in frogs_test.cpp.
    {"chapter1/small_frog", "攻击", {3, 0}},
    {"chapter1/small_frog_elite", "攻击", {3, 0}},
    {"chapter1/frog_1", "舌头突击", {14.5f, 0}},
    {"chapter1/frog_1", "三连", {7, 2}},
    {"chapter1/frog_1", "后蹬腿_0", {9, 2}},
    {"chapter1/frog_1", "咆哮", {4, 1.3f}},
    {"chapter1/frog_1", "肉蛋葱鸡_0", {13, 2}},
    {"chapter1/frog_1", "跳跃", {11, 2}},
    {"chapter1/frog_2", "引导_类型_2", {10, 2}},
    {"chapter1/frog_3", "引导_类型_2", {10, 2}},
    {"chapter1/frog_4", "引导_类型_2", {10, 2}},
    {"chapter1/frog_elite_1", "引导_类型_2", {4, 0}},
    {"chapter1/frog_elite_2", "引导_类型_2", {4, 0}},

    {"chapter1/ghost", "双峰贯耳", {4, 0}},
    {"chapter1/ghost", "扫地", {10, 1}},
    {"chapter1/ghost", "磕头", {6, 1}},
    {"chapter1/ghost", "震荡波_一段", {4, 1}},
    {"chapter1/ghost", "震荡波_四连", {6, 0}},
    {"chapter1/ghost", "龟派气功_蓄力", {12, 0}},
    {"chapter1/elder", "磕头", {3, 0}},

    {"chapter2/tiger_vanguard", "农夫三拳", {4, 0}},
    {"chapter2/tiger_vanguard", "拔刀横扫", {5, 0}},
    {"chapter2/tiger_vanguard", "拔刀三连", {5, 0}},
    {"chapter2/tiger_vanguard", "铜头铁臂", {3, 0}},
    {"chapter2/tiger_vanguard", "虎啸", {5, 0}},
    {"chapter2/tiger_vanguard", "剑气三连", {12, 1}},
    {"chapter2/tiger_vanguard", "跳砸", {12, 2}},
    {"chapter2/tiger_vanguard", "突刺拔刀斩", {12, 1}},

    // His later phases' moves are in yellow_wind_test.cpp.
    {"chapter2/yellow_wind", "前踏", {5, 0}},
    {"chapter2/yellow_wind", "横扫二连", {5, 0}},
    {"chapter2/yellow_wind", "转身扫击_1", {5, 0}},

    {"chapter2/rat_crossbowman", "攻击", {9, 1}},
    {"chapter2/rat_crossbowman_elite", "攻击", {9, 1}},
    {"chapter2/bone_imp", "攻击", {9, 1}},
    {"chapter2/rat_captain", "攻击", {3, 0}},
    {"chapter2/bone_warrior", "攻击", {3, 0}},
    {"chapter2/bone_warrior", "盾击", {2.5f, 0}},
    {"chapter2/bone_warrior", "开车", {6, 0}},
    {"chapter2/raccoon_chamberlain", "突刺", {4, 0}},
    {"chapter2/raccoon_chamberlain", "二连击", {3, 0}},
    {"chapter2/raccoon_chamberlain", "三连击", {3, 0}},
    {"chapter2/treasure_crab", "攻击", {2.5f, 0}},

    {"chapter2/stone_twin", "左正蹬", {2.5f, 0}},
    {"chapter2/stone_twin", "磕头", {2.5f, 0}},
    {"chapter2/stone_roller", "磕头", {2.5f, 0}},
    {"chapter2/stone_roller", "开车", {6, 0}},
    {"chapter2/stone_roller", "跳跃磕头", {8, 0}},
    {"chapter2/burden_beetle", "跳跃", {6, 0}},
    {"chapter2/sha_erlang", "二连锤", {4, 0}},
    {"chapter2/sha_erlang", "冲撞_0", {8, 0}},
    {"chapter2/sha_erlang", "原地连砸_0", {3, 0}},
    {"chapter2/sha_erlang", "原地连砸_1", {3, 0}},
    {"chapter2/sha_erlang", "横锤剑气", {8, 1}},
    {"chapter2/sha_erlang", "直升机_0", {4, 0}},
    {"chapter2/sand_king", "攻击", {9, 1}},

    {"chapter3/xunshan_gui", "攻击_1", {3, 0}},
    {"chapter3/xunshan_gui", "攻击_2", {8, 0}},
    {"chapter3/xunshan_gui", "攻击_3", {6, 0}},
    {"chapter3/shuangdao_seng", "攻击_1", {3, 0}},
    {"chapter3/shuangdao_seng", "攻击_2", {6, 0}},
    {"chapter3/zhiying_seng", "攻击_1", {6, 0}},
    {"chapter3/zhiying_seng", "攻击_2", {3, 0}},
    {"chapter3/jianyuan_seng", "攻击_1", {3, 0}},
    {"chapter3/lei_zhanglao", "攻击_1", {9, 1}},
    {"chapter3/lei_zhanglao", "攻击_2", {9, 1}},
    // The dive comes only from on high; it turns up once the hover has lifted the bat.
    {"chapter3/qingfu", "攻击_1", {3, 0}},
    {"chapter3/qingfu", "攻击_2", {3, 0}},
    {"chapter3/qingfu_plane", "远程攻击", {9, 1}},
};

class Moves : public ArenaTest, public testing::WithParamInterface<Move> {};

TEST_P(Moves, HurtEndAndLeaveNothingBehind) {
  PlayerItemDataInfo sturdy;
  sturdy._Player_BuffInfo_永久._生命值 = 10000;
  EnterArena(sturdy);
  const auto enemy = SpawnEnemy(GetParam().enemy, GetParam().from);
  // A boss that brings a companion fights alone here.
  for (const auto& other : WorldRoot().GetAllInChildren<EnemyAI_Base>()) {
    if (other != enemy) other->object().Destroy();
  }
  Provoke(*enemy, GetParam().opening);
  const float health = HeroHealth();

  ASSERT_TRUE(RunUntil([&] { return enemy->_FSM.currStateName != 攻击; }, 30)) << "it never ends";
  Step(2);
  ExpectNothingLeftBehind(*enemy);

  // What it has thrown may still be on its way, but it must not start anything new.
  enemy->SetEnabled(false);
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 5)) << "it does not hurt";
}

INSTANTIATE_TEST_SUITE_P(, Moves, testing::ValuesIn(kMoves));

}  // namespace
}  // namespace piying
