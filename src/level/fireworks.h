// Fireworks over the New Year's arena.
#pragma once

#include <array>

#include "engine/data/resources.h"
#include "engine/scene/object.h"

namespace piying {

class Animator;
class Picture;
class Sprite;

// The pictures that all the fireworks draw from, and the patch of sky they share.
class C_烟花_控制器 final : public Component {
 public:
  using Layers = std::array<Asset<Picture>, 3>;

  void Describe(Fields& f) override;

  // Three pictures that belong together.
  Layers F_得到烟花() const;
  Asset<Picture> F_得到小烟花() const;
  Asset<Picture> F_得到亮闪闪() const;
  Vec2 F_得到随机烟花位置() const;

  std::vector<Asset<Picture>> _List_大烟花1, _List_大烟花2, _List_大烟花3;
  std::vector<Asset<Picture>> _List_小烟花, _List_亮闪闪;
  // Its scale is the size of the patch.
  Ref<Object> _Tsf_烟花位置;

 private:
  void OnCreate() override;

  Vec2 _Pos_左下, _Pos_右上;
  int _Max_Index_大烟花 = 0;
};

// Goes off every few seconds, each time somewhere else.
class C_烟花 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_Ani_烟花();
  void F_Ani_亮闪闪();

  Ref<C_烟花_控制器> _C_烟花_控制器;
  Ref<Sprite> _SR_烟花_1, _SR_烟花_2, _SR_烟花_3;
  Ref<Animator> _Ani;
  bool _Is_大烟花 = true;

 private:
  void OnEnable() override { _Cor_烟花 = Start(Cor_烟花()); }
  void OnDisable() override { _Cor_烟花.Stop(); }
  Routine Cor_烟花();
  void ShowElsewhere(const C_烟花_控制器::Layers& layers);

  RoutineHandle _Cor_烟花;
};

}  // namespace piying
