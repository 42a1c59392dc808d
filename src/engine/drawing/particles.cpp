/*
 * Simulates a particle system step by step and appends one patch per particle to the draw list.
 * Enabling or playing leads to Restart, which emits the burst and may prewarm; from then on
 * AfterFrame drives Simulate, which moves particles, drops the expired and emits new ones. The
 * playing_ flag gates emission alone, so particles that are out go on moving after it falls.
 */
#include "engine/drawing/particles.h"

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace piying {
namespace {

float DrawFrom(Vec2 range) { return Random::Range(range.x, range.y); }

template <class T>
T Sample(const std::vector<Gradient::Key<T>>& keys, float time, T otherwise) {
  if (keys.empty()) return otherwise;
  const Span span(keys, time);
  return Lerp(span.from->value, span.to->value, span.t);
}

}  // namespace

void Gradient::Describe(Fields& f) {
  f("colors", colorKeys);
  f("alphas", alphaKeys);
}

Color Gradient::At(float time) const {
  return Sample(colorKeys, time, kWhite).Faded(Sample(alphaKeys, time, 1.f));
}

void Particles::Describe(Fields& f) {
  f("picture", picture_, kRequired);
  f("blending", blending_);
  f("playOnEnable", playOnEnable_);
  f("prewarm", prewarm_);
  f("local", local_);
  f("aligned", aligned_);
  f("emitting", emitting);
  f("burst", burst_);
  f("rate", rate_);
  f("duration", duration_);
  f("area", area_);
  f("life", life_);
  f("speed", speed_);
  f("direction", direction_);
  f("size", size_);
  f("angle", angle_);
  f("spin", spin_);
  f("growth", growth_);
  f("drag", drag_);
  f("gravity", gravity_);
  f("simulationSpeed", simulationSpeed);
  f("colorOverLife", colorOverLife);
}

void Particles::Play() {
  for (const auto& system : object().GetAllInChildren<Particles>()) system->Restart();
}

void Particles::Stop() {
  for (const auto& system : object().GetAllInChildren<Particles>()) system->playing_ = false;
}

void Particles::OnEnable() {
  if (playOnEnable_) Restart();
}

void Particles::OnDisable() {
  playing_ = false;
  particles_.clear();
}

void Particles::Restart() {
  if (!Running()) return;
  playing_ = true;
  elapsed_ = due_ = 0;
  for (int i = 0; emitting && i < burst_; ++i) Emit();
  // Runs until elapsed_ reaches the longest life: with a life_ of [1, 2] that is about 20 steps of
  // 0.1. A shorter duration_ ends it sooner by clearing playing_.
  constexpr float kWarmingStep = 0.1f;
  while (prewarm_ && playing_ && elapsed_ < life_.y) Simulate(kWarmingStep);
}

void Particles::AfterFrame() { Simulate(Clock::Delta() * simulationSpeed); }

void Particles::Emit() {
  // A braced list is evaluated in order, which keeps the draws the same with every compiler.
  const Vec2 spot = Vec2{Random::Value() - 0.5f, Random::Value() - 0.5f} * area_;
  const Vec2 direction = Vec2::FromAngle(DrawFrom(direction_));
  // Local particles stay in the object's space and Draw applies its transform; others are put into
  // world space once, here.
  const Affine toSpace = local_ ? Affine{} : object().ToWorld();
  particles_.push_back({toSpace(spot), toSpace.Direction(direction) * DrawFrom(speed_),
                        DrawFrom(size_), DrawFrom(angle_), DrawFrom(spin_), DrawFrom(life_), 0});
}

void Particles::Simulate(float seconds) {
  for (Particle& particle : particles_) {
    // Dividing lets drag slow a particle without turning it round, however long the step: a drag
    // of 2 over 0.5 seconds halves the velocity.
    particle.velocity = (particle.velocity + gravity_ * seconds) / (1 + drag_ * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!playing_) return;
  // The fraction left in due_ carries over: a rate of 25 over 0.1 seconds gives 2.5, so two are
  // emitted now and 0.5 waits for the next step.
  for (due_ += emitting ? rate_ * seconds : 0; due_ >= 1; --due_) Emit();
  elapsed_ += seconds;
  playing_ = duration_ == 0 || elapsed_ < duration_;
}

void Particles::Draw(const View& view, DrawList& list) const {
  const Affine toCanvas = local_ ? view.toCanvas * object().ToWorld() : view.toCanvas;
  // One detail serves all particles, so they can share a raster. It fits the largest size they can
  // reach, and a growth_ below 1 does not lower it.
  const Vec2 detail = kPictureToWorld.Stretch() * view.detail * size_.y * std::max(growth_, 1.f);
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life, size = particle.size * Lerp(1.f, growth_, t);
    const float angle = particle.angle + (aligned_ ? particle.velocity.Angle() : 0);
    list.marks.emplace_back(
        Patch{picture_.Get(), picture_->box(),
              toCanvas * Affine::Place(particle.position, angle, {size, size}) * kPictureToWorld,
              colorOverLife.At(t), detail, blending_});
  }
}

}  // namespace piying
