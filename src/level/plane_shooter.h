// The shooter in the sky. When its map is shown, the hero is set on his cloud at the start, the
// sky streams past, and bat planes appear in the spawn area every second or few and shoot at him.
// When the battle's time is out they all fall, the wall in the middle opens and the hero is flown
// to the end and launched on to the right. The clouds that drift by are a component of their own.
#pragma once

#include "enemy/map_object.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace piying {

class EnemyAI_青蝠_飞机;
class PlayerController;

class C_飞机大战 final : public Component, public IEnemy {
 public:
  // One strip of the background, streaming left and wrapping round by its width.
  struct C_背景移动 {
    void Describe(Fields& f);
    void OnLateUpdate(float dt);

    Ref<Object> _Tsf_背景;
    float _背景_移动速度 = 5;
    float _背景_宽度 = 20;
  };

  void Describe(Fields& f) override;

  void F_显示() override;
  void F_隐藏() override;
  void F_重置() override {}

  void F_生成飞机();
  Vec2 F_得到范围内随机点() const;
  void F_结束打飞机();

  Ref<Object> _Tsf_Start;
  float _飞机大战时间 = 60;
  Clock::Countdown _飞机大战时间_Timer;
  Ref<Object> _Tsf_结束位置1;
  Ref<Object> _中墙;
  Template<EnemyAI_青蝠_飞机> _青蝠_飞机_Prefab;
  // Its position is the middle of the spawn area, its scale the area's size.
  Ref<Object> _Tsf_飞机_生成范围;
  Vec2 _Pos1, _Pos2;
  bool _开始打飞机 = false;
  std::vector<C_背景移动> _List_背景移动;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void AfterFrame() override;
  // Sets the hero on his cloud at the start.
  void Mount();
  // A respawn here, or a game continued here, puts him back on his feet after the map is shown.
  void F_切换地图结束();
  Routine Cor_飞机大战中();
  Routine Cor_结束打飞机();
  // Once he is dead the battle waits for the respawn, which takes the map away.
  bool HeroIsDown() const;

  RoutineHandle _Cor_飞机大战中, _Cor_结束打飞机;
  bool _battleOn = false;
  Ref<PlayerController> _hero;
  Tween _flight;
};

// Clouds that drift left across the view and come round again at the right, somewhere new.
class C_飞机大战_飘云 final : public Component {
 public:
  void Describe(Fields& f) override;

  float _云速度 = 3;
  Ref<Object> _Tsf_List_云;
  std::vector<Ref<Object>> _List_云;
  // The top left and bottom right of the area, and how far to the right a cloud may come back.
  Ref<Object> _Tsf_左上, _Tsf_右下, _Tsf_缓冲区间;
  Vec2 _Pos_左上, _Pos_右下;
  float _X_缓冲区间 = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace piying
