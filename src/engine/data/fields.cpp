/*
 * Moves data between Values and the fields of C++ objects. A Fields is a list of names, addresses
 * and functions; Read hands each member of a record to the field of that name, and Write and
 * CopyFrom walk the same list. Plain types are converted by the Decode and Encode overloads behind
 * PlainCodec, and a Vec2 goes through a small Fields of its own. The Reading passed along decides
 * whether unknown members fail, and whether bad ones are noted and survived.
 */
#include "engine/data/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/text.h"
#include "engine/data/member_log.h"

namespace piying {
namespace {

using Kind = Value::Kind;

void Decode(const Value& value, bool& field) { field = value.Bool(); }
void Decode(const Value& value, int& field) { field = value.Int(); }
void Decode(const Value& value, float& field) { field = value.Float(); }
void Decode(const Value& value, std::string& field) { field = value.String(); }
void Decode(const Value& value, Value& field) { field = value; }

// The list holds the addresses of the axes, so `v` must outlive it.
Fields AxesOf(Vec2& v) {
  Fields axes;
  axes("x", v.x);
  axes("y", v.y);
  return axes;
}

void Decode(const Value& value, Vec2& field) {
  // One number sets both axes: 2 reads as (2, 2). A record sets only the axes present in it, and
  // is also the form that Encode writes.
  if (value.Is(Kind::Number)) {
    field = {value.Float(), value.Float()};
  } else if (value.Is(Kind::Record)) {
    AxesOf(field).Read(value, {});
  } else {
    const auto& items = value.List(2, 2);
    field = {items[0].Float(), items[1].Float()};
  }
}

void Decode(const Value& value, Vec2i& field) {
  const auto& items = value.List(2, 2);
  field = {items[0].Int(), items[1].Int()};
}

void Decode(const Value& value, Vec3& field) {
  const auto& items = value.List(2, 3);
  // With two items z becomes 0; it does not keep what the field held.
  field = {items[0].Float(), items[1].Float(), items.size() > 2 ? items[2].Float() : 0};
}

void Decode(const Value& value, Rect& field) {
  const auto& items = value.List(4, 4);
  // The last two numbers are a size, not a corner: [1, 2, 3, 4] reaches to (4, 6).
  field = {{items[0].Float(), items[1].Float()}, {items[2].Float(), items[3].Float()}};
}

void Decode(const Value& value, Color& field) {
  const auto color = ParseColor(value.String());
  if (!color) value.Fail("expected a colour, \"#rrggbb\" or \"#rrggbbaa\"");
  field = *color;
}

template <class... Numbers>
Value ListOf(Numbers... numbers) {
  Value list(Kind::List);
  (list.Append(Value(numbers)), ...);
  return list;
}

template <class T>
Value Encode(const T& field) {
  return Value(field);
}
Value Encode(Vec2 v) { return AxesOf(v).Write(); }
Value Encode(Vec2i v) { return ListOf(v.x, v.y); }
Value Encode(Vec3 v) { return ListOf(v.x, v.y, v.z); }
Value Encode(Rect r) { return ListOf(r.min.x, r.min.y, r.size.x, r.size.y); }
Value Encode(Color c) {
  std::string text = "#";
  for (const float channel : {c.r, c.g, c.b, c.a}) {
    // Channels outside 0 to 1 are cut off here, and the rest are rounded to a byte: 0.5 becomes
    // 127.5, then 128, written as "80". Alpha is written even when it is full.
    text += Format("{:02x}", RoundToInt(Clamp01(channel) * 255));
  }
  return Value(text);
}

template <class Items, class Name>
std::string Choices(const Items& items, Name name) {
  std::string all;
  for (const auto& item : items) all += Format("{}{}", all.empty() ? "" : ", ", item.*name);
  return all.empty() ? "nothing" : "one of " + all;
}

}  // namespace

// The nearest number that `T` holds: whole numbers round half to even.
template <class T>
T Nearest(const Value& value, const Reading& reading) {
  const double written = value.Number();
  // A double holds the limits of int and of float exactly, so the clamped value fits the cast
  // below. For int, 2.5 becomes 2 and 3e9 becomes 2147483647, and each is noted.
  const double lowest = std::numeric_limits<T>::lowest(), highest = std::numeric_limits<T>::max();
  const double whole = std::is_integral_v<T> ? std::nearbyint(written) : written;
  const T nearest = static_cast<T>(std::clamp(whole, lowest, highest));
  // A float holds a decimal only to its own precision, which is no mend.
  if (whole != std::clamp(whole, lowest, highest) || (std::is_integral_v<T> && whole != written))
    reading.Note(Format("{}: {} is taken as {}", value.Where(), written, nearest));
  return nearest;
}

template <class T>
void PlainCodec<T>::Read(const Value& value, T& field, const Reading& reading) {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
    // Only a number can be brought to a nearest one. Any other kind goes on to Decode, as in a
    // reading that does not mend.
    if (reading.mended && value.Is(Kind::Number)) {
      field = Nearest<T>(value, reading);
      return;
    }
  }
  Decode(value, field);
}

