/*
 * Turns device events into control states, and those into the values and events of input actions.
 * ApplyToActions feeds each event to the shared InputSystem, whose Set updates one control and
 * then lets the enabled actions evaluate themselves in the order they were enabled. An action
 * takes the strongest of its bindings and fires its events when that value changes. The Controls
 * functions read the same states directly, also while the actions are cut off by Take.
 */
#include "engine/input/actions.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/device_event.h"
#include "engine/phases.h"

namespace piying {
namespace {

// A control is let go a little below where it is pressed, so a trigger held there does not chatter.
constexpr float kPressPoint = 0.5f, kReleasePoint = 0.4f;
constexpr float kDeadZone = 0.2f, kFullTilt = 0.925f;

bool IsStick(std::string_view path) {
  return path == "gamepad/leftStick" || path == "gamepad/rightStick" || path == "gamepad/dpad";
}

// Splits at the last slash: "gamepad/dpad/up" is "up" within the stick "gamepad/dpad", while
// "gamepad/dpad" alone is no control. Names of keys are not checked beyond being non-empty.
bool IsControl(std::string_view path) {
  const auto among = [](std::string_view word, std::string_view words) {
    return std::ranges::count(Split(words, ' '), word) > 0;
  };
  const size_t slash = path.rfind('/');
  const std::string_view group = path.substr(0, slash), leaf = path.substr(slash + 1);
  if (IsStick(group)) return among(leaf, "up down left right");
  if (group == "gamepad") {
    return among(
        leaf,
        "south east west north start select leftShoulder rightShoulder leftTrigger rightTrigger");
  }
  return (group == "keyboard" && !leaf.empty()) || path == "mouse/left" || path == "touch/any";
}

}  // namespace

class InputSystem {
 public:
  struct Control {
    // The control's value is the largest of these, so with two fingers on "touch/any", lifting one
    // leaves it at 1.
    std::map<int, float> sources;  // by gamepad, finger or key
    float value = 0;
    bool held = false;
    // The frame of the latest press; -1 matches no frame before the first.
    std::int64_t pressedIn = -1;
  };

  const Control& Get(const std::string& name) const {
    static const Control kUntouched;
    const auto found = controls_.find(name);
    return found == controls_.end() ? kUntouched : found->second;
  }

  void Set(const std::string& name, int source, float value) {
    Control& control = controls_[name];
    // Whether this one source went down, even if another already holds the control. The exchange
    // is skipped for values below the press point, hence the plain assignment that follows.
    const bool rose =
        value >= kPressPoint && std::exchange(control.sources[source], value) < kPressPoint;
    control.sources[source] = value;
    control.value = std::ranges::max(control.sources | std::views::values);
    // The threshold depends on the state so far: at 0.45 a held control stays held, and a released
    // one stays released.
    const bool wasHeld =
        std::exchange(control.held, control.value >= (control.held ? kReleasePoint : kPressPoint));
    // An "/any" control counts as pressed again for each further key or finger, though it was held
    // all along.
    const bool pressed = control.held && (!wasHeld || (rose && name.ends_with("/any")));
    if (pressed) control.pressedIn = Clock::Frame();

    std::erase_if(actions, [](const Ref<InputAction>& action) { return !action; });
    // Walks a copy, because handlers may enable, disable or destroy actions, or take the controls.
    // That is also why the conditions are tested anew for each action.
    for (const auto& action : std::vector(actions)) {
      if (action && action->enabled_ && !taken) action->Evaluate(pressed ? name : "");
    }
    if (name.starts_with("keyboard/") && name != "keyboard/any") {
      // Each key gets a lasting number of its own as its source, 0 for the first key seen, 1 for
      // the next. Actions on the key itself hear of it before those on "keyboard/any".
      Set("keyboard/any", keys_.try_emplace(name, static_cast<int>(keys_.size())).first->second,
          value);
    }
  }

  // Of one gamepad, or else everything.
  void Release(std::optional<int> gamepad) {
    // Copies, since Set writes to the maps being walked.
    for (const auto& [name, control] : std::map(controls_)) {
      for (const auto& [source, value] : control.sources) {
        // The number alone would not do: finger 0 and gamepad 0 share it, so the name must be a
        // gamepad's too.
        if (value > 0 && (!gamepad || (name.starts_with("gamepad/") && source == gamepad)))
          Set(name, source, 0);
      }
    }
  }

