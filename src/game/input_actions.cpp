/*
 * Parses the action table, written below as JSON, and lets callers listen to its actions or search
 * them. The accessors, the iteration and the searches all read the asset that the constructor
 * builds, so they throw once Dispose has emptied it. SetCallbacks walks the actions and kCallbacks
 * side by side, which is why the two must agree in order and number. Listeners set this way
 * replace one another, as their handlers hang on a single Tracked object.
 */
#include "game/input_actions.h"

#include "engine/core/text.h"

namespace piying {
namespace {

// A gamepad's face buttons feed two actions each: their own, and a spell with the right trigger.
constexpr std::string_view kAsset =
    R"({ "name": "ZuvInput", "maps": [{ "name": "ZuvPaly", "actions": [
  { "name": "移动", "initialCheck": true, "bindings": [
    { "name": "WSAD",
      "up": ["keyboard/w", "keyboard/up"], "down": ["keyboard/s", "keyboard/down"],
      "left": ["keyboard/a", "keyboard/left"], "right": ["keyboard/d", "keyboard/right"] },
    { "stick": "gamepad/leftStick" } ] },
  { "name": "交互", "initialCheck": true, "bindings": [
    { "control": "gamepad/rightTrigger" }, { "control": "keyboard/e" } ] },
  { "name": "右扳机", "initialCheck": true, "bindings": [{ "control": "gamepad/rightTrigger" }] },
  { "name": "暂停", "initialCheck": true, "bindings": [
    { "control": "keyboard/escape" }, { "control": "gamepad/start" } ] },
  { "name": "返回", "initialCheck": true, "bindings": [{ "control": "gamepad/select" }] },
  { "name": "出租云", "bindings": [{ "control": "keyboard/u" }, { "control": "gamepad/dpad/down" }] },

  { "name": "技能1", "bindings": [
    { "control": "keyboard/1" }, { "modifier": "gamepad/rightTrigger", "control": "gamepad/west" } ] },
  { "name": "技能2", "bindings": [
    { "control": "keyboard/2" }, { "modifier": "gamepad/rightTrigger", "control": "gamepad/north" } ] },
  { "name": "技能3", "bindings": [
    { "control": "keyboard/3" }, { "modifier": "gamepad/rightTrigger", "control": "gamepad/south" } ] },
  { "name": "技能4", "bindings": [
    { "control": "keyboard/4" }, { "modifier": "gamepad/rightTrigger", "control": "gamepad/east" } ] },
  { "name": "精魄", "bindings": [{ "control": "gamepad/rightShoulder" }, { "control": "keyboard/f" }] },

  { "name": "轻攻击", "bindings": [{ "control": "gamepad/west" }, { "control": "keyboard/j" }] },
  { "name": "重攻击", "bindings": [{ "control": "gamepad/north" }, { "control": "keyboard/k" }] },
  { "name": "翻滚", "bindings": [{ "control": "gamepad/east" }, { "control": "keyboard/l" }] },
  { "name": "跳跃", "bindings": [{ "control": "keyboard/i" }, { "control": "gamepad/south" }] },
  { "name": "棍花", "bindings": [{ "control": "gamepad/leftTrigger" }, { "control": "keyboard/o" }] },
  { "name": "饮酒", "bindings": [{ "control": "gamepad/leftShoulder" }, { "control": "keyboard/r" }] },
  { "name": "AK", "bindings": [{ "control": "keyboard/g" }, { "control": "gamepad/dpad/up" }] },
  { "name": "面板", "bindings": [{ "control": "keyboard/v" }] },
  { "name": "修行", "bindings": [{ "control": "keyboard/tab" }, { "control": "gamepad/dpad/left" }] },

