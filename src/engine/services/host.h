// What the engine asks of the machine it runs on. As it stands this is a machine with no screen and
// no speakers; the platform layer overrides it.
#pragma once

#include "engine/drawing/draw_list.h"
#include "engine/services/audio.h"

namespace piying {

struct SoundCommand {
  enum class Kind {
    Play,     // replaces the source's own clip
    OneShot,  // overlaps whatever the source plays
    Stop,     // all the source plays
    Adjust,   // only `volume` and `paused` have changed
  };

  Kind kind;
  int source;
  float volume;
  bool paused;
  Asset<Sound> sound = {};
  float scale = 1;  // on top of the volume
  bool loop = false;
  bool streamed = false;
};

struct DeviceInfo {
  std::string model = "headless", name = "headless", type = "Desktop";
  bool touch = false;
};

class Host {
 public:
  static Host& Get();
  virtual ~Host() = default;

  virtual void Play(const SoundCommand&) {}
  // At the size of the screen. Throws where nothing can draw.
  virtual Bitmap Render(const DrawList& list);
  virtual void OpenUrl(const std::string&) {}
  virtual void SetVerticalSync(bool) {}
  virtual DeviceInfo Device() const { return {}; }
  virtual float DrawnFramesPerSecond() const { return 60; }
  // How many pictures have been shown, and the real seconds between the last two. Without a
  // screen, every frame counts as one, a frame's time apart.
  struct Pictures {
    std::int64_t shown = 0;
    float apart = 1.f / 60;
  };
  virtual Pictures Shown() const;
};

}  // namespace piying
