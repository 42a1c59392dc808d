// Sparks, dust, leaves and mist: many small copies of one picture.
#pragma once

#include "engine/drawing/draw_list.h"
#include "engine/drawing/drawable.h"

namespace piying {

// Colours and alphas keyed apart, over times from 0 to 1. Without keys, white and opaque.
struct Gradient {
  template <class T>
  struct Key {
    float time;
    T value;
  };

  void Describe(Fields& f);
  Color At(float time) const;

  std::vector<Key<Color>> colorKeys;
  std::vector<Key<float>> alphaKeys;
};

// [time, value]
template <class T>
struct Codec<Gradient::Key<T>> {
  static void Read(const Value& value, Gradient::Key<T>& key, const Reading&) {
    key = {value.List(2, 2)[0].Float(), ReadAs<T>(value.List()[1])};
  }
};

class Particles final : public Component, public Drawable {
 public:
  Particles() : Component(WakesFirst{}) {}
  void Describe(Fields& f) override;
  void Draw(const View& view, DrawList& list) const override;
  const Drawable* AsDrawable() const override { return this; }

  // Both reach the systems on the objects below too. Particles that are out live on after Stop.
  void Play();
  void Stop();
  bool Playing() const { return playing_; }
  size_t Count() const { return particles_.size(); }

  bool emitting = true;
  float simulationSpeed = 1;
  Gradient colorOverLife;

 private:
  struct Particle {
    Vec2 position, velocity;
    float size, angle, spin, life, age;
  };

  void OnEnable() override;
  void OnDisable() override;
  void AfterFrame() override;
  void Restart();
  void Emit();
  void Simulate(float seconds);

  Asset<Picture> picture_;
  Blending blending_ = Blending::Normal;
  bool playOnEnable_ = true;
  // Starts as if it had been running for a lifetime.
  bool prewarm_ = false;
  // Particles move with the object instead of staying where they were emitted.
  bool local_ = false;
  // Particles point the way they fly.
  bool aligned_ = false;
  int burst_ = 0;
  float rate_ = 0;      // per second
  float duration_ = 0;  // of the emission; endless if 0
  Vec2 area_;
  // Ranges to draw from, [least, most].
  Vec2 life_{1, 1}, speed_, direction_{0, 360}, size_{1, 1}, angle_, spin_;
  float growth_ = 1;  // the size at the end of life, as a factor
  float drag_ = 0;
  Vec2 gravity_;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0, due_ = 0;
};

}  // namespace piying
