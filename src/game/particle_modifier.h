// Weather: lets a particle effect swell and die down at random, or rise to a sandstorm.
#pragma once

#include "engine/scene/object.h"

namespace piying {

class Particles;

class ParticleModifier final : public Component {
 public:
  void Describe(Fields& f) override;
  void Validate() const override;

  void SetSimulationSpeed(float speed);
  void SetColorOverLifetimeAlpha(float alpha);

  float minSimulationSpeed = 0.5f, maxSimulationSpeed = 2;
  float minAlpha = 0.1f, maxAlpha = 1;
  float changeInterval = 1;
  float smoothSpeed = 0.1f, smoothAlpha = 0.1f;
  // The sandstorm, and what it rises to.
  bool isBigDFS = false;
  float bigSpeed = 1, bigAlpha = 0.8f;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Storm();
  void Drift();

  Ref<Particles> particles_;
  float timeSinceLastChange = 0;
  float currentSpeed = 0, targetSpeed = 0, currentBigSpeed = 0;
  float currentAlpha = 0, targetAlpha = 0, currentBigAlpha = 0;
};

}  // namespace piying
