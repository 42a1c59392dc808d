// Contact sheets: a row for each clip, with triggers drawn in red and solid shapes in blue, or the
// figure alone on paper for lining characters up at one scale.
#include <algorithm>

#include "dev/commands.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/text.h"
#include "engine/drawing/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "platform/painter.h"

namespace piying::dev {
namespace {

constexpr Color kPaper{0.93f, 0.84f, 0.64f}, kInk{0.16f, 0.09f, 0.06f};
constexpr Color kHitbox{0.9f, 0.1f, 0.1f}, kSolid{0.1f, 0.3f, 0.9f};
// What the picture may take in memory; its options reach far past any machine's.
constexpr double kGiB = 1 << 30, kMostBytes = kGiB;

// Evenly through the clip, but so that every window is caught open.
std::vector<float> Instants(const Clip& clip, int count) {
  // Gives exactly `count` instants, and the sheet's width relies on that. A loop is divided by
  // `count`, since its end is its start again; other clips by `count - 1`, so that the last
  // instant is the clip's end. With length 1 and four frames that is 0, 0.25, 0.5, 0.75 against 0,
  // 0.33, 0.67, 1. The floor of 1 keeps a single frame of a clip that does not loop from dividing
  // by zero.
  std::vector<float> instants;
  const auto steps = static_cast<float>(std::max(clip.loop ? count : count - 1, 1));
  for (int i = 0; i < count; ++i) instants.push_back(clip.length * static_cast<float>(i) / steps);
  for (const Clip::Cue& cue : clip.cues) {
    // The first instant not before the cue is pulled back onto it: among 0, 0.25, 0.5, 0.75 an On
    // cue at 0.3 turns 0.5 into 0.3. The list stays sorted, as the next search needs. A cue after
    // the last instant moves nothing.
    const auto next = std::ranges::lower_bound(instants, cue.time);
    if (cue.action == Clip::Cue::Action::On && next != instants.end()) *next = cue.time;
  }
  return instants;
}

void DrawShapes(const Object& root, const View& view, DrawList& list) {
  for (const auto& collider : root.GetAllInChildren<Collider>()) {
    if (!collider->Enabled() || collider->Layer() == Physics::Layer("sensors")) continue;
    const auto outline = collider->Outline();
    for (size_t i = 0; i < outline.size(); ++i) {
      // The remainder joins the last corner to the first, closing the outline.
      list.AddLine(view.toCanvas(outline[i]), view.toCanvas(outline[(i + 1) % outline.size()]),
                   1.2f, collider->trigger ? kHitbox : kSolid);
    }
  }
}

}  // namespace

// The template itself is posed: it lies outside the world, so none of its game logic runs.
void MakeSheet(const SheetOptions& options) {
  const auto subject = LoadTree(options.subject);
  const auto animator = subject->GetInChildren<Animator>(Search::Everything);
  if (!animator) throw std::runtime_error(options.subject + " has no Animator");
  std::vector<std::string> names = options.clips;
  if (names.empty()) {
    for (const auto& clip : animator->Animations().clips) names.push_back(clip.name);
  }

  // Canvas pixels per world unit. An area of 4 x 3 in a cell 200 wide gives 50, and so a cell 150
  // high.
  const float detail = static_cast<float>(options.cellWidth) / options.area.size.x;
  const Rect cell{{}, options.area.size * detail};
  const Vec2i cellSize{options.cellWidth, RoundToInt(cell.size.y)};
  const View view{Affine::Between(options.area, cell), detail};
  // Measured in doubles and checked before the casts to int and the allocation, as large options
  // would overflow an int. At four bytes a pixel, 16384 x 16384 is exactly the limit and still
  // passes.
  const double width = double(cellSize.x) * options.frames,
               height = double(cellSize.y) * static_cast<double>(names.size());
  if (const double bytes = width * height * sizeof(std::uint32_t); bytes > kMostBytes) {
    throw std::runtime_error(
        Format("a sheet of {} x {} pixels would take {:.1f} GiB, and at most {} GiB is drawn: ask "
               "for fewer --frames or --clips, or a smaller --cell",
               width, height, bytes / kGiB, kMostBytes / kGiB));
  }
  Bitmap sheet{{static_cast<int>(width), static_cast<int>(height)}, {}};
  sheet.pixels.resize(static_cast<size_t>(sheet.size.x) * sheet.size.y);

  platform::Painter painter;
  for (size_t row = 0; row < names.size(); ++row) {
    const Clip* clip = FindNamed(animator->Animations().clips, names[row]);
    if (!clip)
      throw std::runtime_error(Format("{} has no clip \"{}\"", options.subject, names[row]));
    // The row's first pixel: with cells of 200 x 150 and eight frames, row 2 starts at 2 * 150 *
    // 1600 = 480000.
    std::uint32_t* corner = &sheet.pixels[row * cellSize.y * sheet.size.x];
    for (const float time : Instants(*clip, options.frames)) {
      // All cells share the one subject, so it must be posed before the drawing below reads it.
      animator->Show(names[row], time);
      DrawList list{kPaper, {}};
      list.AddLine(view.toCanvas({options.area.min.x, 0}), view.toCanvas({options.area.Max().x, 0}),
                   1, kInk.Faded(0.25f));
      DrawWorld(*subject, view, list);
      if (!options.plain) {
        DrawShapes(*subject, view, list);
        list.AddLine({}, cell.At({1, 0}), 2, kInk.Faded(0.5f));
        list.AddLine({}, cell.At({0, 1}), 2, kInk.Faded(0.5f));
        const TextStyle caption{.size = 15, .align = Align::Start, .verticalAlign = Align::Start};
        list.marks.emplace_back(
            Label{Format("{} {:.2f}", names[row], time), caption, cell.Grown(-4), {}, kInk});
      }

      // A window onto the sheet itself: the stride is the whole sheet's width, so each line of the
      // cell lands under the one before and nothing is copied afterwards.
      platform::MemorySurface surface(corner, cellSize, sheet.size.x);
      painter.Paint(list, surface, 1);
      corner += cellSize.x;
    }
  }
  platform::SavePng(sheet, options.out);
}

}  // namespace piying::dev
