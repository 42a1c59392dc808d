// The orthographic camera. Its view is always 16:9 and fills the canvas.
#pragma once

#include "engine/drawing/draw_list.h"
#include "engine/drawing/drawable.h"

namespace piying {

class Camera final : public Component {
 public:
  static constexpr float kAspect = kCanvas.size.x / kCanvas.size.y;

  // The one enabled last; empty when there is none.
  static Ref<Camera> Main();

  Camera() : Component(WakesFirst{}) {}
  void Describe(Fields& f) override;

  View view() const;
  // Screen points are canvas units.
  Vec2 WorldToScreen(Vec2 point) const { return view().toCanvas(point); }
  // What it sees now, without the interface, at the size of the screen.
  Bitmap Capture() const;

  // Half the height of the view.
  float size = 9;
  Color background = kBlack;

 private:
  void OnCreate() override { homeSize_ = size; }
  void OnEnable() override;

  float homeSize_ = 9;
};

// Draws what is active on and below `root`: by draw layer; within one, from the back of the floor
// (the highest y of the feet, plus z) to the front; and otherwise in tree order.
void DrawWorld(const Object& root, const View& view, DrawList& list);

}  // namespace piying
