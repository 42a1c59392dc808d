// What things in the world show on the interface: health bars, a prompt, a label. UIManager makes
// them; whoever asked for one places it every frame and destroys it in the end.
#pragma once

#include "engine/canvas/controls.h"
#include "engine/drawing/camera.h"
#include "ui/gauges.h"
#include "ui/ui_base.h"

namespace piying {

class WorldWidget : public UIBase {
 public:
  // Over a point of the world.
  void F_SetPos(Vec2 Pos) { _RTsf->SetPosition(_MainCamera->WorldToScreen(Pos)); }

 protected:
  Ref<Camera> _MainCamera;
  Ref<Object> _RTsf;  // what is moved: the widget's own object
};

template <class T>
class ItemUIBase : public WorldWidget {
 public:
  virtual Ref<T> F_Init() {
    _RTsf = &object();
    _m可见性 = true;
    _MainCamera = Camera::Main();
    return static_cast<T*>(this);
  }
};

class ItemUI_EnemyHP : public ItemUIBase<ItemUI_EnemyHP> {
 public:
  void Describe(Fields& f) override;
  void F_SetVal(float currVal, float maxVal) { _ItemUI_生命值->F_SetVal(currVal, maxVal); }

  Ref<ItemUI_生命值> _ItemUI_生命值;
};

class ItemUI_EnemyHP_带盾 final : public ItemUI_EnemyHP {
 public:
  void Describe(Fields& f) override;
  void F_SetVal_盾(float currVal, float maxVal) { _ItemUI_盾值->F_SetVal(currVal, maxVal); }

  Ref<ItemUI_生命值> _ItemUI_盾值;
};

// Stays at the foot of the screen, where the HUD stacks the bars of all bosses in a fight.
class ItemUI_BossHP final : public ItemUIBase<ItemUI_BossHP> {
 public:
  void Describe(Fields& f) override;
  void F_SetVal(float currVal, float maxVal) { _ItemUI_生命值->F_SetVal(currVal, maxVal); }
  // Up to the first "_", after which a name only tells a boss's fights apart.
  void F_设置名字(std::string_view str);

  Ref<Text> _Text_Name;
  Ref<ItemUI_生命值> _ItemUI_生命值;
};

// Says what the interact key would do here. Tapping it is pressing that key.
class ItemUI_交互 final : public ItemUIBase<ItemUI_交互> {
 public:
  void Describe(Fields& f) override;
  void F_SetText(std::string text) { _Text->text = std::move(text); }
  void F_交互();

  Ref<Button> _Btn_交互;
  Ref<Text> _Text;

 private:
  void OnStart() override;
};

class ItemUI_文本 final : public ItemUIBase<ItemUI_文本> {
 public:
  void Describe(Fields& f) override;
  void F_SetText(std::string text) { _Text_文本->text = std::move(text); }
  void F_SetColor(Color color) { _Text_文本->color = color; }
  // The label follows it from now on.
  void F_SetTarget(Ref<Object> target) { _TargetPos = std::move(target); }

  Ref<Text> _Text_文本;
  Ref<Object> _TargetPos;

 private:
  void AfterFrame() override;
};

}  // namespace piying
