// The interface: objects with frames below a Canvas, drawn over the world in tree order.
#pragma once

#include "engine/drawing/draw_list.h"
#include "engine/drawing/drawable.h"

namespace piying {

// The root of a screen. Screens are drawn by rising order.
class Canvas final : public Component {
 public:
  Canvas() : Component(WakesFirst{}) {}
  void Describe(Fields& f) override {
    f("order", order);
    f("modal", modal);
  }
  // The order below which nothing takes a pointer, the selection or a key: that of the highest
  // modal screen that runs, or else the lowest there is.
  static int Floor();

  int order = 0;
  // While it runs, the screens below it are out of reach.
  bool modal = false;

 private:
  void OnEnable() override;
};

// Groups nest: alphas multiply, and the switches are ANDed. Alpha 0 alone still takes pointers.
class CanvasGroup final : public Component {
 public:
  CanvasGroup() : Component(WakesFirst{}) {}
  void Describe(Fields& f) override;
  void SetUsable(bool usable) { interactable = blocksPointer = usable; }

  float alpha = 1;
  bool interactable = true, blocksPointer = true;
};

// Something that fills its object's frame.
class Graphic : public Tinted {
 public:
  virtual void Draw(float alpha, DrawList& list) const = 0;

  // Pointers stop here. An object with a PointerListener takes them in any case.
  bool takesPointer = false;
};

// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
PIYING_ENUM(Filling, Horizontal, Vertical, Radial);

// A picture, or without one plain colour. A picture with a border keeps its rim unstretched.
class Image final : public Graphic {
 public:
  void Describe(Fields& f) override;
  void Draw(float alpha, DrawList& list) const override;

  float Fill() const { return fill_; }
  // Clamped to [0, 1]; what is no number counts as 0.
  void SetFill(float fill) { fill_ = fill > 0 ? Clamp01(fill) : 0; }

  Asset<Picture> picture;

 private:
  std::vector<Patch> Slices(const Rect& bounds) const;

  Filling filling_ = Filling::Horizontal;
  float fill_ = 1;
  bool keepAspect_ = false;
  Blending blending_ = Blending::Normal;
  mutable SteadyScale steady_;
  mutable std::array<SteadyScale, 9> slicesSteady_;
};

// UTF-8, with <color=#rrggbb>...</color> and <b>...</b>.
class Text final : public Graphic {
 public:
  void Describe(Fields& f) override;
  void Draw(float alpha, DrawList& list) const override;

  std::string text;
  TextStyle style;
};

PIYING_ENUM(Direction, Row, Column);

// Lines up the active children, rightwards or downwards, and centres them across.
class Layout final : public Component {
 public:
  Layout() : Component(WakesFirst{}) {}
  void Describe(Fields& f) override;

 private:
  void OnEnable() override { Arrange(); }
  void AfterFrame() override { Arrange(); }
  void Arrange();

  Direction direction_ = Direction::Row;
  Align align_ = Align::Start;
  float spacing_ = 0;
};

// What the groups above an object, and on it, come to.
struct GroupState {
  static GroupState Of(const Object& object);
  GroupState Within(const Object& object) const;

  float alpha = 1;
  bool interactable = true, blocksPointer = true;
};

struct CanvasItem {
  Object* object;
  GroupState groups;
  int order;
};

// Every active object below a Canvas, back to front.
std::vector<CanvasItem> CanvasItems();

}  // namespace piying
