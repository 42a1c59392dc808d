// Plays the engine's sound commands. Without a sound device it stays silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/services/host.h"
#include "platform/sdl.h"

namespace piying::platform {

class Speakers {
 public:
  Speakers();
  Speakers(const Speakers&) = delete;
  ~Speakers();

  void Play(const SoundCommand& command);

 private:
  // Both the channels allocated in the mixer and the length of voices_, so a channel number is a
  // valid index.
  static constexpr int kChannels = 48;

  struct Voice {
    int source = 0;
    // Kept so that Adjust can apply it again: volume 0.5 at scale 0.5 plays at 24.
    float scale = 1;
    bool oneShot = false;
  };

  void Start(const SoundCommand& command);
  void Stop(int source, bool oneShotsToo);
  void Adjust(const SoundCommand& command);

  // Declared first, so audio starts before the device is opened and quits after the other members
  // are gone.
  Subsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  std::array<Voice, kChannels> voices_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
  Owned<Mix_Music, Mix_FreeMusic> stream_;
  int streamSource_ = 0;
};

}  // namespace piying::platform
