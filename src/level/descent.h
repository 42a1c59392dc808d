// The descent: a shaft of floors made as the hero falls, and a view that scrolls steadily down it.
// Webs above the view hurt him and knock him through whatever he stands on; the dark below it
// kills him. After so many floors the bottom comes up, the view stops on it, and once he has
// landed there the camera follows him again. Every floor it makes goes with its map.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/template.h"

namespace piying {

class Animator;
class Body;
class C_攻击判断;
class C_是Tobble就下地狱100层;
class Camera;
class PlayerController;
class Sprite;

// The hero himself, alive or not, when this collider is his body.
Ref<PlayerController> HeroOf(const Collider& other);

// A floor of the shaft. The plain one does nothing but carry him; its weight is its share of the
// draw.
class C_平台 : public Component {
 public:
  void Describe(Fields& f) override;

  float _权重 = 100;
};

// Spikes that hurt whoever stands on them, again and again while he stays.
class C_平台_尖刺平台 final : public C_平台 {
 public:
  void Describe(Fields& f) override;

  void F_持续造成伤害();
  void F_对范围内敌人造成伤害();

  Ref<C_攻击判断> _C_攻击判断;
  float _频率 = 0.35f;

 private:
  void OnStart() override;
};

// Silk drawn tight, which throws him up when he lands on it.
class C_平台_弹跳平台 final : public C_平台 {
 public:
  void Describe(Fields& f) override;

  Ref<Animator> _Ani_弹跳平台;

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

// A floor that carries him along sideways while he is on it.
class C_平台_滚动平台 final : public C_平台 {
 public:
  void Describe(Fields& f) override;

  float _速度 = 10;
  bool _玩家进入 = false;
  Ref<Body> _PCRb;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnStep() override;
};

// Gives way a while after he first sets foot on it, and does not come back.
class C_平台_碎裂平台 final : public C_平台 {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_隐藏平台();

  Ref<Sprite> _SR;
  Ref<Collider> _Co;
  float _触发后几秒碎裂 = 1.5f;
  bool _已经碎裂 = false;

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

// The side walls: a few segments under an anchor, the top one moved below the bottom one whenever
// the bottom one comes into view.
class C_是Tobble就下地狱100层_墙壁 : public Component {
 public:
  void Describe(Fields& f) override;

  virtual void F_Init();
  virtual void F_镜头移动调用(float 镜头y);
  Vec2 F_获得最下层的位置() const;

  // Between segments; negative goes down.
  float _间距 = -15.5f;
  Ref<Object> _Tsf_锚点;
  float _镜头大小 = 9;
  int _当前最上层序号 = 0;
  int _当前最下层序号 = 0;

 protected:
  void MoveSegments(float 镜头y);
};

// The rock behind the shaft, which also sinks slowly and so seems farther away.
class C_是Tobble就下地狱100层_背景 final : public C_是Tobble就下地狱100层_墙壁 {
 public:
  void Describe(Fields& f) override;

  void F_Init() override;
  void F_镜头移动调用(float 镜头y) override;

  float _速度 = 1;
};

class C_是Tobble就下地狱100层_死亡区域_下;

// The pair of zones at the top and bottom of the view, which close in as the descent begins.
class C_是Tobble就下地狱100层_死亡区域 final : public Component {
 public:
  void Describe(Fields& f) override;

  void F_Init(C_是Tobble就下地狱100层& owner, Vec2 pos);
  void F_开始下地狱();
  void F_镜头移动调用(float 镜头y);
  void F_到达底部();

  Ref<Object> _Tsf_上, _Tsf_下;
  float _开始时进入所需时间 = 1.5f;
  Ref<C_是Tobble就下地狱100层> _是Tobble就下地狱100层;
  Ref<C_是Tobble就下地狱100层_死亡区域_下> _是Tobble就下地狱100层_死亡区域_下;

