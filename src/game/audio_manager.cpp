/*
 * Plays music, effects and interface sounds by name through three shared sources. The clip table
 * must be filled from the audio data first, since a name that is not in it is logged, reported as
 * a fault and yields null. The play methods go through that one lookup and do nothing on null.
 */
#include "game/audio_manager.h"

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "game/data_manager.h"

namespace piying {

void AudioManager::Describe(Fields& f) {
  f("_AudioS_BGM", _AudioS_BGM, kRequired);
  f("_AudioS_UISFX", _AudioS_UISFX, kRequired);
  f("_AudioS_SFX", _AudioS_SFX, kRequired);
}

void AudioManager::F_OnAwake() {
  _AudioS_BGM->SetIgnoresListenerPause(true);
  _AudioS_UISFX->SetIgnoresListenerPause(true);
  for (const auto& [name, row] : MyDataManager::Instance()->_SOData_Audio->_Dict_Audio) {
    // A name that is present already is not overwritten but throws, so a second run over the same
    // rows fails at the first of them.
    if (!_Dict_Name_AudioC.emplace(name, row._音效).second) {
      throw std::invalid_argument(Format("the clip {} is there already", name));
    }
  }
}

Asset<Sound> AudioManager::Clip(const std::string& name, std::string_view complaint) const {
  const auto found = _Dict_Name_AudioC.find(name);
  if (found != _Dict_Name_AudioC.end()) return found->second;
  const std::string line = Format("{}{}", complaint, name);
  Log::Error(line);
  ReportFault(line);
  return nullptr;
}

void AudioManager::F_Play_BGM(const std::string& audioName) {
  if (const auto clip = Clip(audioName, "没有BGM>>")) {
    _AudioS_BGM->clip = clip;
    _AudioS_BGM->Play();
  }
}

void AudioManager::F_Play_SFX(const std::string& audioName, float 音量) {
  if (const auto clip = Clip(audioName)) _AudioS_SFX->PlayOneShot(clip, 音量);
}

void AudioManager::F_Play_UISFX(const std::string& audioName) {
  if (const auto clip = Clip(audioName)) _AudioS_UISFX->PlayOneShot(clip);
}

Ref<AudioSource> AudioManager::F_GO_Play_SFX_金池长老入场() {
  const auto clip = Clip("金池开场语音");
  if (!clip) return nullptr;
  // Copied only once the clip is known, so a missing one leaves no stray object. The copy lets the
  // caller stop this voice without touching the shared source.
  const auto voice = CopyTree(_AudioS_SFX->object(), {.parent = &object()})->Get<AudioSource>();
  voice->clip = clip;
  voice->Play();
  return voice;
}

void AudioManager::F_Play_SFX_挥砍() {
  // Drawn once and compared twice, so the three sounds split one range: 0.5 gives the second.
  const float draw = Random::Value();
  F_Play_SFX(draw < 0.33f ? "挥砍_1" : draw < 0.66f ? "挥砍_2" : "挥砍_3");
}

Operations::Call PlaysSound(const Owner& owner, const char* audioName) {
  // The manager is looked up when the operation runs, not when it is made.
  return {owner, [audioName](const Argument&) { AudioManager::Instance()->F_Play_SFX(audioName); }};
}

}  // namespace piying
