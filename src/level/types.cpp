/*
 * Enters the level code's component types in the registry, through one function that keeps no
 * state of its own. The types go in by groups, as template arguments. Further calls add what the
 * fields do not tell: values that the code names as constants, and animator states that it plays
 * by name. Those lists repeat literals used in the components themselves, so a change to one has
 * to be made in the other as well.
 */
#include "game/types.h"

#include "enemy/enemy_parts.h"
#include "engine/animation/played.h"
#include "engine/scene/mentions.h"
#include "engine/scene/registry.h"
#include "level/ally.h"
#include "level/arena.h"
#include "level/boss_cloud.h"
#include "level/chest.h"
#include "level/clones.h"
#include "level/descent.h"
#include "level/dialogue_trigger.h"
#include "level/effects.h"
#include "level/firecracker.h"
#include "level/fireworks.h"
#include "level/gates.h"
#include "level/hazards.h"
#include "level/jar.h"
#include "level/landlord.h"
#include "level/meditation_point.h"
#include "level/plane_shooter.h"
#include "level/projectiles.h"
#include "level/sand_slide.h"
#include "level/scenery.h"
#include "level/shrine.h"
#include "level/spirit_pickup.h"
#include "level/story_scenes.h"
#include "level/strikables.h"
#include "level/taxi_cloud.h"
#include "level/teleport_zone.h"
#include "level/test_entry.h"
#include "level/trigger_relay.h"
#include "level/turning_orb.h"

namespace piying {

void RegisterLevelTypes() {
  Registry::Add<C_Boss生成器, C_Boss生成器_黄眉, C_二进墙, C_传送区域_筋斗云_Boss>();
  // MapExit is not among them: its Travel is pure virtual, so only the exits derived from it can
  // be created.
  Registry::Add<C_传送区域, C_传送区域_周目限制, C_传送区域_小雷音寺大门>();
  Registry::Add<C_旧观音禅院_门, C_黄金之国_门, C_卧虎寺_血池地窖, C_前路不通>();
  // Usable is absent for the same reason, as NewPrompt and Use are left to the types derived from
  // it.
  Registry::Add<C_宝箱, C_宝箱_新春, C_土地庙, C_打坐点, C_精魄>();
  Registry::Add<C_对话, C_对话_猪员外, C_铜钟, C_雪僵尸_障碍, C_触发器, C_测试入口>();
  Registry::Add<Enemy_罐子1>();
  Registry::Add<C_弹道, C_弹道_剑气, C_弹道_弓箭, C_弹道_石头, C_弹道_血龙卷,
                C_弹道_赤尻马猴_黑边血色剑气, C_弹道_电疗针, C_弹道_骨灵精>();
  Registry::Add<C_亢金_雷枪, C_地刺生成器, C_大呱呱4_毒液, C_蛇司药毒瓶, C_黄风带圣_召唤蝜蝂,
                C_大呱呱3_随机冰锥, C_黄眉金身反击>();
  Registry::Add<C_特效, C_特效_火花, C_特效_残影残留, C_Ani_事件>();
  Registry::Add<C_前景层, C_场景_玩家在下面就半透明, DrawnBehindHero, C_上下浮动,
                C_水面_生成_角色移动波纹>();
  Registry::Add<C_烟花, C_烟花_控制器>();
  Registry::Add<NPCAI_猪八戒, C_Test_血包, EnemyAI_猴子猴孙, EnemyAI_猴子猴孙_聚形散气>();
  Registry::Add<C_金铙, C_解锁四妹, C_策反Test, C_出租云>();
  Registry::Add<C_划沙器, C_滑沙_障碍物>();
  Registry::Add<C_飞机大战, C_飞机大战_飘云>();
  Registry::Add<C_年兽爆竹生成器, C_爆竹>();
  // What their code names, beside their fields.
  Registry::AddMentions<C_对话_猪员外>(C_对话_猪员外::kAtTheManor, C_对话_猪员外::kAtTheGate,
                                       C_对话_猪员外::kGivenTheStone);
  // F_Ani_触发对话 casts this same constant, 3005, when it opens the dialogue, so both follow if the
  // number changes.
  Registry::AddMentions<C_金铙>(static_cast<Enum_对话>(C_金铙::_对话类型_死亡));
  Registry::AddMentions<C_爆竹>(C_爆竹::kRow);
  // The states that their code plays. 金铙 also stands the hero still, on his own animator.
  Registry::AddClips<C_宝箱>(Registry::OwnAnimator, {"空降"});
  Registry::AddClips<C_宝箱_新春>(Registry::OwnAnimator, {"空降"});
  Registry::AddClips<Enemy_罐子1>(Registry::OwnAnimator, {"破碎"});
  Registry::AddClips<C_爆竹>(&C_爆竹::_Ani, {"空降", "丢出"});
  Registry::AddClips<C_烟花>(&C_烟花::_Ani, {"停止", "烟花", "亮闪闪"});
  // The cloud also looks up its clip lengths by these two names, to time the end of its landing
  // and of its departure.
  Registry::AddClips<C_出租云>(&C_出租云::_Ani, {"降落", "起飞"});
  Registry::AddClips<C_传送区域_筋斗云_Boss>(&C_传送区域_筋斗云_Boss::_Ani_筋斗云, {"降落"});
  // F_Boss_生成 plays the first, Cor_Boss死亡 the second and F_Boss_已经死亡 the third.
  Registry::AddClips<C_金铙>(&C_金铙::_Ani, {"金铙_挂起", "金铙_降落", "金铙_已落地"});
  Registry::AddClips<C_平台_弹跳平台>(&C_平台_弹跳平台::_Ani_弹跳平台, {"弹跳平台_弹"});
  Registry::AddClips<NPCAI_猪八戒>(&NPCAI_猪八戒::_Ani,
                                   {"站立", "移动", "横扫钉耙", "拍头钉耙", "受击", "飞升"});
  // One list serves both clone types, so a state added here is entered for each of them.
  const std::vector<std::string> clone = {"站立",    "跑步", "轻攻击1",    "轻攻击2",
                                          "轻攻击3", "受击", "死亡前跳跃", "倒地"};
  Registry::AddClips<EnemyAI_猴子猴孙>(PartsAnimator, clone);
  Registry::AddClips<EnemyAI_猴子猴孙_聚形散气>(PartsAnimator, clone);
  Registry::Add<C_是Tobble就下地狱100层, C_是Tobble就下地狱100层_墙壁, C_是Tobble就下地狱100层_背景,
                C_是Tobble就下地狱100层_死亡区域, C_是Tobble就下地狱100层_死亡区域_上,
                C_是Tobble就下地狱100层_死亡区域_下, C_是Tobble就下地狱100层_底部,
                C_第一块开始平台>();
  // The clips of C_平台_弹跳平台 are entered further up, ahead of the type itself.
  Registry::Add<C_平台, C_平台_尖刺平台, C_平台_弹跳平台, C_平台_滚动平台, C_平台_碎裂平台>();
}

}  // namespace piying
