// Plays clips on its object and the objects below it. Leaving a clip puts back whatever it keyed,
// so an interrupted blow leaves no live hitbox.
#pragma once

#include "engine/data/resources.h"
#include "engine/scene/object.h"

namespace piying {

class Sprite;
struct AnimationSet;
struct Clip;

class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;
  void Describe(Fields& f) override;
  void Validate() const override;

  // Changes nothing if the state is already playing and has not ended. A state that does not exist
  // is a fault.
  void Play(std::string_view state);
  // Always starts over, from a fraction of the clip's length.
  void Play(std::string_view state, float from);
  const std::string& State() const;
  // Seconds into the clip.
  float Time() const;

  // A trigger stays set until a transition uses it, or it is set to false.
  void SetTrigger(const std::string& name) { SetFloat(name, 1); }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(const std::string& name, float value);

  // These work on inactive objects and on templates too.
  bool HasState(std::string_view state) const;
  std::vector<Named<float>> ClipLengths() const;
  const AnimationSet& Animations() const;

  // Shows one instant of a clip without calling its events, for pictures.
  void Show(std::string_view clip, float time);

  float speed = 1;
  bool unscaled = false;

 private:
  friend void RunAnimator(Animator& animator);
  class Playback;

  void OnEnable() override;
  void OnDisable() override;

  // The puppet whose clips these are; or, for anything else, the clips themselves.
  Ref<Sprite> model_;
  Asset<AnimationSet> animations_;
  std::unique_ptr<Playback> playback_;
};

}  // namespace piying
