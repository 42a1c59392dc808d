// Bars that show an amount: plain, with a ghost that lags behind, and the staff's charge.
#pragma once

#include "engine/canvas/canvas.h"

namespace piying {

class ItemUI_能量条 : public Component {
 public:
  void Describe(Fields& f) override;
  virtual void F_SetVal(float currVal, float maxVal);

  Ref<Image> _Img_实;
  // Optional: what is left, as a number (the gourd's drinks), and a mark shown while nothing is.
  Ref<Text> count;
  Ref<Object> emptyMark;
};

// The ghost behind the fill shows for a moment how much a blow took.
class ItemUI_生命值 : public ItemUI_能量条 {
 public:
  void Describe(Fields& f) override;

  Ref<Image> _Img_虚;

 private:
  void OnFrame() override;
};

// The hero's health, whose ghost also runs ahead, in another colour, when he is healed.
class ItemUI_Player_生命值 final : public ItemUI_生命值 {
 public:
  void Describe(Fields& f) override;
  void F_SetVal(float currVal, float maxVal) override;

  Color _虚_扣血, _虚_回血;

 private:
  void OnFrame() override;

  bool _is扣血 = false;
};

// The charge, and the focus beans it has earned.
class C_UI_蓄力 final : public Component {
 public:
  void Describe(Fields& f) override;
  void F_SetVal(float currVal, float maxVal);
  void F_Set豆子(int val);

  Ref<Image> _Img_实;
  std::vector<Ref<Image>> _List_豆子图片;
  // Over the second and the third bean, until the hero's level allows them.
  Ref<Object> _豆子锁1, _豆子锁2;
};

}  // namespace piying
