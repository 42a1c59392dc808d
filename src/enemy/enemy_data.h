// One enemy's numbers and flags, shared by its AI and all its states.
#pragma once

#include "enemy/enemy_parts.h"
#include "enemy/services.h"
#include "framework/dictionary.h"
#include "framework/state_machine.h"

namespace piying {

class EnemyAI_Base;
class ItemUI_EnemyHP;

// Bosses put a further state of their own under 飞升.
PIYING_ENUM(EnemyStateName_Type, 站立, 散步, 追击, 攻击, 受击, 倒地, 死亡, 飞升);

class Enemy_StateData_Base : public IStateData, protected EnemyServices {
 public:
  explicit Enemy_StateData_Base(EnemyAI_Base& mono);
  // The second step of construction, since it asks a subclass for its health bar.
  void F_初始化();

  virtual bool _视野范围有敌人();
  virtual bool _攻击范围有敌人();
  virtual Vec2 _Pos_追击目标位置();
  void F_强制清空追击();

  virtual void F_获取血条UI();
  virtual void F_设置UI血量(float currHP, float maxHP, bool _可见性);
  virtual void F_设置UI位置(Vec2 pos);

  virtual void F_重置死亡状态() { _Is死亡 = false; }
  // Whole again and at home, but for the poise threshold, which stays as it has grown.
  virtual void F_显示();
  virtual void F_隐藏();
  virtual void F_销毁();

  const Ref<EnemyAI_Base> _Mono;
  const Ref<EnemyMono组件> _Mono组件;
  float _StartDrag = 0;
  Vec2 _StartPos;

  float _MaxHP = 0, _Curr生命 = 0, _Atk = 0, _击杀经验值 = 0;
  // Poise: the gauge, the threshold at which it staggers, and that threshold's growth each time.
  float _Curr僵直数值 = 0, _Max僵直数值 = 0, _僵直数值增长 = 0, _僵直数值上限 = 0;
  float _攻击欲望 = 80;
  float _站立时间_x = 0, _站立时间_y = 0, _追击时间_x = 0, _追击时间_y = 0;

  bool _Is死亡 = false;
  // Fading back home, untouchable.
  bool _Is虚幻 = false;
  Ref<ItemUI_EnemyHP> _UI_HP;
  MyDictionary<std::string, float> _Dict_Anis_name_time;
};

}  // namespace piying
