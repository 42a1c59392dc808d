// What the engine hands the platform to draw: marks on the canvas, back to front. The world is
// already projected, so the platform knows nothing of cameras, puppets or layout.
#pragma once

#include <variant>

#include "engine/drawing/picture.h"

namespace piying {

PIYING_ENUM(Blending, Normal, Add);
PIYING_ENUM(Align, Start, Center, End);

// A convex piece of a picture, or of plain colour.
struct Patch {
  const Picture* picture = nullptr;
  Rect source = {};
  Affine toCanvas = {};
  Color color = {};
  // Canvas units per picture unit to rasterise the picture for. Unlike the scale of `toCanvas` it
  // holds still through zooms and tweens, so textures can be kept.
  Vec2 detail{1, 1};
  Blending blending = Blending::Normal;
  // The picture gives only its shape.
  bool silhouette = false;
  // Picture units by which the silhouette is widened all round, as an outline is.
  float widening = 0;
  // A slice of a picture with a border, at the size it has always had: it may be kept by itself,
  // stretched once from the picture's raster to the pixels it covers, and then copied or blended
  // as it is rather than sampled in every frame.
  bool steadySlice = false;
  // If not empty, only this polygon of the source is drawn.
  std::vector<Vec2> outline = {};
  // A cell of a sheet of them, most of which is clear: the raster needs to hold only the islands
  // of pixels that are not.
  bool ofSheet = false;
};

struct TextStyle {
  float size = 36;
  bool bold = false, wrap = true;
  Align align = Align::Center;          // from the left
  Align verticalAlign = Align::Center;  // from the top
  float lineSpacing = 1.3f;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
};

// Text with <color> and <b> marks, to be laid out in `box`.
struct Label {
  std::string text;
  TextStyle style;
  Rect box;
  Affine toCanvas;
  Color color;
};

using Mark = std::variant<Patch, Label>;

// Valid until the next frame runs.
struct DrawList {
  void AddLine(Vec2 from, Vec2 to, float width, Color color) {
    const Rect strip = Rect{{}, {Distance(from, to), 0}}.Grown(width / 2);
    marks.emplace_back(Patch{
        .source = strip, .toCanvas = Affine::Place(from, (to - from).Angle()), .color = color});
  }

  Color background = kBlack;
  std::vector<Mark> marks;
};

}  // namespace piying
