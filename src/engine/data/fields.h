// One declaration of a type's fields serves loading, storing, copying and error messages:
//
//   void Describe(Fields& f) {
//     f("speed", speed);
//     f("target", target, kRequired);
//   }
//
// A field is a bool, number, text, vector, colour or named enumeration, a list of fields, another
// type with a Describe, or anything else with a Codec: handles, assets, templates, event lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/data/value.h"

namespace piying {

class Object;
class Twins;

struct Reading {
  // The object that paths start from; null outside object trees.
  Object* object = nullptr;
  // Content may not hold unknown members. Stored records may: a later version wrote them.
  bool strict = true;
  // Set for a record that should be kept whatever it holds: a member that cannot be read is
  // noted here and keeps the value it had, a number takes the nearest that its field can hold,
  // and an item of a list that cannot be read is left out.
  std::vector<std::string>* mended = nullptr;

  void Note(std::string what) const { mended->push_back(std::move(what)); }
};

// Specialisations have Read(value, field, reading). They may have Write(field), if the field can
// be stored, and Copy(from, to, twins), if assigning it is not enough.
template <class T>
struct Codec;

enum Need { kOptional, kRequired };

template <class T>
void CopyField(T& from, T& to, const Twins& twins) {
  if constexpr (requires { Codec<T>::Copy(from, to, twins); }) {
    Codec<T>::Copy(from, to, twins);
  } else {
    to = from;
  }
}

template <class T>
Value WriteField(T& field) {
  if constexpr (requires { Codec<T>::Write(field); }) {
    return Codec<T>::Write(field);
  } else {
    throw std::logic_error("this kind of field cannot be stored");
  }
}

template <class T>
T ReadAs(const Value& value, const Reading& reading = {}) {
  T result{};
  Codec<T>::Read(value, result, reading);
  return result;
}

class Fields {
 public:
  template <class T>
  static Fields Of(T& record) {
    Fields fields;
    record.Describe(fields);
    return fields;
  }

  template <class T>
  void operator()(const char* name, T& field, Need need = kOptional) {
    Add({name, &field, need, &ErasedRead<T>, &ErasedWrite<T>, &ErasedCopy<T>});
  }

  // Members that `record` lacks, or gives as null, keep their values.
  void Read(const Value& record, const Reading& reading) const;
  Value Write() const;
  // `from` describes another instance of the same type.
  void CopyFrom(const Fields& from, const Twins& twins) const;

 private:
  struct Field {
    const char* name;
    void* address;
    Need need;
    void (*read)(const Value&, void*, const Reading&);
    Value (*write)(void*);
    void (*copy)(void*, void*, const Twins&);
  };

  template <class T>
  static void ErasedRead(const Value& value, void* field, const Reading& reading) {
    Codec<T>::Read(value, *static_cast<T*>(field), reading);
  }
  template <class T>
  static Value ErasedWrite(void* field) {
    return WriteField(*static_cast<T*>(field));
  }
  template <class T>
  static void ErasedCopy(void* from, void* to, const Twins& twins) {
    CopyField(*static_cast<T*>(from), *static_cast<T*>(to), twins);
  }
  void Add(const Field& field);
  static void ReadOrKeep(const Field& field, const Value& member, const Reading& reading);

