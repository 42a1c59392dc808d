// Pixels that are ready to be drawn, and the way from and to SDL's surfaces and files.
#pragma once

#include <memory>

#include "engine/drawing/picture.h"
#include "platform/sdl.h"

namespace piying::platform {

class Raster {
 public:
  // Where a row has anything to draw, and whether all of that is opaque.
  struct Row {
    int begin = 0, end = 0;
    bool opaque = true;
  };

  explicit Raster(Bitmap bitmap);

  Vec2i size() const { return bitmap_.size; }
  Rect Whole() const { return {{}, {static_cast<float>(size().x), static_cast<float>(size().y)}}; }
  const std::uint32_t* Pixels(int y) const {
    return &bitmap_.pixels[static_cast<size_t>(y) * size().x];
  }
  const Row& RowAt(int y) const { return rows_[y]; }
  // `area` without its empty margins; most of a puppet's cell is empty.
  Rect Trimmed(const Rect& area) const;

  // A graphics card's copies, in colour and as a silhouette, for whoever draws with one.
  mutable Owned<SDL_Texture, SDL_DestroyTexture> textures[2];

 private:
  Bitmap bitmap_;
  std::vector<Row> rows_;
  mutable std::vector<std::pair<Rect, Rect>> trimmed_;
};

Bitmap ToBitmap(SDL_Surface& surface);
Bitmap Rasterise(const Picture& picture, Vec2i size);
// Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace piying::platform
