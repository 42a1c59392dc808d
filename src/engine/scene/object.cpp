/*
 * Keeps the scene tree, and brings component hooks and world placement in line with it. Creating,
 * reparenting or switching an object goes through RefreshActivity, which first marks the new
 * activity down the tree and then settles the affected components, so hooks meet a consistent
 * tree. Placement is lazy: setters mark an object and its descendants as moved, and ToWorld
 * recomputes on the next read. Two global counters tell callers when something kept from a walk of
 * the tree or of an object's ancestors may be stale.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/delay.h"
#include "engine/scene/stage.h"

namespace piying {
namespace {

Global<std::uint64_t> treeChanges;
Global<std::uint64_t> reparentings;

}  // namespace

Component::Component() = default;
Component::Component(WakesFirst) : wakesFirst_(true) {}
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Settle();
}

// Flags change before their hooks run, so a hook that gets back here, say through SetEnabled, sees
// the new state and does not run twice.
void Component::Settle() {
  // A disabled component is created too: this looks at the object's activity alone.
  if (!created_ && object_->Active()) {
    created_ = true;
    Guarded([&] { OnCreate(); });
  }
  if (!object_->Active()) StopAllRoutines();
  if (running_ == (enabled_ && object_->Active())) return;
  running_ = !running_;
  if (running_) Stage::Get().Enlist(*this);
  Guarded([&] { running_ ? OnEnable() : OnDisable(); });
}

Object::Object() = default;
Object::~Object() = default;

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
  Object& object = (parent ? *parent : WorldRoot()).Adopt(std::make_unique<Object>());
  object.name = std::move(name);
  // A new object starts with active_ false. Under an active parent this makes it true before the
  // caller adds components, so Add can run their hooks at once.
  object.RefreshActivity();
  return &object;
}

void Object::Destroy() { Stage::Get().Doom(*this); }

void Object::DestroyAfter(float seconds) { Delay::Call(seconds, {this, &Object::Destroy}); }

void Object::KeepAcrossScenes() {
  if (const auto parent = Parent()) return parent->KeepAcrossScenes();
  kept_ = true;
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  TreeChanged();
  RefreshActivity();
}

void Object::RefreshActivity() {
  std::vector<Component*> changed;
  MarkActivity(changed);
  SettleAll(std::move(changed));
}

void Object::SettleAll(std::vector<Component*> changed) {
  // Stable, so within both groups an object's components still come before those of its children.
  std::ranges::stable_partition(changed, &Component::wakesFirst_);
  for (Component* component : changed) component->Settle();
}

void Object::MarkActivity(std::vector<Component*>& changed) {
  // Without a parent the result is false, which keeps a template asleep whatever its own switch
  // says.
  const bool active = activeSelf_ && !dying_ && parent_ && parent_->active_;
  // An unchanged result ends the walk, because descendants depend on what lies above them only
  // through active_.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->MarkActivity(changed);
}

Ref<Object> Object::Parent() const { return parent_ == &WorldRoot() ? nullptr : parent_; }

void Object::SetParent(const Ref<Object>& parent) {
  Object& next = parent ? *parent : WorldRoot();
  // Climbs from the new parent to the top. Meeting this object on the way means the move would
  // close a loop, and the tree is still untouched when that throws.
  for (const Object* above = &next; above; above = above->parent_) {
    if (above == this) throw std::logic_error(Format("{} cannot be put below itself", Path()));
  }
  if (!parent_) throw std::logic_error(Format("{} is a template; instantiate it", name));
  // Read before Detach, while the old ancestors still count towards them.
  const Vec2 position = Position(), scale = WorldScale(), outer = next.WorldScale();
  next.Adopt(Detach());
  ++*reparentings;
  // Divides out the new ancestors' scale: a world scale of 2 below a parent at 4 becomes a local
  // 0.5. A zero on either axis cannot be divided out, so the local scale then stays as it was.
  if (outer.x != 0 && outer.y != 0) SetLocalScale(scale / outer);
  SetPosition(position);
  RefreshActivity();
}

std::uint64_t Object::TreeChanges() { return treeChanges; }

void Object::TreeChanged() { ++*treeChanges; }

Object& Object::Adopt(std::unique_ptr<Object> child) {
  TreeChanged();
  child->parent_ = this;
  child->Moved();
  return *children_.emplace_back(std::move(child));
}

std::uint64_t Object::Reparentings() { return reparentings; }

std::unique_ptr<Object> Object::Detach() {
  TreeChanged();
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Ownership is taken out before the erase, which would otherwise destroy this object.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  TreeChanged();
  component->object_ = this;
  return *components_.emplace_back(std::move(component));
}

Component& Object::Add(std::unique_ptr<Component> component) {
  Component& added = Attach(std::move(component));
  added.Settle();
  return added;
}

bool KindTest::Learn(Component& component) {
  // Grows before the table would be more than half full: with 64 slots, the 33rd type doubles it
  // to 128. The free slots are what end a probe for an unknown type. Since a slot's place depends
  // on the table's size, old entries are placed afresh.
  if (2 * (learnt_ + 1) > slots_.size()) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
    learnt_ = 0;
    for (const Slot& slot : old) {
      if (slot.kind) Keep(slot);
    }
  }
  const bool is = cast_(component);
  Keep({&typeid(component), is});
  return is;
}

void KindTest::Keep(const Slot& slot) {
  for (size_t i = Hash(slot.kind);; ++i) {
    // The mask wraps the probe, so in a table of 64 the slot after 63 is 0.
    Slot& into = slots_[i & (slots_.size() - 1)];
    if (!into.kind) {
      into = slot;
      ++learnt_;
      return;
    }
  }
}

Component* Object::Own(ComponentTest test) const {
  for (const auto& component : components_) {
    if (test(*component)) return component.get();
  }
  return nullptr;
}

Component* Object::FirstAbove(ComponentTest test) const {
  Component* own = Own(test);
  return own || !parent_ ? own : parent_->FirstAbove(test);
}

Component* Object::FirstBelow(ComponentTest test, Search search) const {
  if (Component* own = Own(test)) return own;
  for (const auto& child : children_) {
    if (!child->activeSelf_ && search == Search::ActiveOnly) continue;
    if (Component* found = child->FirstBelow(test, search)) return found;
  }
  return nullptr;
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

// Among children of the same name the first wins. A step that leads nowhere, including ".." above
// the root, ends the walk with an empty result.
Ref<Object> Object::Find(std::string_view path) const {
  auto* object = const_cast<Object*>(this);
  for (const std::string_view step : Split(path, '/')) {
    if (step == "..") {
      object = object->parent_;
    } else if (step != ".") {
      const auto child = std::ranges::find(object->children_, step, &Object::name);
      object = child == object->children_.end() ? nullptr : child->get();
    }
    if (!object) break;
  }
  return object;
}

std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

std::vector<Component*> Object::ComponentsBelow(Search search, ComponentTest test) const {
  std::vector<Component*> found;
  ComponentsBelow(search, test, found);
  return found;
}

void Object::ComponentsBelow(Search search, ComponentTest test,
                             std::vector<Component*>& found) const {
  const auto visit = [&](const auto& self, const Object& object) -> void {
    for (const auto& component : object.components_) {
      if (!test || test(*component)) found.push_back(component.get());
    }
    for (const auto& child : object.children_) {
      // Tests the child's own switch, not Active(), so a search also works within an inactive tree
      // or a template. The object the search starts from is not tested.
      if (child->activeSelf_ || search == Search::Everything) self(self, *child);
    }
  };
  visit(visit, *this);
}

void Object::SetLocalPosition(Vec2 position) {
  if (std::exchange(position_, position) != position) Moved();
}

void Object::SetPosition(Vec2 position) {
  // Undoes what ToWorld does: below an unrotated parent at (100, 0) with scale 2, and with no
  // frame, the position (110, 0) is stored as (5, 0).
  SetLocalPosition((parent_ ? parent_->ToWorld().Inverse()(position) : position) - AnchorPoint());
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) Moved();
}

void Object::SetYaw(float degrees) {
  yaw_ = degrees;
  Moved();
}

void Object::SetLocalScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) Moved();
}

Vec2 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Object::SetFrame(const Frame& frame) {
  frame_ = frame;
  Moved();
}

Rect Object::ParentBounds() const {
  for (const Object* above = parent_; above; above = above->parent_) {
    // One framed ancestor is enough to make the direct parent the reference. If that parent has no
    // frame itself, its bounds are an empty rectangle.
    if (above->frame_) return parent_->Bounds();
  }
  return kCanvas;
}

Rect Object::Bounds() const {
  if (!frame_) return {};
  // With a parent 1920 wide, anchors at 0 and 1 and a size of -40, the width is 1880; a pivot of
  // 0.5 then puts the left edge at -940.
  const Vec2 size = ParentBounds().size * (frame_->anchorMax - frame_->anchorMin) + frame_->size;
  return {-size * frame_->pivot, size};
}

Vec2 Object::AnchorPoint() const {
  if (!frame_) return {};
  return ParentBounds().At(frame_->anchorMin +
                           (frame_->anchorMax - frame_->anchorMin) * frame_->pivot);
}

const Affine& Object::ToWorld() const {
  // Asking the parent below clears its mark as well, so an unmarked object has no marked ancestor.
  // Moved relies on that when it stops early.
  if (std::exchange(moved_, false)) {
    const float foreshortening = yaw_ == 0 ? 1 : Vec2::FromAngle(yaw_).x;
    const Affine local =
        Affine::Place(AnchorPoint() + position_, rotation_, {scale_.x * foreshortening, scale_.y});
    toWorld_ = parent_ ? parent_->ToWorld() * local : local;
  }
  return toWorld_;
}

// Whatever lies below a moved object is already marked: working it out would have unmarked this
// one.
void Object::Moved() {
  if (std::exchange(moved_, true)) return;
  for (const auto& child : children_) child->Moved();
}

void Twins::Add(const Tracked& original, Tracked& copy) { pairs_.emplace_back(&original, &copy); }

// To be called after the last Add and before the first lookup, since Find is a binary search and
// needs the pairs in order of their originals.
void Twins::Seal() { std::ranges::sort(pairs_); }

Tracked* Twins::Find(const Tracked* original) const {
  const auto found =
      std::ranges::lower_bound(pairs_, original, {}, &decltype(pairs_)::value_type::first);
  return found != pairs_.end() && found->first == original ? found->second : nullptr;
}

}  // namespace piying
