// 黄眉, the false buddha of the lesser thunder temple: a monk with a mace and a cymbal who calls
// down thunder. His golden body shrugs off blows and strikes back; in his second fight the
// immobilise spell only makes him gild himself, and he turns the hero's clones against him. He
// fights three times in all, and two of those deaths are only changes of shape.
#pragma once

#include "enemy/boss.h"
#include "engine/animation/tween.h"
#include "framework/events.h"

namespace piying {

class C_策反Test;
class EnemyAI_猴子猴孙;
class Particles;

class EnemyAI_黄眉 final : public EnemyAI_Boss {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  Enum_对话 _对话类型_见面() const override { return _This_对话类型_见面; }
  Enum_对话 _对话类型_死亡() const override { return _This_对话类型_死亡; }

  bool _金身() const { return _m金身; }
  // Gilds him or takes the gold away, colour and outline together.
  void _金身(bool value);
  // Takes the colour on to where the flag says, for whatever stopped its fade halfway.
  void F_金身颜色到位();

  void BeAttack(AttackInfo& attackInfo) override;
  void F_金身反击();
  void F_定身(float 时间) override;
  void F_EventArgs_玩家释放身外身法(const EventArgs_玩家释放身外身法& e);
  // His first shape in the temple arena: its death only changes him.
  void F_特殊调用1() override { _死亡转阶段 = true; }

  bool _开启固定出招 = false;
  int _固定出招序号 = 1;
  Enum_对话 _This_对话类型_见面 = Enum_对话::None, _This_对话类型_死亡 = Enum_对话::None;
  bool _死亡转阶段 = false;
  Ref<Particles> _PS_消散粒子;
  Template<C_策反Test> _C_策反Test_Prefab;
  bool _下次策反猴群 = false;
  EventArgs_玩家释放身外身法::Clones _List_猴子猴孙;
  bool _初始影身 = false;
  Ref<Object> _GO_金身反击;
  Template<C_攻击判断> _C_地裂_Prefab, _C_自爆_Prefab, _C_雷暴1_Prefab, _C_雷暴2_Prefab,
      _C_雷暴3_Prefab, _C_小落雷_Prefab, _C_大落雷_Prefab, _C_电圈_Prefab, _C_右半边电圈_Prefab;
  std::vector<Ref<Object>> _Tsf_小落雷_戳锤;
  Ref<Object> _Tsf_跺脚_雷暴1, _Tsf_下砸_地裂, _Tsf_下砸_雷暴2, _Tsf_插地_雷暴3, _Tsf_自爆;
  Ref<Object> _Tsf_自爆Tsf_策反特效生成位置;
  float _Outlines_Size = 0;
  bool _是二阶段 = false;

 private:
  void F_添加状态() override;
  void SetOutline(float width);

  bool _m金身 = false;
  Tween colourTween_, outlineTween_;
};

}  // namespace piying
