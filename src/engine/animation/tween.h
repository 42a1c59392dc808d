// Tweens: a value carried to a goal over time. One starts running when it is made, from whatever
// the value is at its first step, and is dropped without completing when its target is destroyed.
//
//   FadeTo(mask, 1, 0.5f).Eased(Ease::OutCubic).Unscaled().Then({this, &Screen::OnCovered});
//   Sequence().Append(ScaleTo(tip, {1, 1}, 0.2f)).Join(FadeTo(text, 1, 0.2f)).Hold(1).Append(...);
#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/object.h"

namespace piying {

class Camera;
class CanvasGroup;
class Image;
class Slider;
class Tinted;
struct TweenState;

// A handle; dropping it leaves the tween running.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // Out-quad when none is named.
  Tween& Eased(Ease ease);
  Tween& Eased(Curve curve);
  Tween& Unscaled();
  // There and back for ever.
  Tween& Yoyo();
  Tween& Then(Handler<> onComplete);

  // For sequences, which take their members over and run them on their own clock. Append starts a
  // member when all before it have ended, Join together with the last one appended.
  Tween& Append(const Tween& member);
  Tween& Join(const Tween& member);
  Tween& Hold(float seconds);

  bool Running() const;
  // Stops where it is, without completing. Does nothing to an empty or finished tween.
  void Kill();

 private:
  std::shared_ptr<TweenState> state_;
};

Tween Sequence();
// Also stops every sequence that has a member on this target. An object and its components are
// different targets.
void KillTweens(const Owner& target);

// Of two tweens on one property of a target, the one that started later moves it; the other runs
// out its time and completes.
Tween FadeTo(const Ref<Tinted>& target, float alpha, float seconds);
Tween FadeTo(const Ref<CanvasGroup>& target, float alpha, float seconds);
Tween TintTo(const Ref<Tinted>& target, Color color, float seconds);
Tween FillTo(const Ref<Image>& target, float fill, float seconds);
Tween SlideTo(const Ref<Slider>& target, float value, float seconds);
Tween ZoomTo(const Ref<Camera>& target, float size, float seconds);
Tween MoveTo(const Ref<Object>& target, Vec2 position, float seconds);
Tween MoveXTo(const Ref<Object>& target, float x, float seconds);
Tween MoveYTo(const Ref<Object>& target, float y, float seconds);
Tween MoveLocalTo(const Ref<Object>& target, Vec2 position, float seconds);
Tween MoveLocalYTo(const Ref<Object>& target, float y, float seconds);
Tween ScaleTo(const Ref<Object>& target, Vec2 scale, float seconds);
// Jolts the local position `vibrations` times a second, fading out, and ends where it began. Each
// jolt goes opposite to the last, give or take `randomness` degrees.
Tween Shake(const Ref<Object>& target, float seconds, float strength, int vibrations,
            float randomness = 90);
// Any other number.
Tween TweenValue(Owner target, float from, float to, float seconds, std::function<void(float)> set);

}  // namespace piying
