// Shows a picture or a posed puppet in the world.
#pragma once

#include "engine/drawing/draw_list.h"
#include "engine/drawing/drawable.h"

namespace piying {

class Puppet;
struct Clip;

class Sprite final : public Tinted, public Drawable {
 public:
  void Describe(Fields& f) override;
  void Draw(const View& view, DrawList& list) const override;
  const Drawable* AsDrawable() const override { return this; }

  const Asset<Puppet>& puppet() const { return puppet_; }
  // Becomes a still copy of what `other` shows now, in its draw layer: an afterimage.
  void CopyLook(const Sprite& other);

  // For the animator. The pose is only worked out when it is drawn.
  void Strike(const Clip& clip, float time, bool blend);
  void Continue(float time, float elapsed);

  Asset<Picture> picture;
  // The picture is laid side by side this many times, to the right.
  int repeat = 1;
  Blending blending = Blending::Normal;
  // In world units.
  float outlineWidth = 0;
  Color outlineColor;

 private:
  struct Moment {
    const Clip* clip = nullptr;  // one of the puppet's
    float time = 0;
  };

  std::vector<Patch> Patches() const;

  Asset<Puppet> puppet_;
  Moment now_, before_;
  float blendLeft_ = 0, swayClock_ = 0;
  mutable SteadyScale steady_;
};

}  // namespace piying
