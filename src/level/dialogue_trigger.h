// Starts a conversation, once, when the hero walks in. Its speaker then vanishes in smoke.
#pragma once

#include "engine/scene/operations.h"
#include "engine/scene/template.h"
#include "game/ids.h"

namespace piying {

class C_对话 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_触发对话();
  void F_土地离开();
  // For an arena's events: the speaker keeps away until the fight is over.
  void F_Boss_隐藏() { object().SetActive(false); }
  void F_Boss_显示();
  void F_生成烟雾(Vec2 pos) const;
  void F_生成烟雾(const Object& at) const { F_生成烟雾(at.Position()); }

  Enum_对话 _Enum_对话类型{};
  bool _已触发对话 = false;
  // Either may be empty.
  Ref<Object> _GO_对话角色;
  Template<> _GO_烟雾爆炸特效;
  // When the trigger is enabled; when the dialogue starts; when the speaker leaves.
  EventList _Event_加载对话, _Event_触发对话, _Event_对话结束;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  int _this对话TimerID = 0;
};

}  // namespace piying
