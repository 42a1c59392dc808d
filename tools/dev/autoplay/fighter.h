// How the autoplayer fights: it reads wind-ups as a player does, rolls, drinks, and strikes back.
// Like a player it sees only what is on the screen, and answers a thing a moment after it shows.
#pragma once

#include <optional>
#include <vector>

#include "dev/autoplay/hands.h"
#include "engine/scene/object.h"

namespace piying {
class Collider;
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
  // True if a spell, the spirit or the form is cast this frame, or the cast begun last frame goes
  // on. Each waits for a moment that it suits: a boss, a crowd, or danger.
  bool Cast(PlayerController& hero, const std::vector<Ref<EnemyAI_Base>>& foes);
  bool Chording() const { return chord_.has_value(); }
  // Stand and strike only: no rolls, drinks or spells, and no stepping after a foe out of reach.
  void Mash(PlayerController& hero, const Object& target);

 private:
  // When each move and each shot or hazard on the screen was first seen, in game time; a thing
  // gone from view is forgotten, so that it is new when it shows again.
  struct Move {
    Ref<EnemyAI_Base> foe;
    std::string clip;
    float time = 0;
    double seenAt = 0;
  };
  struct Harm {
    Ref<Collider> shape;
    double seenAt = 0;
  };
  void Look(const std::vector<Ref<EnemyAI_Base>>& foes);
  std::optional<Vec2> Break(PlayerController& hero, Vec2 gap, float reach);
  bool AboutToStrike(EnemyAI_Base& foe) const;
  bool HarmIsNear(Vec2 position) const;

  Hands& hands_;
  std::vector<Move> moves_;
  std::vector<Harm> harms_;
  // A spell is the right trigger held with a face button: the trigger goes down first, and this
  // button a frame later.
  std::optional<std::string> chord_;
};

}  // namespace piying::dev
