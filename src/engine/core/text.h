// Formatting, splitting and UTF-8.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/names.h"

namespace piying {

// One argument of Format, good until the end of the expression it is made in.
struct Printable {
  enum class Kind { Text, Bool, Integer, Float, Double, Member };

  template <class T>
  Printable(const T& value) {
    if constexpr (NamedEnum<T>) {
      kind = Kind::Member;
      integer = static_cast<int>(value);
      table = &TableOf(value);
    } else if constexpr (std::is_integral_v<T>) {
      kind = std::is_same_v<T, bool> ? Kind::Bool : Kind::Integer;
      integer = static_cast<long long>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
      real = value;
    } else {
      text = value;
    }
  }

  Kind kind = Kind::Text;
  std::string_view text;
  long long integer = 0;
  double real = 0;
  const EnumTable* table = nullptr;
};

std::string FormatList(std::string_view pattern, std::initializer_list<Printable> args);

// Fills "{}", "{0}" or "{:.2f}" in `pattern`. Enumeration members print by name, floats in their
// shortest form.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {args...});
}

std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// A malformed byte decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace piying
