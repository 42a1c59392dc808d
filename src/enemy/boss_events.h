// How an arena learns of its boss's end.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace piying {

class IBoss {
 public:
  void F_监听Boss死亡(Handler<> handler) { _Boss死亡.Add(std::move(handler)); }
  void F_监听Boss死亡_消失后(Handler<> handler) { _Boss死亡_消失后.Add(std::move(handler)); }
  void F_监听Boss死亡(Handler<Vec2> handler) { _Boss死亡_带位置.Add(std::move(handler)); }
  void F_监听Boss死亡_消失后(Handler<Vec2> handler) {
    _Boss死亡_带位置_消失后.Add(std::move(handler));
  }
  // Called on the first boss of an arena that has several.
  virtual void F_特殊调用1() {}

  // The victory banner is shown before the defeat is recorded.
  bool _开启Boss死亡UI = true;
  // When the defeat has been recorded.
  Event<> _Boss死亡;
  Event<Vec2> _Boss死亡_带位置;
  // When the body has lain, before it blinks out.
  Event<> _Boss死亡_消失后;
  Event<Vec2> _Boss死亡_带位置_消失后;

 protected:
  ~IBoss() = default;
};

}  // namespace piying
