// Input actions: what the player means, whichever control says it. Events are applied one by one,
// so a tap shorter than a frame still starts and cancels its action.
#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/data/fields.h"

namespace piying {

// Controls are named as in device_event.h. "keyboard/any" and "touch/any" are pressed anew by every
// key and finger.
namespace Controls {

bool Held(const std::string& control);
// Holds to the end of the frame.
bool PressedThisFrame(const std::string& control);
// "gamepad/leftStick", "gamepad/rightStick" or "gamepad/dpad", at most 1 long, dead zone removed.
Vec2 Stick(const std::string& stick);

// While the controls are taken, no input action hears them, as while another program has the
// screen: what is held is let go, and what is still held when they are given back counts only
// once it has been let go. Whoever took them reads them through the calls above.
void Take();
void GiveBack();
bool Taken();

}  // namespace Controls

// One of: a "control"; a "control" that counts only if pressed while a "modifier" is held; a
// "stick"; or a composite of "up", "down", "left" and "right" controls.
struct InputBinding {
  void Describe(Fields& f);
  void OnAfterDeserialize() const;

  std::string name, control, modifier, stick;
  std::vector<std::string> up, down, left, right;
};

class InputAction : public Tracked {
 public:
  void Describe(Fields& f);

  const std::string& name() const { return name_; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  void Enable();
  // Cancels the action if it is under way.
  void Disable();
  bool Enabled() const { return enabled_; }

  // Of the binding that is pushed furthest; a pressed button reads (1, 0).
  Vec2 Read() const { return value_; }
  bool Held() const { return value_ != Vec2{}; }
  bool PressedThisFrame() const;

  // Leaving rest; each new value, the first included; coming to rest.
  Event<const InputAction&> started, performed, cancelled;

 private:
  friend class InputActions;
  friend class InputSystem;
  friend void Controls::Take();
  friend void Controls::GiveBack();

  // `pressed` is the control that has just gone down, if one has.
  void Evaluate(const std::string& pressed);
  void Become(Vec2 value);
  Vec2 ValueOf(const InputBinding& binding, const std::string& pressed) const;

  std::string name_;
  std::vector<InputBinding> bindings_;
  // Starts at once if its control is already held when it is enabled.
  bool initialCheck_ = false;

  bool enabled_ = false, awaitingRest_ = false;
  Vec2 value_;
  std::int64_t startedIn_ = -1;
  // See InputActions::SetDevices.
  std::vector<std::string> devices_;
};

struct InputMap {
  void Describe(Fields& f);
  void Enable();
  void Disable();
  bool Enabled() const;
  // Throws if there is none.
  InputAction& Action(std::string_view name);

  std::string name;
  std::vector<InputAction> actions;
};

// A set of action maps. Actions that share a control hear of it in the order they were enabled.
class InputActions {
 public:
  // Throws a ContentError.
  InputActions(std::string_view json, std::string source);
  InputActions(const InputActions&) = delete;
  void Describe(Fields& f);

  void Enable();
  void Disable();
  // Throws if there is none.
  InputMap& Map(std::string_view name);
  // By "action" or "map/action"; null if there is none.
  InputAction* Find(std::string_view name);
  // Limits all bindings to these kinds of device ("keyboard", "gamepad", ...); none means all.
  void SetDevices(const std::vector<std::string>& devices);
  const std::vector<std::string>& Devices() const { return devices_; }

  std::string name;
  std::vector<InputMap> maps;

 private:
  std::vector<std::string> devices_;
};

}  // namespace piying
