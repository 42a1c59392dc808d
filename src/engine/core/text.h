// Formatting, splitting and UTF-8.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/names.h"

namespace piying {

template <class T>
decltype(auto) Printable(const T& value) {
  if constexpr (NamedEnum<T>) {
    return NameOf(value);
  } else {
    return value;
  }
}

// Fills "{}" or "{0}" in `pattern`. Enumeration members print by name, floats in shortest form.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(Printable(args)...));
}

std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// A malformed byte decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace piying
