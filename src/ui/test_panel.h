// The developers' panel in play: switches for the debug flags, buttons that change the save, a list
// of every map to jump to, a level editor and a test spawn. It exists only behind the launcher's
// switch; without it the panel stays invisible and takes nothing.
#pragma once

#include "engine/scene/template.h"
#include "ui/ui_base.h"

namespace piying {

class Button;
class CanvasGroup;
class InputField;
class Slider;
class Text;
class Toggle;

class UI_InGame_歪瓜_传送按钮 final : public Component {
 public:
  void Describe(Fields& f) override;
  void F_Init(int mapID, const std::string& text);

  Ref<Button> _Btn;
  Ref<Text> _Text;
  int _MapID = 0;
};

class UI_InGame_歪瓜 final : public Component {
 public:
  // The open chapter when none is.
  static constexpr int kNone = 666;

  void Describe(Fields& f) override;

  void F_传送按钮部分();
  // Opens a chapter's maps, or closes them when they are already open.
  void F_点击章节按钮(int index);
  // Shown or hidden by the panel action, when the launcher allows the panel at all.
  void F_切换显示();

  int EditedLevel() const { return level_; }
  int currID = kNone;
  bool _ = false;

  Ref<CanvasGroup> _CG;
  Ref<Toggle> _Toggle_10倍攻击, _Toggle_3豆状态, _Toggle_免疫伤害, _Toggle_10倍移速;
  Ref<Toggle> _Toggle_解锁猪, _Toggle_解锁四姐;
  Ref<Button> _Button_喝假酒, _Button_经验加66, _Button_初始状态, _Btn_神秘按钮, _Btn_原地上香,
      _Btn_转送, _Button_重置技能, _Button_解锁四技, _Button_解锁精魄, _Button_恢复所有对话,
      _Button_删除所有对话, _Button_加时间, _Button_减时间, _Btn_减号, _Btn_加号, _Btn_确定等级;
  // What the mystery button drops at the hero's feet: one of 黄风大圣's tornadoes.
  Template<Object> _Prefab_龙卷风;
  // Shows and hides the panel where there is no keyboard; it stays in sight while the panel is
  // hidden.
  Ref<Button> _Btn_开关;

  Ref<Object> _Tsf_传送子按钮;
  std::vector<Ref<Button>> _List_Btn_章节;
  std::vector<Ref<Object>> _List_Tsf_章节;
  Template<UI_InGame_歪瓜_传送按钮> _Item_传送按钮;

  Ref<InputField> _Text_等级;
  Ref<Slider> _Slider_透明度;

 private:
  void OnEnable() override;
  void OnStart() override;

  void FromSave();
  void WireSwitches();
  void WireButtons();
  void SetLevel(int level);

  bool listOpen_ = false;
  int level_ = 0, maxLevel_ = 0;
};

}  // namespace piying
