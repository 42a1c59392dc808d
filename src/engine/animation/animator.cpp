/*
 * Steps each running animator through its clip. RunAnimators calls Playback::Run, which takes a
 * transition if one is due, moves time on through the cues in order, follows on to the next state
 * at the end, then writes the blended tracks and lets the model continue. Begin notes what each
 * keyed property was before the clip, and Leave puts back what the clip wrote. Cues and switches
 * may run code that plays another clip, so Begin and Advance compare visit_ afterwards and give up
 * if it has changed.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <map>

#include "engine/animation/puppet.h"
#include "engine/canvas/canvas.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/phases.h"
#include "engine/physics/physics.h"
#include "engine/scene/operations.h"

namespace piying {
namespace {

using Action = Clip::Cue::Action;
using Numbers = Clip::Numbers;

Global<std::vector<Ref<Animator>>> animators;  // in the order they were enabled

// Throws rather than returning null, which is how Validate finds a clip that keys a component its
// object lacks.
template <class T>
T& Needed(const Object& object) {
  const Ref<T> component = object.Get<T>();
  if (!component)
    throw std::runtime_error(Format("a clip needs a {} on {}", TypeName(typeid(T)), object.Path()));
  return *component;
}

// A CanvasGroup takes precedence over the object's own tint. The result is a reference, so Set can
// assign through it.
float& AlphaOf(const Object& object) {
  const auto group = object.Get<CanvasGroup>();
  return group ? group->alpha : Needed<Tinted>(object).color.a;
}

// Switches are read as 1 or 0 in the first number, and Set takes anything but 0 there as on.
Numbers Get(const Object& object, Keyed property) {
  const auto flag = [](bool on) { return Numbers{on ? 1.f : 0.f}; };
  switch (property) {  // clang-format off
    case Keyed::position:     return {object.LocalPosition().x, object.LocalPosition().y};
    case Keyed::rotation:     return {object.LocalRotation()};
    case Keyed::scale:        return {object.LocalScale().x, object.LocalScale().y};
    case Keyed::color:        return Needed<Tinted>(object).color;
    case Keyed::alpha:        return {AlphaOf(object)};
    case Keyed::active:       return flag(object.ActiveSelf());
    case Keyed::collider:     return flag(Needed<Collider>(object).Enabled());
    case Keyed::interactable: return flag(Needed<CanvasGroup>(object).interactable);
  }  // clang-format on
  return {};
}

void Set(Object& object, Keyed property, Numbers value) {
  const bool on = value.r != 0;
  switch (property) {  // clang-format off
    case Keyed::position:     object.SetLocalPosition({value.r, value.g}); break;
    case Keyed::rotation:     object.SetLocalRotation(value.r); break;
    case Keyed::scale:        object.SetLocalScale({value.r, value.g}); break;
    case Keyed::color:        Needed<Tinted>(object).color = value; break;
    case Keyed::alpha:        AlphaOf(object) = value.r; break;
    case Keyed::active:       object.SetActive(on); break;
    case Keyed::collider:     Needed<Collider>(object).SetEnabled(on); break;
    case Keyed::interactable: Needed<CanvasGroup>(object).SetUsable(on); break;
  }  // clang-format on
}

Operations::Call OperationOf(const Object& object, const Clip::Cue& cue) {
  auto call = Operations::Find(object, cue.operation);
  if (!call)
    throw std::runtime_error(
        Format("a clip calls \"{}\", which nothing on {} has", cue.operation, object.Path()));
  return call;
}

}  // namespace

// While clip_ is set, bindings_ matches its tracks index by index, and Leave, Sample and Perform
// rely on that.
class Animator::Playback {
 public:
  explicit Playback(Animator& animator) : animator_(animator) {}

  // An unknown name leaves the current clip playing. The state is set before Begin, because Begin
  // may run code that plays something else, and that later choice must stand.
  void Enter(std::string_view name, float fraction) {
    const Clip* clip = ClipOf(name);
    if (!clip)
      return ReportFault(
          Format("{} has no animation state \"{}\"", animator_.object().Path(), name));
    state = name;
    Begin(*clip, fraction * clip->length);
  }

  // Switches that lie before `from` are made; events there are passed over.
  void Begin(const Clip& clip, float from) {
    const bool blend = clip_ != nullptr;
    // Leave adds one to visit_. If it was 4, this call expects 5; a Play from within Leave's
    // switches makes it 6, and this older call then stops instead of replacing the newer clip.
    const int visit = visit_ + 1;
    Leave();
    if (visit != visit_) return;
    clip_ = &clip;
    time = from;
    owed_ = 0;
    // The values are read only after Leave has put back the last clip's changes, so `before` does
    // not pick up what that clip keyed. A missing target still gets a binding, to keep the indices
    // in step.
    for (const Clip::Track& track : clip.tracks) {
      const Ref<Object> target = animator_.object().Find(track.path);
      bindings_.push_back({target, target ? Get(*target, track.property) : Numbers{}});
    }
    // Only cues strictly before `from` are dealt with here. With `from` at 0 none are, and those
    // at time 0 are left for Advance to perform, events included.
    for (nextCue_ = 0;
         visit == visit_ && nextCue_ < clip.cues.size() && clip.cues[nextCue_].time < from;) {
      if (const Clip::Cue& cue = clip.cues[nextCue_++]; cue.action != Action::Call) Perform(cue);
    }
    if (visit != visit_) return;
    Sample();
    if (animator_.model_) animator_.model_->Strike(clip, time, blend);
  }

  void Leave() {
    ++visit_;
    // Both members are emptied before anything is put back, since Set may run code that begins
    // another clip and fills them again.
    const Clip* clip = std::exchange(clip_, nullptr);
    const auto bindings = std::exchange(bindings_, {});
    for (size_t i = 0; i < bindings.size(); ++i) {
      const Binding& binding = bindings[i];
      if (binding.touched && binding.target)
        Set(*binding.target, clip->tracks[i].property, binding.before);
    }
  }

  void Run(float seconds) {
    TakeTransition();
    if (!clip_) return;
    // A state with a choice may pick another clip when its parameter changes. The new one takes
    // over at the same fraction: 0.3 s into a 0.6 s clip becomes 0.4 s into one of 0.8 s. Events
    // before that point are not called again.
    if (const Clip* chosen = ClipOf(state); chosen != clip_)
      Begin(*chosen, time / clip_->length * chosen->length);
    if (animator_.speed > 0 && clip_) Advance(seconds * animator_.speed);
    if (Ended() && !clip_->next.empty()) {
      Enter(clip_->next, 0);
      // Performs the cues at the very start of the next clip in this frame instead of the
      // following one.
      if (clip_) Advance(0);
    }
    if (!clip_) return;
    Sample();
    if (animator_.model_) animator_.model_->Continue(time, seconds * animator_.speed);
  }

  // Switch tracks have no keys and are skipped, as cues set them. With linear keys of 0 at 0 s and
  // 10 at 1 s, a time of 0.25 s writes 2.5.
  void Sample() {
    for (size_t i = 0; i < bindings_.size(); ++i) {
      const Clip::Track& track = clip_->tracks[i];
      if (track.keys.empty()) continue;
      const Span span(track.keys, time);
      Write(i, Lerp(span.from->value, span.to->value, Eased(span.to->ease, span.t)));
    }
  }

  // Reaching the length is not enough: a cue that Advance has held back must be performed before
  // the next state may follow.
  bool Ended() const {
    return clip_ && !clip_->loop && time >= clip_->length && nextCue_ == clip_->cues.size();
  }

  std::string state;
  float time = 0;
  std::map<std::string, float> parameters;

 private:
  struct Binding {
    Ref<Object> target;
    Numbers before;
    // Only what the clip has written is put back, so a switch whose cue was not reached keeps
    // whatever other code has set meanwhile.
    bool touched = false;
    double switchedOnAt = -1;
  };

  double Now() const { return animator_.unscaled ? Clock::UnscaledNow() : Clock::Now(); }

  // A parameter that was not set counts as 0, so a flag starts out false.
  float Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
  }

  // States that choose come before clips of the same name. With clips at 0 and 1, a parameter of
  // 0.4 picks the first, and so does 0.5, as a tie goes to the one listed earlier.
  // OnAfterDeserialize refuses an empty choice, so there is one to pick.
  const Clip* ClipOf(std::string_view name) const {
    const AnimationSet& set = animator_.Animations();
    if (const auto* choice = FindNamed(set.states, name)) {
      const float wanted = Parameter(choice->parameter);
      name = std::ranges::min_element(choice->clips, {}, [&](auto& option) {
               return std::abs(option.item - wanted);
             })->name;
    }
    return FindNamed(set.clips, name);
  }

  // The first transition that is due wins, in the order listed. A trigger is used up only by a
  // transition whose `from` fits, and may restart the current state. A flag needs a different
  // state, or it would restart its target on every run while it holds.
  void TakeTransition() {
    for (const auto& transition : animator_.Animations().transitions) {
      if (!transition.from.empty() && transition.from != state) continue;
      const bool due =
          transition.trigger.empty()
              ? transition.to != state && (Parameter(transition.flag) != 0) == transition.is
              : std::exchange(parameters[transition.trigger], 0.f) != 0;
      if (due) return Enter(transition.to, 0);
    }
  }

  // Time stops short of closing a window until the clock has moved on from its opening, so that a
  // physics step sees every window however fast the clip runs. The time is made up afterwards.
  void Advance(float seconds) {
    const Clip& clip = *clip_;
    const int visit = visit_;
    float goal = time + seconds + std::exchange(owed_, 0.f);
    for (;;) {
      while (nextCue_ < clip.cues.size() && Clock::Reached(goal, clip.cues[nextCue_].time)) {
        const Clip::Cue& cue = clip.cues[nextCue_];
        time = cue.time;
        const bool closes = cue.action == Action::Off || cue.action == Action::PutBack;
        // Take a window from 0.10 to 0.12 and a step from 0.09 to 0.14. It opens, time stops at
        // 0.12 and 0.02 is owed; a next step of 0.05 then aims for 0.19. The debt is capped at one
        // clip length.
        if (closes && bindings_[cue.track].switchedOnAt == Now()) {
          owed_ = std::min(goal - time, clip.length);
          return;
        }
        // Counted before it is performed, since a cue that begins another clip sets nextCue_ for
        // that clip.
        ++nextCue_;
        Perform(cue);
        if (visit != visit_) return;
      }
      const bool over = Clock::Reached(goal, clip.length);
      time = over ? clip.length : goal;
      if (!over || !clip.loop) return;
      // The leftover carries into the next round, so a goal of 0.7 in a clip of 0.5 goes on to
      // 0.2, and the cues up to there are performed as well.
      goal = std::max(goal - clip.length, 0.f);
      nextCue_ = 0;
    }
  }

  void Perform(const Clip::Cue& cue) {
    if (cue.action == Action::Call) {
      return Guarded([&] { OperationOf(animator_.object(), cue)({.number = cue.number}); });
    }
    Binding& binding = bindings_[cue.track];
    if (cue.action == Action::On) binding.switchedOnAt = Now();
    Write(cue.track, cue.action == Action::PutBack ? binding.before
                                                   : Numbers{cue.action == Action::On ? 1.f : 0.f});
  }

  void Write(size_t track, Numbers value) {
    Binding& binding = bindings_[track];
    // Marked before Set, so that if Set runs code that leaves the clip, Leave still puts this
    // value back.
    binding.touched = true;
    if (binding.target) Set(*binding.target, clip_->tracks[track].property, value);
  }

  Animator& animator_;
  const Clip* clip_ = nullptr;
  std::vector<Binding> bindings_;  // one for each track of the clip
  size_t nextCue_ = 0;
  float owed_ = 0;
  // Counts changes of clip. Events and switches run game code, which may well play something else.
  int visit_ = 0;
};

Animator::Animator() : Component(WakesFirst{}), playback_(std::make_unique<Playback>(*this)) {}
// Defined here because the unique_ptr can only destroy Playback where the class is complete.
Animator::~Animator() = default;

void Animator::Describe(Fields& f) {
  f("model", model_);
  f("animations", animations_);
  f("speed", speed);
  f("unscaled", unscaled);
}

// The source of the clips is checked first, since Animations() dereferences it.
void Animator::Validate() const {
  if (animations_ ? static_cast<bool>(model_) : !model_ || !model_->puppet()) {
    throw std::runtime_error("expected either \"animations\", or a \"model\" that shows a puppet");
  }
  for (const auto& [name, clip] : Animations().clips) {
    for (const Clip::Track& track : clip.tracks) {
      const Ref<Object> target = object().Find(track.path);
      if (!target)
        throw std::runtime_error(
            Format("the clip \"{}\" keys \"{}\", which is not there", name, track.path));
      // The value is not used; the call throws if the component that holds the property is
      // missing.
      Get(*target, track.property);
    }
    for (const Clip::Cue& cue : clip.cues) {
      if (cue.action == Action::Call) OperationOf(object(), cue);
    }
  }
}

const AnimationSet& Animator::Animations() const {
  return animations_ ? *animations_ : model_->puppet()->animations();
}

// A looping clip does not end, so code may ask for its state on every frame without restarting it.
void Animator::Play(std::string_view state) {
  if (state != playback_->state || playback_->Ended()) Play(state, 0);
}

// An animator that is not running ignores a state it has, but still reports one it lacks.
void Animator::Play(std::string_view state, float from) {
  if (Running() || !HasState(state)) playback_->Enter(state, Clamp01(from));
}

const std::string& Animator::State() const { return playback_->state; }

float Animator::Time() const { return playback_->time; }

void Animator::SetFloat(const std::string& name, float value) {
  playback_->parameters[name] = value;
}

bool Animator::HasState(std::string_view state) const { return Animations().HasState(state); }

std::vector<Named<float>> Animator::ClipLengths() const {
  std::vector<Named<float>> lengths;
  for (const auto& [name, clip] : Animations().clips) lengths.push_back({name, clip.length});
  return lengths;
}

// Takes the name of a clip, not of a state. The small addition puts switches at exactly `time`
// before Begin's starting point, so a window that opens at 0.2 is open when 0.2 is shown. Leaving
// first makes Begin pass false for `blend`.
void Animator::Show(std::string_view name, float time) {
  const Clip* clip = FindNamed(Animations().clips, name);
  if (!clip) throw std::runtime_error(Format("there is no clip \"{}\"", name));
  playback_->Leave();
  playback_->Begin(*clip, time + 1e-4f);
}

void Animator::OnEnable() {
  // An animator disabled and enabled again between two runs is still in the list, and a second
  // entry would run it twice a frame.
  if (std::ranges::find(*animators, Ref<Animator>(this)) == animators->end())
    animators->emplace_back(this);
  playback_->Enter(Animations().defaultState, 0);
}

// Pending triggers are dropped so that they do not fire after the next enabling. Flags and numbers
// keep their values.
void Animator::OnDisable() {
  playback_->Leave();
  playback_->state.clear();
  for (const auto& transition : Animations().transitions)
    playback_->parameters.erase(transition.trigger);
}

void RunAnimator(Animator& animator) {
  animator.playback_->Run(animator.unscaled ? Clock::kUnscaledDelta : Clock::Delta());
}

void phases::RunAnimators() {
  std::erase_if(*animators,
                [](const Ref<Animator>& animator) { return !animator || !animator->Running(); });
  // By index, to the very end: an effect that an event spawns starts moving in this frame.
  for (size_t i = 0; i < animators->size(); ++i) {
    // Checked again here, since an event of an earlier animator may have stopped this one.
    if (Animator& animator = *(*animators)[i]; animator.Running())
      Guarded([&] { RunAnimator(animator); });
  }
}

}  // namespace piying
