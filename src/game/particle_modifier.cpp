/*
 * Varies the speed and opacity of the particle effect on its own object. Each frame one of two
 * modes eases a speed and an alpha toward their targets, and OnFrame then writes both to the
 * effect. The modes share their current values, and the bound particles must exist before OnCreate
 * reads them, which Validate checks.
 */
#include "game/particle_modifier.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/drawing/particles.h"

namespace piying {
namespace {

// Closes a share of the gap: at rate 1 and a frame of 0.02 s, 0.5 moves to 0.51 on its way to 1.
// The clamp stops a long frame from overshooting the target.
float Approach(float current, float target, float rate) {
  return Lerp(current, target, Clamp01(rate * Clock::Delta()));
}

}  // namespace

void ParticleModifier::Describe(Fields& f) {
  f("minSimulationSpeed", minSimulationSpeed);
  f("maxSimulationSpeed", maxSimulationSpeed);
  f("minAlpha", minAlpha);
  f("maxAlpha", maxAlpha);
  f("changeInterval", changeInterval);
  f("smoothSpeed", smoothSpeed);
  f("smoothAlpha", smoothAlpha);
  f("isBigDFS", isBigDFS);
  f("bigSpeed", bigSpeed);
  f("bigAlpha", bigAlpha);
}

void ParticleModifier::Validate() const {
  if (!object().Get<Particles>()) throw std::runtime_error("it needs Particles on the same object");
}

void ParticleModifier::OnCreate() {
  particles_ = object().Get<Particles>();
  currentSpeed = particles_->simulationSpeed;
  currentAlpha = Random::Range(minAlpha, maxAlpha);
}

// Each mode keeps the other's values up to date, so that a change between them is smooth.
void ParticleModifier::OnFrame() {
  isBigDFS ? Storm() : Drift();
  SetSimulationSpeed(currentSpeed);
  SetColorOverLifetimeAlpha(currentAlpha);
}

void ParticleModifier::Storm() {
  currentSpeed = currentBigSpeed = Approach(currentBigSpeed, bigSpeed, 1);
  currentAlpha = currentBigAlpha = Approach(currentBigAlpha, bigAlpha, 1);
  // Counts the interval as used up, so the first drifting frame after a storm draws new targets at
  // once.
  timeSinceLastChange = changeInterval;
}

void ParticleModifier::Drift() {
  timeSinceLastChange += Clock::Delta();
  if (Clock::Reached(timeSinceLastChange, changeInterval)) {
    timeSinceLastChange = 0;
    targetSpeed = Random::Range(minSimulationSpeed, maxSimulationSpeed);
    targetAlpha = Random::Range(minAlpha, maxAlpha);
  }
  currentBigSpeed = currentSpeed = Approach(currentSpeed, targetSpeed, smoothSpeed);
  currentBigAlpha = currentAlpha = Approach(currentAlpha, targetAlpha, smoothAlpha);
}

void ParticleModifier::SetSimulationSpeed(float speed) { particles_->simulationSpeed = speed; }

// Every key gets the same value, which replaces any fade that the effect had over a particle's
// life.
void ParticleModifier::SetColorOverLifetimeAlpha(float alpha) {
  for (auto& key : particles_->colorOverLife.alphaKeys) key.value = alpha;
}

}  // namespace piying
