// The synchronous bus on which things hear of one another without holding a reference.
//
//   EventArgs_上香::Subscribe(this, &UI_地图提示::F_On上香);
//   EventArgs_上香::Trigger(chapter, map, true);
//
// A handler takes a const reference to the record, or nothing.
#pragma once

#include <map>
#include <memory>

#include "framework/singleton.h"

namespace piying {
inline namespace Vix {

// A listener that wants to keep a record takes shared_from_this().
class Vix_EventArgs : public std::enable_shared_from_this<Vix_EventArgs> {
 public:
  virtual ~Vix_EventArgs() = default;
};

class Vix_EventManager final : public Vix_MonoSingleton<Vix_EventManager> {
 public:
  using Action = Handler<const Vix_EventArgs*>;

  void Subscribe(int eventID, Action action);
  void UnSubscribe(int eventID, const Action& action);
  void Trigger(int eventID, const Vix_EventArgs* args);
  void RemoveAll() { Dict_Events.clear(); }

 private:
  void OnDestroy() override { RemoveAll(); }

  std::map<int, Event<const Vix_EventArgs*>> Dict_Events;
};

int EventIdOf(const std::type_info& record);
void Dispatch(int eventID, std::unique_ptr<Vix_EventArgs> record);

// The base of each record type R, which gives it its id and typed access to the bus.
template <class R>
class EventRecord : public Vix_EventArgs {
 public:
  static inline const int _EventID = EventIdOf(typeid(R));

  template <class Receiver, class Operation>
  static void Subscribe(const Receiver& receiver, Operation operation) {
    Vix_EventManager::Instance()->Subscribe(_EventID, Untyped({receiver, operation}));
  }
  template <class Receiver, class Method>
  static void UnSubscribe(const Receiver& receiver, Method method) {
    Vix_EventManager::Instance()->UnSubscribe(_EventID, Untyped({receiver, method}));
  }

 protected:
  // Sends a fresh record, after `fill` has set its fields.
  template <class Fill>
  static void Raise(Fill fill) {
    std::unique_ptr<Vix_EventArgs> record(new R);
    fill(static_cast<R&>(*record));
    Dispatch(_EventID, std::move(record));
  }

 private:
  static Vix_EventManager::Action Untyped(const Handler<const R&>& handler) {
    return Vix_EventManager::Action::Wrapping(handler, [handler](const Vix_EventArgs* args) {
      if (!args) ThrowEmptyHandle();
      handler(dynamic_cast<const R&>(*args));
    });
  }
};

}  // namespace Vix
}  // namespace piying
