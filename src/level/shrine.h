// The earth god's shrine, where the hero lights incense to save, and comes back to life.
#pragma once

#include "level/usable.h"

namespace piying {

class C_土地庙 final : public Usable {
 public:
  void Describe(Fields& f) override;

  // Somewhere to place a hero who arrives here.
  Vec2 F_得到范围内随机点() const;
  void F_上香();
  const Ref<WorldWidget>& _ItemUI_存档点() const { return offer.prompt(); }

  // The arrival area, and its corners.
  Ref<Collider> _BC2D_传送位置;
  Vec2 _Pos1, _Pos2;
  // The incense counts for `_当前香_MapID`, not for the map the shrine stands in.
  bool _开启指定ID上香 = false;
  int _当前香_MapID = -1;

 private:
  Ref<WorldWidget> NewPrompt() override { return PromptSaying("上香"); }
  void Use() override { F_上香(); }
  void OnCreate() override;
};

}  // namespace piying
