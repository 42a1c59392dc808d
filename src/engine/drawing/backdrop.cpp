/*
 * Draws a picture that is fixed to the canvas, and multiplies a colour into the sprites under
 * given objects when the tint is created.
 */
#include "engine/drawing/backdrop.h"

#include "engine/drawing/sprite.h"

namespace piying {

void Backdrop::Describe(Fields& f) {
  f("picture", picture_, kRequired);
  f("color", color);
}

void Backdrop::Draw(const View& view, DrawList& list) const {
  // The view's toCanvas is left out on purpose: only the unzoomed detail scales the picture,
  // around the canvas centre.
  const Affine toCanvas = Affine::Place(kCanvas.Center(), 0, {view.detail, view.detail}) *
                          object().ToWorld() * kPictureToWorld;
  list.marks.emplace_back(
      Patch{picture_.Get(), picture_->box(), toCanvas, color, toCanvas.Stretch()});
}

void Tint::Describe(Fields& f) {
  f("color", color_);
  f("objects", objects_);
}

void Tint::OnCreate() {
  for (const auto& lit : objects_) {
    for (const auto& sprite : lit->GetAllInChildren<Sprite>(Search::Everything))
      sprite->color = sprite->color * color_;
  }
}

}  // namespace piying
