/*
 * Registers the hero's component types and declares which animation clips are played on his own
 * animator and which on the shapes that he borrows. Each borrowed shape is named by a pointer to a
 * member of PlayerMono组件, from which ShapeAnimator makes a function that finds that shape's
 * animator. The clip names are plain strings, so the compiler can't catch a misspelt one.
 */
#include "game/types.h"

#include "enemy/enemy_parts.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"
#include "player/hitbox.h"
#include "player/player_controller.h"
#include "player/player_effects.h"
#include "player/player_parts.h"

namespace piying {
namespace {

// One of the shapes that he borrows, whose clips play on its own animator.
template <Ref<EnemyMono组件> PlayerMono组件::*shape>
Ref<Animator> ShapeAnimator(const Component& hero) {
  // The cast is to a reference, so a component of another type throws std::bad_cast instead of
  // giving null. A shape that is not set gives an empty Ref, not a failure.
  const Ref<EnemyMono组件>& parts = dynamic_cast<const PlayerMono组件&>(hero).*shape;
  return parts ? parts->_Ani : Ref<Animator>();
}

}  // namespace

void RegisterPlayerTypes() {
  Registry::Add<C_攻击判断, PlayerController, PlayerMono组件, Player_蓄力特效,
                Player_完美闪避残影>();
  // What his states play, on him and on the shapes that he takes.
  const std::vector<std::string> own = {
      "站立",      "跑步",        "跳跃",        "跳跃重击",    "翻滚",          "完美闪避",
      "向前闪",    "轻攻击1",     "轻攻击2",     "轻攻击3",     "蓄力攻击0",     "蓄力攻击1",
      "蓄力攻击2", "破棍式",      "斩棍式",      "棍花",        "移动棍花_new2", "破影一击",
      "定身术",    "受击",        "虚弱动作",    "死亡前跳跃",  "倒地",          "喝酒",
      "打坐",      "滴滴",        "滑行_金箍棒", "举爆竹_站立", "举爆竹_移动",   "AK_站立",
      "AK_移动",   "精魄_小呱呱", "精魄_鼠弩手"};
  Registry::AddClips<PlayerMono组件>(&PlayerMono组件::_Ani, own);
  Registry::AddClips<PlayerMono组件>(
      ShapeAnimator<&PlayerMono组件::_Mono组件_广智>,
      {"站立", "移动", "受击", "闪避", "Player_横扫", "Player_上挑", "Player_下劈", "突刺_0",
       "突刺_1", "突刺_2", "撑杆跳", "大风车"});
  Registry::AddClips<PlayerMono组件>(ShapeAnimator<&PlayerMono组件::_Mono组件_幽魂>, {"磕头"});
  Registry::AddClips<PlayerMono组件>(ShapeAnimator<&PlayerMono组件::_Mono组件_巡山鬼>, {"攻击_3"});
  Registry::AddClips<PlayerMono组件>(ShapeAnimator<&PlayerMono组件::_Mono组件_沙二郎>,
                                     {"冲撞_0", "冲撞_1"});
  Registry::AddClips<PlayerMono组件>(
      ShapeAnimator<&PlayerMono组件::_Mono组件_不能>,
      {"攻击_三连拳_2", "攻击_跳砸_Player", "攻击_三连拳_4", "攻击架势"});
  Registry::AddClips<PlayerMono组件>(ShapeAnimator<&PlayerMono组件::_Mono组件_二姐>, {"攻击_吐毒"});
}

}  // namespace piying