  std::vector<Ref<InputAction>> actions;
  // Set keeps tracking the controls while this is true, but no action is evaluated.
  bool taken = false;

 private:
  std::map<std::string, Control> controls_;
  std::map<std::string, int> keys_;
};

namespace {

Global<InputSystem> input;

}  // namespace

void phases::ApplyToActions(const DeviceEvent& event) {
  if (const auto* control = std::get_if<ControlEvent>(&event)) {
    input->Set(control->control, control->device, control->value);
  } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
    if (pointer->phase == PointerEvent::Phase::Move) return;
    input->Set(pointer->pointer == kMousePointer ? "mouse/left" : "touch/any", pointer->pointer,
               pointer->phase == PointerEvent::Phase::Down ? 1 : 0);
  } else if (const auto* lost = std::get_if<GamepadLostEvent>(&event)) {
    input->Release(lost->device);
  } else if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->focused) {
    // Keys let go while another window has the focus may never be reported, so everything is let
    // go here.
    input->Release(std::nullopt);
  }
}

bool Controls::Held(const std::string& control) { return input->Get(control).held; }

bool Controls::PressedThisFrame(const std::string& control) {
  return input->Get(control).pressedIn == Clock::Frame();
}

Vec2 Controls::Stick(const std::string& stick) {
  const auto tilt = [&](const char* way) { return input->Get(stick + way).value; };
  const Vec2 raw{tilt("/right") - tilt("/left"), tilt("/up") - tilt("/down")};
  // Rescales the tilt so that it grows smoothly from the dead zone's edge: a raw length of 0.2
  // gives 0, 0.5625 gives 0.5, and 0.925 or more gives 1.
  return raw.Normalized() * Clamp01((raw.Length() - kDeadZone) / (kFullTilt - kDeadZone));
}

void Controls::Take() {
  // Set before the handlers of `cancelled` run, so nothing they do can start an action again.
  input->taken = true;
  for (const auto& action : std::vector(input->actions)) {
    if (!action) continue;
    action->awaitingRest_ = true;
    action->Become({});
  }
}

void Controls::GiveBack() {
  input->taken = false;
  for (const auto& action : std::vector(input->actions)) {
    if (!action || !action->enabled_) continue;
    // Evaluate clears this at once for an action whose controls are at rest; the others stay
    // silent until let go or pressed anew.
    action->awaitingRest_ = true;
    action->Evaluate("");
  }
}

bool Controls::Taken() { return input->taken; }

void InputBinding::Describe(Fields& f) {
  f("name", name);
  f("control", control);
  f("modifier", modifier);
  f("stick", stick);
  f("up", up);
  f("down", down);
  f("left", left);
  f("right", right);
}

void InputBinding::OnAfterDeserialize() const {
  if (!stick.empty() && !IsStick(stick)) throw std::runtime_error("there is no stick " + stick);
  for (const auto& group : {{control, modifier}, up, down, left, right}) {
    for (const std::string& path : group) {
      if (!path.empty() && !IsControl(path))
        throw std::runtime_error("there is no control " + path);
    }
  }
}

void InputAction::Describe(Fields& f) {
  f("name", name_, kRequired);
  f("bindings", bindings_, kRequired);
  f("initialCheck", initialCheck_);
}

void InputAction::Enable() {
  // A second call changes nothing, so an action is listed once and keeps its place in the order.
  if (std::exchange(enabled_, true)) return;
  input->actions.emplace_back(this);
  // Without the initial check, a button already held when the action is enabled must first be let
  // go.
  awaitingRest_ = !initialCheck_ || input->taken;
  if (!input->taken) Evaluate("");
}

void InputAction::Disable() {
  enabled_ = false;
  std::erase(input->actions, Ref<InputAction>(this));
  // Comes last, so that a handler of `cancelled` finds the action already disabled.
  Become({});
}

// Stays true for the rest of the frame even if the action has been cancelled since.
bool InputAction::PressedThisFrame() const { return startedIn_ == Clock::Frame(); }

