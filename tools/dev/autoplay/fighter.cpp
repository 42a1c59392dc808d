#include "dev/autoplay/fighter.h"

#include "dev/autoplay/navigator.h"
#include "dev/autoplay/survey.h"
#include "enemies/chapter3/huangmei.h"
#include "enemy/boss.h"
#include "enemy/enemy_ai.h"
#include "engine/animation/clip.h"
#include "engine/core/clock.h"
#include "engine/drawing/camera.h"
#include "level/projectiles.h"
#include "player/player_controller.h"
#include "player/player_data.h"

namespace piying::dev {
namespace {

constexpr float kStaffReach = 2.6f, kInLine = 0.7f;
// A blow that is this close in time and space is rolled through.
constexpr float kWarning = 0.1f, kDangerousDistance = 9, kNearMiss = 1.2f;
// The soonest that anything seen is acted on: a quick player's reaction.
constexpr double kReaction = 0.2;
constexpr float kThirsty = 0.45f;
// Kept for a roll.
constexpr float kStaminaReserve = 0.3f;
// A full charge: begun with this much stamina, this far from the foe; its blow rushes on this far.
constexpr float kChargeStamina = 0.8f, kChargeDistance = 7, kFullRush = 6;
// How near foes must be for each spell to be worth its mana, and how many make a crowd.
constexpr float kImmobiliseRange = 6, kClonesRange = 8, kStealthRange = 5, kSpiritRange = 7,
                kFormRange = 8;
constexpr int kCrowd = 2;
// Stealth is an escape: it is cast while this hurt.
constexpr float kHurt = 0.5f;

bool Hostile(const Collider& shape) {
  if (const auto hitbox = shape.object().GetInParents<C_攻击判断>())
    return hitbox->_阵营 != kHeroFaction;
  const auto projectile = shape.object().GetInParents<C_弹道>();
  return projectile && projectile->_阵营 != kHeroFaction;
}

Rect InView() {
  const auto camera = Camera::Main();
  if (!camera) return {};
  const Vec2 half{camera->size * Camera::kAspect, camera->size};
  return {camera->object().Position() - half, 2 * half};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x <= b.Max().x && b.min.x <= a.Max().x && a.min.y <= b.Max().y &&
         b.min.y <= a.Max().y;
}

// Gold turns every blow but a fully charged one.
bool Golden(const Object& foe) {
  const auto boss = foe.Get<EnemyAI_黄眉>();
  return boss && boss->_金身();
}

// In his second shape, being held still or mobbed by clones only turns him to gold or turns the
// clones.
bool Turns(const EnemyAI_Base& foe) {
  const auto boss = dynamic_cast<const EnemyAI_黄眉*>(&foe);
  return boss && (boss->_是二阶段 || boss->_金身());
}

const Clip* Playing(EnemyAI_Base& foe) {
  const Animator& animator = *foe.Parts()._Ani;
  return FindNamed(animator.Animations().clips, animator.State());
}

}  // namespace

std::vector<Ref<EnemyAI_Base>> Fighter::Foes(Vec2 from) {
  auto foes = Survey::All<EnemyAI_Base>();
  std::erase_if(foes, [](const auto& foe) {
    return foe->_阵营() == kHeroFaction || foe->_Data()._Is死亡 || foe->_Data()._Is虚幻;
  });
  std::ranges::stable_sort(
      foes, {}, [&](const auto& foe) { return Distance(from, foe->object().Position()); });
  return foes;
}

void Fighter::Look(const std::vector<Ref<EnemyAI_Base>>& foes) {
  const double now = Clock::Now();
  const Rect view = InView();
  // A move is new when its clip changes or starts over.
  std::vector<Move> moves;
  for (const auto& foe : foes) {
    if (!view.Contains(foe->object().Position())) continue;
    const Animator& animator = *foe->Parts()._Ani;
    const auto known = std::ranges::find(moves_, foe, &Move::foe);
    const bool same =
        known != moves_.end() && known->clip == animator.State() && known->time <= animator.Time();
    moves.push_back({foe, animator.State(), animator.Time(), same ? known->seenAt : now});
  }
  moves_ = std::move(moves);

  std::vector<Harm> harms;
  for (const auto& shape : Survey::All<Collider>()) {
    if (shape->Layer() != kHitboxLayer || !shape->Running() || !Hostile(*shape) ||
        !Overlap(view, BoundsOf(*shape)))
      continue;
    const auto known = std::ranges::find(harms_, shape, &Harm::shape);
    harms.push_back({shape, known != harms_.end() ? known->seenAt : now});
  }
  harms_ = std::move(harms);
}

// The move has been seen long enough to be answered, and its blow is about to land: how long a
// move takes to land is learnt by watching it.
bool Fighter::AboutToStrike(EnemyAI_Base& foe) const {
  const auto move = std::ranges::find_if(moves_, [&](const Move& move) {
    return move.foe.Get() == &foe && Clock::Now() - move.seenAt >= kReaction;
  });
  const Clip* clip = Playing(foe);
  if (move == moves_.end() || !clip || foe._Is被定) return false;
  return std::ranges::any_of(clip->cues, [&](const Clip::Cue& cue) {
    const float wait = cue.time - move->time;
    return cue.action == Clip::Cue::Action::On && clip->tracks[cue.track].path == "Hitbox" &&
           wait > 0 && wait < kWarning;
  });
}

bool Fighter::HarmIsNear(Vec2 position) const {
  return std::ranges::any_of(harms_, [&](const Harm& harm) {
    return harm.shape && Clock::Now() - harm.seenAt >= kReaction &&
           BoundsOf(*harm.shape).Grown(kNearMiss).Contains(position);
  });
}

bool Fighter::Defend(PlayerController& hero, const std::vector<Ref<EnemyAI_Base>>& foes) {
  Look(foes);
  const Vec2 here = hero.object().Position();
  const auto striker = std::ranges::find_if(foes, [&](const auto& foe) {
    return Distance(here, foe->object().Position()) < kDangerousDistance && AboutToStrike(*foe);
  });
  // A charge is kept through a foe's wind-up, out of his way, and given up only to a blow at hand.
  const bool charging = hero._FSM.currStateName == Player_StateName_Type::蓄力;
  if ((striker != foes.end() && !charging) || HarmIsNear(here)) {
    if (!foes.empty()) hands_.Walk(foes.front()->object().Position() - here);
    hands_.Tap("east");
    return true;
  }

  const Player_StateData& stats = *hero._Data();
  if (stats._Curr生命() > kThirsty * stats._Max生命() || stats._Curr酒() == 0) return false;
  hands_.Tap("leftShoulder");
  return true;
}

std::optional<Vec2> Fighter::Attack(PlayerController& hero, const Object& target) {
  const Rect body = BoundsOf(*target.Get<Collider>());
  const Vec2 gap = body.Center() - hero.object().Position();
  const float reach = body.size.x / 2 + kStaffReach, side = Side(gap.x > 0);
  const Player_StateData& stats = *hero._Data();
  if (Golden(target)) return Break(hero, gap, reach);
  if (std::abs(gap.x) > reach || std::abs(gap.y) > kInLine + body.size.y / 2) {
    return body.Center() - Vec2{side * (reach - 1), 0};
  }

  if (stats.Facing() != side) {
    hands_.Walk({side, 0});
  } else if (stats._Curr豆子() > 0 && stats._重攻击衔接切手技) {
    hands_.Tap("north");
  } else if (stats._Curr气力() > kStaminaReserve * stats._Max气力()) {
    hands_.Tap("west");
  }
  return std::nullopt;
}

// Gold turns every blow but a fully charged one: he charges out of the foe's way, then closes in
// and lets go where the blow's rush carries him on to it. Short of stamina he keeps away.
std::optional<Vec2> Fighter::Break(PlayerController& hero, Vec2 gap, float reach) {
  const Player_StateData& stats = *hero._Data();
  const bool charging = hero._FSM.currStateName == Player_StateName_Type::蓄力;
  const bool charged = stats._Curr豆子() >= Player_StateData::kMostBeans;
  const float side = Side(gap.x > 0);
  const bool inLine = std::abs(gap.y) < kInLine;
  if (charging && charged) {
    if (std::abs(gap.x) < reach + kFullRush && inLine && stats.Facing() == side)
      return std::nullopt;
    hands_.Hold("north");
    hands_.Walk(gap);
    return std::nullopt;
  }
  if (charging || (hero._Is_正常移动() && stats._Curr气力() > kChargeStamina * stats._Max气力()))
    hands_.Hold("north");
  if (gap.Length() < kChargeDistance) hands_.Walk(-gap);
  return std::nullopt;
}

void Fighter::Mash(PlayerController& hero, const Object& target) {
  const float side = Side(target.Position().x > hero.object().Position().x);
  if (hero._Data()->Facing() != side) {
    hands_.Walk({side, 0});
  } else {
    hands_.Tap("west");
  }
}

bool Fighter::Cast(PlayerController& hero, const std::vector<Ref<EnemyAI_Base>>& foes) {
  if (chord_) {
    hands_.Hold("rightTrigger");
    hands_.Tap(*chord_);
    chord_.reset();
    return true;
  }
  if (foes.empty() || !hero._Is_正常移动()) return false;

  const Player_StateData& stats = *hero._Data();
  const Vec2 here = hero.object().Position();
  const EnemyAI_Base& nearest = *foes.front();
  const float gap = Distance(here, nearest.object().Position());
  const auto within = [&](float range) {
    return std::ranges::count_if(
        foes, [&](const auto& foe) { return Distance(here, foe->object().Position()) < range; });
  };
  const bool boss = dynamic_cast<const EnemyAI_Boss*>(&nearest) != nullptr;
  const bool hurt = stats._Curr生命() < kHurt * stats._Max生命();

  const auto cast = [&](const std::string& button) {
    hands_.Hold("rightTrigger");
    chord_ = button;
    return true;
  };
  if (stats._IsOk_定身术() && gap < kImmobiliseRange && !nearest._Is被定 && !Turns(nearest) &&
      (boss || within(kImmobiliseRange) >= kCrowd))
    return cast("west");
  if (stats._IsOk_身外身法() && gap < kClonesRange && !Turns(nearest) &&
      (boss || within(kClonesRange) > kCrowd))
    return cast("south");
  // A way out when hurt, and against a boss an opening for the blow from hiding while the
  // immobilise cools down.
  if (stats._IsOk_聚形散气() && gap < kStealthRange && (hurt || (boss && !stats._IsOk_定身术())))
    return cast("north");
  if (stats._IsOk_化形() && boss && gap < kFormRange) return cast("east");
  if (stats._IsOk_精魄() && boss && gap < kSpiritRange &&
      stats.Facing() == Side(nearest.object().Position().x > here.x)) {
    hands_.Tap("rightShoulder");
    return true;
  }
  return false;
}

}  // namespace piying::dev
