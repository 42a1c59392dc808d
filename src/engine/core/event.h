// Handlers, which die with their owner, and lists of them.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace piying {

// Who a handler belongs to and which operation it calls: all that its equality depends on.
class HandlerIdentity {
 public:
  // False for an empty handler and for one whose owner is gone.
  explicit operator bool() const { return static_cast<bool>(owner_); }
  const Owner& owner() const { return owner_; }
  // A handler made from a lambda equals nothing.
  bool operator==(const HandlerIdentity& other) const {
    return owner_ == other.owner_ && operation_ == other.operation_ && operation_ != Bytes{};
  }

 protected:
  HandlerIdentity() = default;
  explicit HandlerIdentity(Owner owner) : owner_(std::move(owner)) {}
  template <class Method>
  HandlerIdentity(Owner owner, Method method) : owner_(std::move(owner)) {
    static_assert(sizeof method <= sizeof operation_);
    std::memcpy(operation_.data(), &method, sizeof method);
  }

 private:
  using Bytes = std::array<char, 2 * sizeof(void*)>;

  Owner owner_;
  Bytes operation_{};
};

// Written {this, &Type::Operation} or {this, [this] { ... }}. An operation may leave out the
// arguments altogether.
template <class... Args>
class Handler : public HandlerIdentity {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}

  template <class Receiver, class Method>
  requires std::is_member_function_pointer_v<Method> Handler(Receiver* receiver, Method method)
      : HandlerIdentity(receiver, method), call_([receiver, method](Args... args) {
          if constexpr (std::is_invocable_v<Method, Receiver*, Args...>) {
            (receiver->*method)(args...);
          } else {
            (receiver->*method)();
          }
        }) {}

  template <class Receiver, class Method>
  requires std::is_member_function_pointer_v<Method> Handler(const Ref<Receiver>& receiver,
                                                             Method method)
      : Handler(&*receiver, method) {}

  Handler(Owner owner, std::function<void(Args...)> call)
      : HandlerIdentity(std::move(owner)), call_(std::move(call)) {}

  // A handler of another signature that still equals `original`, for adapters.
  static Handler Wrapping(const HandlerIdentity& original, std::function<void(Args...)> call) {
    Handler wrapper;
    static_cast<HandlerIdentity&>(wrapper) = original;
    wrapper.call_ = std::move(call);
    return wrapper;
  }

  // Does nothing when the handler is empty or its owner is gone.
  void operator()(Args... args) const {
    if (*this) call_(args...);
  }

 private:
  std::function<void(Args...)> call_;
};

// Runs its handlers in the order they were added, over a snapshot: adding and removing take effect
// at the next raising. An exception ends the raising and reaches whoever raised it.
template <class... Args>
class Event {
 public:
  void Add(Handler<Args...> handler) {
    std::erase_if(handlers_, [](const auto& old) { return !old; });
    if (handler) handlers_.push_back(std::move(handler));
  }
  // Removes the most recently added equal handler, if there is one.
  void Remove(const Handler<Args...>& handler) {
    for (auto at = handlers_.end(); at != handlers_.begin();) {
      if (*--at == handler) {
        handlers_.erase(at);
        return;
      }
    }
  }
  template <class Receiver, class Operation>
  void Add(const Receiver& receiver, Operation operation) {
    Add({receiver, std::move(operation)});
  }
  template <class Receiver, class Method>
  void Remove(const Receiver& receiver, Method method) {
    Remove({receiver, method});
  }
  void Clear() { handlers_.clear(); }

  void operator()(Args... args) const {
    for (const auto& handler : std::vector(handlers_)) handler(args...);
  }

 private:
  std::vector<Handler<Args...>> handlers_;
};

}  // namespace piying
