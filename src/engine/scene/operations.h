// Calling a component's operations by name, as clips and event lists do.
//
//   void Expose(Operations& operations) override { operations("F_销毁", this, &C_特效::F_销毁); }
#pragma once

#include "engine/scene/object.h"

namespace piying {

// What a caller can pass. An operation takes one of these, or nothing.
struct Argument {
  float number = 0;
  Vec2 position = {};
};

class Operations {
 public:
  using Call = Handler<const Argument&>;

  // From the first component of `object` that exposes the name; empty when none does.
  static Call Find(const Object& object, std::string_view name);

  void operator()(std::string_view name, const Call& call) {
    if (Wants(name)) found_ = call;
  }

  template <class Receiver, class Method>
  void operator()(std::string_view name, Receiver* receiver, Method method) {
    if (!Wants(name)) return;
    found_ = {receiver, [receiver, method]([[maybe_unused]] const Argument& argument) {
                if constexpr (requires { (receiver->*method)(); }) {
                  (receiver->*method)();
                } else if constexpr (requires { (receiver->*method)(argument.position); }) {
                  (receiver->*method)(argument.position);
                } else {
                  (receiver->*method)(argument.number);
                }
              }};
  }

 private:
  bool Wants(std::string_view name) const { return name == wanted_ && !found_; }

  std::string_view wanted_;
  Call found_;
};

// Calls bound in content, as [["path", "operation"], ...]. They reach inactive targets too, and
// every object has the operations "Activate" and "Deactivate".
class EventList {
 public:
  void operator()(Vec2 position = {}) const;

  struct Binding {
    Ref<Object> target;
    std::string operation;
  };
  std::vector<Binding> bindings;
};

template <>
struct Codec<EventList> {
  static void Read(const Value& value, EventList& list, const Reading& reading);
  static void Copy(const EventList& from, EventList& to, const Twins& twins);
};

}  // namespace piying
