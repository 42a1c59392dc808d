// Routes pointers, navigation and typing to the canvas.
#include <algorithm>
#include <map>

#include "engine/canvas/controls.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/actions.h"
#include "engine/phases.h"

namespace piying {
namespace {

constexpr float kFirstRepeat = 0.45f, kNextRepeat = 0.12f;
constexpr float kStickPushed = 0.5f;
// How much further away a control seems for lying off to the side of the way one is moving.
constexpr float kSidewaysCost = 2.5f;

struct Pointer {
  Vec2 position;
  bool down = false;
  Ref<Object> hovered, pressed;
};

struct Interaction {
  std::map<int, Pointer> pointers;
  Ref<Object> selected;
  // The control that could be submitted before this frame's actions ran: the press that opens a
  // screen must not also press its first button.
  Ref<Selectable> submittable;
  Vec2 heldDirection;
  double repeatAt = 0;
};
Global<Interaction> state;

// Calls one hook on each enabled listener among the object's components. The ref and the count are
// tested again before every call, because a hook may add or remove components or take the object
// away.
template <class... Args>
void Tell(Ref<Object> object, void (PointerListener::*hook)(Args...), Args... args) {
  for (size_t i = 0; object && i < object->components().size(); ++i) {
    Component& component = *object->components()[i];
    auto* listener = dynamic_cast<PointerListener*>(&component);
    if (listener && component.Enabled()) Guarded([&] { (listener->*hook)(args...); });
  }
}

// Walks the items from the last back, so a later one covers an earlier one, and stops at the first
// whose order is below the floor, which needs the list in rising order. An item scaled to nothing
// is passed over, as its transform has no inverse.
Ref<Object> Hit(Vec2 position) {
  const auto items = CanvasItems();
  const int floor = Canvas::Floor();
  for (auto item = items.rbegin(); item != items.rend() && item->order >= floor; ++item) {
    Object& object = *item->object;
    if (!item->groups.blocksPointer || !object.frame() || object.ToWorld().Determinant() == 0)
      continue;
    if (!object.Bounds().Contains(object.ToWorld().Inverse()(position))) continue;
    const auto graphic = object.Get<Graphic>();
    // A graphic that takes pointers ends the search even with no listener of its own, so it
    // shields what lies beneath; ListenerAt then climbs from it to a parent that listens.
    if (object.Get<PointerListener>() || (graphic && graphic->Enabled() && graphic->takesPointer))
      return &object;
  }
  return nullptr;
}

Ref<Object> ListenerAt(Vec2 position) {
  Ref<Object> object = Hit(position);
  while (object && !object->Get<PointerListener>()) object = object->Parent();
  return object;
}

void Hover(Pointer& pointer, const Ref<Object>& object) {
  if (pointer.hovered == object) return;
  Tell(std::exchange(pointer.hovered, object), &PointerListener::OnPointerExit);
  Tell(object, &PointerListener::OnPointerEnter);
}

// Returns what it was pressing.
Ref<Object> Lift(Pointer& pointer) {
  pointer.down = false;
  const Ref<Object> pressed = std::exchange(pointer.pressed, nullptr);
  Tell(pressed, &PointerListener::OnPointerUp, pointer.position);
  return pressed;
}

void Handle(const PointerEvent& event) {
  Pointer& pointer = state->pointers[event.pointer];
  pointer.position = event.position;
  const Ref<Object> over = ListenerAt(event.position);
  Hover(pointer, over);
  switch (event.phase) {
    case PointerEvent::Phase::Down:
      // Ends a press whose going up never arrived, so that its object is not left held.
      Lift(pointer);
      pointer.down = true;
      pointer.pressed = over;
      // The selection moves only to a usable, navigable control. Pressing elsewhere leaves it as
      // it was, though the listener still gets its OnPointerDown.
      if (const auto control = over ? over->Get<Selectable>() : nullptr;
          control && control->Usable()) {
        if (control->navigable) Interface::Select(over);
      }
      return Tell(over, &PointerListener::OnPointerDown, event.position);
    case PointerEvent::Phase::Move:
      return Tell(pointer.pressed, &PointerListener::OnPointerDrag, event.position);
    case PointerEvent::Phase::Up:
      // Looked for again: a button shrinks while it is held, and its rim must still click.
      if (const auto pressed = Lift(pointer);
          pressed == over || pressed == ListenerAt(event.position))
        Tell(pressed, &PointerListener::OnPointerClick);
      // The mouse keeps its entry, since it goes on hovering with no button down. A finger that
      // has lifted is nowhere, so it leaves what it hovered and its entry goes; `pointer` dangles
      // after the erase.
      if (event.pointer == kMousePointer) return;
      Hover(pointer, nullptr);
      state->pointers.erase(event.pointer);
  }
}

// Not one on a screen that a modal screen keeps out of reach.
Ref<Selectable> SelectedControl() {
  const auto control = state->selected ? state->selected->Get<Selectable>() : nullptr;
  if (!control || !control->Usable()) return nullptr;
  const auto screen = state->selected->GetInParents<Canvas>();
  return !screen || screen->order >= Canvas::Floor() ? control : nullptr;
}

// The span of an object's frame, on the canvas, across `direction`.
std::pair<float, float> Across(const Object& object, Vec2 direction) {
  const Rect bounds = object.Bounds();
  float low = INFINITY, high = -INFINITY;
  for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    const float at = Cross(object.ToWorld()(bounds.At(corner)), direction);
    low = std::min(low, at);
    high = std::max(high, at);
  }
  return {low, high};
}

// The nearest control in that direction, first of those in line with the selection (in its row
// when moving sideways, in its column when moving up or down); or, with nothing selected, the
// first of the top screen.
void Navigate(Vec2 direction) {
  // The control gets the direction first: a slider uses left and right itself, and only up and
  // down go on to move the selection.
  const auto current = SelectedControl();
  if (current && current->OnMove(direction)) return;
  if (current && direction.y < 0 && current->downTo) {
    const auto next = current->downTo->Get<Selectable>();
    if (next && next->Usable() && GroupState::Of(*current->downTo).alpha > 0)
      return Interface::Select(current->downTo);
  }
  const auto center = [](const Object& object) {
    return object.ToWorld()(object.Bounds().Center());
  };
  const auto lane = current ? Across(current->object(), direction) : std::pair(0.f, 0.f);
  Ref<Object> best;
  // Pairs compare by the bool first, and false sorts before true, so a control in line beats one
  // out of line, however near that is.
  std::pair<bool, float> bestCost = {true, INFINITY};
  const int floor = Canvas::Floor();
  for (const auto& [object, groups, order] : CanvasItems()) {
    const auto control = object->Get<Selectable>();
    if (!control || control == current || !control->navigable || !control->Usable() ||
        groups.alpha <= 0 || order < floor)
      continue;
    // With nothing selected the highest order wins, and among equals the earliest in the list, as
    // the comparison below is strict.
    std::pair cost = {false, static_cast<float>(-order)};
    if (current) {
      const Vec2 way = center(*object) - center(current->object());
      if (Dot(way, direction) < 1) continue;
      const auto [low, high] = Across(*object, direction);
      // Spans that merely touch, such as 0 to 40 and 40 to 80, are not in line. Moving right, a
      // control 100 ahead and 40 aside costs 100 + 2.5 * 40 = 200 and loses to one 150 straight
      // ahead, if both or neither are in line.
      cost = {std::max(low, lane.first) >= std::min(high, lane.second),
              Dot(way, direction) + kSidewaysCost * std::abs(Cross(way, direction))};
    }
    if (cost < bestCost) std::tie(best, bestCost) = std::pair(object, cost);
  }
  if (best) Interface::Select(best);
}

constexpr const char* kArrows[] = {"keyboard/right",  "keyboard/left",      "keyboard/up",
                                   "keyboard/down",   "gamepad/dpad/right", "gamepad/dpad/left",
                                   "gamepad/dpad/up", "gamepad/dpad/down"};

// Opposite arrows cancel, and a key pressed and let go within one frame still counts. A push of
// (0.4, 0.2) is about 0.45 long and gives nothing; right and up together give (1, 1), and the tie
// goes to up. The result has length 1 along one axis, so a stick that wavers in strength still
// matches the held direction.
Vec2 WantedDirection() {
  const auto key = [](const char* name) {
    return Controls::Held(name) || Controls::PressedThisFrame(name) ? 1.f : 0.f;
  };
  const Vec2 push = Controls::Stick("gamepad/leftStick") +
                    Vec2{key("keyboard/right") - key("keyboard/left"),
                         key("keyboard/up") - key("keyboard/down")} +
                    Vec2{key("gamepad/dpad/right") - key("gamepad/dpad/left"),
                         key("gamepad/dpad/up") - key("gamepad/dpad/down")};
  if (push.Length() < kStickPushed) return {};
  return (std::abs(push.x) > std::abs(push.y) ? Vec2{push.x, 0} : Vec2{0, push.y}).Normalized();
}

// A second tap of the same arrow may come before any frame has seen the first let go.
bool ArrowPressedThisFrame() {
  return std::ranges::any_of(kArrows,
                             [](const char* name) { return Controls::PressedThisFrame(name); });
}

}  // namespace

