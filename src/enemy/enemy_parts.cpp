/*
 * Turns the names that animation clips call into sounds, camera shakes and spawned effects, and
 * runs an enemy's shots and its death from the parts bound in Describe. Expose registers the named
 * operations, most of them straight from a table of sounds. F_死亡 starts a coroutine that throws or
 * halts the body, turns its collider off, plays the falling clips, blinks through BlinkOut and
 * then deactivates the object. PartsAnimator lets other code find the animator without knowing how
 * the parts are laid out.
 */
#include "enemy/enemy_parts.h"

#include "enemy/facing.h"
#include "enemy/sensors.h"
#include "engine/scene/operations.h"
#include "game/audio_manager.h"
#include "game/camera_controller.h"
#include "level/projectiles.h"

namespace piying {
namespace {

// Pairs the name of an operation with the sound method it runs. Expose walks the whole table, so a
// sound that takes no argument needs just a row here. Names are matched as spelled, uneven
// prefixes included.
constexpr std::pair<const char*, void (AudioManager::*)()> kClipSounds[] = {
    {"F_Ani_Paly_AudioC_轻击", &AudioManager::F_Play_SFX_玩家_轻攻击},
    {"F_Ani_Paly_AudioC_重击", &AudioManager::F_Play_SFX_玩家_重攻击},
    {"F_Ani_Paly_AudioC_砸地", &AudioManager::F_Play_SFX_砸地},
    {"F_Ani_Play_攻击音效1", &AudioManager::F_Play_SFX_Boss攻击},
    {"F_Ani_Play_大风车", &AudioManager::F_Play_SFX_大风车},
    {"F_Ani_Play_呱呱跳砸", &AudioManager::F_Play_SFX_呱呱跳砸},
    {"F_Ani_Play_呱呱跳", &AudioManager::F_Ani_Play_呱呱跳},
    {"F_Ani_Play_挥砍", &AudioManager::F_Play_SFX_挥砍},
    {"F_Ani_Play_拔刀", &AudioManager::F_Play_SFX_拔刀},
    {"F_Ani_Play_AudioC_小呱呱死亡", &AudioManager::F_Play_SFX_小呱呱死亡},
    {"F_Ani_Play_AudioC_撞击", &AudioManager::F_Play_SFX_撞击},
    {"F_Ani_Play_虎先锋直拳", &AudioManager::F_Play_SFX_虎先锋直拳},
    {"F_Play_SFX_虎先锋咆哮", &AudioManager::F_Play_SFX_虎先锋咆哮},
    {"F_Ani_Play_SFX_投掷", &AudioManager::F_Play_SFX_投掷},
    {"F_Ani_Play_SFX_重砸", &AudioManager::F_Play_SFX_重砸},
    {"F_Ani_Play_SFX_大落雷", &AudioManager::F_Play_SFX_大落雷},
    {"F_Ani_Play_SFX_小电流", &AudioManager::F_Play_SFX_小电流},
};

}  // namespace

void EnemyMono组件::Describe(Fields& f) {
  f("_Rb2D", _Rb2D);
  f("_Ani", _Ani);
  f("_C_攻击判断", _C_攻击判断);
  f("_视野范围", _视野范围);
  f("_攻击范围", _攻击范围);
  f("_GO_定身术特效", _GO_定身术特效);
  f("_SR_Model", _SR_Model);
  f("_SR_影子", _SR_影子);
  f("_Co2D_自身碰撞器", _Co2D_自身碰撞器);
  f("_Tsf_移动目标", _Tsf_移动目标);
  f("_Tsf_HP", _Tsf_HP);
  f("_EnemyID", _EnemyID);
  f("_EnemyID2", _EnemyID2);
  f("_C_活动范围", _C_活动范围);
  f("_弓箭Prefab", _弓箭Prefab);
  f("_拍地板特效Prefab", _拍地板特效Prefab);
  f("_C_弹道_剑气Prefab", _C_弹道_剑气Prefab);
  f("_死亡后跳", _死亡后跳);
}

void EnemyMono组件::Expose(Operations& operations) {
  for (const auto& [name, play] : kClipSounds) {
    // The method pointer is copied into the handler, because the loop's own binding is gone by the
    // time a clip calls it. The manager is looked up at each call, not at registration.
    operations(name,
               {this, [play = play](const Argument&) { (*AudioManager::Instance().*play)(); }});
  }
  // Stands outside the table because it hands the clip's number on, while the table's methods take
  // nothing.
  operations("F_Ani_Play_AudioC_撞击_音量",
             {this, [](const Argument& 音量) {
                AudioManager::Instance()->F_Play_SFX_撞击_音量(音量.number);
              }});
  operations("F_Ani_屏幕震动", this, &EnemyMono组件::F_Ani_屏幕震动);
  operations("F_Ani_生成拍地板特效", this, &EnemyMono组件::F_Ani_生成拍地板特效);
  operations("F_Ani_生成地裂", this, &EnemyMono组件::F_Ani_生成地裂);
}

Ref<Animator> PartsAnimator(const Component& enemy) {
  const auto parts = enemy.object().Get<EnemyMono组件>();
  return parts ? parts->_Ani : Ref<Animator>();
}

void EnemyMono组件::F_死亡(Vec2 beAttack_Pos) {
  // A second call drops the sequence under way and starts afresh, so two of them never move the
  // same body at once.
  _Cor_死亡.Stop();
  _Cor_死亡 = Start(Cor_死亡(beAttack_Pos));
}

Routine EnemyMono组件::Cor_死亡(Vec2 beAttack_Pos) {
  AudioManager::Instance()->F_Play_SFX_小妖死亡();
  // He turns towards the blow while the velocity below points away from it, so he flies backwards.
  Face(object(), beAttack_Pos.x > object().Position().x);
  if (_死亡后跳) {
    _Ani->Play("死亡前跳跃");
    // The throw is purely horizontal, and zero if the blow came from directly above or below.
    // Unhindered, 18 units a second for 0.5 seconds carries the body 9 units.
    _Rb2D->velocity = AwayFrom(beAttack_Pos, object()) * 18;
    co_await Seconds(0.5f);

    // The collider stays on through the flight and goes off as the body comes to rest. The other
    // branch has no flight, so it turns the collider off at once.
    _Co2D_自身碰撞器->SetEnabled(false);
    _Rb2D->velocity = {};
    _Ani->Play("倒地");
    co_await Seconds(1);
  } else {
    _Co2D_自身碰撞器->SetEnabled(false);
    _Rb2D->velocity = {};
    _Ani->Play("受击");
    co_await Seconds(0.35f);

    _Ani->Play("倒地");
    co_await Seconds(0.85f);
  }
  co_await BlinkOut();
  co_await NextFrame();
  object().SetActive(false);
}

Routine EnemyMono组件::BlinkOut() {
  for (int blink = 0; blink < 5; ++blink) {
    for (const float alpha : {0.f, 1.f}) {
      // Each blink hides model and shadow together for 0.1 seconds and shows them for 0.1. Ending
      // on alpha 1 leaves the sprites opaque for whoever uses the object next.
      _SR_Model->color.a = _SR_影子->color.a = alpha;
      co_await Seconds(0.1f);
    }
  }
}

void EnemyMono组件::F_发射弹道(const Template<C_弹道>& projectile, Vec2 startPos, Vec2 endPos,
                               float atk, Ref<IBeAttack> 排除对象) {
  AudioManager::Instance()->F_Play_SFX_弓狼射箭();
  // Only the direction is handed on, so the distance to endPos makes no difference to the shot.
  projectile.InstantiateAt(startPos)->F_Init((endPos - startPos).Normalized(), atk,
                                             std::move(排除对象));
}

void EnemyMono组件::F_Ani_屏幕震动(float 持续时间) {
  CameraController::Instance()->F_屏幕震动(持续时间, 0.25f, 13);
}

void EnemyMono组件::F_Ani_生成拍地板特效(float size) {
  _拍地板特效Prefab.InstantiateAt(object().Position())->SetLocalScale({size, size});
}

void EnemyMono组件::F_Ani_生成地裂(float 偏移距离) {
  // The sign mirrors both the offset and the effect: an offset of 2 lands 2 units to the right of
  // a figure facing right, and 2 to the left of one facing left.
  const float facing = Facing(object());
  _拍地板特效Prefab.InstantiateAt(object().Position() + Vec2{偏移距离 * facing, 0})
      ->SetLocalScale({facing, 1});
}

}  // namespace piying
