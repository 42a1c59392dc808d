// Breaks marked-up text into lines and places each character. The font stays with the platform,
// which only says how wide a character is.
#pragma once

#include <functional>

#include "engine/drawing/draw_list.h"

namespace piying {

struct PlacedGlyph {
  char32_t code;
  bool bold;
  Color color;
  Vec2 position;  // the left end of the line's middle, in the label's space
  float width;
};

// `widthOf` answers in units of the font size.
std::vector<PlacedGlyph> LayOut(const Label& label,
                                const std::function<float(char32_t, bool bold)>& widthOf);

}  // namespace piying
