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

// A JSON file, laid over the one it "extends".
const Value& Document(const std::string& path);
// Resolves "extends" in a record and in its "children". A child is laid over the base's child of
// the same name; the others are added.
Value Extended(const Value& record);

std::shared_ptr<void> Shared(const std::string& path, const std::type_info& type,
                             const std::function<std::shared_ptr<void>()>& load);

}  // namespace Resources

// Shared, read-only content: a picture, a sound, a puppet, a table. T is a described record, or has
// a constructor from a path. Using an empty asset throws.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  explicit Asset(std::shared_ptr<const T> content) : content_(std::move(content)) {}

  static Asset Load(const std::string& path) {
    return Asset(std::static_pointer_cast<const T>(Resources::Shared(path, typeid(T), [&] {
      if constexpr (Described<T>) {
        return FromRecord(Resources::Document(path));
      } else {
        return std::make_shared<T>(path);
      }
    })));
  }

  const T* Get() const { return content_.get(); }
  explicit operator bool() const { return content_ != nullptr; }
  const T& operator*() const { return *operator->(); }
  const T* operator->() const {
    if (!content_) ThrowEmptyHandle();
    return content_.get();
  }
  bool operator==(const Asset&) const = default;

 private:
  friend struct Codec<Asset>;
  static std::shared_ptr<T> FromRecord(const Value& record) {
    auto content = std::make_shared<T>();
    Codec<T>::Read(record, *content, {});
    return content;
  }

  std::shared_ptr<const T> content_;
};

// A path, null, or the record itself written in place.
template <class T>
struct Codec<Asset<T>> {
  static void Read(const Value& value, Asset<T>& asset, const Reading&) {
    if constexpr (Described<T>) {
      if (value.Is(Value::Kind::Record)) {
        asset = Asset<T>(Asset<T>::FromRecord(Resources::Extended(value)));
        return;
      }
    }
    asset = value.Is(Value::Kind::Null) ? nullptr : Asset<T>::Load(value.String());
  }
};

}  // namespace piying
