/*
 * Provides short-lived effects and the hooks through which animations, by operation name, play
 * sounds and shake the camera. The afterimage component runs a routine that leaves fading copies
 * of its sprite behind, each an effect of its own.
 */
#include "level/effects.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/operations.h"
#include "framework/events.h"
#include "framework/timers.h"
#include "game/audio_manager.h"
#include "game/camera_controller.h"
#include "level/aiming.h"

namespace piying {

void C_特效::Expose(Operations& operations) {
  operations("F_Ani_Play_爆炸", this, &C_特效::F_Ani_Play_爆炸);
}

void C_特效::OnCreate() { EventArgs_切换地图_开始::Subscribe(this, &C_特效::F_On_Event_切换地图); }

void C_特效::F_Ani_Play_爆炸() { AudioManager::Instance()->F_Play_SFX_爆炸(); }

void C_特效_火花::F_Init(Vec2) {
  PointAlong(*_Tsf_Model, Random::InsideUnitDisc());
  Vix_TimerManager::Instance()->AddTimer(this, 0.1f, [this] { object().Destroy(); });
}

void C_特效_残影残留::Describe(Fields& f) {
  f("_残影间隔", _残影间隔);
  f("_残影持续时间", _残影持续时间);
  f("_SR", _SR, kRequired);
}

void C_特效_残影残留::OnEnable() {
  // Ends an earlier routine first, so enabling again does not leave two trails running.
  F_停止生成();
  _AAA = Start(AAA());
}

Routine C_特效_残影残留::AAA() {
  // Copied once: a change to _残影间隔 takes effect at the next enable.
  const float interval = _残影间隔;
  co_await EndOfFrame();
  for (;;) {
    LeaveAfterimage();
    co_await Seconds(interval);
  }
}

void C_特效_残影残留::LeaveAfterimage() {
  const Vec2 scale = object().WorldScale();
  const auto image = Object::Create("Afterimage");
  image->SetPosition(object().Position());
  image->SetLocalScale(scale);
  // Multiplying by the horizontal scale turns the heading round for a mirrored object: (1, 0) at
  // scale -1 becomes (-1, 0).
  PointAlong(*image, Heading(object()) * scale.x);
  const auto sprite = image->Add<Sprite>();
  sprite->CopyLook(*_SR);
  FadeTo(sprite, 0, _残影持续时间).Then({image, &Object::Destroy});
  // Gives the copy the map-change subscription made in C_特效::OnCreate.
  image->Add<C_特效>();
}

void C_Ani_事件::Expose(Operations& operations) {
  operations("F_销毁", this, &C_Ani_事件::F_销毁);
  operations("F_Ani_屏幕震动", this, &C_Ani_事件::F_Ani_屏幕震动);
  operations("F_Ani_Play_爆炸", this, &C_Ani_事件::F_Ani_Play_爆炸);
  operations("F_Ani_Play_爆炸_炸弹桶", this, &C_Ani_事件::F_Ani_Play_爆炸_炸弹桶);
  operations("F_Ani_Play_SFX_爆炸电流", this, &C_Ani_事件::F_Ani_Play_SFX_爆炸电流);
  operations("F_Ani_Play_SFX_大落雷", this, &C_Ani_事件::F_Ani_Play_SFX_大落雷);
  operations("F_Ani_Play_SFX_小落雷", this, &C_Ani_事件::F_Ani_Play_SFX_小落雷);
}

void C_Ani_事件::F_Ani_屏幕震动(float 持续时间) {
  // The animation chooses the duration; the other two values are fixed for each shake started
  // here.
  CameraController::Instance()->F_屏幕震动(持续时间, 0.15f, 12);
}

void C_Ani_事件::F_Ani_Play_爆炸() { AudioManager::Instance()->F_Play_SFX_爆炸(); }
void C_Ani_事件::F_Ani_Play_爆炸_炸弹桶() { AudioManager::Instance()->F_Play_SFX_炸弹桶(); }
void C_Ani_事件::F_Ani_Play_SFX_爆炸电流() { AudioManager::Instance()->F_Play_SFX_爆炸电流(); }
void C_Ani_事件::F_Ani_Play_SFX_大落雷() { AudioManager::Instance()->F_Play_SFX_大落雷(); }
void C_Ani_事件::F_Ani_Play_SFX_小落雷() { AudioManager::Instance()->F_Play_SFX_落雷(); }

}  // namespace piying
