/*
 * Runs a called cloud from landing to departure. Its collider stays off until the landing clip has
 * played, and from then on the hero's entering and leaving show and hide the panel and add and
 * remove the key handler. Take-off turns the collider off again and destroys the object when its
 * clip ends, while a map switch destroys it at once. Either way OnDestroy cleans up the handler,
 * the subscription and the panel.
 */
#include "level/taxi_cloud.h"

#include "engine/scene/delay.h"
#include "framework/events.h"
#include "framework/timers.h"
#include "game/game_manager.h"
#include "game/input_manager.h"
#include "game/layers.h"
#include "ui/taxi_panel.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

constexpr float kPanelLingers = 0.1f;

}  // namespace

void C_出租云::Describe(Fields& f) {
  f("_Tsf_UI", _Tsf_UI, kRequired);
  f("_Co2d", _Co2d, kRequired);
  f("_Ani", _Ani, kRequired);
}

// A whistle may send it off again before it has started.
void C_出租云::OnCreate() {
  _Co2d->SetEnabled(false);
  // Clip lengths are gathered by name because the landing and take-off timers below look them up.
  for (const auto& clip : _Ani->ClipLengths()) _Dict_AniName_time.TryAdd(clip.name, clip.item);
  id = Vix_TimerManager::Instance()->FreshID();
}

void C_出租云::OnStart() {
  _ItemUI_出租云 = UIManager::Instance()->F_Get_ItemUI_出租云();
  _ItemUI_出租云->_可见性(false);
  _ItemUI_出租云->F_SetPos(_Tsf_UI->Position());
  EventArgs_切换地图_开始::Subscribe(this, &C_出租云::F_销毁);
  // F_起飞后销毁 has already started the take-off clip and its timer, so landing now would play over it
  // and turn the collider back on.
  if (_已起飞) return;
  _Ani->Play("降落");
  Vix_TimerManager::Instance()->AddTimer(&object(), id, _Dict_AniName_time.At("降落"),
                                         [this] { _Co2d->SetEnabled(true); });
}

void C_出租云::OnTriggerEnter(Collider& other) {
  if (other.Layer() != kHeroLayer) return;
  _ItemUI_出租云->F_SetPos(_Tsf_UI->Position());
  _ItemUI_出租云->_可见性(true);
  Listen(true);
}

void C_出租云::OnTriggerExit(Collider& other) {
  if (other.Layer() != kHeroLayer) return;
  _ItemUI_出租云->_可见性(false);
  Listen(false);
}

void C_出租云::Listen(bool on) {
  auto& key = MyInputManager::Instance()->_Key_Down_交互;
  on ? key.Add(this, &C_出租云::F_上云) : key.Remove(this, &C_出租云::F_上云);
}

void C_出租云::AfterFrame() {
  if (GameManager::_CanPlay && _ItemUI_出租云 && _ItemUI_出租云->_可见性())
    _ItemUI_出租云->F_SetPos(_Tsf_UI->Position());
}

void C_出租云::F_上云() {
  // The key stays bound while play is suspended, so the press is checked here and not when the
  // handler is added.
  if (GameManager::_CanPlay) _ItemUI_出租云->F_上云();
}

void C_出租云::F_起飞后销毁() {
  _已起飞 = true;
  _Co2d->SetEnabled(false);
  _Ani->SetTrigger("起飞");
  Vix_TimerManager::Instance()->AddTimer(&object(), id, _Dict_AniName_time.At("起飞"),
                                         [this] { object().Destroy(); });
}

void C_出租云::OnDestroy() {
  // The cloud can go while the hero still stands on it, without an exit contact to remove the
  // handler.
  Listen(false);
  EventArgs_切换地图_开始::UnSubscribe(this, &C_出租云::F_销毁);
  if (const Ref<ItemUI_出租云> panel = _ItemUI_出租云) {
    // The delayed call hangs on the panel's object and holds its own reference, since this
    // component will be gone when it runs.
    Delay::Call(kPanelLingers, {&panel->object(), [panel] { panel->object().Destroy(); }});
  }
}

}  // namespace piying
