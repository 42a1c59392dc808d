// The carousel on the levelling screen from which the hero's spirit is chosen: three icons over the
// unlocked spirits, and an arrow each side. A slide's clip names the new spirit and frees the
// arrows.
#pragma once

#include "engine/canvas/controls.h"
#include "game/tables.h"

namespace piying {

class Animator;
class UI_InGame_Main_修行;

class My修行_精魄选择 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  static int F_得到范围内循环的索引(int currI, int count);

  void F_打开修行面板();
  void F_关闭修行();
  void F_Btn_点击按钮_is左箭头(bool is左箭头);
  void F_选中按钮();
  // Takes in spirits unlocked while the screen is open, keeping the one in the middle.
  void Refresh();

  // The events of the two slides.
  void F_Ani_提示当前选中的精魄() { F_选中按钮(); }
  void F_Ani_可以点击按钮();

  int _在List中索引 = 0;
  int _打开时精魄 = 1005;
  int _当前选中精魄 = 1005;
  bool _CanClickBtn = true;
  std::vector<DataInfo_Player技能> list_所有已解锁技能;

 private:
  void OnCreate() override;
  void Rebuild();
  void F_设置技能图片();
  const Asset<Picture>& IconAt(int index) const;

  Ref<Animator> _Ani_精魄选择;
  Ref<UI_InGame_Main_修行> _UI_InGame_Main_修行;
  Ref<Image> _Img_1, _Img_2, _Img_3, _Img_4;
  // Shown in the carousel's place while there are no spirits, if the template has one.
  Ref<Object> emptyNote_;
  // The name of the spirit in the middle, if the template has a place for it.
  Ref<Text> nameLabel_;
  // For a spirit that the table gives no icon.
  Asset<Picture> anonymous_;
};

// One arrow: the first click selects it, and each further click slides the carousel.
class MyUI修行精魄选择 final : public Component, public PointerListener {
 public:
  void Describe(Fields& f) override;

  bool _已选中 = false;

 private:
  void OnCreate() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnClick();

  Ref<Image> _Img;
  bool _IsLeftBtn = false;
  Color _选中颜色{0, 1, 0, 1};
  Ref<Button> _Btn;
  Ref<My修行_精魄选择> _My修行_精魄选择;
};

}  // namespace piying
