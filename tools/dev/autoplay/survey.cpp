#include "dev/autoplay/survey.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/global.h"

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

// What the survey under way found, kept from one to the next so that their room is kept too: every
// component in the order of the walks, each by the number of its class, which a class keeps for the
// program's life, so that a test is put to one component of each class, not to every component;
// and the kinds asked for so far, of which the first `kindsAsked` were picked out of this walk.
std::vector<Component*> everything;
std::vector<std::uint32_t> classes;
std::vector<std::pair<ComponentTest, std::vector<Component*>>> kinds;
size_t kindsAsked = 0;
// The tree as it stood at the last survey's walk; none in a new boot of the engine.
Global<std::optional<std::uint64_t>> surveyedAt;

}  // namespace

Survey::Survey() {
  if (current) throw std::logic_error("a survey is already under way");
  // Most frames neither make, destroy nor switch anything: the last walk, and every kind picked
  // out of it, still hold.
  if (*surveyedAt != Object::TreeChanges()) {
    everything.clear();
    classes.clear();
    kindsAsked = 0;
    WorldRoot().ComponentsBelow(Search::ActiveOnly, nullptr, everything);
    for (const Component* component : everything) classes.push_back(classNumbers.Of(*component));
    *surveyedAt = Object::TreeChanges();
  }
  current = this;
}

Survey::~Survey() { current = nullptr; }

const std::vector<Component*>& Survey::Kind(ComponentTest test) {
  if (!current) {
    // Asked afresh, and kept only until the next question.
    static std::vector<Component*> unsurveyed;
    unsurveyed.clear();
    WorldRoot().ComponentsBelow(Search::ActiveOnly, test, unsurveyed);
    return unsurveyed;
  }
  const auto asked = kinds.begin() + static_cast<std::ptrdiff_t>(kindsAsked);
  if (const auto known =
          std::find_if(kinds.begin(), asked, [&](const auto& kind) { return kind.first == test; });
      known != asked)
    return known->second;
  if (kindsAsked == kinds.size()) kinds.emplace_back();
  auto& [kindTest, found] = kinds[kindsAsked++];
  kindTest = test;
  found.clear();
  std::vector<signed char>& answer = answers[test];
  for (size_t i = 0; i < everything.size(); ++i) {
    const std::uint32_t number = classes[i];
    if (number >= answer.size()) answer.resize(number + 1, -1);
    if (answer[number] < 0) answer[number] = test(*everything[i]) ? 1 : 0;
    if (answer[number]) found.push_back(everything[i]);
  }
  return found;
}

}  // namespace piying::dev
