// What a map does to each object of its enemy list: enemies, but also chests and props.
#pragma once

namespace piying {

class IEnemy {
 public:
  virtual void F_隐藏() = 0;
  virtual void F_显示() = 0;
  // The hero has respawned; whatever he killed or broke is back at the next showing.
  virtual void F_重置() = 0;

 protected:
  ~IEnemy() = default;
};

}  // namespace piying
