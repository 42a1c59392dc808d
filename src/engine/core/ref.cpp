#include "engine/core/ref.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace piying {

// A handle reads its note whenever it is used, and a frame uses thousands. Notes on the heap lie
// each apart, among what was made beside them; here they lie side by side, eight to a cache line,
// and the notes of things made together, as one template's objects and components are, together.
class Life::Notes {
 public:
  Note* Make() {
    const std::lock_guard lock(mutex_);
    Slot* slot = free_;
    if (slot) {
      free_ = slot->next;
    } else {
      if (used_ == kPerBlock) {
        blocks_.push_back(std::make_unique<Slot[]>(kPerBlock));
        used_ = 0;
      }
      slot = &blocks_.back()[used_++];
    }
    return new (&slot->note) Note;
  }
  void Forget(Note* note) {
    const std::lock_guard lock(mutex_);
    // The last made are the first to be made again, where things made with them still lie.
    auto* slot = reinterpret_cast<Slot*>(note);
    slot->next = free_;
    free_ = slot;
  }

 private:
  static constexpr size_t kPerBlock = 4096;
  union Slot {
    Slot() : next(nullptr) {}
    Slot* next;
    Note note;
  };
  static_assert(sizeof(Slot) == 8 && std::is_trivially_destructible_v<Note>);

  // A note's counting is no more guarded than a handle's, but things may be made and dropped on
  // several threads at once.
  std::mutex mutex_;
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  size_t used_ = kPerBlock;  // of the last block
  Slot* free_ = nullptr;
};

// Not a Global, and never given back: a handle may outlive a boot of the engine, and every other
// static thing.
Life::Notes& Life::Kept() {
  static auto& notes = *new Notes;
  return notes;
}

Life::Note* Life::Make() { return Kept().Make(); }

void Life::Forget(Note* note) { Kept().Forget(note); }

Tracked::Tracked() { life_.note_ = Life::Make(); }

Tracked::~Tracked() { life_.note_->alive = false; }

void ThrowEmptyHandle() {
  throw std::runtime_error("used an empty handle: its target is destroyed or was never set");
}

}  // namespace piying
