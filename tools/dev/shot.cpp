#include "dev/commands.h"
#include "engine/services/host.h"
#include "platform/raster.h"

namespace piying::dev {

void TakeShot(Engine& engine, const ShotOptions& options) {
  engine.OpenScene(options.scene);
  for (int frame = 0; frame < options.frames; ++frame) engine.Step();
  platform::SavePng(Host::Get().Render(engine.Draw()), options.out);
}

}  // namespace piying::dev
