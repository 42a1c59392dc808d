// Sound. The engine only says what is to be heard; the host plays it, or stays silent.
#pragma once

#include "engine/data/resources.h"
#include "engine/scene/object.h"

namespace piying {

// An Ogg Vorbis file.
class Sound : public Tracked {
 public:
  explicit Sound(const std::string& path);

  const std::string path, file;
};

class AudioSource final : public Component {
 public:
  AudioSource();
  void Describe(Fields& f) override;

  // Starts `clip` from its beginning.
  void Play();
  void PlayOneShot(const Asset<Sound>& sound, float volumeScale = 1);
  void Stop();

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  void SetIgnoresListenerPause(bool ignores);

  Asset<Sound> clip;
  bool loop = false;

 private:
  friend void SetListenerPaused(bool paused);
  friend void HoldAllSound(bool held);
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  struct SoundCommand Command() const;

  int id_;
  float volume_ = 1;
  bool ignoresListenerPause_ = false, playOnEnable_ = false;
  // Decoded as it plays instead of beforehand: for music, of which one piece plays at a time.
  bool streamed_ = false;
};

// Freezes every source that does not ignore it.
void SetListenerPaused(bool paused);
bool ListenerPaused();
// Freezes every source, whatever it ignores, as while another program has the screen; they go on
// where they were once it is over.
void HoldAllSound(bool held);
bool AllSoundHeld();

}  // namespace piying