template <class T>
Value PlainCodec<T>::Write(const T& field) {
  return Encode(field);
}

// The template bodies are in this source file, so other files can link only to the types listed
// here. A new plain type needs its line, a Decode, and an Encode unless a Value can be made from
// it directly.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<float>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Value>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec2i>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Color>;

std::optional<Color> ParseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so anything short of the end
  // means a malformed colour.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits are moved up to make room for a full alpha: "#ff8000" becomes 0xff8000ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

int ReadEnum(const Value& value, const EnumTable& table) {
  const auto member = value.Is(Kind::String) ? table.Find(value.String()) : std::nullopt;
  // The next lines use the member unchecked, so they rely on Fail not returning. A number is
  // refused even if a member has that value.
  if (!member) value.Fail("expected " + Choices(table.members, &EnumTable::Member::name));
  MemberLog::Note(table, *member);
  return *member;
}

void Fields::Add(const Field& field) { fields_.push_back(field); }

void Fields::ReadOrKeep(const Field& field, const Value& member, const Reading& reading) {
  // A stored record's fields can all be written, so what the field held can be put back.
  const Value before = field.write(field.address);
  try {
    Blaming(member, [&] { field.read(member, field.address, reading); });
  } catch (const ContentError& error) {
    reading.Note(Format("{}; it keeps {}", error.what(), before.Print()));
    // The failed read may have changed part of the field already, such as the x of a Vec2 whose y
    // was bad, so the whole former value is read back.
    field.read(before, field.address, {.strict = false});
  }
}

void Fields::Read(const Value& record, const Reading& reading) const {
  for (const Value& member : record.Members()) {
    // Null counts as absent: the field keeps its value, and not even a strict reading objects to
    // the name.
    if (member.Is(Kind::Null)) continue;
    const auto field = std::ranges::find(fields_, member.Key(), &Field::name);
    if (field != fields_.end() && reading.mended) {
      // The failure is dealt with for this member alone, so the rest of the record is still read.
      ReadOrKeep(*field, member, reading);
    } else if (field != fields_.end()) {
      Blaming(member, [&] { field->read(member, field->address, reading); });
    } else if (reading.strict) {
      member.Fail("unknown field; expected " + Choices(fields_, &Field::name));
    }
  }
  // Checked once the members are read, and in a mended reading too: a missing required field has
  // no member to mend, so the record itself fails.
  for (const Field& field : fields_) {
    if (field.need != kRequired) continue;
    const Value* member = record.Find(field.name);
    if (!member || member->Is(Kind::Null)) record.Fail(Format("\"{}\" is required", field.name));
  }
}

Value Fields::Write() const {
  Value record(Kind::Record);
  for (const Field& field : fields_) record.Set(field.name, field.write(field.address));
  return record;
}

void Fields::CopyFrom(const Fields& from, const Twins& twins) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Fields are paired by position and not by name, so both lists must be built in the same order
    // from the same type.
    fields_[i].copy(from.fields_[i].address, fields_[i].address, twins);
  }
}

}  // namespace piying