  std::vector<Field> fields_;
};

// Runs `step`, and blames any failure that names no place on `value`.
template <class Step>
void Blaming(const Value& value, Step&& step) {
  try {
    step();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    value.Fail(error.what());
  }
}

template <class T>
concept Described = requires(T record, Fields fields) {
  record.Describe(fields);
};

// A record hears OnAfterDeserialize(), or OnAfterDeserialize(reading), and OnBeforeSerialize(), if
// it has them.
template <Described T>
struct Codec<T> {
  static void Read(const Value& value, T& record, const Reading& reading) {
    Fields::Of(record).Read(value, reading);
    if constexpr (requires { record.OnAfterDeserialize(reading); }) {
      Blaming(value, [&] { record.OnAfterDeserialize(reading); });
    } else if constexpr (requires { record.OnAfterDeserialize(); }) {
      Blaming(value, [&] { record.OnAfterDeserialize(); });
    }
  }
  static Value Write(T& record) {
    if constexpr (requires { record.OnBeforeSerialize(); }) record.OnBeforeSerialize();
    return Fields::Of(record).Write();
  }
  static void Copy(T& from, T& to, const Twins& twins) {
    to = from;
    Fields::Of(to).CopyFrom(Fields::Of(from), twins);
  }
};

template <class T>
struct PlainCodec {
  static void Read(const Value& value, T& field, const Reading&);
  static Value Write(const T& field);
};

// clang-format off
template <> struct Codec<bool> : PlainCodec<bool> {};
template <> struct Codec<int> : PlainCodec<int> {};
template <> struct Codec<float> : PlainCodec<float> {};
template <> struct Codec<std::string> : PlainCodec<std::string> {};
template <> struct Codec<Value> : PlainCodec<Value> {};  // kept as written, for its owner to read
template <> struct Codec<Vec2> : PlainCodec<Vec2> {};    // [x, y], {"x": x, "y": y}, or one number for both
template <> struct Codec<Vec2i> : PlainCodec<Vec2i> {};  // [x, y]
template <> struct Codec<Vec3> : PlainCodec<Vec3> {};    // [x, y] or [x, y, z]
template <> struct Codec<Rect> : PlainCodec<Rect> {};    // [x, y, width, height]
template <> struct Codec<Color> : PlainCodec<Color> {};  // "#rrggbb" or "#rrggbbaa"
// clang-format on

std::optional<Color> ParseColor(std::string_view text);
int ReadEnum(const Value& value, const EnumTable& table);

// By name.
template <NamedEnum E>
struct Codec<E> {
  static void Read(const Value& value, E& field, const Reading&) {
    field = static_cast<E>(ReadEnum(value, TableOf(field)));
  }
  static Value Write(E field) { return Value(NameOf(field)); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& list, const Reading& reading) {
    list.clear();
    for (const Value& item : value.List()) {
      if (!reading.mended) {
        list.push_back(ReadAs<T>(item, reading));
        continue;
      }
      try {
        list.push_back(ReadAs<T>(item, reading));
      } catch (const ContentError& error) {
        reading.Note(std::string(error.what()) + "; the item is left out");
      }
    }
  }
  static Value Write(std::vector<T>& list) {
    Value items(Value::Kind::List);
    for (T item : list) items.Append(WriteField(item));
    return items;
  }
  static void Copy(std::vector<T>& from, std::vector<T>& to, const Twins& twins) {
    to = from;
    if constexpr (std::is_class_v<T>) {
      for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], twins);
    }
  }
};

// A record whose member names are the author's choice, in the order written.
template <class T>
struct Named {
  std::string name;
  T item;
};

template <class T>
struct Codec<std::vector<Named<T>>> {
  static void Read(const Value& value, std::vector<Named<T>>& list, const Reading& reading) {
    list.clear();
    for (const Value& member : value.Members()) {
      if (!member.Is(Value::Kind::Null)) list.push_back({member.Key(), ReadAs<T>(member, reading)});
    }
  }
  static void Copy(std::vector<Named<T>>& from, std::vector<Named<T>>& to, const Twins& twins) {
    to = from;
    for (size_t i = 0; i < from.size(); ++i) CopyField(from[i].item, to[i].item, twins);
  }
};

template <class T>
const T* FindNamed(const std::vector<Named<T>>& list, std::string_view name) {
  for (const Named<T>& entry : list) {
    if (entry.name == name) return &entry.item;
  }
  return nullptr;
}

// Plain records as JSON text, members in the order described.
template <Described T>
std::string ToJson(T& record) {
  return Codec<T>::Write(record).Print();
}

// Missing members take their defaults and unknown ones are passed over. Throws a ContentError.
template <Described T>
T FromJson(std::string_view text, std::string source) {
  return ReadAs<T>(Value::Parse(text, std::move(source)), {.strict = false});
}

}  // namespace piying
