/*
 * Carries out sound commands with SDL_mixer. Streamed sounds share the single music stream, and
 * the rest play as cached chunks on numbered channels, with voices_ noting which source holds
 * which channel. Play halts what the command replaces, starts the new sound, then lets Adjust set
 * volume and pause for all that the source has playing.
 */
#include "platform/speakers.h"

#include "engine/core/log.h"

namespace piying::platform {
namespace {

// Leaves room for several loud effects at once.
constexpr float kHeadroom = 0.75f;

// Full volume gives 1 * 0.75 * 128 = 96; anything above 1 is clamped first.
int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * kHeadroom * MIX_MAX_VOLUME); }

}  // namespace

Speakers::Speakers() : open_(audio_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
  if (open_) Mix_AllocateChannels(kChannels);
}

Speakers::~Speakers() {
  if (!open_) return;
  // Music and chunks must be freed while the mixer is still open; left to the members' own
  // destructors, they would go after Mix_CloseAudio.
  stream_.reset();
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void Speakers::Play(const SoundCommand& command) {
  using Kind = SoundCommand::Kind;
  if (!open_) return;
  // A new Play spares the source's one-shots, while Stop halts them too.
  if (command.kind == Kind::Play || command.kind == Kind::Stop)
    Stop(command.source, command.kind == Kind::Stop);
  if (command.sound) Guarded([&] { Start(command); });
  Adjust(command);
}

void Speakers::Start(const SoundCommand& command) {
  const std::string& file = command.sound->file;
  if (command.streamed) {
    // The file is loaded before the old stream is let go, so a failed load throws and leaves the
    // old one playing.
    stream_.reset(Checked(Mix_LoadMUS(file.c_str()), "cannot play " + file));
    streamSource_ = command.source;
    Mix_VolumeMusic(MixerVolume(command.volume));
    // Music counts plays, so 1 is once; channels count repeats, so there 0 is once.
    Mix_PlayMusic(stream_.get(), command.loop ? -1 : 1);
    return;
  }

  auto& chunk = chunks_[file];
  if (!chunk) chunk.reset(Checked(Mix_LoadWAV(file.c_str()), "cannot play " + file));
  int channel = Mix_GroupAvailable(-1);
  // With all channels busy, the sound that started longest ago gives up its place.
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  voices_[channel] = {command.source, command.scale, command.kind == SoundCommand::Kind::OneShot};
  // A paused sound starts mute, so nothing is heard before Adjust pauses it and restores its
  // volume.
  Mix_Volume(channel, command.paused ? 0 : MixerVolume(command.volume * command.scale));
  Mix_PlayChannel(channel, chunk.get(), command.loop ? -1 : 0);
}

void Speakers::Stop(int source, bool oneShotsToo) {
  if (source == streamSource_) stream_.reset();
  for (int channel = 0; channel < kChannels; ++channel) {
    if (voices_[channel].source == source && (oneShotsToo || !voices_[channel].oneShot))
      Mix_HaltChannel(channel);
  }
}

void Speakers::Adjust(const SoundCommand& command) {
  if (command.source == streamSource_) {
    Mix_VolumeMusic(MixerVolume(command.volume));
    command.paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }
  for (int channel = 0; channel < kChannels; ++channel) {
    if (voices_[channel].source != command.source) continue;
    command.paused ? Mix_Pause(channel) : Mix_Resume(channel);
    Mix_Volume(channel, MixerVolume(command.volume * voices_[channel].scale));
  }
}

}  // namespace piying::platform
