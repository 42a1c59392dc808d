// Something the hero walks up to and uses: while he stands in its trigger a prompt hangs over it,
// and the interact key acts.
#pragma once

#include "engine/scene/object.h"

namespace piying {

class WorldWidget;

// Offers an action to the hero. A component that already has another base keeps one as a member
// and drives it from its own hooks; any other derives from Usable.
class Offer : public Tracked {
 public:
  // Takes the widget over, and hides it.
  void Prepare(Ref<WorldWidget> prompt, Ref<Object> anchor, Handler<> action);
  // Shows the prompt and listens for the key, which acts only while the hero can play.
  void Make();
  void Withdraw();
  // Each half of withdrawing.
  void HidePrompt();
  void StopListening();
  // Keeps the prompt over its anchor; for after every frame.
  void Follow();
  void DestroyPrompt();

  const Ref<WorldWidget>& prompt() const { return prompt_; }

 private:
  void Accept();

  Ref<WorldWidget> prompt_;
  Ref<Object> anchor_;
  Handler<> action_;
};

// A new prompt of the ordinary kind: the interact key and a verb.
Ref<WorldWidget> PromptSaying(const std::string& verb);

class Usable : public Component {
 public:
  void Describe(Fields& f) override { f("_Tsf_UI", _Tsf_UI, kRequired); }

  // Where the prompt stands.
  Ref<Object> _Tsf_UI;
  Offer offer;

 protected:
  virtual Ref<WorldWidget> NewPrompt() = 0;
  virtual void Use() = 0;
  // A spent thing makes no more offers.
  virtual bool Spent() const { return false; }

  void OnCreate() override;
  void OnDisable() override { offer.Withdraw(); }
  void OnDestroy() override { offer.DestroyPrompt(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void AfterFrame() override { offer.Follow(); }
};

}  // namespace piying
