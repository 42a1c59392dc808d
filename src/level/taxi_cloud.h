// The cloud that the hero calls: it lands by him, offers a ride while he stands on it, and opens
// the list of shrines to fly to. A new call sends the old cloud off.
#pragma once

#include "engine/animation/animator.h"
#include "framework/dictionary.h"

namespace piying {

class ItemUI_出租云;

class C_出租云 final : public Component {
 public:
  void Describe(Fields& f) override;

  void F_上云();
  void F_起飞后销毁();
  void F_销毁() { object().Destroy(); }

  Ref<Object> _Tsf_UI;
  Ref<ItemUI_出租云> _ItemUI_出租云;
  Ref<Collider> _Co2d;
  Ref<Animator> _Ani;
  MyDictionary<std::string, float> _Dict_AniName_time;
  int id = 0;
  bool _已起飞 = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void AfterFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Listen(bool on);
};

}  // namespace piying
