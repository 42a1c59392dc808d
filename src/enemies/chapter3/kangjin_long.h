// 亢金龙, the thunder dragon of the third chapter. Claws, tail, breath and a charge across the
// arena; it never staggers, and once it is down to 56 % its blows call down more lightning.
#pragma once

#include "enemy/attack_state.h"
#include "enemy/boss.h"
#include "level/projectiles.h"

namespace piying {

class EnemyAI_亢金龙 final : public EnemyAI_Boss {
 public:
  // At or below this share of its health the extra lightning is unlocked.
  static constexpr float kUnlockShare = 0.56f;

  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  Enum_对话 _对话类型_死亡() const override { return Enum_对话::击败亢金龙; }

  // Every blow hurts and pushes it back a little; none staggers it.
  void BeAttack(AttackInfo& attackInfo) override;

  void F_Ani_Play_SFX_敲地();
  // A thunder ball from the mouth, once the extra lightning is unlocked.
  void F_Ani_生成雷球();

  MoveRow 雷球;
  // [0] is the spot before its claws.
  std::vector<Ref<Object>> _Tsf_三连大落雷;
  std::vector<Ref<Object>> _Tsf_三连1_大落雷, _Tsf_三连2_大落雷, _Tsf_三连3_大落雷;
  std::vector<Ref<Object>> _Tsf_四角;
  Ref<Object> _Tsf_龙息_雷球, _Tsf_攻击位置_方;
  Template<C_弹道> _C_弹道_雷球_Prefab;
  Template<C_攻击判断> _C_大落雷_Prefab, _C_电圈_Prefab;
  bool _解锁特效攻击 = false;

 private:
  void F_添加状态() override;
  // Its own sounds, one for each kind of blow.
  void F_Ani_Play_龙爪();
  void F_Ani_Play_龙尾();
  void F_Ani_Play_龙吟();
  void F_Ani_Play_龙车();
};

}  // namespace piying
