// 雪僵尸, a corpse frozen on the pass. After every reset of its map it stands as a frost-rimed
// statue in one of a few still poses, until the hero comes within its reach or strikes it. It
// lunges in one, two or three blows, and lunges twice more as it dies.
#pragma once

#include "enemy/swordsman.h"

namespace piying {

class Picture;

class EnemyAI_雪僵尸 final : public EnemyAI_狼剑客 {
 public:
  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;
  void BeAttack(AttackInfo& attackInfo) override;
  void F_重置() override;
  // Notes first whether the disguise may end with the state that is being left.
  void ChangeState(EnemyStateName_Type state) override;

  // Shows a still pose, drawn at random, in place of the model.
  virtual void F_随机静止姿势();
  virtual void F_取消静止伪装();
  // The frost cracking off, if the still pose is showing.
  void F_破冰();

  // The disguise is on.
  bool _已重置需静止 = true;
  // Leaving 站立 now ends the disguise.
  bool _可以修改_已重置需静止 = false;
  Ref<Sprite> _SR_静止;
  std::vector<Asset<Picture>> _List_静止_Sprite;
  // A burst of frost, if the template has one.
  Ref<Object> _GO_破冰;

 protected:
  void SetUp() override;
};

}  // namespace piying
