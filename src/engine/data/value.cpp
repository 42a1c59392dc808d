/*
 * Turns JSON text into a tree of Values, and back. Parse runs the library's event parser into
 * ValueBuilder, which keeps the open lists and records on a stack and stamps each value with its
 * source, line and key. The getters check the kind and fail with that place, so a reader of
 * content need not test first. Merge, Set and Erase edit a tree without losing the places of the
 * members they leave alone. Print goes through ValuePrinter, which recurses over the tree.
 */
#include "engine/data/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace piying {
namespace {

using Json = nlohmann::ordered_json;

// A hundred levels are accepted and the next is refused. Printing, merging and destroying a Value
// recurse once per level, so this bounds their stack for parsed content.
constexpr size_t kDeepestNesting = 100;

// Feeds the parser while noting the line of the last character it took that was not white space.
struct LineCountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char& operator*() const { return *at; }
  bool operator==(const LineCountingIterator& other) const { return at == other.at; }
  LineCountingIterator& operator++() {
    if (*at == '\n') ++line;
    // The parser takes one character past a number to see its end. If that is a newline, the
    // number must still count as on the line before. The cast keeps bytes above 127 from passing
    // for white space where char is signed.
    if (static_cast<unsigned char>(*at) > ' ') *lastLine = line;
    ++at;
    return *this;
  }

  const char* at;
  // Points into the builder, since the parser works on its own copies of the iterator.
  int* lastLine;
  int line = 1;
};

// NaN fails the first test, and the range makes the cast in Value::Int well defined. 3.0 passes;
// 2.5 and 2147483648 do not.
bool IsInt(double number) {
  return number == std::floor(number) && number >= std::numeric_limits<int>::min() &&
         number <= std::numeric_limits<int>::max();
}

}  // namespace

// Receives the parser's events.
class ValueBuilder {
 public:
  explicit ValueBuilder(std::string source)
      : source_(std::make_shared<const std::string>(std::move(source))) {}

