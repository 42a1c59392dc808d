// The theatre's lamp: a sky that stays on the screen, and the colour it casts on the scenery.
#pragma once

#include "engine/drawing/draw_list.h"
#include "engine/drawing/drawable.h"

namespace piying {

// A picture too far away to move with the camera, or to change size with it. Its object's position
// is measured from the middle of the view.
class Backdrop final : public Tinted, public Drawable {
 public:
  void Describe(Fields& f) override;
  void Draw(const View& view, DrawList& list) const override;
  const Drawable* AsDrawable() const override { return this; }

 private:
  Asset<Picture> picture_;
};

// Multiplies the colour of every sprite on and below some objects, once.
class Tint final : public Component {
 public:
  Tint() : Component(WakesFirst{}) {}
  void Describe(Fields& f) override;

 private:
  void OnCreate() override;

  Color color_;
  std::vector<Ref<Object>> objects_;
};

}  // namespace piying
