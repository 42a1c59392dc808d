// Dangerous things that bosses put into the world. Each is given its numbers once, runs on its own,
// and goes with the map.
#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/template.h"
#include "player/hitbox.h"

namespace piying {

class Body;
class Picture;
class Sprite;

class Hazard : public Component {
 protected:
  void OnCreate() override;
};

// A spear of thunder. The object stands where it will land, and sends out rings from there.
class C_亢金_雷枪 final : public Hazard {
 public:
  void Describe(Fields& f) override;

  // Called in this order.
  void F_Init_生成(Vec2 pos_雷枪, Vec2 dir_雷枪, float dis_距离);
  void F_设置伤害(float 雷枪_伤害, float 雷枪_击退, float 电圈_伤害, float 电圈_击退);
  void F_发射() { Start(Cor_发射()); }

  float _飞行速度 = 20;
  Ref<Object> _Tsf_雷枪;
  Ref<Sprite> _SR_雷枪, _SR_影子;
  Ref<C_攻击判断> _C_攻击判断_自身;
  Template<C_攻击判断> _C_电圈_Prefab;

 private:
  Routine Cor_发射();
  void F_生成电圈(Vec2 pos);

  float _dis_距离 = 0, _电圈_伤害 = 0, _电圈_击退 = 0;
  // Shows where it will come down for as long as it is there, unlike the shadow, which shows
  // only as it arrives.
  Ref<Sprite> landingMark_;
};

// Raises `count` + 1 spikes one after another, along a line.
class C_地刺生成器 final : public Hazard {
 public:
  void Describe(Fields& f) override { f("_地刺1", _地刺1, kRequired); }
  void F_Init(float 延时, Vec2 dir, int count, float 伤害);

  Template<C_攻击判断> _地刺1;

 private:
  Routine Cor_Init(float 延时, Vec2 dir, int count, float 伤害);
};

// A pool of poison, which hurts on entering and again every `频率` seconds.
class C_大呱呱4_毒液 final : public Hazard {
 public:
  void Describe(Fields& f) override;

  void F_Init(int 阵营, float 伤害, float 频率, float 持续时间);
  void F_对范围内敌人造成伤害() { _C_攻击判断->F_对范围人员造成伤害(); }
  void F_结束();

  Ref<Sprite> _SR_Model;
  Ref<C_攻击判断> _C_攻击判断;

 private:
  void OnCreate() override;
};

// A bottle that bursts into a pool where it lands, or on the hero.
class C_蛇司药毒瓶 final : public Hazard {
 public:
  void Describe(Fields& f) override;

  void F_Init(Vec2 目标位置, int 阵营);
  void F_Init(Vec2 目标位置, float 每秒伤害, float 频率, float 持续时间, int 阵营);

  float _飞行速度 = 5;
  Ref<Object> _Tsf_Model;
  Template<C_大呱呱4_毒液> _毒液_Prefab;
  // Of the model's fall.
  Curve _AC;
  // For the pool.
  int _阵营 = 2;
  float _每次伤害 = 5, _频率 = 0.2f, _持续时间 = 8;

 private:
  void OnTriggerEnter(Collider& other) override;
  void F_爆炸();
  void F_生成一个毒液();

  // A child that stays on the spot where the bottle will land.
  Ref<Object> landingMark_;
  bool burst_ = false;
};

// The beetle that the Yellow Wind calls to charge across the floor.
class C_黄风带圣_召唤蝜蝂 final : public Hazard {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_Init(Vec2 dir, float 伤害, int 阵营);
  void F_Ani_生成震荡波();

  Ref<C_攻击判断> _C_攻击判断;
  Ref<Body> _Rb2D;
  float _Speed = 5;
  Template<> _震荡波Prefab;
};

// Gives each icicle one of several shapes.
class C_大呱呱3_随机冰锥 final : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<Sprite> _SR_冰锥;
  std::vector<Asset<Picture>> _List_冰锥;

 private:
  void OnCreate() override;
};

// The flash with which a golden body strikes back: switched on by its owner, off by itself.
class C_黄眉金身反击 final : public Component {
  void OnEnable() override { _几帧后关闭 = 3; }
  void OnStep() override;

  int _几帧后关闭 = 0;
};

}  // namespace piying
