// A ribbon along the way its object has just come, thinning and fading towards its end.
#pragma once

#include "engine/drawing/draw_list.h"
#include "engine/drawing/drawable.h"

namespace piying {

class Trail final : public Tinted, public Drawable {
 public:
  void Describe(Fields& f) override;
  void Draw(const View& view, DrawList& list) const override;
  const Drawable* AsDrawable() const override { return this; }
  void Clear() { points_.clear(); }

  bool emitting = true;

 private:
  struct Point {
    Vec2 position;
    double born;
    bool joined;  // to the one before
  };

  void OnDisable() override { Clear(); }
  void AfterFrame() override;

  float width_ = 0.5f, seconds_ = 0.3f;
  Blending blending_ = Blending::Normal;
  std::vector<Point> points_;
  bool wasEmitting_ = false;
};

}  // namespace piying
