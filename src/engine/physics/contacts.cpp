/*
 * Compares the touches of this step with those of the last and tells the components on both sides
 * what began, goes on or ended. Touch must be called for each touching pair in a step, then
 * Deliver once, which makes this step's contacts the ones to compare with next time.
 */
#include "engine/physics/contacts.h"

#include "engine/core/log.h"

namespace piying {

Contacts::Contact& Contacts::Touch(Contact contact) {
  const Key key = KeyOf(contact.a, contact.b);
  for (const auto* known : {&before_, &now_}) {
    const auto found = known->find(key);
    // A pair that changes between solid and trigger starts afresh: unannounced, so Deliver sends
    // an exit of the old kind and an enter of the new.
    if (found == known->end() || found->second.solid != contact.solid) continue;
    contact.passing = found->second.passing;
    contact.announced = found->second.announced;
  }
  return now_[key] = std::move(contact);
}

void Contacts::Deliver() {
  for (const auto& [key, contact] : before_) {
    const auto still = now_.find(key);
    const bool goesOn = still != now_.end() && still->second.announced;
    if (contact.announced && !goesOn) TellBoth(contact, Phase::Exit);
  }
  for (auto& [key, contact] : now_) {
    // An earlier handler may have switched one of them off.
    if (!contact.a.lasting.Alive() || !contact.b.lasting.Alive()) continue;
    if (!std::exchange(contact.announced, true)) {
      TellBoth(contact, Phase::Enter);
    } else if (contact.solid) {
      TellBoth(contact, Phase::Stay);
    }
  }
  before_ = std::exchange(now_, {});
}

void Contacts::TellBoth(const Contact& contact, Phase phase) {
  const auto &a = contact.a.collider, &b = contact.b.collider;
  if (!a || !b) return;
  // Each listener gets the normal that points from the other collider towards itself.
  Tell(*a, {*b, -contact.normal}, contact.solid, phase);
  Tell(*b, {*a, contact.normal}, contact.solid, phase);
}

void Contacts::Tell(Collider& listener, const Collision& collision, bool solid, Phase phase) {
  // Gathered before any call, so that handlers can change the hierarchy without upsetting the
  // climb.
  std::vector<Component*> audience;
  for (Ref<Object> object = &listener.object(); object; object = object->Parent()) {
    const bool carries = static_cast<bool>(object->Get<Body>());
    for (const auto& component : object->components()) {
      // The climb ends at the nearest object with a Body. Components there and on the collider's
      // own object hear the contact; those in between must ask for it.
      if (carries || object == &listener.object() || component->HearsChildColliders()) {
        audience.push_back(component.get());
      }
    }
    if (carries) break;
  }

  for (Component* component : audience) {
    // An exit is often caused by deactivation, and must be heard all the same.
    if (!(phase == Phase::Exit ? component->created_ : component->running_)) continue;
    Guarded([&] {
      switch (phase) {
        case Phase::Enter:
          return solid ? component->OnCollisionEnter(collision)
                       : component->OnTriggerEnter(collision.other);
        case Phase::Stay:
          return component->OnCollisionStay(collision);
        case Phase::Exit:
          return solid ? component->OnCollisionExit(collision)
                       : component->OnTriggerExit(collision.other);
      }
    });
  }
}

}  // namespace piying
