// The ids that tables, content and the save share. They are stored as numbers: never renumber one.
#pragma once

#include "engine/core/names.h"

namespace piying {

// clang-format off

// Kind x 10000 + chapter x 100 + n. Kind 1 is the hero's summons and ordinary enemies, 2 is bosses.
PIYING_ENUM(Enum_Enemy, None,
    身外身法 = 10001, 聚形散气,
    狼斥候 = 10101, 狼剑客, 狼弓手, 小呱呱, 小呱呱ProMax,
    鼠弩手 = 10201, 鼠校尉, 不济谷柱子, 鼠校尉护盾, 石双双, 石苍苍, 骨悚然, 骨悚然护盾, 骨灵精,
        狸侍长, 宝箱蟹, 鼠弩手ProMax,
    雪僵尸 = 10301, 青蝠, 巡山鬼, 支应僧, 双刀僧, 监院僧, 雷长老, 青蝠_飞机, 爆竹, 巡山鬼ProMax,
        双刀僧ProMax,
    蜢虫精 = 10401, 虫校尉, 蛇司药, 石蛛, 拂尘道士, 执杖道士, 蜻蜓精, 蜻蜓精_100层,
    广智 = 20101, 幽魂, 金池长老, 波里个浪, 浪里个波, 浪里个浪, 波里个波, 波浪浪, 浪波波,
    虎先锋 = 20201, 沙国王, 沙二郎, 石母, 蝜蝂, 黄风大圣,
    亢金龙 = 20301, 亢金星君, 年兽, 不能, 赤尻马猴_1, 赤尻马猴_2, 赤尻马猴_3, 黄眉_1, 黄眉_2, 寅虎,
    小黄龙 = 20401, 二姐, 紫蛛儿);

// Chapter x 1000 + n.
PIYING_ENUM(Enum_对话, None,
    场景1教程 = 1001, 定身术教程, 广智前置对话, 击败广智对话, 击败幽魂, 击败金池长老后,
        聚形散气教学, 筋斗云_黑风山, 三周目解锁AK,
    第二回开幕 = 2001, 身外身法教学, 虎先锋前置对话, 沙国王前置对话, 通过第二章对话_临时,
        石母前置对话, 黄袍员外任务1, 黄袍员外任务2, 黄袍员外任务3, 黄袍员外任务4,
        斯哈里国蝜蝂前置对话, 战胜蝜蝂, 黄风大圣前置对话, 战胜黄风大圣, 新朱员外任务解锁对话,
    第三回开幕 = 3001, 亢金龙前置对话, 击败亢金龙, 亢金星君前置对话, 击败亢金星君,
    解锁八戒后按打车键 = 3050,
    赤尻马猴一番战前置对话 = 3006, 赤尻马猴二番战前置对话, 不能前置对话, 寅虎前置对话,
        黄眉一番战前置对话, 击败黄眉一番战, 黄眉二番战前置对话, 弥勒小雷音寺前, 弥勒击败黄眉后,
        赤尻马猴三番战前置对话, 击败黄眉二番战, 击败寅虎对话,
    第四回开幕 = 4001, 二姐BOSS战前置对话, 初见四妹, 四妹第二次对话, 小黄龙BOSS战前置对话,
        打败小黄龙四妹对话, 紫蛛儿BOSS战前置对话, 紫蛛儿BOSS战战胜对话, 万慈窟场景对话);

// What the end of a dialogue unlocks.
PIYING_ENUM(Enum_对话回调事件, None,
    解锁_定身术, 解锁_化形_广智, 解锁_精魄_幽魂, 解锁_聚形散气, 解锁_身外身法, 解锁_出租云, 解锁_AK,
    解锁_削弱黄风大圣, 解锁_猪八戒, 解锁_四姐);

// clang-format on

PIYING_ENUM(Enum_BGM, None, Vesperin_悟空, 云宫迅音, 主题曲, 陕北说书, 好运来);

// Maps are numbered chapter x 100 + n. A journey without a shrine behind it starts here.
inline constexpr int kFirstMap = 101;

// The skill row of 幽魂, the first spirit that the hero wins.
inline constexpr int kGhostSpirit = 1005;

}  // namespace piying
