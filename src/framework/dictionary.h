// A dictionary that keeps its insertion order and is stored as {"pairs": [{"key", "value"}, ...]}.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/data/fields.h"

namespace piying {

// The game's dictionaries hold at most a few dozen entries, so lookups simply scan.
template <class TKey, class TValue>
class MyDictionary {
 public:
  struct Pair {
    void Describe(Fields& f) {
      f("key", key);
      f("value", value);
    }
    TKey key{};
    TValue value{};
  };

  // Null when absent.
  const TValue* Find(const TKey& key) const {
    const auto found = std::ranges::find(entries_, key, &Pair::key);
    return found == entries_.end() ? nullptr : &found->value;
  }
  bool Contains(const TKey& key) const { return Find(key); }
  const TValue& At(const TKey& key) const {
    if (const TValue* value = Find(key)) return *value;
    throw std::out_of_range(Format("the dictionary has no key {}", key));
  }
  // Adds a default value when absent.
  TValue& operator[](const TKey& key) {
    TryAdd(key, {});
    return const_cast<TValue&>(At(key));
  }

  // The first value under a key stays.
  bool TryAdd(const TKey& key, TValue value) {
    if (Contains(key)) return false;
    entries_.push_back({key, std::move(value)});
    return true;
  }
  void Add(const TKey& key, TValue value) {
    if (!TryAdd(key, std::move(value)))
      throw std::invalid_argument(Format("the key {} is given twice", key));
  }
  bool Remove(const TKey& key) {
    return std::erase_if(entries_, [&](const Pair& entry) { return entry.key == key; }) > 0;
  }
  void Clear() { entries_.clear(); }

  int Count() const { return static_cast<int>(entries_.size()); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  void Describe(Fields& f) { f("pairs", pairs); }
  void OnBeforeSerialize() { pairs = entries_; }
  // A key given twice fails, unless the reading mends: then the first stays.
  void OnAfterDeserialize(const Reading& reading) {
    Clear();
    for (const Pair& pair : pairs) {
      if (!reading.mended) {
        Add(pair.key, pair.value);
      } else if (!TryAdd(pair.key, pair.value)) {
        reading.Note(Format("the key {} is given twice; the first stays", pair.key));
      }
    }
  }

 private:
  std::vector<Pair> entries_;
  std::vector<Pair> pairs;  // meaningful only around storing and loading
};

}  // namespace piying
