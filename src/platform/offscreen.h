// A host that can draw but has no window, for tools and tests.
#pragma once

#include "engine/services/host.h"
#include "platform/painter.h"

namespace piying::platform {

class Offscreen : public Host {
 public:
  explicit Offscreen(Vec2i size = {1280, 720}) : size_(size) {}

  Bitmap Render(const DrawList& list) override {
    return painter_.Render(list, size_, static_cast<float>(size_.y) / kCanvas.size.y);
  }

 private:
  Vec2i size_;
  Painter painter_;
};

}  // namespace piying::platform
