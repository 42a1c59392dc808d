// The landlord's quest. He stands in two maps, and is in one of them at each stage: drunk before
// the golden gate (1), away (2), back for the sobering stone (3), and gone, the gate open (4).
#pragma once

#include "engine/scene/object.h"
#include "game/ids.h"

namespace piying {

class C_黄金之国_门;

inline constexpr int kLandlordQuestDone = 4;

class C_对话_猪员外 final : public Component {
 public:
  // What he says: at the manor, before the golden gate, and there again with the sobering stone.
  static constexpr Enum_对话 kAtTheManor = Enum_对话::黄袍员外任务3,
                             kAtTheGate = Enum_对话::黄袍员外任务1,
                             kGivenTheStone = Enum_对话::新朱员外任务解锁对话;

  void Describe(Fields& f) override;
  void Expose(Operations& operations) override;

  void F_触发对话();
  // The next autosave stores the stage.
  void F_猪员外_二阶段();
  void F_猪员外_三阶段();
  void F_猪员外_四阶段();

  bool _在黄金之国 = false;
  Ref<Object> _GO_对话角色;
  Ref<Collider> _Co_碰撞, _Co_触发;
  // May be empty.
  Ref<C_黄金之国_门> _黄金之国_门;

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider&) override { F_触发对话(); }
};

}  // namespace piying
