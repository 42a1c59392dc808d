// What bars the way until the story has got far enough.
#pragma once

#include "engine/scene/object.h"

namespace piying {

// The old temple's door, which is open once every bell has been rung.
class C_旧观音禅院_门 final : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<Object> _GO_门打开, _GO_门碰撞;

 private:
  void OnEnable() override;
};

// The golden kingdom's gate, which the landlord opens.
class C_黄金之国_门 final : public Component {
 public:
  void Describe(Fields& f) override { f("_GO_门关闭", _GO_门关闭, kRequired); }
  void F_开门();

  // Has a sprite.
  Ref<Object> _GO_门关闭;

 private:
  void OnEnable() override;
};

// The cellar under the tiger's pool of blood. With the tiger dead and the stone's essence in hand,
// stepping up to the pool drains it for good.
class C_卧虎寺_血池地窖 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;
  void F_虎先锋死亡();

  Ref<Collider> _Co2D_地窖开关;
  Ref<Object> _GO_提示缺少道具, _GO_台阶空气墙, _传送区域_地窖, _GO_地窖门;
  // Has a sprite.
  Ref<Object> _GO_血池;

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void ShowEntrance(bool shown);

  bool _虎先锋死亡 = false, 获得石之厉 = false, _地窖入口已开启 = false;
};

// Says why there is no way on, for as long as the hero stands there.
class C_前路不通 final : public Component {
 public:
  void Describe(Fields& f) override { f("_前路不通提示", _前路不通提示); }

  std::string _前路不通提示 = "前路不通！";

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace piying
