// What all visible components share.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace piying {

struct DrawList;

struct View {
  Affine toCanvas;  // from the world
  // Canvas units per world unit when the camera is not zoomed.
  float detail = 1;
};

// Something in the world that a camera sees.
class Drawable {
 public:
  virtual void Draw(const View& view, DrawList& list) const = 0;

 protected:
  ~Drawable() = default;
};

// A sprite, image or text: something with a colour that multiplies all it draws.
class Tinted : public Component {
 public:
  Color color;

 protected:
  Tinted() : Component(WakesFirst{}) {}
};

// Chooses the scale to rasterise something for: exactly its own while that is the one it began
// with, and else a power of two, so that whatever grows or shrinks needs only a few textures.
class SteadyScale {
 public:
  Vec2 For(Vec2 scale) {
    if (!first_) first_ = scale;
    if ((scale - *first_).LengthSquared() < 1e-6f) return *first_;
    const auto step = [](float s) {
      return Clamp(std::exp2(std::ceil(std::log2(s) - 0.25f)), 1.f, 4.f);
    };
    return {step(scale.x), step(scale.y)};
  }

 private:
  std::optional<Vec2> first_;
};

}  // namespace piying
