/*
 * Turns a label's text into placed glyphs in two steps: the markup is read into a flat run of
 * glyphs with their boldness and colour, then the run is cut into lines and each glyph gets its
 * position. Lines are first placed downward from 0, and the whole block is shifted once its height
 * is known.
 */
#include "engine/canvas/text_layout.h"

#include "engine/core/text.h"

namespace piying {
namespace {

// A mark that is not understood is shown as it stands.
std::vector<PlacedGlyph> ReadMarkup(const Label& label) {
  std::vector<PlacedGlyph> glyphs;
  std::vector<Color> colors{label.color};
  bool bold = label.style.bold;
  const std::u32string text = DecodeUtf8(label.text);
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text[i] == '<' ? text.find('>', i) : text.npos;
    const std::string mark =
        close == text.npos ? "" : EncodeUtf8(text.substr(i + 1, close - i - 1));
    if (mark == "b" || mark == "/b") {
      bold = mark == "b" || label.style.bold;
    } else if (mark == "/color") {
      // The label's own colour stays at the bottom, so colors.back() is valid even after surplus
      // closing marks.
      if (colors.size() > 1) colors.pop_back();
    } else if (const auto color =
                   mark.starts_with("color=") ? ParseColor(mark.substr(6)) : std::nullopt) {
      colors.push_back(color->Faded(label.color.a));
    } else {
      // Only this one character is taken as text, even if a later bracket closed it, so a proper
      // mark that starts inside the unread stretch is still found.
      glyphs.push_back({text[i], bold, colors.back(), {}, 0});
      continue;
    }
    i = close;
  }
  return glyphs;
}

// Chinese breaks anywhere but before closing and after opening punctuation; Latin words hold
// together.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kClosing = U"，。、；：？！…）》」』”’ ", kOpening = U"（《「『“‘";
  if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  return before == ' ' || before > 0x7f || after > 0x7f;
}

// One past the last glyph of the line that starts at `first`.
size_t EndOfLine(const std::vector<PlacedGlyph>& glyphs, size_t first, float room) {
  size_t lastBreak = first;
  for (size_t i = first; i < glyphs.size(); ++i) {
    if (glyphs[i].code == '\n') return i + 1;
    if (i > first && MayBreakBetween(glyphs[i - 1].code, glyphs[i].code)) lastBreak = i;
    room -= glyphs[i].width;
    // A line takes at least one glyph, or LayOut would never advance. With room for 3 and widths
    // of 1, "ab cd" overflows at c and ends after the space. A word with no break in it is cut
    // where it overflows, and a space never forces a break.
    if (room < -0.01f && i > first && glyphs[i].code != ' ')
      return lastBreak > first ? lastBreak : i;
  }
  return glyphs.size();
}

float Share(Align align) { return static_cast<float>(align) / 2; }

}  // namespace

std::vector<PlacedGlyph> LayOut(const Label& label,
                                const std::function<float(char32_t, bool)>& widthOf) {
  const TextStyle& style = label.style;
  std::vector<PlacedGlyph> glyphs = ReadMarkup(label);
  for (PlacedGlyph& glyph : glyphs)
    glyph.width = glyph.code == '\n' ? 0 : widthOf(glyph.code, glyph.bold) * style.size;

  const float lineHeight = style.size * style.lineSpacing;
  float height = 0;
  for (size_t first = 0; first < glyphs.size(); height += lineHeight) {
    const size_t end = EndOfLine(glyphs, first, style.wrap ? label.box.size.x : INFINITY);
    float width = 0;
    for (size_t i = first; i < end; ++i) width += glyphs[i].width;
    float x = label.box.min.x + (label.box.size.x - width) * Share(style.align);
    for (; first < end; x += glyphs[first++].width)
      glyphs[first].position = {x, -height - lineHeight / 2};
  }

  const float top = label.box.Max().y - (label.box.size.y - height) * Share(style.verticalAlign);
  for (PlacedGlyph& glyph : glyphs) glyph.position.y += top;
  // Spaces and line breaks go only now, after their widths have taken part in the layout.
  std::erase_if(glyphs, [](const PlacedGlyph& glyph) { return glyph.code <= ' '; });
  return glyphs;
}

}  // namespace piying
