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
  // Valid until the next KeepWithin.
  const Raster* RasterOf(const Glyph& glyph);
  void DropRasters() {
    rasters_.clear();
    bytes_ = 0;
  }
  // Lets go of the glyphs longest unused until those kept take at most `bytes`, but never of one
  // used since the last call.
  void KeepWithin(size_t bytes);
  size_t KeptBytes() const { return bytes_; }

 private:
  TTF_Font& Face(bool bold, int size, int outline);

  Owned<TTF_Font, TTF_CloseFont> faces_[2];
  std::map<std::pair<char32_t, bool>, float> widths_;
  struct Kept {
    std::optional<Raster> raster;
    int lastUsed = 0;
  };
  std::map<Glyph, Kept> rasters_;
  size_t bytes_ = 0;
  int round_ = 0;  // of KeepWithin
};

}  // namespace piying::platform
