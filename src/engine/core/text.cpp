/*
 * Formats through fmt, cuts and trims text, and converts between UTF-8 and code points. FormatList
 * gets its arguments as Printables, whose kind says which member holds the value, and hands them
 * to fmt with their types restored. Split and Trim return views into the text they are given, so
 * that text must outlive the results.
 */
#include "engine/core/text.h"

#include <fmt/args.h>

#include <bit>

namespace piying {

std::string FormatList(std::string_view pattern, std::initializer_list<Printable> args) {
  using enum Printable::Kind;
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const Printable& arg : args) {
    switch (arg.kind) {  // clang-format off
      case Text:    store.push_back(arg.text); break;
      case Bool:    store.push_back(arg.integer != 0); break;
      case Integer: store.push_back(arg.integer); break;
      // Narrowed back to a float so that 0.1f prints as 0.1 and not with the extra digits it has
      // as a double.
      case Float:   store.push_back(static_cast<float>(arg.real)); break;
      case Double:  store.push_back(arg.real); break;
      case Member:  store.push_back(arg.table->NameOf(static_cast<int>(arg.integer))); break;
    }  // clang-format on
  }
  return fmt::vformat(pattern, store);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Steps over what was just put in, so a `to` that contains `from` is not replaced again. `from`
  // must not be empty, since that matches at every position.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading ones of the first byte tell the sequence's length: none for ASCII, two to four
    // for longer sequences. A single one marks a continuation byte, which cannot start a
    // character.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7f >> length);
    int missing = length - 1;
    // Stops before a byte that does not continue the sequence, so that byte is read next as a lead
    // of its own and only the broken part is replaced.
    for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing) {
      code = code << 6 | (text[at++] & 0x3f);
    }
    decoded += missing > 0 || length == 1 || length > 4 ? U'\ufffd' : code;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr int kLead[] = {0, 0xc0, 0xe0, 0xf0};
  std::string encoded;
  for (const char32_t code : text) {
    // U+20AC passes two of the three limits, so it takes two trailing bytes: 0xe2, then 0x82 and
    // 0xac.
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    encoded += static_cast<char>(kLead[trailing] | code >> 6 * trailing);
    for (int i = trailing; i-- > 0;) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return encoded;
}

}  // namespace piying
