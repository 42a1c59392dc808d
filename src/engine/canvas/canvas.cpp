/*
 * Draws the interface from the object tree. Gather walks down from the world root, carrying the
 * screen's order and the combined state of the groups above, and CanvasItems sorts the result so
 * that DrawCanvas can paint it back to front. Image and Text turn themselves into marks on the
 * draw list, and Layout lines up its object's children. Modal screens sit in a shared list that
 * Floor searches for the highest one running.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/controls.h"
#include "engine/core/global.h"
#include "engine/phases.h"

namespace piying {
namespace {

// Every modal screen that has been enabled, live or not.
Global<std::vector<Ref<Canvas>>> modalScreens;

// A parent goes in before its children, so they are drawn over it. Nothing is taken until a framed
// object with a Canvas gives an order; a Canvas further down replaces it for its own subtree only.
void Gather(Object& object, std::optional<int> order, GroupState groups,
            std::vector<CanvasItem>& items) {
  if (order || object.frame()) {
    if (const auto canvas = object.Get<Canvas>()) order = canvas->order;
    groups = groups.Within(object);
  }
  if (order) items.push_back({&object, groups, *order});
  for (const auto& child : object.children()) {
    if (child->Active()) Gather(*child, order, groups, items);
  }
}

// The part of `box` (y down) swept clockwise from the top, as a fan of triangles.
std::vector<std::vector<Vec2>> Wedges(const Rect& box, float fill) {
  // The point of the rim in a direction, 0 being the top. Dividing by the longer component
  // projects the unit vector onto a square: 45 degrees gives (1, -1), the top right corner.
  const auto rim = [&](float degrees) {
    const Vec2 way = Vec2::FromAngle(degrees - 90);
    return box.Center() + way / std::max(std::abs(way.x), std::abs(way.y)) * box.size / 2;
  };
  std::vector<std::vector<Vec2>> wedges;
  // Steps of 45 put each corner on a wedge's edge, so no triangle cuts one off. A fill of 0.3 is
  // 108 degrees: 0 to 45, 45 to 90 and 90 to 108.
  for (float from = 0; from < 360 * fill; from += 45) {
    wedges.push_back({box.Center(), rim(from), rim(std::min(from + 45, 360 * fill))});
  }
  return wedges;
}

// Four corner brackets, brass on ink, so the selection is plain on any background.
void DrawSelection(const Object& object, float alpha, DrawList& list) {
  constexpr Color kInk{0.16f, 0.09f, 0.06f}, kBrass{1, 0.8f, 0.3f};
  const Rect frame = object.Bounds().Grown(6);
  const float arm = std::min({frame.size.x / 3, frame.size.y / 3, 26.f});
  // Both passes cover the whole figure, ink first; otherwise one arm's ink would cover its
  // neighbour's brass where they meet.
  for (const auto& [color, width] : {std::pair(kInk, 10.f), std::pair(kBrass, 5.f)}) {
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
      const Vec2 inward = (Vec2{0.5f, 0.5f} - corner) * 2 * arm;
      for (const Vec2 way : {Vec2{inward.x, 0}, {0, inward.y}}) {
        list.AddLine(object.ToWorld()(frame.At(corner)), object.ToWorld()(frame.At(corner) + way),
                     width, color.Faded(alpha));
      }
    }
  }
}

}  // namespace

void CanvasGroup::Describe(Fields& f) {
  f("alpha", alpha);
  f("interactable", interactable);
  f("blocksPointer", blocksPointer);
}

GroupState GroupState::Of(const Object& object) {
  return (object.Parent() ? Of(*object.Parent()) : GroupState{}).Within(object);
}

GroupState GroupState::Within(const Object& object) const {
  const auto group = object.Get<CanvasGroup>();
  if (!group) return *this;
  // A group's alpha is a plain field, so it is clamped here: 1.2 counts as 1 and cannot brighten
  // what lies below.
  return {alpha * Clamp01(group->alpha), interactable && group->interactable,
          blocksPointer && group->blocksPointer};
}

void Canvas::OnEnable() {
  // A screen stays in the list when disabled, so enabling it again must not add it twice; Floor
  // passes over those that do not run.
  if (modal && std::ranges::count(*modalScreens, Ref<Canvas>(this)) == 0)
    modalScreens->emplace_back(this);
}

int Canvas::Floor() {
  std::erase_if(*modalScreens, [](const Ref<Canvas>& canvas) { return !canvas; });
  int floor = std::numeric_limits<int>::min();
  for (const auto& canvas : *modalScreens) {
    if (canvas && canvas->Running() && canvas->modal) floor = std::max(floor, canvas->order);
  }
  return floor;
}

std::vector<CanvasItem> CanvasItems() {
  std::vector<CanvasItem> items;
  Gather(WorldRoot(), std::nullopt, {}, items);
  std::ranges::stable_sort(items, {}, &CanvasItem::order);
  return items;
}

void phases::DrawCanvas(DrawList& list) {
  const auto items = CanvasItems();
  const Ref<Object> selected = Interface::Selected();
  const auto control = selected ? selected->Get<Selectable>() : nullptr;
  const auto screen = control && control->Usable() ? selected->GetInParents<Canvas>() : nullptr;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& [object, groups, order] = items[i];
    for (const auto& component : object->components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic && graphic->Enabled() && groups.alpha * graphic->color.a > 0)
        graphic->Draw(groups.alpha, list);
    }
    // The brackets go on top of the selection's own screen, and under any screen above that.
    const bool lastOfScreen = i + 1 == items.size() || items[i + 1].order != order;
    if (lastOfScreen && screen && screen->order == order)
      DrawSelection(*selected, GroupState::Of(*selected).alpha, list);
  }
}

void Image::Describe(Fields& f) {
  f("picture", picture);
  f("color", color);
  f("filling", filling_);
  f("fill", fill_);
  f("keepAspect", keepAspect_);
  f("blending", blending_);
  f("takesPointer", takesPointer);
}

// In the object's own space: one patch, or nine for a picture with a border.
std::vector<Patch> Image::Slices(const Rect& bounds) const {
  const Rect box = picture ? picture->box() : Rect{{}, bounds.size};
  const float border = picture ? picture->border() : 0;
  // Half the frame at most, so opposite rims cannot overlap: a border of 20 in a frame of 30 by 60
  // is drawn 15 wide.
  const float rim = std::min({border, bounds.size.x / 2, bounds.size.y / 2});
  // Four cut lines along each axis. Without a border the outer pairs coincide, so eight of the
  // nine cells are empty and get skipped below, leaving one patch.
  const auto cuts = [](const Rect& whole, float edge) {
    return std::array{whole.min, whole.Grown(-edge).min, whole.Grown(-edge).Max(), whole.Max()};
  };
  const auto from = cuts(box, border), to = cuts(bounds, rim);
  const Vec2 detail = steady_.For(object().ToWorld().Stretch() *
                                  (border > 0 ? Vec2{1, 1} : bounds.size / box.size));

  std::vector<Patch> slices;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect source{{from[x].x, from[y].y},
                        {from[x + 1].x - from[x].x, from[y + 1].y - from[y].y}};
      // Picture rows run down and the frame's y runs up, so row 0 starts at the top cut, to[3],
      // with a negative height that makes the map flip.
      const Rect target{{to[x].x, to[3 - y].y}, {to[x + 1].x - to[x].x, to[2 - y].y - to[3 - y].y}};
      if (source.size.x * source.size.y == 0 || target.size.x * target.size.y == 0) continue;
      const Affine toTarget = Affine::Between(source, target);
      Patch slice{picture.Get(), source, toTarget, color, detail, blending_};
      const Vec2 stretch = object().ToWorld().Stretch() * toTarget.Stretch();
      slice.steadySlice =
          border > 0 &&
          (slicesSteady_[static_cast<size_t>(y * 3 + x)].For(stretch) - stretch).LengthSquared() <
              1e-6f;
      slices.push_back(std::move(slice));
    }
  }
  return slices;
}

void Image::Draw(float alpha, DrawList& list) const {
  Rect bounds = object().Bounds();
  if (fill_ <= 0 || bounds.size.x <= 0 || bounds.size.y <= 0 ||
      object().ToWorld().Determinant() == 0)
    return;
  if (keepAspect_ && picture) {
    // The smaller ratio fits both ways: a 100 by 50 picture in a 200 by 200 frame gives ratios 2
    // and 4, so it is drawn 200 by 100, centred.
    const Vec2 fit = bounds.size / picture->box().size,
               size = picture->box().size * std::min(fit.x, fit.y);
    bounds = {bounds.Center() - size / 2, size};
  }

  for (Patch& slice : Slices(bounds)) {
    // The fill's edge in the picture's coordinates. This needs toCanvas while it still leads only
    // to the object's own space, so it comes before the next line.
    const Vec2 level = slice.toCanvas.Inverse()(bounds.At({fill_, fill_}));
    slice.toCanvas = object().ToWorld() * slice.toCanvas;
    slice.color = color.Faded(alpha);
    if (fill_ >= 1) {
      list.marks.emplace_back(std::move(slice));
    } else if (filling_ == Filling::Radial) {
      for (auto& wedge : Wedges(slice.source, fill_)) {
        slice.outline = std::move(wedge);
        list.marks.emplace_back(slice);
      }
    } else {
      Vec2 low = slice.source.min, high = slice.source.Max();
      if (filling_ == Filling::Horizontal) high.x = std::min(high.x, level.x);
      // Source y runs down, so filling from the bottom raises low: 100 rows at 0.25 keep 75 to
      // 100. A slice wholly past the edge gets low beyond high and is dropped.
      if (filling_ == Filling::Vertical) low.y = std::max(low.y, level.y);
      slice.outline = {low, {high.x, low.y}, high, {low.x, high.y}};
      if (low.x < high.x && low.y < high.y) list.marks.emplace_back(std::move(slice));
    }
  }
}

void Text::Describe(Fields& f) {
  f("text", text);
  f("color", color);
  f("size", style.size);
  f("bold", style.bold);
  f("wrap", style.wrap);
  f("align", style.align);
  f("verticalAlign", style.verticalAlign);
  f("lineSpacing", style.lineSpacing);
  f("outlineWidth", style.outlineWidth);
  f("outlineColor", style.outlineColor);
  f("takesPointer", takesPointer);
}

void Text::Draw(float alpha, DrawList& list) const {
  list.marks.emplace_back(
      Label{text, style, object().Bounds(), object().ToWorld(), color.Faded(alpha)});
}

void Layout::Describe(Fields& f) {
  f("direction", direction_);
  f("align", align_);
  f("spacing", spacing_);
}

void Layout::Arrange() {
  const Vec2 way = direction_ == Direction::Row ? Vec2{1, 0} : Vec2{0, -1};
  const auto extent = [&](const Object& of) { return std::abs(Dot(of.Bounds().size, way)); };
  auto children = object().Children();
  std::erase_if(children, [](const Ref<Object>& child) { return !child->ActiveSelf(); });

  // Starts one spacing short, as n children have n - 1 gaps: three of 10 with spacing 5 make 40.
  float total = -spacing_;
  for (const auto& child : children) total += extent(*child) + spacing_;
  const float room = extent(object());
  // The spare room is shared out by align_'s numeric value: with room 100 and total 40, values 0,
  // 1 and 2 start along at -50, -20 and 10.
  float along = -room / 2 + (room - total) * static_cast<float>(align_) / 2;
  for (const auto& child : children) {
    const Vec2 center = object().Bounds().Center() + way * (along + extent(*child) / 2);
    // Subtracting the child's own centre puts the middle of its box, not its origin, on the spot.
    child->SetPosition(object().ToWorld()(center - child->Bounds().Center()));
    along += extent(*child) + spacing_;
  }
}

}  // namespace piying
