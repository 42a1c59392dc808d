// The hero's own effects: the glow of a charge, and the ghost that a perfect dodge leaves behind.
#pragma once

#include "engine/scene/object.h"

namespace piying {

class Sprite;
struct EventArgs_Player_豆子_Change;

// Its object is shown only while he charges, but it follows the bean count all the time.
class Player_蓄力特效 final : public Component {
 public:
  void Describe(Fields& f) override;
  void F_Init();

 private:
  void F_豆子变化切换特效(const EventArgs_Player_豆子_Change& beans);

  // One for each bean count, from 0.
  std::vector<Ref<Object>> _List_蓄力阶段特效;
};

class Player_完美闪避残影 final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void OnStart() override;
  void F_延时销毁() { object().Destroy(); }

  Ref<Sprite> figure_;
};

}  // namespace piying
