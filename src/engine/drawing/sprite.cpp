#include "engine/drawing/sprite.h"

#include <algorithm>

#include "engine/animation/puppet.h"

namespace piying {
namespace {

// Long enough to hide the jump from one clip to the next, too short to blunt a blow.
constexpr float kBlendSeconds = 0.07f;

}  // namespace

void Sprite::Describe(Fields& f) {
  f("picture", picture);
  f("puppet", puppet_);
  f("color", color);
  f("repeat", repeat);
  f("blending", blending);
  f("outlineWidth", outlineWidth);
  f("outlineColor", outlineColor);
}

void Sprite::CopyLook(const Sprite& other) {
  Fields::Of(*this).CopyFrom(Fields::Of(const_cast<Sprite&>(other)), {});
  now_ = other.now_;
  blendLeft_ = 0;
  swayClock_ = other.swayClock_;
  Ref<Object> above = &other.object();
  while (above->Parent() && !above->drawLayer) above = above->Parent();
  object().drawLayer = above->drawLayer;
}

void Sprite::Strike(const Clip& clip, float time, bool blend) {
  // A clip that was left in the frame it began was never seen, and is nothing to blend from.
  if (blendLeft_ < kBlendSeconds) before_ = now_;
  now_ = {&clip, time};
  blendLeft_ = blend && before_.clip ? kBlendSeconds : 0;
}

void Sprite::Continue(float time, float elapsed) {
  now_.time = time;
  blendLeft_ = std::max(blendLeft_ - elapsed, 0.f);
  swayClock_ += elapsed;
}

// In the object's own space.
std::vector<Patch> Sprite::Patches() const {
  std::vector<Patch> patches;
  if (picture) {
    for (int i = 0; i < repeat; ++i) {
      const Vec2 shift{picture->box().size.x * static_cast<float>(i), 0};
      patches.push_back({picture.Get(), picture->box(), kPictureToWorld * Affine::Move(shift)});
    }
  } else if (puppet_) {
    const Clip& clip = now_.clip ? *now_.clip : puppet_->animations().clips.front().item;
    Pose pose = puppet_->PoseAt(clip, now_.time);
    if (blendLeft_ > 0) {
      pose = Blend(pose, puppet_->PoseAt(*before_.clip, before_.time), blendLeft_ / kBlendSeconds,
                   Turning::ShortestWay);
    }
    for (const Puppet::Piece& piece : puppet_->Assemble(pose, swayClock_)) {
      patches.push_back({.picture = &puppet_->sheet(),
                         .source = piece.cell,
                         .toCanvas = piece.toFigure,
                         .color = piece.tint,
                         .ofSheet = true});
    }
  }
  return patches;
}

void Sprite::Draw(const View& view, DrawList& list) const {
  const Affine& toWorld = object().ToWorld();
  if (color.a <= 0 || toWorld.Determinant() == 0) return;
  // Puppet parts too, though most are turned, which blurs them a little: a raster made larger than
  // it is shown would take twice the memory, and its samples would lie further apart.
  const Vec2 detail = steady_.For(toWorld.Stretch()) * kPictureToWorld.Stretch() * view.detail;

  std::vector<Patch> patches = Patches();
  for (Patch& patch : patches) {
    patch.toCanvas = view.toCanvas * toWorld * patch.toCanvas;
    patch.color = patch.color * color;
    patch.detail = detail;
    patch.blending = blending;
  }
  // Where the outline is opaque, one silhouette widened all round draws what its eight shifted
  // copies would. Fainter, those copies build up where they overlap, which one silhouette does not.
  const auto outline = [&](const Patch& patch) {
    Patch shape = patch;
    shape.color = outlineColor.Faded(patch.color.a);
    shape.silhouette = true;
    return shape;
  };
  for (const Patch& patch : patches) {
    if (outlineWidth <= 0 || outline(patch).color.a < 1) continue;
    Patch shape = outline(patch);
    // In the figure's units, so that a part that grows or shrinks in a clip is not widened anew
    // in every frame.
    shape.widening = outlineWidth / std::sqrt(std::abs((toWorld * kPictureToWorld).Determinant()));
    list.marks.emplace_back(std::move(shape));
  }
  for (float angle = 0; outlineWidth > 0 && angle < 360; angle += 45) {
    for (const Patch& patch : patches) {
      if (outline(patch).color.a >= 1) continue;
      Patch shape = outline(patch);
      shape.toCanvas.origin += view.toCanvas.Direction(Vec2::FromAngle(angle) * outlineWidth);
      list.marks.emplace_back(std::move(shape));
    }
  }
  for (Patch& patch : patches) list.marks.emplace_back(std::move(patch));
}

}  // namespace piying
