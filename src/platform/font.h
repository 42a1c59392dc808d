// The game's one typeface, LXGW WenKai, as white glyphs.
#pragma once

#include <SDL_ttf.h>

#include <map>

#include "platform/raster.h"

namespace piying::platform {

class Font {
 public:
  struct Glyph {
    char32_t code;
    bool bold;
    int size, outline;  // in pixels
    auto operator<=>(const Glyph&) const = default;
  };

  // Throws if the typeface is not installed.
  Font();
  Font(const Font&) = delete;
  ~Font();

  // In units of the font size.
  float WidthOf(char32_t code, bool bold);
  // As high as a line, with the outline's width all round; null for a glyph that shows nothing.
  const Raster* RasterOf(const Glyph& glyph);
  void DropRasters() { rasters_.clear(); }

 private:
  TTF_Font& Face(bool bold, int size, int outline);

  Owned<TTF_Font, TTF_CloseFont> faces_[2];
  std::map<std::pair<char32_t, bool>, float> widths_;
  std::map<Glyph, std::optional<Raster>> rasters_;
};

}  // namespace piying::platform
