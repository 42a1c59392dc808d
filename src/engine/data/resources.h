// Content by path. A path lies under content/ and has no extension, or is an alias for one.
// Whatever is loaded is shared, and goes when the last thing that holds it goes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/data/fields.h"

namespace piying {

// A file that was asked for is not there. Reading a field turns this into a ContentError that also
// names the place that asked.
class MissingFile : public std::runtime_error {
  using runtime_error::runtime_error;
};

namespace Resources {

bool Exists(const std::string& path, std::string_view extension);
// The file's full name. Throws MissingFile.
std::string Locate(const std::string& path, std::string_view extension);
std::string ReadText(const std::string& path, std::string_view extension = ".json");
// Every path under `folder` that has such a file, sorted.
std::vector<std::string> List(const std::string& folder, std::string_view extension);

// A JSON file, laid over the one it "extends". Each is read once while anything is being loaded.
std::shared_ptr<const Value> Document(const std::string& path);
// Resolves "extends" in a record and in its "children". A child is laid over the base's child of
// the same name; the others are added.
Value Extended(const Value& record);

std::shared_ptr<void> Shared(const std::string& path, const std::type_info& type,
                             const std::function<std::shared_ptr<void>()>& load);

}  // namespace Resources

// How to make and free one kind of asset.
struct AssetKind {
  // From a path, or if `record` is given, from that.
  std::shared_ptr<const void> Make(const std::string& path, const Value* record) const;

  const std::type_info& type;
  void* (*make)(const std::string& path);
  void (*read)(const Value& record, void* asset);  // null unless it is a described record
  void (*free)(void* asset);
};

// Shared, read-only content: a picture, a sound, a puppet, a table. T is a described record, or has
// a constructor from a path. Using an empty asset throws.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  template <class U>
  explicit Asset(std::shared_ptr<U> content)
      : content_(std::shared_ptr<const T>(std::move(content))) {}

  static Asset Load(const std::string& path) { return Make(path, nullptr); }

  const T* Get() const { return static_cast<const T*>(content_.get()); }
  explicit operator bool() const { return Get() != nullptr; }
  const T& operator*() const { return *operator->(); }
  const T* operator->() const {
    if (!Get()) ThrowEmptyHandle();
    return Get();
  }
  bool operator==(const Asset& other) const { return Get() == other.Get(); }
  // Keeps it loaded.
  std::shared_ptr<const void> Hold() const { return content_; }

 private:
  friend struct Codec<Asset>;

  static Asset Make(const std::string& path, const Value* record) {
    AssetKind kind{typeid(T), nullptr, nullptr, [](void* asset) { delete static_cast<T*>(asset); }};
    if constexpr (Described<T>) {
      kind.make = [](const std::string&) -> void* { return new T(); };
      kind.read = [](const Value& value, void* asset) {
        Codec<T>::Read(value, *static_cast<T*>(asset), {});
      };
    } else {
      kind.make = [](const std::string& from) -> void* { return new T(from); };
    }
    Asset asset;
    asset.content_ = kind.Make(path, record);
    return asset;
  }

  std::shared_ptr<const void> content_;
};

// A path, null, or the record itself written in place.
template <class T>
struct Codec<Asset<T>> {
  static void Read(const Value& value, Asset<T>& asset, const Reading&) {
    if (Described<T> && value.Is(Value::Kind::Record)) {
      asset = Asset<T>::Make("", &value);
    } else {
      asset = value.Is(Value::Kind::Null) ? nullptr : Asset<T>::Load(value.String());
    }
  }
};

}  // namespace piying
