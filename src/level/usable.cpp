/*
 * Joins a prompt, an anchor and an action into an offer that the hero can take with the interact
 * key. Usable prepares the offer on creation, makes it when the hero enters the trigger and
 * withdraws it when he leaves or the object is disabled. Prepare must come before Make, which uses
 * the prompt unchecked.
 */
#include "level/usable.h"

#include "game/game_manager.h"
#include "game/input_manager.h"
#include "game/layers.h"
#include "ui/ui_manager.h"
#include "ui/widgets.h"

namespace piying {

void Offer::Prepare(Ref<WorldWidget> prompt, Ref<Object> anchor, Handler<> action) {
  prompt_ = std::move(prompt);
  anchor_ = std::move(anchor);
  action_ = std::move(action);
  HidePrompt();
  prompt_->F_SetPos(anchor_->Position());
}

void Offer::Make() {
  prompt_->_可见性(true);
  // Follow moves only a visible prompt, so this has to come after showing it.
  Follow();
  // One press is one use, however many bodies the hero has brought.
  StopListening();
  MyInputManager::Instance()->_Key_Down_交互.Add(this, &Offer::Accept);
}

void Offer::Withdraw() {
  HidePrompt();
  StopListening();
}

void Offer::HidePrompt() {
  // Withdrawing before Prepare has run finds no prompt, and does nothing here.
  if (prompt_) prompt_->_可见性(false);
}

void Offer::StopListening() {
  MyInputManager::Instance()->_Key_Down_交互.Remove(this, &Offer::Accept);
}

void Offer::Follow() {
  if (prompt_ && prompt_->_可见性()) prompt_->F_SetPos(anchor_->Position());
}

void Offer::DestroyPrompt() {
  if (prompt_) prompt_->object().Destroy();
}

void Offer::Accept() {
  if (GameManager::_CanPlay) action_();
}

Ref<WorldWidget> PromptSaying(const std::string& verb) {
  const auto prompt = UIManager::Instance()->F_Get_ItemUI_交互();
  prompt->F_SetText(verb);
  return prompt;
}

// A derived class with its own OnCreate must call this one, as the shrine does, or it has no
// prompt to offer.
void Usable::OnCreate() { offer.Prepare(NewPrompt(), _Tsf_UI, {this, &Usable::Use}); }

void Usable::OnTriggerEnter(Collider& other) {
  if (IsHero(other) && !Spent()) offer.Make();
}

void Usable::OnTriggerExit(Collider& other) {
  if (IsHero(other)) offer.Withdraw();
}

}  // namespace piying
