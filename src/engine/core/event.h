// Handlers, which die with their owner, and lists of them. The work is done by two plain classes;
// the templates only check types, which keeps the many files that use them quick to compile.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace piying {

class AnyHandler {
 public:
  // The address of each argument.
  using Arguments = const void* const*;

  AnyHandler();
  AnyHandler(const AnyHandler&);
  AnyHandler& operator=(const AnyHandler&);
  ~AnyHandler();

  // False for an empty handler and for one whose owner is gone.
  explicit operator bool() const { return static_cast<bool>(owner_); }
  const Owner& owner() const { return owner_; }
  // By owner and operation. A handler made from a lambda equals nothing.
  bool operator==(const AnyHandler& other) const;

 protected:
  struct Closure {
    virtual ~Closure() = default;
    virtual void Call(Arguments arguments) = 0;
  };

  // Takes the closure over. `operation` points at the bytes of a member pointer, if there is one.
  AnyHandler(const Owner& owner, Closure* closure, const void* operation);
  void Call(Arguments arguments) const;
  void PassFor(const AnyHandler& original);

  static constexpr size_t kOperationSize = sizeof(&AnyHandler::owner);

 private:
  friend class AnyEvent;

  Owner owner_;
  std::shared_ptr<Closure> closure_;
  char operation_[kOperationSize] = {};
};

// Written {this, &Type::Operation} or {this, [this] { ... }}. An operation may leave out the
// arguments altogether.
template <class... Args>
class Handler : public AnyHandler {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}

  template <class Receiver, class Method>
  requires std::is_member_function_pointer_v<Method> Handler(Receiver* receiver, Method method)
      : AnyHandler(receiver, Enclose([receiver, method]([[maybe_unused]] Args... args) {
                     if constexpr (requires { (receiver->*method)(args...); }) {
                       (receiver->*method)(args...);
                     } else {
                       (receiver->*method)();
                     }
                   }),
                   &method) {
    static_assert(sizeof method == kOperationSize);
  }

  template <class Receiver, class Method>
  requires std::is_member_function_pointer_v<Method> Handler(const Ref<Receiver>& receiver,
                                                             Method method)
      : Handler(&*receiver, method) {}

  template <class Function>
  requires requires(Function call, Args... args) { call(args...); }
  Handler(const Owner& owner, Function call)
      : AnyHandler(owner, Enclose(std::move(call)), nullptr) {}

  // A handler of another signature that still equals `original`, for adapters.
  template <class Function>
  static Handler Wrapping(const AnyHandler& original, Function call) {
    Handler wrapper(original.owner(), std::move(call));
    wrapper.PassFor(original);
    return wrapper;
  }

  // Does nothing when the handler is empty or its owner is gone.
  void operator()(Args... args) const {
    const void* const arguments[] = {&args..., nullptr};
    Call(arguments);
  }

 private:
  template <class Function, size_t... kIndex>
  struct Enclosed final : Closure {
    explicit Enclosed(Function&& call) : call(std::move(call)) {}
    void Call([[maybe_unused]] Arguments arguments) override {
      call(*static_cast<std::remove_reference_t<Args>*>(const_cast<void*>(arguments[kIndex]))...);
    }
    Function call;
  };

  template <class Function, size_t... kIndex>
  static Closure* Enclose(Function call, std::index_sequence<kIndex...>) {
    return new Enclosed<Function, kIndex...>(std::move(call));
  }
  template <class Function>
  static Closure* Enclose(Function call) {
    return Enclose(std::move(call), std::index_sequence_for<Args...>());
  }
};

class AnyEvent {
 public:
  AnyEvent();
  AnyEvent(const AnyEvent&);
  AnyEvent& operator=(const AnyEvent&);
  ~AnyEvent();
  void Clear();

 protected:
  void Add(const AnyHandler& handler);
  void Remove(const AnyHandler& handler);
  void Raise(AnyHandler::Arguments arguments) const;

 private:
  std::vector<AnyHandler> handlers_;
};

// Runs its handlers in the order they were added, over a snapshot: adding and removing take effect
// at the next raising. An exception ends the raising and reaches whoever raised it.
template <class... Args>
class Event : public AnyEvent {
 public:
  void Add(const Handler<Args...>& handler) { AnyEvent::Add(handler); }
  // Removes the most recently added equal handler, if there is one.
  void Remove(const Handler<Args...>& handler) { AnyEvent::Remove(handler); }

  template <class Receiver, class Operation>
  void Add(const Receiver& receiver, Operation operation) {
    Add({receiver, std::move(operation)});
  }
  template <class Receiver, class Method>
  void Remove(const Receiver& receiver, Method method) {
    Remove({receiver, method});
  }

  void operator()(Args... args) const {
    const void* const arguments[] = {&args..., nullptr};
    Raise(arguments);
  }
};

}  // namespace piying
