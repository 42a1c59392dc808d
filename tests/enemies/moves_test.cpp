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

    // His chains after each change of phase are in kangjin_xingjun_test.cpp.
    {"chapter3/kangjin_xingjun", "攻击_电疗针", {8, 1}},
    {"chapter3/kangjin_xingjun", "攻击_小落雷", {6, 0}},
    {"chapter3/kangjin_xingjun", "攻击_电场", {3, 0}},
    {"chapter3/kangjin_xingjun", "攻击_雷球", {6, 0}},
    {"chapter3/kangjin_xingjun", "攻击_三连_1", {1.5f, 0}},
    // The lightning he unlocks at 56 % is in kangjin_long_test.cpp.
    {"chapter3/kangjin_long", "攻击_二连", {6, 0}},
    {"chapter3/kangjin_long", "攻击_龙爪", {6, 0}},
    {"chapter3/kangjin_long", "攻击_龙尾", {6, 0}},
    {"chapter3/kangjin_long", "攻击_龙息", {6, 0}},
    {"chapter3/kangjin_long", "身法_电花变小消失", {6, 0}},
    // His golden body's counter is in huangmei_test.cpp.
    {"chapter3/huangmei", "攻击_横扫_1", {4, 0}},
    {"chapter3/huangmei", "攻击_横扫_2", {4, 0}},
    {"chapter3/huangmei", "攻击_横扫_12", {4, 0}},
    {"chapter3/huangmei", "攻击_戳锤", {4, 0}},
    {"chapter3/huangmei", "攻击_下砸", {4, 0}},
    {"chapter3/huangmei", "攻击_跺脚", {4, 0}},
    {"chapter3/huangmei", "攻击_挥锤", {4, 0}},
    {"chapter3/huangmei", "攻击_自爆", {4, 0}},
    {"chapter3/huangmei_2", "攻击_横扫_1", {4, 0}},
    {"chapter3/huangmei_2", "攻击_横扫_2", {4, 0}},
    {"chapter3/huangmei_2", "攻击_横扫_12", {4, 0}},
    {"chapter3/huangmei_2", "攻击_戳锤", {4, 0}},
    {"chapter3/huangmei_2", "攻击_下砸", {4, 0}},
    {"chapter3/huangmei_2", "攻击_插地", {4, 0}},
    {"chapter3/huangmei_2", "攻击_跺脚", {4, 0}},
    {"chapter3/huangmei_2", "攻击_挥锤", {4, 0}},
    {"chapter3/huangmei_2", "攻击_自爆", {4, 0}},
    {"chapter3/huangmei_3", "攻击_横扫_12", {4, 0}},
    {"chapter3/huangmei_3", "攻击_插地", {4, 0}},
    {"chapter3/nianshou", "咆哮", {5, 0}},
    {"chapter3/nianshou", "踩踏", {7, 0}},
    {"chapter3/nianshou", "飞扑", {12, 0}},
    {"chapter3/nianshou", "龙车", {12, 0}},
    // The chains of his second phase are in buneng_test.cpp.
    {"chapter3/buneng", "攻击_二连翻滚", {6, 0}},
    {"chapter3/buneng", "攻击_街舞", {6, 0}},
    {"chapter3/buneng", "攻击_翻滚跳踩", {6, 0}},
    {"chapter3/buneng", "攻击_回旋踢", {4, 0}},
    {"chapter3/buneng", "攻击_膝顶", {4, 0}},
    // The counter from his rock stance, and each of the two chains that open with the same
    // wind-up, are in yinhu_test.cpp.
    {"chapter3/yinhu", "攻击_下劈", {4, 0}},
    {"chapter3/yinhu", "冲刺", {8, 0}},
    {"chapter3/yinhu", "咆哮", {4, 0}},
    {"chapter3/yinhu", "攻击_逆回旋", {6, 0}},
    {"chapter3/yinhu", "攻击前摇", {5, 0}},
    {"chapter3/yinhu", "攻击_叶影", {4, 0}},
    // The wings that grow below 55 %, and the third fight, which opens with them, are in
    // chikao_mahou_test.cpp.
    {"chapter3/chikao_mahou_1", "攻击_下劈", {4, 0}},
    {"chapter3/chikao_mahou_1", "攻击_三连", {4, 0}},
    {"chapter3/chikao_mahou_1", "攻击_前掏", {3, 0}},
    {"chapter3/chikao_mahou_1", "攻击_大风车", {6, 0}},
    {"chapter3/chikao_mahou_2", "攻击_飞天一击", {10, 0}},
    {"chapter3/chikao_mahou_2", "攻击_空中三连", {8, 1}},
    {"chapter3/chikao_mahou_2", "攻击_下劈_Pro", {6, 0}},
    {"chapter3/chikao_mahou_2", "攻击_三连", {4, 0}},
    {"chapter3/chikao_mahou_2", "攻击_大风车", {6, 0}},
    {"chapter3/chikao_mahou_2", "攻击_下劈", {4, 0}},
    // The two lunges it makes as it dies are in snow_zombie_test.cpp.
    {"chapter3/snow_zombie", "攻击_1", {2.5f, 0}},
    {"chapter3/snow_zombie", "攻击_2", {2.5f, 0}},
    {"chapter3/snow_zombie", "攻击_3", {2.5f, 0}},

    // Her chains open with these; the bite and the windmill only follow them.
    {"chapter4/erjie", "攻击_三连击", {4, 0}},
    {"chapter4/erjie", "攻击_下砸", {4, 0}},
    {"chapter4/erjie", "攻击_跳砸_1", {8, 0}},
    {"chapter4/erjie", "攻击_吐毒", {6, 0}},
    {"chapter4/erjie", "攻击_六连击", {4, 0}},

    // The grasshopper's break-out from its cocoon, and 石蛛's bite, which is no move, are in
    // mengchong_jing_test.cpp and shi_zhu_test.cpp.
    {"chapter4/zhizhang_daoshi", "攻击_三连", {3, 0}},
    {"chapter4/zhizhang_daoshi", "攻击_顶砸", {3, 0}},
    {"chapter4/fuchen_daoshi", "攻击_扫", {3, 0}},
    {"chapter4/fuchen_daoshi", "攻击_戳", {3, 0}},
    {"chapter4/fuchen_daoshi", "攻击_气功", {8, 1}},
    {"chapter4/chong_xiaowei", "攻击_三连", {3, 0}},
    {"chapter4/chong_xiaowei", "攻击_二连", {3, 0}},
    {"chapter4/she_siyao", "攻击_磕头_1", {2.5f, 0}},
    {"chapter4/she_siyao", "攻击_毒", {8, 0}},
    {"chapter4/mengchong_jing", "攻击_二连", {3, 0}},
    {"chapter4/mengchong_jing", "攻击_突刺", {4, 0}},
    {"chapter4/qingting_jing", "攻击", {9, 1}},
    {"chapter4/qingting_jing_100", "攻击", {9, 1}},
    // The air chain and the drill, which no chain opens with, are in xiao_huanglong_test.cpp.
    {"chapter4/xiao_huanglong", "攻击_单手突刺_步进二连_转身后摆", {4, 0}},
    {"chapter4/xiao_huanglong", "攻击_横扫二连_反身低扫", {4, 0}},
    {"chapter4/xiao_huanglong", "攻击_正手_反手横扫_上挑", {4, 0}},
    {"chapter4/xiao_huanglong", "攻击_单手旋风斩_二连", {4, 0}},
    {"chapter4/xiao_huanglong", "攻击_地面龙车", {10, 0}},
    {"chapter4/xiao_huanglong", "攻击_柄击", {3, 0}},

    // 紫蛛儿's own moves; the blinding move, which comes once her health is low and hurts by its
    // stun alone, is in zizhuer_test.cpp. Her sister's chains play her sister's clips.
    {"chapter4/zizhuer", "攻击_转身尾击", {4, 0}},
    {"chapter4/zizhuer", "攻击_埋头倒立毒爆", {6, 0}},
};

