// A JSON value that remembers where it was written, so that every error can say so.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace piying {

// A file, or stored text, is not what it should be. The message names the place.
class ContentError : public std::runtime_error {
  using runtime_error::runtime_error;
};

class Value {
 public:
  enum class Kind { Null, Bool, Number, String, List, Record };

  explicit Value(Kind kind);
  explicit Value(bool value);
  explicit Value(int value);
  explicit Value(float value);
  explicit Value(double value);
  explicit Value(std::string value);
  Value();
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  // Comments are allowed. `source` names the text in errors.
  static Value Parse(std::string_view text, std::string source);
  std::string Print() const;

  bool Is(Kind kind) const { return kind_ == kind; }
  // These fail on a value of another kind.
  bool Bool() const;
  int Int() const;
  float Float() const;
  // Any number as written, however large or fractional.
  double Number() const;
  const std::string& String() const;
  const std::vector<Value>& List(size_t least = 0, size_t most = SIZE_MAX) const;
  // A record's members, in the order written; each knows its Key().
  const std::vector<Value>& Members() const;
  const std::string& Key() const { return key_; }
  const Value* Find(std::string_view key) const;

  void Append(Value item);
  void Set(std::string key, Value member);
  void Erase(std::string_view key);
  // Lays `over` over this value: records merge member by member, all else is replaced.
  void Merge(const Value& over);

  // Throws a ContentError: "file:line: key: problem".
  [[noreturn]] void Fail(std::string_view problem) const;
  // "file:line: key", as Fail begins.
  std::string Where() const;

 private:
  friend class ValueBuilder;
  friend class ValuePrinter;
  void Expect(Kind kind, std::string_view description) const;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  double number_ = 0;
  std::string key_, string_;
  std::vector<Value> items_;
  std::shared_ptr<const std::string> source_;
};

}  // namespace piying
