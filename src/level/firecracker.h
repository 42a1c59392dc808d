// The firecracker fight in 年兽's arena: firecrackers drop one at a time, the hero picks one up,
// carries it with its fuse burning and throws it; it bursts when the fuse runs out or when, thrown,
// it meets an enemy. A blow kicks a lying one away on a short fuse.
#pragma once

#include "engine/scene/template.h"
#include "game/ids.h"
#include "level/usable.h"
#include "player/hit.h"

namespace piying {

class Animator;
class Body;
class C_攻击判断;
class Collider;
class ItemUI_文本;
class PlayerController;
class Sprite;

class C_爆竹 final : public Component, public IBeAttack {
 public:
  // Its fuse and blast are the enemy table's.
  static constexpr Enum_Enemy kRow = Enum_Enemy::爆竹;

  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  int _阵营() const override;
  void _阵营(int) override {}
  void BeAttack(AttackInfo& attackInfo) override;

  // Falls from the sky where it was made.
  void F_空降();
  // The interact key, while the hero stands at it.
  void F_交互();
  void F_被丢出(float 倒计时, Vec2 startPos, Vec2 dir);
  void F_Ani_Set速度(float 速度);
  void F_引爆(Vec2 pos);
  // Goes out without a bang, as though it had burst: for a hero who dies holding it.
  void F_熄灭();

  const Ref<ItemUI_文本>& _ItemUI_倒计时() const { return _countdown; }
  const Ref<WorldWidget>& _ItemUI_交互键() const { return offer.prompt(); }

  Ref<Body> _Rb2D;
  Ref<Collider> _Co2D, _Co2D_触发器;
  Ref<Object> _Tsf_UI;
  Ref<Sprite> _SR;
  Ref<Object> _GO_触发特效;
  Template<C_攻击判断> _爆炸特效Prefab;
  Ref<Animator> _Ani;
  // What the hero shows over his head while he carries it.
  Template<> _GO_举起Prefab;

  bool _已经拿起 = false, _已经丢出 = false, _已经引爆 = false, _已经被攻击 = false;
  Vec2 _Dir;
  float _倒计时Timer = 0;
  Event<> _Event_引爆;

 private:
  void OnCreate() override;
  void OnDisable() override { offer.StopListening(); }
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void AfterFrame() override;
  // The fuse is lit and the label counts it down over the firecracker.
  void Light(float seconds);
  void Gone();

  Offer offer;
  Ref<ItemUI_文本> _countdown;
  Ref<PlayerController> _hero;
};

// Drops a firecracker somewhere in its area, and the next only once that one has burst.
class C_年兽爆竹生成器 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_开始生成();
  void F_停止生成() { _开始生成 = false; }
  Vec2 F_获取随机点() const;

  // Its position is the middle of the area, its scale the area's size.
  Ref<Object> _Tsf_生成范围;
  Template<C_爆竹> _爆竹Prefab;
  Vec2 _Pos_左下, _Pos_右上;
  bool _开始生成 = false;
  bool _等待上一个爆炸_已经爆炸 = false;
  Vec2 _生成间隔{1, 2};
  float _Curr生成间隔 = 0;
  float _Timer = 1;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;
  void Drop();
};

}  // namespace piying
