// How the autoplayer fights: it reads wind-ups as a player does, rolls, drinks, and strikes back.
#pragma once

#include "dev/autoplay/hands.h"
#include "engine/scene/object.h"

namespace piying {
class EnemyAI_Base;
class PlayerController;
}  // namespace piying

namespace piying::dev {

class Fighter {
 public:
  explicit Fighter(Hands& hands) : hands_(hands) {}

  // Every living enemy that can be hit, nearest first.
  static std::vector<Ref<EnemyAI_Base>> Foes(Vec2 from);
  // True if staying alive has taken up this frame.
  bool Defend(PlayerController& hero, const std::vector<Ref<EnemyAI_Base>>& foes);
  // Strikes if the target is in reach, and else returns the spot to strike it from.
  std::optional<Vec2> Attack(PlayerController& hero, const Object& target);

 private:
  Hands& hands_;
};

}  // namespace piying::dev
