/*
 * Reads a written clip into tracks and cues, and checks that the names in an animation set lead
 * somewhere. Codec<Clip>::Read takes the plain fields first, because times are checked against the
 * length, then adds keys, windows and events, and sorts the cues by time at the end. A cue refers
 * to its track by index, so tracks must keep their order once added. AnimationSet checks names
 * separately, once its clips and states have been read.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <map>

#include "engine/core/text.h"

namespace piying {
namespace {

using Action = Clip::Cue::Action;

// Both ends are allowed. The clip's length must have been read already.
float ReadTime(const Value& value, const Clip& clip) {
  const float time = value.Float();
  if (time < 0 || time > clip.length)
    value.Fail(Format("expected a time from 0 to {}", clip.length));
  return time;
}

Clip::Numbers ReadNumbers(const Value& value, Keyed property) {
  if (property == Keyed::color) return ReadAs<Color>(value);
  if (property == Keyed::rotation || property == Keyed::alpha) return {value.Float()};
  const Vec2 v = ReadAs<Vec2>(value);
  return {v.x, v.y};
}

// "property": [[time, value, ease], ...], or a lone value that holds throughout.
void ReadTrack(const std::string& path, const Value& keys, Clip& clip) {
  const auto property = TableOf(Keyed{}).Find(keys.Key());
  if (!property)
    keys.Fail("expected position, rotation, scale, color, alpha, active, collider or interactable");
  Clip::Track track{path, static_cast<Keyed>(*property)};
  const auto add = [&](float time, const Value& value, Ease ease) {
    if (IsSwitch(track.property)) {
      // The track is pushed only after its keys are read, so the present size is the index it will
      // have.
      clip.cues.push_back({time, value.Bool() ? Action::On : Action::Off, clip.tracks.size()});
    } else {
      // Equal times are allowed and make a jump: of two keys at 0.5, the later one holds from 0.5
      // on.
      if (!track.keys.empty() && time < track.keys.back().time) value.Fail("expected rising times");
      track.keys.push_back({time, ReadNumbers(value, track.property), ease});
    }
  };
  // Only a list that starts with a list holds keys. A position of [1, 2] is a lone value, while
  // [[0, [1, 2]]] is a single key.
  if (keys.Is(Value::Kind::List) && keys.List(1)[0].Is(Value::Kind::List)) {
    for (const Value& key : keys.List()) {
      const auto& words = key.List(2, 3);
      add(ReadTime(words[0], clip), words[1],
          words.size() > 2 ? ReadAs<Ease>(words[2]) : Ease::InOutSine);
    }
  } else {
    add(0, keys, Ease::Step);
  }
  clip.tracks.push_back(std::move(track));
}

// [from, to, "Hitbox/Sweep"] switches on every object along the path. Windows that touch on an
// object are one window for it, so a blow that changes shape is still one blow.
void ReadWindows(const Value& windows, Clip& clip) {
  std::map<std::string, std::vector<Vec2>, std::greater<>> spans;  // children before their parents
  for (const Value& window : windows.List()) {
    const auto& words = window.List(3, 3);
    const Vec2 span{ReadTime(words[0], clip), ReadTime(words[1], clip)};
    if (span.y <= span.x) window.Fail("expected a window that opens before it closes");
    std::string path;
    for (const std::string_view name : Split(words[2].String(), '/')) {
      // The path grows name by name, so "Hitbox/Sweep" adds the span to "Hitbox" as well as to
      // "Hitbox/Sweep".
      spans[path += Format("{}{}", path.empty() ? "" : "/", name)].push_back(span);
    }
  }
  for (auto& [path, list] : spans) {
    // Sorting by opening time lets one pass join the spans: 0.1 to 0.2, 0.2 to 0.3 and 0.5 to 0.6
    // become 0.1 to 0.3 and 0.5 to 0.6. The inner loop starts at the span that opened the window,
    // so it always moves on by at least one.
    std::ranges::sort(list, {}, &Vec2::x);
    for (size_t i = 0; i < list.size();) {
      clip.cues.push_back({list[i].x, Action::On, clip.tracks.size()});
      float closes = list[i].y;
      for (; i < list.size() && list[i].x <= closes; ++i) closes = std::max(closes, list[i].y);
      clip.cues.push_back({closes, Action::PutBack, clip.tracks.size()});
    }
    clip.tracks.push_back({path, Keyed::active});
  }
}

}  // namespace

void Codec<Clip>::Read(const Value& value, Clip& clip, const Reading&) {
  Value keys(Value::Kind::Record), windows(Value::Kind::List), events(Value::Kind::List);
  Fields f;
  f("length", clip.length, kRequired);
  f("loop", clip.loop);
  f("next", clip.next);
  f("poses", clip.posesWritten);
  f("keys", keys);
  f("windows", windows);
  f("events", events);
  f.Read(value, {});
  // Playback divides by the length, and a looping clip of length 0 would keep it going round
  // forever.
  if (clip.length <= 0) value.Fail("expected a length above 0");

  for (const Value& object : keys.Members()) {
    for (const Value& track : object.Members()) ReadTrack(object.Key(), track, clip);
  }
  ReadWindows(windows, clip);
  for (const Value& event : events.List()) {
    const auto& words = event.List(2, 3);
    clip.cues.push_back({ReadTime(words[0], clip), Action::Call, 0, words[1].String(),
                         words.size() > 2 ? words[2].Float() : 0});
  }
  // Cues at the same instant keep the order in which they were added: switches from keys, then
  // windows, then events. An event at the moment a window opens thus finds it open, and a child is
  // switched before its parent.
  std::ranges::stable_sort(clip.cues, {}, &Clip::Cue::time);
}

void AnimationSet::Choice::Describe(Fields& f) {
  f("parameter", parameter, kRequired);
  f("clips", clips, kRequired);
}

void AnimationSet::Transition::Describe(Fields& f) {
  f("from", from);
  f("to", to, kRequired);
  f("trigger", trigger);
  f("flag", flag);
  f("is", is);
}

void AnimationSet::Describe(Fields& f) {
  f("default", defaultState, kRequired);
  f("clips", clips, kRequired);
  f("states", states);
  f("transitions", transitions);
}

// Accepts the same names that Playback::ClipOf can resolve.
bool AnimationSet::HasState(std::string_view name) const {
  return FindNamed(states, name) || FindNamed(clips, name);
}

// Throws at the first name that leads nowhere, so that playback can count on each state, clip and
// choice being there.
void AnimationSet::OnAfterDeserialize() const {
  const auto expect = [](bool holds, std::string_view problem, const std::string& name) {
    if (!holds) throw std::runtime_error(Format(problem, name));
  };
  const auto expectState = [&](const std::string& name) {
    expect(HasState(name), "there is no state \"{}\"", name);
  };
  expectState(defaultState);
  for (const auto& [name, clip] : clips) {
    if (!clip.next.empty()) expectState(clip.next);
  }
  for (const auto& [name, choice] : states) {
    // Playback::ClipOf takes the nearest of these clips without checking that there is one.
    expect(!choice.clips.empty(), "the state \"{}\" has no clips", name);
    for (const auto& option : choice.clips)
      expect(FindNamed(clips, option.name), "there is no clip \"{}\"", option.name);
  }
  for (const Transition& transition : transitions) {
    if (!transition.from.empty()) expectState(transition.from);
    expectState(transition.to);
    // Two tests for emptiness that differ mean exactly one of the names is given; both or neither
    // is refused.
    expect(transition.trigger.empty() != transition.flag.empty(),
           "the transition to \"{}\" needs either a trigger or a flag", transition.to);
  }
}

}  // namespace piying
