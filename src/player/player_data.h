// The hero's gauges, cooldowns and flags, shared by all his states. Every gauge's setter clamps and
// tells the bus, which is how the HUD keeps up.
#pragma once

#include <string>

#include "framework/dictionary.h"
#include "framework/state_machine.h"
#include "player/hit.h"
#include "player/state_name.h"

namespace piying {

class PlayerController;
class PlayerMono组件;

class Player_StateData final : public IStateData {
 public:
  static constexpr int kMostBeans = 3;

  // Throws if the hero has no component bag.
  explicit Player_StateData(PlayerController& owner);

  void F_初始化组件();
  // Refills him. A level-up in play keeps his beans, drinks, experience and whatever he is doing.
  void F_初始化属性(bool 游戏中升级);
  // Works out the maxima from the tables and the skill tree; current values stay.
  void F_计算加点加成();
  void F_加点后调用();
  void F_触发所有事件();
  void F_增加经验(float val);
  // Regenerates stamina.
  void OnUpdate();
  void BeAttack(const AttackInfo& blow);
  // The spinning staff stops a projectile.
  void Block(const AttackInfo& blow, float stamina);
  // Where a blow came from and how hard, for the recoil; the drag of a move he was in is undone.
  void NoteBlow(const AttackInfo& blow);
  // Takes the health, with sparks when there is any to take; whatever he is doing goes on.
  void Wound(float damage);

  int _Curr等级() const { return _mCurr等级; }
  void _Curr等级(int value);
  // Health, mana and stamina go down to -0.01.
  float _Curr生命() const { return _mCurr生命; }
  void _Curr生命(float value);
  float _Curr法力() const { return _mCurr法力; }
  void _Curr法力(float value);
  float _Curr气力() const { return _mCurr气力; }
  // Any change restarts the wait before stamina regenerates.
  void _Curr气力(float value);
  float _Curr蓄力() const { return _mCurr蓄力; }
  // A full gauge becomes a bean.
  void _Curr蓄力(float value);
  int _Curr豆子() const;
  void _Curr豆子(int value);
  int _Curr酒() const { return _mCurr酒; }
  void _Curr酒(int value);
  float _Curr经验() const { return _mCurr经验; }

  // These include the permanent bonuses from chests.
  float _Max生命() const;
  float _Max法力() const;
  float _Max气力() const;
  float _攻击力() const;

  int F_获取当前豆子上限() const;
  // The factor on damage taken during a heavy blow.
  float 蓄力状态承受伤害() const;
  // The fraction of his health that one drink restores.
  float _葫芦_恢复() const { return _m葫芦_恢复; }
  bool _可以被敌人发现() const { return !_Is聚形散气 && !_Is死亡; }

  // Whether a skill can be used now. One that is unlocked but not ready says why, above his head.
  bool _IsOk_定身术() const;
  bool _IsOk_聚形散气() const;
  bool _IsOk_身外身法() const;
  bool _IsOk_化形() const;
  bool _IsOk_精魄() const;
  bool _IsOk_出租云() const;
  bool _IsOk_AK() const;

  static constexpr int _定身术TimerID = 10001;
  static constexpr int _聚形散气TimerID = 10002;
  static constexpr int _身外身法TimerID = 10003;
  static constexpr int _化形TimerID = 10004;
  static constexpr int _精魄TimerID = 10005;
  void F_设置技能CD(int id, float time);
  // Every skill is ready a second from now.
  void F_重生技能CD();

  // A few words above his head.
  void ShowTip(std::string tip) const;
  void ShowExhaustion() const;
  // 1 when he faces right, -1 when left.
  float Facing() const { return _朝向右边 ? 1.f : -1.f; }
  // Where a dash goes: the way the stick last pointed, or else straight ahead.
  Vec2 Heading() const { return _Dir.LengthSquared() >= 1e-10f ? _Dir : Vec2{Facing(), 0}; }

  const Ref<PlayerController> _Mono;
  const Ref<PlayerMono组件> _Mono组件;
  MyDictionary<std::string, float> _Dict_AniName_time;
  Player_StateName_Type 当前状态_仅显示{};
  float _mMax下一级所需经验 = 0;

  bool _朝向右边 = true;
  // Of length 1, or zero while the stick rests.
  Vec2 _Dir;

  // How the states tell BeAttack what he is doing.
  bool _可以受击 = false;
  bool _触发完美闪避 = false;
  bool _可以识破 = false;
  bool _释放蓄力状态 = false;
  bool _Is聚形散气 = false;
  bool _Is免疫远程 = false;
  bool _Is腾空 = false;
  bool _Is死亡 = false;

  // The last staggering blow.
  static constexpr float _默认受击时长 = 0.3f;
  float _本次受击时长 = _默认受击时长;
  bool _本次硬直是虚弱动作 = false;

  // The light combo: the blow that comes next, and for how long that is remembered.
  Player_StateName_Type _State_攻击连段_判定{};
  float _State_攻击连段_判定Timer = 0;
  // Within that time, a heavy press is the counter stance.
  bool _重攻击衔接切手技 = false;
  bool _成功识破 = false;
  bool _识破_打中人 = false;

  // The charge.
  int _释放豆子 = 0;
  bool _能保留豆子 = false;
  bool _是影身蓄力 = false;
  float _蓄力额外速度 = 0;

  // The immobilise spell's nearest target, and all in its range.
  Ref<I定身术> _定身目标;
  std::vector<Ref<I定身术>> _List_定身目标;
  // The transformation is to end without its puff of smoke.
  bool _强制退出化形 = false;
  bool _下地狱100层_可以跳跃 = false;

 private:
  void AnnounceLowHealth() const;
  bool CooledDown(bool ready) const;
  bool HasManaFor(int skill) const;
  // Without flinching.
  void Endure(float damage);
  void TakeHit(const AttackInfo& blow);

  int _mMax等级 = 0, _mCurr等级 = 0;
  float _mCurr经验 = 0;
  float _mMax生命 = 0, _mCurr生命 = 0;
  float _mMax法力 = 0, _mCurr法力 = 0;
  float _mMax气力 = 0, _mCurr气力 = 0;
  float _气力回转timer = 0;
  float _m攻击力 = 0;
  // The gauge towards the next bean.
  float _mMax蓄力 = 0, _mCurr蓄力 = 0;
  int _mCurr豆子 = 0;
  int _mMax酒 = 0, _mCurr酒 = 0;
  float _m葫芦_恢复 = 0;

  bool _mIsOk_定身术 = false, _mIsOk_聚形散气 = false, _mIsOk_身外身法 = false;
  bool _mIsOk_化形 = false, _mIsOk_精魄 = false;
};

}  // namespace piying
