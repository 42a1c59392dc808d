// Scenery that moves, or gets out of the way.
#pragma once

#include "engine/drawing/sprite.h"
#include "engine/scene/template.h"

namespace piying {

class Sprite;

// A foreground that turns translucent while the hero is behind it.
class C_前景层 final : public Component {
 public:
  void Describe(Fields& f) override { f("_Tsf_虚化层", _Tsf_虚化层, kRequired); }

  Ref<Object> _Tsf_虚化层;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Fade(float alpha);

  std::vector<Ref<Sprite>> _List_SR_图层;
  int Count = 0;
};

// One picture that does the same, less strongly, and for the hero's doubles too.
class C_场景_玩家在下面就半透明 final : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<Sprite> _SR;

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

// A big figure that steps back behind the hero wherever it would hide him: close enough either way
// for their figures to cover one another (about their two half-widths side by side), and in front
// of him by less than its height. Elsewhere it stands where its feet say.
class DrawnBehindHero final : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<Object> model;
  float across = 3.5f;
  float height = 3.5f;

 private:
  void AfterFrame() override;
};

// Bobs up and down for ever.
class C_上下浮动 final : public Component {
  void OnStart() override;
};

// Someone who stands in the water.
struct C_水面_生成_角色移动波纹_单个角色信息 {
  explicit C_水面_生成_角色移动波纹_单个角色信息(Ref<Object> tsf)
      : _Tsf(std::move(tsf)), lastPos(_Tsf->Position()) {}
  // Whether a ripple is due: at every check while he moves, at every fourth while he stands.
  bool F_轮询();

  Ref<Object> _Tsf;
  Vec2 lastPos;
  int 轮询次数 = 0;
};

// Water that ripples round whoever wades in it.
class C_水面_生成_角色移动波纹 final : public Component {
 public:
  void Describe(Fields& f) override;
  void F_移除(const Ref<Object>& tsf);

  Template<> _GO_Prefab_波纹;
  float _间隔 = 0.2f;

 private:
  using Wader = C_水面_生成_角色移动波纹_单个角色信息;

  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFrame() override;
  void Reset();

  std::vector<Wader> _List_水面上的角色;
  float timer = 0;
};

}  // namespace piying