class Moves : public ArenaTest, public testing::WithParamInterface<Move> {};

TEST_P(Moves, HurtEndAndLeaveNothingBehind) {
  EnterArena(Sturdy());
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

// Moves that only ever come after another in a chain: each must hurt by itself.
struct FollowUp {
  std::string enemy;
  std::string opening;  // the first clip of a chain that may come to it
  std::string clip;     // the move's own
  Vec2 from;
};

void PrintTo(const FollowUp& move, std::ostream* out) { *out << move.enemy << ":" << move.clip; }

const FollowUp kFollowUps[] = {
    {"chapter4/erjie", "攻击_下砸", "攻击_前刺", {4, 0}},
    {"chapter4/erjie", "攻击_三连击", "攻击_大风车", {4, 0}},
    {"chapter4/erjie", "攻击_跳砸_1", "攻击_跳砸_2", {8, 0}},
    {"chapter4/zizhuer", "攻击_转身尾击", "攻击_转身尾击_吐丝", {4, 0}},
    {"chapter4/xiao_huanglong", "攻击_地面龙车", "攻击_地面龙车_接_反手横扫", {10, 0}},
    {"chapter4/xiao_huanglong", "攻击_地面龙车", "攻击_地面龙车_接_双手旋风斩", {10, 0}},
    {"chapter4/xiao_huanglong", "攻击_地面龙车", "攻击_黄龙钻", {10, 0}},
    {"chapter4/mengchong_jing", "攻击_突刺", "攻击_跳砸", {4, 0}},
    {"chapter4/mengchong_jing", "攻击_二连", "攻击_手里剑", {3, 0}},
};

class FollowUps : public ArenaTest, public testing::WithParamInterface<FollowUp> {};

TEST_P(FollowUps, HurtByThemselves) {
  EnterArena(Sturdy());
  const FollowUp& move = GetParam();
  const auto enemy = SpawnEnemy(move.enemy, move.from);
  for (const auto& other : WorldRoot().GetAllInChildren<EnemyAI_Base>()) {
    if (other != enemy) other->object().Destroy();
  }
  // What comes before it must not be what hurts, nor leave him shielded by the blow just taken.
  hero()->_静止玩家 = true;
  bool reached = false;
  for (int attempt = 0; attempt < 40 && !reached; ++attempt) {
    Provoke(*enemy, move.opening);
    reached = RunUntil([&] { return Clip(*enemy) == move.clip || State(*enemy) != 攻击; }, 10) &&
              Clip(*enemy) == move.clip;
  }
  hero()->_静止玩家 = false;
  ASSERT_TRUE(reached) << "no chain comes to it";

  const float health = HeroHealth();
  ASSERT_TRUE(RunUntil([&] { return HeroHealth() < health || Clip(*enemy) != move.clip; }, 10))
      << "it never ends";
  // Nor what comes after it; what it has thrown may still be on its way.
  enemy->object().Destroy();
  EXPECT_TRUE(RunUntil([&] { return HeroHealth() < health; }, 3)) << "it does not hurt";
}

INSTANTIATE_TEST_SUITE_P(, FollowUps, testing::ValuesIn(kFollowUps));

}  // namespace
}  // namespace piying