  { "name": "AnyKeyDown", "bindings": [
    { "control": "keyboard/any" }, { "control": "mouse/left" },
    { "control": "gamepad/south" }, { "control": "gamepad/east" }, { "control": "touch/any" } ] },
  { "name": "AnyKeyDown键盘", "bindings": [{ "control": "keyboard/any" }] },
  { "name": "AnyKeyDown手柄", "bindings": [
    { "control": "gamepad/leftStick/up" }, { "control": "gamepad/leftStick/down" },
    { "control": "gamepad/leftStick/left" }, { "control": "gamepad/leftStick/right" },
    { "control": "gamepad/dpad/up" }, { "control": "gamepad/dpad/down" },
    { "control": "gamepad/dpad/left" }, { "control": "gamepad/dpad/right" },
    { "control": "gamepad/select" }, { "control": "gamepad/start" },
    { "control": "gamepad/leftTrigger" }, { "control": "gamepad/leftShoulder" },
    { "control": "gamepad/rightTrigger" }, { "control": "gamepad/rightShoulder" },
    { "control": "gamepad/north" }, { "control": "gamepad/east" },
    { "control": "gamepad/south" }, { "control": "gamepad/west" },
    { "control": "gamepad/rightStick/left" }, { "control": "gamepad/rightStick/right" },
    { "control": "gamepad/rightStick/up" }, { "control": "gamepad/rightStick/down" } ] }
] }] })";

using Listener = IZuvPalyActions;

// In the order of the actions.
// clang-format off
constexpr void (Listener::*kCallbacks[])(const InputAction&) = {
    &Listener::On移动, &Listener::On交互, &Listener::On右扳机, &Listener::On暂停,
    &Listener::On返回, &Listener::On出租云, &Listener::On技能1, &Listener::On技能2,
    &Listener::On技能3, &Listener::On技能4, &Listener::On精魄, &Listener::On轻攻击,
    &Listener::On重攻击, &Listener::On翻滚, &Listener::On跳跃, &Listener::On棍花,
    &Listener::On饮酒, &Listener::OnAK, &Listener::On面板, &Listener::On修行,
    &Listener::OnAnyKeyDown, &Listener::OnAnyKeyDown键盘, &Listener::OnAnyKeyDown手柄,
};
// clang-format on

}  // namespace

ZuvInput::ZuvInput() : asset_(std::in_place, kAsset, "ZuvInput") {}

void ZuvInput::ZuvPalyActions::SetCallbacks(const Ref<IZuvPalyActions>& instance) const {
  // Assigning a new Tracked destroys the former one, and the former listener's handlers go with
  // it. This comes before the test for an empty instance, so that passing one still silences the
  // old listener.
  input_.listening_ = std::make_unique<Tracked>();
  if (!instance) return;
  // Steps once per action: the first, 移动, takes On移动, and the fourth, 暂停, takes On暂停. An action
  // added to the asset needs its entry at the same place in kCallbacks, or the later ones get the
  // wrong method and the last one reads past the array.
  auto next = kCallbacks;
  for (InputAction& action : input_) {
    // The pointer is read and moved on once, when the lambda is made, so the three phases below
    // share one method, which has to tell them apart by the context. The lambda holds its own Ref
    // and tests it at each call, as the listener may have been destroyed since.
    const auto tell = [instance, callback = *next++](const InputAction& context) {
      if (instance) (*instance.*callback)(context);
    };
    for (auto* phase : {&action.started, &action.performed, &action.cancelled}) {
      phase->Add(input_.listening_.get(), tell);
    }
  }
}

// Flattens the bindings into copies, in the order of the actions. A control that is bound to two
// actions appears twice, as no duplicates are removed.
std::vector<InputBinding> ZuvInput::bindings() {
  std::vector<InputBinding> all;
  for (const InputAction& action : *this)
    std::ranges::copy(action.bindings(), std::back_inserter(all));
  return all;
}

// The flag covers only an unknown name; after Dispose, asset() throws in either case.
InputAction* ZuvInput::FindAction(std::string_view name, bool throwIfNotFound) {
  InputAction* action = asset().Find(name);
  if (action || !throwIfNotFound) return action;
  throw std::out_of_range(Format("there is no input action \"{}\"", name));
}

// Compares only the control, not the modifier. For "gamepad/west" the result is 技能1 with 1, its
// second binding, although that one also needs the right trigger; 轻攻击, which has the plain button,
// comes later in the asset and is not reached.
std::pair<InputAction*, int> ZuvInput::FindBinding(std::string_view control) {
  for (InputAction& action : *this) {
    const auto& bound = action.bindings();
    const auto found = std::ranges::find(bound, control, &InputBinding::control);
    if (found != bound.end()) return {&action, static_cast<int>(found - bound.begin())};
  }
  return {nullptr, -1};
}

}  // namespace piying
