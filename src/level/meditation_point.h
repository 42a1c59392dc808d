// A quiet spot to sit; the first time at each one is worth experience.
#pragma once

#include "level/usable.h"

namespace piying {

class C_打坐点 final : public Usable {
 public:
  void Describe(Fields& f) override;
  void F_打坐();
  const Ref<WorldWidget>& _ItemUI_打坐点() const { return offer.prompt(); }

  int _打坐点ID = -1;

 private:
  Ref<WorldWidget> NewPrompt() override { return PromptSaying("打坐"); }
  void Use() override { F_打坐(); }
};

}  // namespace piying
