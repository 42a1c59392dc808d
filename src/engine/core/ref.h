// Weak handles. Whatever may die while something else holds on to it derives from Tracked and is
// held through a Ref, which reads as empty from then on and throws if it is used.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace piying {

// A shared note of whether something is still alive. Not thread-safe, like the rest of the game.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : note_(other.note_) {
    if (note_) ++note_->holders;
  }
  Life(Life&& other) noexcept : note_(std::exchange(other.note_, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(note_, other.note_);
    return *this;
  }
  ~Life() {
    if (note_ && --note_->holders == 0) Forget(note_);
  }

  bool Alive() const { return note_ && note_->alive; }

 private:
  friend class Tracked;
  struct Note {
    int holders = 1;
    bool alive = true;
  };
  // Where notes are kept, side by side.
  class Notes;
  static Notes& Kept();
  static Note* Make();
  static void Forget(Note* note);

  Note* note_ = nullptr;
};

class Tracked {
 public:
  Tracked();
  // A copy is a new thing with a life of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  const Life& life() const { return life_; }

 private:
  Life life_;
};

[[noreturn]] void ThrowEmptyHandle();

// T is a Tracked class, or an interface that Tracked classes implement.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
    if (!target) return;
    if constexpr (std::derived_from<U, Tracked>) {
      life_ = target->life();
    } else {
      life_ = dynamic_cast<const Tracked&>(*target).life();
    }
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), life_(other.life_) {}

  // Null once the target is gone. For use on the spot, never for keeping.
  T* Get() const { return life_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.Alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.Alive()) ThrowEmptyHandle();
    return target_;
  }

  // Empty unless the target is also a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;

  T* target_ = nullptr;
  Life life_;
};

// What a handler, timer, tween or delayed call belongs to, and is dropped with.
using Owner = Ref<const Tracked>;

}  // namespace piying