Vec2 InputAction::ValueOf(const InputBinding& binding, const std::string& pressed) const {
  const auto listens = [&](const std::string& path) {
    return devices_.empty() || std::ranges::count(devices_, Split(path, '/')[0]) > 0;
  };
  const auto held = [&](const std::string& control) {
    return Controls::Held(control) && listens(control);
  };
  const auto any = [&](const auto& controls) {
    return std::ranges::any_of(controls, held) ? 1.f : 0.f;
  };

  // A stick takes precedence over a control, and a control over the four directions.
  if (!binding.stick.empty())
    return listens(binding.stick) ? Controls::Stick(binding.stick) : Vec2{};
  if (binding.control.empty()) {
    // Opposite directions cancel out, and right with up gives about (0.71, 0.71) rather than a
    // longer diagonal.
    return Vec2{any(binding.right) - any(binding.left), any(binding.up) - any(binding.down)}
        .Normalized();
  }
  // The modifier must be down throughout, but the order matters only at the start: modifier then
  // control starts the action, control then modifier does not, because `pressed` then names the
  // modifier.
  const bool chordAllows = binding.modifier.empty() ||
                           (held(binding.modifier) && (Held() || pressed == binding.control));
  return {held(binding.control) && chordAllows ? 1.f : 0.f, 0};
}

void InputAction::Evaluate(const std::string& pressed) {
  Vec2 strongest;
  bool pressedAnew = false;
  for (const InputBinding& binding : bindings_) {
    const Vec2 value = ValueOf(binding, pressed);
    // On a tie the earlier binding wins.
    if (value.LengthSquared() > strongest.LengthSquared()) strongest = value;
    pressedAnew |= value != Vec2{} && !pressed.empty() && pressed == binding.control;
  }
  // Can end the wait but not begin it. It ends when every binding is at rest, or when a bound
  // control goes down afresh while another is still held.
  awaitingRest_ &= strongest != Vec2{} && !pressedAnew;
  if (awaitingRest_) return;
  // "Press any key" must not go deaf because a walking key is still down.
  if (pressedAnew && pressed.ends_with("/any")) Become({});
  Become(strongest);
}

// Stores the value before any handler runs, so handlers read the new one. From rest to (1, 0)
// fires started and performed, a change to (0, 1) performed alone, and a return to rest cancelled
// alone.
void InputAction::Become(Vec2 value) {
  const Vec2 before = std::exchange(value_, value);
  if (value == before) return;
  // A handler may destroy or disable the action.
  const Ref<InputAction> self = this;
  if (value == Vec2{}) return Guarded([&] { cancelled(*this); });
  if (before == Vec2{}) {
    startedIn_ = Clock::Frame();
    Guarded([&] { started(*this); });
  }
  // Skipped if a handler of `started` has destroyed the action or brought it back to rest.
  if (self && Held()) Guarded([&] { performed(*this); });
}

void InputMap::Describe(Fields& f) {
  f("name", name, kRequired);
  f("actions", actions, kRequired);
}

void InputMap::Enable() { std::ranges::for_each(actions, &InputAction::Enable); }

void InputMap::Disable() { std::ranges::for_each(actions, &InputAction::Disable); }

bool InputMap::Enabled() const { return std::ranges::any_of(actions, &InputAction::Enabled); }

InputAction& InputMap::Action(std::string_view wanted) {
  const auto found = std::ranges::find(actions, wanted, &InputAction::name);
  if (found == actions.end())
    throw std::out_of_range(Format("there is no input action \"{}\" in {}", wanted, name));
  return *found;
}

InputActions::InputActions(std::string_view json, std::string source) {
  Fields::Of(*this).Read(Value::Parse(json, std::move(source)), {});
}

void InputActions::Describe(Fields& f) {
  f("name", name);
  f("maps", maps, kRequired);
}

void InputActions::Enable() { std::ranges::for_each(maps, &InputMap::Enable); }

void InputActions::Disable() { std::ranges::for_each(maps, &InputMap::Disable); }

InputMap& InputActions::Map(std::string_view wanted) {
  const auto found = std::ranges::find(maps, wanted, &InputMap::name);
  if (found == maps.end()) throw std::out_of_range(Format("there is no input map \"{}\"", wanted));
  return *found;
}

InputAction* InputActions::Find(std::string_view wanted) {
  for (InputMap& map : maps) {
    for (InputAction& action : map.actions) {
      // The first match wins, so a bare name used in two maps finds the earlier map's action;
      // "map/action" tells them apart.
      if (wanted == action.name_ || wanted == map.name + "/" + action.name_) return &action;
    }
  }
  return nullptr;
}

// Copies the list into each action. Current values stay as they are until the next evaluation.
void InputActions::SetDevices(const std::vector<std::string>& devices) {
  devices_ = devices;
  for (InputMap& map : maps) {
    for (InputAction& action : map.actions) action.devices_ = devices;
  }
}

}  // namespace piying
