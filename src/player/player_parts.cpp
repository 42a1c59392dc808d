/*
 * Ties the hero's component bag to the engine. Describe pairs each field with a name and marks the
 * ones that must be present, and the states then use those fields directly. Expose publishes the
 * two swing sounds under names, so that an animation clip can set them off and they pass to the
 * audio manager.
 */
#include "player/player_parts.h"

#include "enemy/enemy_parts.h"
#include "engine/animation/animator.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"
#include "engine/physics/physics.h"
#include "engine/scene/operations.h"
#include "game/audio_manager.h"
#include "level/clones.h"
#include "level/effects.h"
#include "level/hazards.h"
#include "level/projectiles.h"
#include "level/taxi_cloud.h"
#include "player/hitbox.h"
#include "player/player_effects.h"

namespace piying {

void PlayerMono组件::Describe(Fields& f) {
  f("_Tsf_Model", _Tsf_Model, kRequired);
  f("_Tsf_影子", _Tsf_影子, kRequired);
  f("_SR_Model", _SR_Model, kRequired);
  f("_SR_影子", _SR_影子, kRequired);
  f("_Ani", _Ani, kRequired);
  f("_Rb2D", _Rb2D, kRequired);
  f("_C_攻击判断", _C_攻击判断, kRequired);
  f("_TipsUI", _TipsUI, kRequired);

  f("_Co_自身碰撞器", _Co_自身碰撞器, kRequired);
  // The offsets and sizes are not required and have defaults in the class, as does _子弹间隔CD with
  // 0.03.
  f("_碰撞器_默认偏移", _碰撞器_默认偏移);
  f("_碰撞器_默认大小", _碰撞器_默认大小);
  f("_碰撞器_下地狱偏移", _碰撞器_下地狱偏移);
  f("_碰撞器_下地狱大小", _碰撞器_下地狱大小);

  f("_Player_蓄力特效", _Player_蓄力特效, kRequired);
  f("_PS_识破特效", _PS_识破特效, kRequired);
  f("woundSparks", woundSparks, kRequired);
  f("_GO_完美闪避残影Prefab", _GO_完美闪避残影Prefab, kRequired);
  f("_GO_烟雾特效Prefab", _GO_烟雾特效Prefab, kRequired);
  f("_特效_火花Prefab", _特效_火花Prefab, kRequired);
  f("_PlayerAI_猴子猴孙", _PlayerAI_猴子猴孙, kRequired);
  f("_PlayerAI_猴子猴孙_聚形散气", _PlayerAI_猴子猴孙_聚形散气, kRequired);

  f("_Mono组件_广智", _Mono组件_广智, kRequired);
  // Unlike 广智, these spirit models and the three templates after them may be left unset.
  f("_Mono组件_幽魂", _Mono组件_幽魂);
  f("_Mono组件_巡山鬼", _Mono组件_巡山鬼);
  f("_Mono组件_沙二郎", _Mono组件_沙二郎);
  f("_Mono组件_不能", _Mono组件_不能);
  f("_Mono组件_二姐", _Mono组件_二姐);
  f("_C_攻击判断_小呱呱爆炸Prefab", _C_攻击判断_小呱呱爆炸Prefab);
  f("_C_弹道_弓箭_精魄鼠弩手Prefab", _C_弹道_弓箭_精魄鼠弩手Prefab);
  f("_精魄二姐_毒液_Prefab", _精魄二姐_毒液_Prefab);

  f("_GO_拖尾", _GO_拖尾);
  f("_GO_拖尾2", _GO_拖尾2);
  f("_打飞机云", _打飞机云, kRequired);

  f("_GO_枪焰", _GO_枪焰, kRequired);
  f("_GO_子弹", _GO_子弹, kRequired);
  f("_Tsf_枪焰", _Tsf_枪焰, kRequired);
  f("_Tsf_子弹", _Tsf_子弹, kRequired);
  f("_子弹间隔CD", _子弹间隔CD);
  f("_C_出租云Prefab", _C_出租云Prefab, kRequired);
}

void PlayerMono组件::Expose(Operations& operations) {
  // Clips reach these methods by the quoted names, so the spelling, Paly included, has to match
  // the clips. Renaming a method alone does not change its quoted name.
  operations("F_Ani_Paly_AudioC_轻击", this, &PlayerMono组件::F_Ani_Paly_AudioC_轻击);
  operations("F_Ani_Paly_AudioC_重击", this, &PlayerMono组件::F_Ani_Paly_AudioC_重击);
}

void PlayerMono组件::F_Ani_Paly_AudioC_轻击() {
  AudioManager::Instance()->F_Play_SFX_玩家_轻攻击();
}

void PlayerMono组件::F_Ani_Paly_AudioC_重击() {
  AudioManager::Instance()->F_Play_SFX_玩家_重攻击();
}

}  // namespace piying
