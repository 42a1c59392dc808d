// Clips and the states that play them, as docs/puppets.md describes.
#pragma once

#include "engine/animation/ease.h"
#include "engine/animation/pose.h"

namespace piying {

// What a clip can key on an object. The last three are switches; the others are blended.
PIYING_ENUM(Keyed, position, rotation, scale, color, alpha, active, collider, interactable);

constexpr bool IsSwitch(Keyed property) { return property >= Keyed::active; }

struct Clip {
  // Any keyed value fits in a colour's four numbers.
  using Numbers = Color;

  struct Key {
    float time;
    Numbers value;
    Ease ease;  // of the way to this key
  };

  // One property of one object. A switch has no keys; cues set it.
  struct Track {
    std::string path;
    Keyed property;
    std::vector<Key> keys = {};
  };

  // Something that happens at an instant, and is never skipped.
  struct Cue {
    enum class Action { On, Off, PutBack, Call };
    float time;
    Action action;
    size_t track = 0;
    std::string operation = {};
    float number = 0;
  };

  struct PoseKey {
    float time;
    Pose pose;
    Ease ease;
  };

  float length = 0;
  bool loop = false;
  // The state that follows when a one-shot clip ends.
  std::string next;
  std::vector<Track> tracks;
  std::vector<Cue> cues;  // by time
  // As written, and as the clip's puppet has worked it out.
  Value posesWritten;
  std::vector<PoseKey> poses;
};

template <>
struct Codec<Clip> {
  static void Read(const Value& value, Clip& clip, const Reading&);
};

// Every clip is a state of its own name, unless `states` has one that chooses.
struct AnimationSet {
  // Plays the clip whose number is nearest to a float parameter.
  struct Choice {
    void Describe(Fields& f);
    std::string parameter;
    std::vector<Named<float>> clips;
  };

  // Taken on a trigger, which it uses up, or while a bool parameter has the value `is`.
  struct Transition {
    void Describe(Fields& f);
    std::string from;  // any state, if empty
    std::string to, trigger, flag;
    bool is = true;
  };

  void Describe(Fields& f);
  void OnAfterDeserialize() const;
  bool HasState(std::string_view name) const;

  std::string defaultState;
  std::vector<Named<Clip>> clips;
  std::vector<Named<Choice>> states;
  std::vector<Transition> transitions;
};

}  // namespace piying
