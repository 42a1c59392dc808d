/*
 * Turns pointer, key and typing hooks into changes of a control's state. In Toggle, Slider and
 * InputField such a change goes through one setter, which compares old and new and raises onChange
 * only if they differ. Button shrinks while held and raises its clicks on submit. Stick raises no
 * event: it keeps a deflection for others to read.
 */
#include "engine/canvas/controls.h"

#include "engine/core/text.h"

namespace piying {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kSliderStep = 0.1f;
constexpr float kStickDeadZone = 0.1f;

}  // namespace

void Selectable::Describe(Fields& f) {
  f("interactable", interactable);
  f("navigable", navigable);
  f("downTo", downTo);
}

bool Selectable::Usable() const {
  return Running() && interactable && GroupState::Of(object()).interactable;
}

void Button::Describe(Fields& f) {
  Selectable::Describe(f);
  f("onClick", boundClick_);
}

void Button::OnPointerDown(Vec2) {
  // A second press while held is ignored: it would save the shrunken scale, 0.95 of the real one,
  // as the rest scale, and the button would stay small.
  if (!Usable() || restScale_) return;
  restScale_ = object().LocalScale();
  object().SetLocalScale(*restScale_ * kPressedScale);
}

void Button::OnPointerUp(Vec2) {
  if (const auto scale = std::exchange(restScale_, std::nullopt)) object().SetLocalScale(*scale);
}

void Button::OnSubmit() {
  if (!Usable()) return;
  boundClick_();
  onClick();
}

void Toggle::Describe(Fields& f) {
  Selectable::Describe(f);
  f("on", on_);
  f("mark", mark_, kRequired);
}

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  mark_->SetActive(on);
  onChange(on);
}

void Toggle::OnSubmit() {
  if (Usable()) SetOn(!on_);
}

void Slider::Describe(Fields& f) {
  Selectable::Describe(f);
  f("amount", amount_);
  f("fill", fill_);
  f("handle", handle_);
}

void Slider::SetAmount(float amount) {
  amount = Clamp01(amount);
  if (std::exchange(amount_, amount) == amount) return;
  Show();
  onChange(amount);
}

void Slider::Show() {
  if (fill_) fill_->SetFill(amount_);
  if (handle_) handle_->SetPosition(object().ToWorld()(object().Bounds().At({amount_, 0.5f})));
}

void Slider::OnPointerDrag(Vec2 position) {
  const Rect bounds = object().Bounds();
  if (Usable())
    SetAmount((object().ToWorld().Inverse()(position).x - bounds.min.x) / bounds.size.x);
}

bool Slider::OnMove(Vec2 direction) {
  // Sideways this returns true even at the ends, where clamping leaves nothing to change, so the
  // selection does not jump off a full slider. Up and down return false.
  SetAmount(amount_ + direction.x * kSliderStep);
  return direction.x != 0;
}

void InputField::Describe(Fields& f) {
  Selectable::Describe(f);
  f("text", text_, kRequired);
  f("longest", longest_);
}

void InputField::SetContent(std::string content) {
  if (std::exchange(text_->text, content) != content) onChange(content);
}

void InputField::OnTyped(const std::string& text) {
  // Cuts by decoded characters, not bytes, so the limit never splits a UTF-8 sequence; whatever is
  // typed beyond it is dropped.
  SetContent(EncodeUtf8(DecodeUtf8(Content() + text).substr(0, static_cast<size_t>(longest_))));
}

void InputField::OnBackspace() {
  std::u32string characters = DecodeUtf8(Content());
  if (!characters.empty()) characters.pop_back();
  SetContent(EncodeUtf8(characters));
}

void Stick::Describe(Fields& f) {
  f("base", base_, kRequired);
  f("knob", knob_, kRequired);
  f("floating", floating_);
  f("restingAlpha", restingAlpha_);
}

void Stick::OnCreate() {
  home_ = base_->LocalPosition();
  Rest(true);
}

void Stick::Rest(bool resting) {
  if (const auto look = base_->Get<CanvasGroup>()) look->alpha = resting ? restingAlpha_ : 1;
}

void Stick::OnPointerDown(Vec2 position) {
  if (floating_) base_->SetPosition(position);
  Rest(false);
  OnPointerDrag(position);
}

void Stick::OnPointerDrag(Vec2 position) {
  const float radius = base_->Bounds().size.x / 2;
  // With a radius of 100, a finger 150 to the right gives a pull of 1.5, cut to 1, and the knob
  // stops at the rim. At 8 the knob still moves, but the deflection stays zero.
  Vec2 pull = (position - base_->Position()) / radius;
  if (pull.Length() > 1) pull = pull.Normalized();
  knob_->SetPosition(base_->Position() + pull * radius);
  deflection_ = pull.Length() > kStickDeadZone ? pull : Vec2{};
}

void Stick::OnPointerUp(Vec2) {
  deflection_ = {};
  Rest(true);
  // The base goes home first, because the knob is then centred on wherever the base is.
  base_->SetLocalPosition(home_);
  knob_->SetPosition(base_->Position());
}

}  // namespace piying
