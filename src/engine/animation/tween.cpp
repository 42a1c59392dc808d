/*
 * Keeps tweens in one list and steps them at each RunTweens call. A tween is either a leaf, whose
 * begin builds a setter for its target, or a sequence that seeks its members on its own clock. A
 * leaf's first step takes shared properties from other tweens on its target and then gets the
 * setter, which each step feeds with the eased fraction. Killing and finishing only raise a flag;
 * the list is swept after the loop.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/canvas/controls.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/drawing/camera.h"
#include "engine/phases.h"

namespace piying {
namespace {

// World and local moves share kX and kY, so a later one of either sort takes over from the other.
// kUnshared is never taken away, so several TweenValue tweens on one target run side by side.
enum Property : unsigned {
  kX = 1,
  kY = 2,
  kScale = 4,
  kRgb = 8,
  kAlpha = 16,
  kAmount = 32,
  kUnshared = 64
};

// Takes the eased fraction of the way, and the properties that no later tween has taken over.
using Setter = std::function<void(float t, unsigned held)>;

}  // namespace

struct TweenState {
  struct Member {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsSequence() const { return !begin; }

  // True if `test` holds for this tween or for any below it.
  template <class Test>
  bool Any(const Test& test) {
    return test(*this) ||
           std::ranges::any_of(members, [&](Member& m) { return m.tween->Any(test); });
  }

  // One destroyed target ends the whole sequence, even if that member had already finished. A
  // sequence's own target stays empty, so it must not be tested.
  bool Alive() {
    return !ended && !Any([](TweenState& part) { return !part.IsSequence() && !part.target; });
  }

  void Seek(float time);

  Owner target;
  unsigned properties = 0;
  std::function<Setter()> begin;  // reads the starting value
  Setter set;
  std::vector<Member> members;
  float duration = 0, lastStart = 0;
  double elapsed = 0;
  std::function<float(float)> ease = [](float t) { return Eased(Ease::OutQuad, t); };
  Handler<> onComplete;
  bool unscaled = false, yoyo = false, inSequence = false, ended = false;
};

namespace {

Global<std::vector<std::shared_ptr<TweenState>>> tweens;  // in the order they were made

Tween Launch(std::shared_ptr<TweenState> state) {
  return Tween(tweens->emplace_back(std::move(state)));
}

Tween Launch(Owner target, unsigned properties, float seconds, std::function<Setter()> begin) {
  if (!target) ThrowEmptyHandle();
  auto state = std::make_shared<TweenState>();
  state->target = std::move(target);
  state->properties = properties;
  state->duration = std::max(seconds, 0.f);
  state->begin = std::move(begin);
  return Launch(std::move(state));
}

// `wanted` in the properties that a tween holds, and `now` in the others.
float Masked(float now, float wanted, unsigned held) { return held ? wanted : now; }

// Each axis bit reaches only its own component, while a bit such as kScale passes both masks and
// carries x and y together: 4 & ~2 and 4 & ~1 are both 4.
Vec2 Masked(Vec2 now, Vec2 wanted, unsigned held) {
  return {Masked(now.x, wanted.x, held & ~kY), Masked(now.y, wanted.y, held & ~kX)};
}

Color Masked(Color now, Color wanted, unsigned held) {
  return (held & kRgb ? wanted : now).WithAlpha(Masked(now.a, wanted.a, held & kAlpha));
}

// The start is read when begin runs, not here. Each step reads the target afresh, so components
// this tween does not hold keep what others gave them. At t == 1 the goal itself is written, free
// of rounding.
template <class Target, class T, class Get, class Set>
Tween Carry(const Ref<Target>& target, unsigned properties, T to, float seconds, Get get, Set set) {
  return Launch(target, properties, seconds, [=]() -> Setter {
    return [=, from = T(std::invoke(get, *target))](float t, unsigned held) {
      const T wanted = t == 1 ? to : Lerp(from, to, t);
      std::invoke(set, *target, Masked(std::invoke(get, *target), wanted, held));
    };
  });
}

template <class Target, class T>
Tween CarryField(const Ref<Target>& target, unsigned properties, T Target::*field, T to,
                 float seconds) {
  return Carry(target, properties, to, seconds, field,
               [=](Target& t, T value) { t.*field = value; });
}

Tween CarryPosition(const Ref<Object>& target, unsigned axes, Vec2 to, float seconds) {
  return Carry(target, axes, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween CarryLocalPosition(const Ref<Object>& target, unsigned axes, Vec2 to, float seconds) {
  return Carry(target, axes, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

// Takes its properties from every tween that started before it, even one that a pause has kept from
// its first step. A member of a sequence starts only when its turn comes.
void Overrule(const TweenState& winner) {
  // Holds until the loop meets the winner, since the list is in order of making. The winner has no
  // setter yet, so it cannot strip itself.
  bool older = true;
  for (const auto& other : *tweens) {
    older &= other.get() != &winner;
    if (other->target == winner.target && (other->set || (older && !other->inSequence)))
      other->properties &= ~(winner.properties & ~kUnshared);
  }
}

}  // namespace

void TweenState::Seek(float time) {
  const bool over = !yoyo && Clock::Reached(time, duration);
  if (IsSequence()) {
    // By index: a member's completion may add to the sequence, or kill it.
    for (size_t i = 0; i < members.size() && !ended; ++i) {
      // A copy, as a completion that adds a member may move the vector's storage.
      const Member member = members[i];
      if (!member.tween->ended && Clock::Reached(time, member.start))
        member.tween->Seek(over ? member.tween->duration : time - member.start);
    }
  } else {
    if (!set) {
      // Must come before set is filled, because Overrule knows a started tween by its setter.
      Overrule(*this);
      set = begin();
    }
    // A zero duration counts as one lap, which avoids dividing by zero. Yoyo folds laps into a
    // triangle wave: 0.25 gives 0.25, 1.5 gives 0.5 and 2 gives 0 again.
    const float laps = over || duration == 0 ? 1 : time / duration;
    const float t = yoyo ? 1 - std::abs(1 - std::fmod(laps, 2.f)) : Clamp01(laps);
    if (properties) set(ease(t), properties);
  }
  // The flag goes up before the callback, which therefore sees the tween as finished. A sequence
  // that a member's completion has killed does not complete.
  if (over && !std::exchange(ended, true)) onComplete();
}

Tween& Tween::Eased(Ease ease) {
  state_->ease = [ease](float t) { return piying::Eased(ease, t); };
  return *this;
}

Tween& Tween::Eased(Curve curve) {
  state_->ease = [curve = std::move(curve)](float t) { return curve.At(t); };
  return *this;
}

Tween& Tween::Unscaled() {
  state_->unscaled = true;
  return *this;
}

Tween& Tween::Yoyo() {
  state_->yoyo = true;
  return *this;
}

Tween& Tween::Then(Handler<> onComplete) {
  state_->onComplete = std::move(onComplete);
  return *this;
}

Tween& Tween::Append(const Tween& member) {
  state_->lastStart = state_->duration;
  return Join(member);
}

// The member's duration is read now, so a nested sequence has to be filled first. The member stays
// in the global list, where inSequence keeps RunTweens from stepping it too.
Tween& Tween::Join(const Tween& member) {
  member.state_->inSequence = true;
  state_->members.push_back({state_->lastStart, member.state_});
  state_->duration = std::max(state_->duration, state_->lastStart + member.state_->duration);
  return *this;
}

Tween& Tween::Hold(float seconds) {
  state_->duration += seconds;
  return *this;
}

bool Tween::Running() const { return state_ && state_->Alive(); }

void Tween::Kill() {
  if (!state_) return;
  // The test comes out false for each part, so Any does not stop early and the whole tree is
  // marked.
  state_->Any([](TweenState& part) { return !(part.ended = true); });
}

Tween Sequence() { return Launch(std::make_shared<TweenState>()); }

void KillTweens(const Owner& target) {
  if (!target) return;
  for (const auto& tween : *tweens) {
    if (tween->Any([&](TweenState& part) { return part.target == target; })) Tween(tween).Kill();
  }
}

void phases::RunTweens() {
  // Steps a copy, since a callback may make tweens and so grow the list; those take their first
  // step in the next run.
  for (const auto& tween : std::vector(*tweens)) {
    if (tween->inSequence || tween->ended) continue;
    if (!tween->Alive()) {
      Tween(tween).Kill();
    } else if (const float delta = tween->unscaled ? Clock::kUnscaledDelta : Clock::Delta();
               delta > 0) {
      Guarded([&] { tween->Seek(static_cast<float>(tween->elapsed += delta)); });
    }
  }
  std::erase_if(*tweens, [](const auto& tween) { return tween->ended; });
}

Tween FadeTo(const Ref<Tinted>& target, float alpha, float seconds) {
  // The white is only a carrier: kAlpha alone keeps the target's own red, green and blue.
  return CarryField(target, kAlpha, &Tinted::color, kWhite.WithAlpha(alpha), seconds);
}

Tween FadeTo(const Ref<CanvasGroup>& target, float alpha, float seconds) {
  return CarryField(target, kAlpha, &CanvasGroup::alpha, alpha, seconds);
}

Tween TintTo(const Ref<Tinted>& target, Color color, float seconds) {
  return CarryField(target, kRgb | kAlpha, &Tinted::color, color, seconds);
}

Tween FillTo(const Ref<Image>& target, float fill, float seconds) {
  return Carry(target, kAmount, fill, seconds, &Image::Fill, &Image::SetFill);
}

Tween SlideTo(const Ref<Slider>& target, float value, float seconds) {
  return Carry(target, kAmount, value, seconds, &Slider::Amount, &Slider::SetAmount);
}

Tween ZoomTo(const Ref<Camera>& target, float size, float seconds) {
  return CarryField(target, kAmount, &Camera::size, size, seconds);
}

Tween MoveTo(const Ref<Object>& target, Vec2 position, float seconds) {
  return CarryPosition(target, kX | kY, position, seconds);
}

Tween MoveXTo(const Ref<Object>& target, float x, float seconds) {
  return CarryPosition(target, kX, {x, 0}, seconds);
}

Tween MoveYTo(const Ref<Object>& target, float y, float seconds) {
  return CarryPosition(target, kY, {0, y}, seconds);
}

Tween MoveLocalTo(const Ref<Object>& target, Vec2 position, float seconds) {
  return CarryLocalPosition(target, kX | kY, position, seconds);
}

Tween MoveLocalYTo(const Ref<Object>& target, float y, float seconds) {
  return CarryLocalPosition(target, kY, {0, y}, seconds);
}

Tween ScaleTo(const Ref<Object>& target, Vec2 scale, float seconds) {
  return Carry(target, kScale, scale, seconds, &Object::LocalScale, &Object::SetLocalScale);
}

Tween Shake(const Ref<Object>& target, float seconds, float strength, int vibrations,
            float randomness) {
  // At least 2, so that one stop lies away from rest. With 10 vibrations over 0.5 seconds there
  // are 5 jolts and 6 stops: zero, then 1, 0.8, 0.6 and 0.4 times strength, then zero.
  const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrations) * seconds));
  std::vector<Vec2> stops{{}};
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0; i < jolts - 1; ++i) {
    stops.push_back(Vec2::FromAngle(angle) * strength *
                    (1 - static_cast<float>(i) / static_cast<float>(jolts)));
    angle += 180 + Random::Range(-randomness, randomness);
  }
  stops.emplace_back();

  // The rest position is the one at the call: by the first step an older shake has moved it again.
  const Setter jolt = [=, rest = target->LocalPosition()](float t, unsigned held) {
    const float along = t * static_cast<float>(jolts);
    // At t == 1 along equals jolts, one leg too far; the clamp keeps the last leg and lets its
    // fraction reach 1.
    const int leg = Clamp(static_cast<int>(along), 0, jolts - 1);
    const Vec2 away =
        Lerp(stops[leg], stops[leg + 1], Eased(Ease::OutQuad, along - static_cast<float>(leg)));
    target->SetLocalPosition(Masked(target->LocalPosition(), rest + away, held));
  };
  return Launch(target, kX | kY, seconds, [jolt] { return jolt; }).Eased(Ease::Linear);
}

// The target bounds the tween's life and lets KillTweens find it; the value itself goes only to
// set.
Tween TweenValue(Owner target, float from, float to, float seconds,
                 std::function<void(float)> set) {
  const Setter setter = [=](float t, unsigned) { set(t == 1 ? to : Lerp(from, to, t)); };
  return Launch(std::move(target), kUnshared, seconds, [setter] { return setter; });
}

}  // namespace piying
