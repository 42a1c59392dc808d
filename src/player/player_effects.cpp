/*
 * Shows the charge glow that matches the bean count, and fades out a dodge's ghost before removing
 * it.
 */
#include "player/player_effects.h"

#include "engine/animation/tween.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/delay.h"
#include "framework/events.h"

namespace piying {

void Player_蓄力特效::Describe(Fields& f) {
  f("_List_蓄力阶段特效", _List_蓄力阶段特效, kRequired);
}

void Player_蓄力特效::F_Init() {
  EventArgs_Player_豆子_Change::Subscribe(this, &Player_蓄力特效::F_豆子变化切换特效);
}

void Player_蓄力特效::F_豆子变化切换特效(const EventArgs_Player_豆子_Change& beans) {
  for (int count = 0; const Ref<Object>& stage : _List_蓄力阶段特效) {
    // Only the stage whose index equals the count is shown: at 2 beans, the third.
    stage->SetActive(count++ == beans._当前Val);
  }
}

void Player_完美闪避残影::Describe(Fields& f) { f("figure", figure_, kRequired); }

void Player_完美闪避残影::OnStart() {
  // The fade takes 0.9, so it is over before the destruction at 2.
  FadeTo(figure_, 0, 0.9f).Eased(Ease::InOutSine);
  Delay::Call(2, {this, &Player_完美闪避残影::F_延时销毁});
}

}  // namespace piying
