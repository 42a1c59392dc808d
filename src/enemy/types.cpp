/*
 * Registers the enemy component types, and declares which animation states the two AIs play
 * through PartsAnimator. Each AddClips call for a type adds to its list, so the second swordsman
 * call extends the first.
 */
#include "game/types.h"

#include "enemy/archer.h"
#include "enemy/sensors.h"
#include "enemy/spirit_drop.h"
#include "enemy/swordsman.h"
#include "engine/animation/played.h"
#include "engine/scene/registry.h"

namespace piying {

void RegisterSmallFrog();

void RegisterEnemyTypes() {
  Registry::Add<EnemyMono组件, C_AI_范围检测, C_AI_范围检测_猴子猴孙, C_活动范围>();
  Registry::Add<Enemy_精魄生成, Enemy_Boss精魄控制器>();
  Registry::Add<EnemyAI_狼剑客, EnemyAI_狼弓手>();
  Registry::AddClips<EnemyAI_狼剑客>(PartsAnimator, kSwordsmanClips);
  Registry::AddClips<EnemyAI_狼剑客>(PartsAnimator, {"攻击"});
  Registry::AddClips<EnemyAI_狼弓手>(PartsAnimator, kArcherClips);
  RegisterSmallFrog();
}

}  // namespace piying
