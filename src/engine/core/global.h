// State that belongs to one boot of the engine. Every mutable static in the engine and in the game
// is a Global, which is why a second boot in the same process is a fresh game.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace piying {

class GlobalBase {
 public:
  GlobalBase(const GlobalBase&) = delete;
  static void ResetAll() {
    for (GlobalBase* global = first_; global; global = global->next_) global->Reset();
  }

 protected:
  GlobalBase() : next_(std::exchange(first_, this)) {}
  ~GlobalBase() = default;

 private:
  virtual void Reset() = 0;

  static inline GlobalBase* first_ = nullptr;
  GlobalBase* next_;
};

// Reads and assigns like a T. Declare it only with static storage.
template <class T>
class Global final : GlobalBase {
  struct Nothing {};
  static constexpr bool kPlain = std::is_trivially_copyable_v<T>;

 public:
  Global() = default;
  explicit Global(T initial) requires kPlain : value_(initial), initial_(initial) {}

  Global& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator T&() { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  void Reset() override {
    if constexpr (kPlain) {
      value_ = initial_;
    } else {
      std::destroy_at(&value_);
      std::construct_at(&value_);
    }
  }

  T value_{};
  [[no_unique_address]] std::conditional_t<kPlain, T, Nothing> initial_{};
};

}  // namespace piying