 private:
  void StopMoving();
};

// The webs over the top of the view: solid, and they hurt.
class C_是Tobble就下地狱100层_死亡区域_上 final : public Component {
  void OnCollisionEnter(const Collision& collision) override;
};

// The dark under the bottom of the view: falling into it is death.
class C_是Tobble就下地狱100层_死亡区域_下 final : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<C_是Tobble就下地狱100层> _是Tobble就下地狱100层;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// The floor of the shaft, placed under the last floor once they have all been made. It brings its
// own walls and scenery, and the way on.
class C_是Tobble就下地狱100层_底部 final : public Component {
 public:
  void Describe(Fields& f) override;

  void F_Init(C_是Tobble就下地狱100层& owner);
  void F_到达底部(float posY);
  void F_镜头移动调用(float 镜头y, bool& 可以运动) const;

  bool _到达底部 = false;
  Ref<C_是Tobble就下地狱100层> _是Tobble就下地狱100层;
  // The lowest the view's lower edge may go.
  Ref<Object> _Tsf_摄像机下边缘;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// The ledge that the descent begins from: stepping on it starts the view moving, and a moment
// later it fades away under him.
class C_第一块开始平台 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_重置状态();
  void F_隐藏平台();

  Ref<C_是Tobble就下地狱100层> _C_是Tobble就下地狱100层;
  Ref<Collider> _Co_触发器, _Co;
  Ref<Sprite> _SR;

 private:
  void OnEnable() override { F_重置状态(); }
  void OnTriggerEnter(Collider& other) override;
};

class C_是Tobble就下地狱100层 final : public Component {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_EventArgs_切换地图_结束();
  void F_EventArgs_Player_死亡();
  void F_生成地板(bool 必须是平台地板);
  void F_玩家开始下地狱();
  void F_玩家成功下地狱();
  void F_玩家离开();
  void F_设置_镜头移动下限(float val);
  void F_停止背景墙壁等移动() { _镜头来时向下移动 = false; }
  void F_恢复玩家视野();
  // What this descent has made so far, for tests and tools.
  std::vector<Ref<C_平台>> Floors() const;

  float _权重Max = 0;
  std::vector<Template<C_平台>> _List_平台;
  std::vector<Template<C_平台>> _List_平台_远程敌人;
  float _最下面的普通Y值 = 0;
  Ref<C_是Tobble就下地狱100层_墙壁> _是Tobble就下地狱100层_墙壁;
  Ref<C_是Tobble就下地狱100层_背景> _是Tobble就下地狱100层_背景;
  Ref<C_是Tobble就下地狱100层_死亡区域> _是Tobble就下地狱100层_死亡区域;
  Ref<C_是Tobble就下地狱100层_底部> _是Tobble就下地狱100层_底部;
  Ref<Object> _Tsf_下地狱起点位置;
  // The floors are made under it, and go with the map.
  Ref<Object> _Tsf_平台;
  Ref<Camera> _Camera;
  bool _镜头来时向下移动 = false;
  float _镜头移动速度 = 3.5f;
  Vec2 _随机平台间隔{3, 5};
  int _每X平台必定刷新普通平台 = 4;
  int _当前连续非平台平台数量 = 0;
  int _已经生成平台数量 = 0;
  int _最大平台数量 = 50;
  bool _停止平台生成 = false;
  Vec2i _随机刷新平台数量{20, 50};
  Vec2i _随机刷新平台数量_刷新敌人{3, 5};
  int _间隔多少次后刷新敌人 = 0;
  bool _背景墙壁等可以运动 = false;
  float _镜头移动下限 = std::numeric_limits<float>::lowest();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AfterFrame() override;
  Ref<C_平台> Place(const Template<C_平台>& floor, Vec2 at);
  void ClearFloors();
  void F_到达起点();

  Tween _cameraTravel;
  // Whether entering was announced, so that leaving is announced only after it.
  bool _announced = false;
};

}  // namespace piying