void Interface::Select(const Ref<Object>& object) {
  if (state->selected == object) return;
  Tell(std::exchange(state->selected, object), &PointerListener::OnDeselect);
  // A deselect hook may itself select something else; this object is then no longer the selected
  // one and must not be told that it is.
  if (state->selected == object) Tell(object, &PointerListener::OnSelect);
}

Ref<Object> Interface::Selected() { return state->selected; }

int Interface::TouchCount() {
  return static_cast<int>(std::ranges::count_if(state->pointers, [](const auto& entry) {
    return entry.first != kMousePointer && entry.second.down;
  }));
}

bool Interface::PointerOver() {
  return std::ranges::any_of(state->pointers,
                             [](const auto& entry) { return !!Hit(entry.second.position); });
}

void phases::NoteSelection() { state->submittable = SelectedControl(); }

void phases::ApplyToCanvas(const DeviceEvent& event) {
  const auto control = SelectedControl();
  if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
    Handle(*pointer);
  } else if (const auto* typed = std::get_if<TextEvent>(&event); typed && control) {
    control->OnTyped(typed->text);
  } else if (const auto* key = std::get_if<ControlEvent>(&event);
             key && key->value > 0 && control) {
    if (key->control == "keyboard/backspace") control->OnBackspace();
    if ((key->control == "keyboard/enter" || key->control == "gamepad/south") &&
        control == state->submittable) {
      control->OnSubmit();
    }
  } else if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->focused) {
    // Losing focus lifts the pointers without a click. The map is emptied first, so hooks that ask
    // TouchCount or PointerOver find no pointers left.
    for (auto& [id, held] : std::exchange(state->pointers, {})) {
      Lift(held);
      Hover(held, nullptr);
    }
  }
}

void phases::NavigateCanvas() {
  const Vec2 direction = WantedDirection();
  // The direction is stored even when it is zero, so letting go makes the next push fresh. A held
  // one moves at once, again after about 0.45 s and then about every 0.12 s, in unscaled time, so
  // menus still work at a time scale of 0.
  const bool fresh =
      std::exchange(state->heldDirection, direction) != direction || ArrowPressedThisFrame();
  if (direction == Vec2{} || (!fresh && Clock::UnscaledNow() < state->repeatAt)) return;
  state->repeatAt = Clock::UnscaledNow() + (fresh ? kFirstRepeat : kNextRepeat);
  Navigate(direction);
}

}  // namespace piying
