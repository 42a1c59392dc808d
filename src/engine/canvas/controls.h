// Buttons and the other controls, and the pointers and the selection that work them.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/scene/operations.h"

namespace piying {

namespace Interface {

// Null selects nothing.
void Select(const Ref<Object>& object);
Ref<Object> Selected();
int TouchCount();
// Whether the mouse, or any finger, is over something that takes pointers.
bool PointerOver();

}  // namespace Interface

// For components. A pointer goes to the nearest object with listeners at or above what it hits, and
// whatever got its going down gets its dragging and its going up. Positions are on the canvas.
class PointerListener {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown(Vec2) {}
  virtual void OnPointerDrag(Vec2) {}
  virtual void OnPointerUp(Vec2) {}
  // After going up over the object it went down on.
  virtual void OnPointerClick() {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

 protected:
  ~PointerListener() = default;
};

// A control that arrows, d-pad and stick can move to, and Enter and the south button can submit.
class Selectable : public Component, public PointerListener {
 public:
  void Describe(Fields& f) override;
  // Running, and interactable both itself and through its groups.
  bool Usable() const;

  virtual void OnSubmit() {}
  // True if it made use of the direction, which then does not move the selection.
  virtual bool OnMove(Vec2 /*direction*/) { return false; }
  virtual void OnTyped(const std::string& /*text*/) {}
  virtual void OnBackspace() {}

  bool interactable = true;
  // False for buttons of the HUD, which must never keep the selection.
  bool navigable = true;
  // Where Down leads when that is not the nearest control below, as from the last control of a
  // page to the button that closes it beside the page.
  Ref<Object> downTo;

 protected:
  Selectable() : Component(WakesFirst{}) {}
};

class Button final : public Selectable {
 public:
  void Describe(Fields& f) override;

  Event<> onClick;

 private:
  void OnPointerDown(Vec2) override;
  void OnPointerUp(Vec2) override;
  void OnPointerClick() override { OnSubmit(); }
  void OnSubmit() override;

  EventList boundClick_;
  std::optional<Vec2> restScale_;  // while it is held down
};

class Toggle final : public Selectable {
 public:
  void Describe(Fields& f) override;
  bool On() const { return on_; }
  // Raises `onChange` if that is a change.
  void SetOn(bool on);

  Event<bool> onChange;

 private:
  void OnCreate() override { mark_->SetActive(on_); }
  void OnPointerClick() override { OnSubmit(); }
  void OnSubmit() override;

  bool on_ = false;
  Ref<Object> mark_;
};

// From 0 to 1, left to right across its frame.
class Slider final : public Selectable {
 public:
  void Describe(Fields& f) override;
  float Amount() const { return amount_; }
  // Raises `onChange` if that is a change.
  void SetAmount(float amount);

  Event<float> onChange;

 private:
  void OnEnable() override { Show(); }
  // The handle cannot be placed while its panel is scaled to nothing.
  void AfterFrame() override { Show(); }
  void OnPointerDown(Vec2 position) override { OnPointerDrag(position); }
  void OnPointerDrag(Vec2 position) override;
  bool OnMove(Vec2 direction) override;
  void Show();

  float amount_ = 0;
  Ref<Image> fill_;
  Ref<Object> handle_;
};

// Takes typing while it is selected.
class InputField final : public Selectable {
 public:
  void Describe(Fields& f) override;
  const std::string& Content() const { return text_->text; }
  // Raises `onChange` if that is a change.
  void SetContent(std::string content);

  Event<const std::string&> onChange, onEndEdit;

 private:
  void OnTyped(const std::string& text) override;
  void OnBackspace() override;
  void OnSubmit() override { onEndEdit(std::string(Content())); }
  void OnDeselect() override { OnSubmit(); }

  Ref<Text> text_;
  int longest_ = 32;
};

// An on-screen stick, held anywhere in its frame. A floating one appears where the finger lands.
class Stick final : public Component, public PointerListener {
 public:
  Stick() : Component(WakesFirst{}) {}
  void Describe(Fields& f) override;
  // At most 1 long.
  Vec2 Deflection() const { return deflection_; }

 private:
  void OnCreate() override;
  void OnDisable() override { OnPointerUp({}); }
  void OnPointerDown(Vec2 position) override;
  void OnPointerDrag(Vec2 position) override;
  void OnPointerUp(Vec2) override;

  void Rest(bool resting);

  Ref<Object> base_, knob_;
  bool floating_ = false;
  // How much of it shows while no finger is on it, so that what walks under it can be seen.
  float restingAlpha_ = 1;
  Vec2 home_, deflection_;
};

}  // namespace piying
