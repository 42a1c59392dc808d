/*
 * Turns calls on audio sources into commands for the host, which does the playing. Each command
 * carries the source's number, its volume and whether it is frozen, worked out anew from the
 * source and two global flags. Changing a flag therefore sends a fresh command for each source
 * found in the world.
 */
#include "engine/services/audio.h"

#include <fstream>

#include "engine/core/global.h"
#include "engine/services/host.h"

namespace piying {
namespace {

using Kind = SoundCommand::Kind;

Global<bool> listenerPaused, allHeld;
Global<int> lastSource;

}  // namespace

Sound::Sound(const std::string& path) : path(path), file(Resources::Locate(path, ".ogg")) {
  // The buffer starts as zeros, so a file that is missing or too short fails the check below
  // instead of passing on leftover bytes.
  std::string head(64, '\0');
  std::ifstream(file, std::ios::binary)
      .read(head.data(), static_cast<std::streamsize>(head.size()));
  if (!head.starts_with("OggS") || head.find("vorbis") == head.npos) {
    throw ContentError(file + ": expected Ogg Vorbis");
  }
}

// Each source, including one made for a copied object, takes a number of its own, by which the
// host tells them apart.
AudioSource::AudioSource() : Component(WakesFirst{}), id_(++*lastSource) {}

void AudioSource::Describe(Fields& f) {
  f("clip", clip);
  f("loop", loop);
  f("volume", volume_);
  f("streamed", streamed_);
  f("playOnEnable", playOnEnable_);
  f("ignoresListenerPause", ignoresListenerPause_);
}

// Play, PlayOneShot and Stop start from this command and change its kind. As it carries the frozen
// state, a sound begun during a pause is sent as paused.
SoundCommand AudioSource::Command() const {
  return {Kind::Adjust, id_, volume_, allHeld || (listenerPaused && !ignoresListenerPause_)};
}

void AudioSource::OnEnable() {
  if (playOnEnable_) Play();
}

void AudioSource::Play() {
  if (!clip || !Running()) return;
  SoundCommand command = Command();
  command.kind = Kind::Play;
  command.sound = clip;
  command.loop = loop;
  command.streamed = streamed_;
  Host::Get().Play(command);
}

void AudioSource::PlayOneShot(const Asset<Sound>& sound, float volumeScale) {
  if (!sound || !Running()) return;
  SoundCommand command = Command();
  command.kind = Kind::OneShot;
  command.sound = sound;
  command.scale = volumeScale;
  Host::Get().Play(command);
}

void AudioSource::Stop() {
  SoundCommand command = Command();
  command.kind = Kind::Stop;
  Host::Get().Play(command);
}

void AudioSource::SetVolume(float volume) {
  // A volume of 1.5 becomes 1, and -1 becomes 0.
  volume_ = Clamp01(volume);
  Host::Get().Play(Command());
}

void AudioSource::SetIgnoresListenerPause(bool ignores) {
  ignoresListenerPause_ = ignores;
  Host::Get().Play(Command());
}

void SetListenerPaused(bool paused) {
  // The flag is stored before the loop because Command reads it. Setting the same state again
  // sends nothing.
  if (std::exchange(*listenerPaused, paused) == paused) return;
  for (const auto& source : WorldRoot().GetAllInChildren<AudioSource>())
    Host::Get().Play(source->Command());
}

bool ListenerPaused() { return listenerPaused; }

void HoldAllSound(bool held) {
  // The hold is a flag and not a count, so one release ends it however often it was set. A
  // listener pause has its own flag and outlasts it.
  if (std::exchange(*allHeld, held) == held) return;
  for (const auto& source : WorldRoot().GetAllInChildren<AudioSource>())
    Host::Get().Play(source->Command());
}

bool AllSoundHeld() { return allHeld; }

}  // namespace piying