  Value Build(std::string_view text) {
    Json::sax_parse(LineCountingIterator{text.data(), &line_},
                    LineCountingIterator{text.data() + text.size(), &line_}, this,
                    Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(root_);
  }

  bool null() { return Add(Value()); }
  bool boolean(bool value) { return Add(Value(value)); }
  // Every number is kept as a double, so whole ones are exact only up to 2^53.
  bool number_integer(Json::number_integer_t value) { return Add(Value(double(value))); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(Value(double(value))); }
  bool number_float(double value, const std::string&) { return Add(Value(value)); }
  bool string(std::string& value) { return Add(Value(std::move(value))); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Value::Kind::Record); }
  bool start_array(size_t) { return Open(Value::Kind::List); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& key) {
    if (open_.back().Find(key)) Fail(Format("\"{}\" is given twice", key));
    key_ = std::move(key);
    return true;
  }
  // Its message reads "[json.exception...] parse error at line L, column C: problem".
  bool parse_error(size_t, const std::string&, const Json::exception& error) {
    const std::string_view message = error.what();
    const size_t detail = message.find(": ");
    const std::string_view problem = detail == message.npos ? message : message.substr(detail + 2);
    const auto number = [&](std::string_view after) {
      const size_t at = message.find(after);
      int found = 0;
      if (at < detail) {
        std::from_chars(message.data() + at + after.size(), message.data() + detail, found);
      }
      return found;
    };
    const int line = number("line "), column = number("column ");
    // An error that names no position, as for 1e999, leaves both at 0 and is placed at the last
    // line taken.
    if (line <= 0 || column <= 0) Fail(problem);
    throw ContentError(Format("{}:{}:{}: {}", *source_, line, column, problem));
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const {
    throw ContentError(Format("{}:{}: {}", *source_, line_, problem));
  }
  // A list or record takes its key here as it opens, before its own members overwrite key_. In
  // {"a": {"b": 1}} the inner record is marked a, and only then is 1 marked b.
  Value Placed(Value value) {
    value.source_ = source_;
    value.line_ = line_;
    // An item of a list goes by the list's key.
    if (!open_.empty()) value.key_ = open_.back().Is(Value::Kind::List) ? open_.back().key_ : key_;
    return value;
  }
  bool Store(Value value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else {
      open_.back().Append(std::move(value));
    }
    return true;
  }
  bool Add(Value value) { return Store(Placed(std::move(value))); }
  bool Open(Value::Kind kind) {
    if (open_.size() == kDeepestNesting) Fail("nested too deeply");
    open_.push_back(Placed(Value(kind)));
    return true;
  }
  bool Close() {
    // Taken off the stack first, so that Store appends it to its parent and not to itself.
    Value finished = std::move(open_.back());
    open_.pop_back();
    return Store(std::move(finished));
  }

  std::shared_ptr<const std::string> source_;
  int line_ = 1;
  std::string key_;
  std::vector<Value> open_;
  Value root_;
};

class ValuePrinter {
 public:
  static Json ToJson(const Value& value) {
    switch (value.kind_) {
      case Value::Kind::Null:
        break;
      case Value::Kind::Bool:
        return value.Bool();
      case Value::Kind::Number:
        // Going through Int prints 3.0 as 3.
        return IsInt(value.number_) ? Json(value.Int()) : Json(value.number_);
      case Value::Kind::String:
        return value.string_;
      case Value::Kind::List: {
        Json list = Json::array();
        for (const Value& item : value.items_) list.push_back(ToJson(item));
        return list;
      }
      case Value::Kind::Record: {
        Json record = Json::object();
        for (const Value& member : value.items_) record[member.key_] = ToJson(member);
        return record;
      }
    }
    return nullptr;
  }
};

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(Kind kind) : kind_(kind) {}
Value::Value(bool value) : kind_(Kind::Bool), number_(value) {}
Value::Value(int value) : Value(static_cast<double>(value)) {}
Value::Value(double value) : kind_(Kind::Number), number_(value) {}
Value::Value(std::string value) : kind_(Kind::String), string_(std::move(value)) {}

// Going through the float's shortest digits makes 0.1f print as 0.1. JSON has no infinity or NaN.
Value::Value(float value) : kind_(Kind::Number) {
  // Widened directly, 0.1f would become 0.10000000149011612.
  const std::string digits = Format("{}", std::isfinite(value) ? value : 0.f);
  std::from_chars(digits.data(), digits.data() + digits.size(), number_);
}

Value Value::Parse(std::string_view text, std::string source) {
  return ValueBuilder(std::move(source)).Build(text);
}

std::string Value::Print() const {
  // Bytes that are not UTF-8 are replaced, where the default handler would throw.
  return ValuePrinter::ToJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Value::Expect(Kind kind, std::string_view description) const {
  if (kind_ != kind) Fail(Format("expected {}", description));
}

bool Value::Bool() const {
  Expect(Kind::Bool, "true or false");
  return number_ != 0;
}

int Value::Int() const {
  if (!Is(Kind::Number) || !IsInt(number_)) Fail("expected a whole number");
  return static_cast<int>(number_);
}

float Value::Float() const {
  Expect(Kind::Number, "a number");
  // 1e39 fits a double but becomes infinity as a float, whose largest is about 3.4e38.
  if (!std::isfinite(static_cast<float>(number_))) Fail("the number is too large");
  return static_cast<float>(number_);
}

double Value::Number() const {
  Expect(Kind::Number, "a number");
  return number_;
}

const std::string& Value::String() const {
  Expect(Kind::String, "a text in quotes");
  return string_;
}

const std::vector<Value>& Value::List(size_t least, size_t most) const {
  Expect(Kind::List, "a list in [ ]");
  if (items_.size() < least) Fail(Format("expected at least {} items", least));
  if (items_.size() > most) Fail(Format("expected at most {} items", most));
  return items_;
}

const std::vector<Value>& Value::Members() const {
  Expect(Kind::Record, "a record in { }");
  return items_;
}

// Throws unless this is a record. A member written as null is found, not passed over. The pointer
// holds until the members change.
const Value* Value::Find(std::string_view key) const {
  const auto found = std::ranges::find(Members(), key, &Value::key_);
  return found == items_.end() ? nullptr : &*found;
}

void Value::Append(Value item) { items_.push_back(std::move(item)); }

// A known key keeps its place in the order; a new one goes to the end.
void Value::Set(std::string key, Value member) {
  member.key_ = std::move(key);
  const auto found = std::ranges::find(items_, member.key_, &Value::key_);
  (found == items_.end() ? items_.emplace_back() : *found) = std::move(member);
}

void Value::Erase(std::string_view key) {
  std::erase_if(items_, [&](const Value& member) { return member.key_ == key; });
}

// Records merge member by member; anything else, lists and null included, is replaced whole. {"a":
// 1, "b": {"x": 1, "y": 2}} with {"b": {"x": 5}} over it gives {"a": 1, "b": {"x": 5, "y": 2}}.
void Value::Merge(const Value& over) {
  if (!Is(Kind::Record) || !over.Is(Kind::Record)) {
    *this = over;
    return;
  }
  // Errors about the merged record now point at the overriding one, while members it does not
  // touch keep their own places.
  source_ = over.source_;
  line_ = over.line_;
  // A new member starts out null, which is no record, so its Merge copies the value together with
  // its key and place.
  for (const Value& member : over.items_) {
    const auto found = std::ranges::find(items_, member.key_, &Value::key_);
    (found == items_.end() ? items_.emplace_back() : *found).Merge(member);
  }
}

std::string Value::Where() const {
  return Format("{}:{}{}{}", source_ ? *source_ : "(built in memory)", line_,
                key_.empty() ? "" : ": ", key_);
}

void Value::Fail(std::string_view problem) const {
  throw ContentError(Format("{}: {}", Where(), problem));
}

}  // namespace piying
