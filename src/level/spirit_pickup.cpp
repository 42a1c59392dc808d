/*
 * Fades a spirit in where it is shown and, when it is absorbed, fades it out and unlocks its
 * skill, with one helper driving both sprites.
 */
#include "level/spirit_pickup.h"

#include "engine/animation/tween.h"
#include "engine/drawing/sprite.h"
#include "game/game_manager.h"

namespace piying {

void C_精魄::Describe(Fields& f) {
  Usable::Describe(f);
  f("_解锁精魄ID", _解锁精魄ID);
  f("_SR_Model", _SR_Model, kRequired);
  f("_SR_影子", _SR_影子, kRequired);
}

void C_精魄::F_显示(Vec2 pos) {
  object().SetActive(true);
  object().SetPosition(pos);
  _SR_Model->color.a = _SR_影子->color.a = 0;
  Fade(1, 0.8f, 0.85f);
}

void C_精魄::F_开箱() {
  offer.Withdraw();
  _已经开启 = true;
  Fade(0, 0, 0.5f);
  GameManager::Instance()->F_解锁_精魄技能(_解锁精魄ID);
}

void C_精魄::Fade(float model, float shadow, float seconds) {
  // Absorbing it during the 0.85 second fade-in would otherwise leave two tweens pulling at one
  // alpha.
  KillTweens(_SR_Model);
  KillTweens(_SR_影子);
  FadeTo(_SR_Model, model, seconds);
  FadeTo(_SR_影子, shadow, seconds);
}

}  // namespace piying
