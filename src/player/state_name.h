// The names of the hero's states. 轻棍4 has no state: it only marks a finished light combo.
#pragma once

#include "engine/core/names.h"

namespace piying {

PIYING_ENUM(Player_StateName_Type, 正常移动, 跳跃, 轻棍1, 轻棍2, 轻棍3, 轻棍4, 棍花, 跳跃重击, 翻滚,
            完美闪避, 蓄力, 释放蓄力, 受击, 死亡, 喝酒, 定身术, 聚形散气, 猴子猴孙, 广智救我, 精魄,
            破棍式, 斩棍式, 破隐一击, 打坐, AK, 出租云, 划沙, 打飞机, 爆竹, 下地狱100层);

}  // namespace piying
