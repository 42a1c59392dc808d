#include "dev/autoplay/survey.h"

#include <stdexcept>
#include <typeinfo>

namespace piying::dev {
namespace {

Survey* current = nullptr;

// Classes numbered in the order met, in an open-addressed table that is never more than half full.
class ClassNumbers {
 public:
  std::uint32_t Of(const Component& component) {
    const std::type_info* kind = &typeid(component);
    for (size_t i = Hash(kind);; ++i) {
      Slot& slot = slots_[i & (slots_.size() - 1)];
      if (slot.kind == kind) return slot.number;
      if (slot.kind) continue;
      if (2 * (count_ + 1) > slots_.size()) {
        Grow();
        return Of(component);
      }
      slot = {kind, count_++};
      return slot.number;
    }
  }

 private:
  struct Slot {
    const std::type_info* kind = nullptr;
    std::uint32_t number = 0;
  };
  static size_t Hash(const std::type_info* kind) {
    return (reinterpret_cast<std::uintptr_t>(kind) >> 3) * 0x9E3779B97F4A7C15u >> 40;
  }
  void Grow() {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
    for (const Slot& slot : old) {
      if (!slot.kind) continue;
      for (size_t i = Hash(slot.kind);; ++i) {
        Slot& into = slots_[i & (slots_.size() - 1)];
        if (!into.kind) {
          into = slot;
          break;
        }
      }
    }
  }

  std::vector<Slot> slots_ = std::vector<Slot>(64);
  std::uint32_t count_ = 0;
};

ClassNumbers classNumbers;
// For each test, its answer for each class by number: 1 or 0, or -1 while not yet asked.
std::map<ComponentTest, std::vector<signed char>> answers;

}  // namespace

Survey::Survey() {
  if (current) throw std::logic_error("a survey is already under way");
  everything_ = WorldRoot().ComponentsBelow(Search::ActiveOnly);
  classes_.reserve(everything_.size());
  for (const Component* component : everything_) classes_.push_back(classNumbers.Of(*component));
  current = this;
}

Survey::~Survey() { current = nullptr; }

const std::vector<Component*>& Survey::Kind(ComponentTest test) {
  if (!current) {
    // Asked afresh, and kept only until the next question.
    static std::vector<Component*> unsurveyed;
    unsurveyed = WorldRoot().ComponentsBelow(Search::ActiveOnly, test);
    return unsurveyed;
  }
  const auto [kind, isNew] = current->kinds_.try_emplace(test);
  if (isNew) {
    std::vector<signed char>& answer = answers[test];
    for (size_t i = 0; i < current->everything_.size(); ++i) {
      const std::uint32_t number = current->classes_[i];
      if (number >= answer.size()) answer.resize(number + 1, -1);
      if (answer[number] < 0) answer[number] = test(*current->everything_[i]) ? 1 : 0;
      if (answer[number]) kind->second.push_back(current->everything_[i]);
    }
  }
  return kind->second;
}

}  // namespace piying::dev
