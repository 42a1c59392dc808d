// The scene tree: objects, which have a place, and components, which give them behaviour.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "engine/scene/routine.h"

namespace piying {

class Collider;
class Drawable;
class Object;
class Operations;
struct Collision;

class Component : public Tracked {
 public:
  Component();
  Component(const Component&) = delete;
  ~Component() override;

  Object& object() const { return *object_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object.
  bool Running() const { return running_; }

  // Runs `routine` at once to its first wait. It ends when the object is deactivated.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();

  // The fields that content sets and instantiating copies.
  virtual void Describe(Fields&) {}
  // The operations that clips and event lists may call by name.
  virtual void Expose(Operations&) {}
  // Called on a freshly loaded template; throws if the component does not fit its object.
  virtual void Validate() const {}
  // What a camera draws of it, if anything; asked of every component in sight, every frame.
  virtual const Drawable* AsDrawable() const { return nullptr; }

 protected:
  // The engine's own components wake before the game's, whose hooks may use them at once.
  struct WakesFirst {};
  explicit Component(WakesFirst);

  // Once, when the object is first active, with all fields set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, early in the first frame that finds the component running, before any per-frame hook.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only if OnCreate ran. Shutting down runs no hooks at all.
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*focused*/) {}

  // Contacts of the colliders on this object, and of all colliders of a body on this object.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  // True for a hitbox, whose shapes are its children.
  virtual bool HearsChildColliders() const { return false; }

 private:
  friend class Contacts;
  friend class Object;
  friend class Stage;
  friend class TreeBuilder;

  enum FrameHook { kStep, kFrame, kAfterFrame, kFrameHooks };

  // Before each physics step; every frame; after every frame. A component that does not override
  // one is struck off its list at the first call, which is why no subclass may call these.
  virtual void OnStep() { wants_[kStep] = false; }
  virtual void OnFrame() { wants_[kFrame] = false; }
  virtual void AfterFrame() { wants_[kAfterFrame] = false; }

  // Runs whichever hooks the component's state calls for. Safe to repeat and to re-enter.
  void Settle();

  Object* object_ = nullptr;
  std::string label_;  // tells components of one type apart in content: "Collider#feet"
  std::vector<RoutineHandle> routines_;
  bool wakesFirst_ = false, enabled_ = true, created_ = false, running_ = false, started_ = false;
  bool wants_[kFrameHooks] = {true, true, true};
  bool listed_[kFrameHooks] = {};
};

using ComponentTest = bool (*)(Component&);

// Remembers, for each concrete type it meets, whether a cast succeeds. A cast that fails climbs the
// whole class tree comparing type names, and a search of the world tests every component in it.
class KindTest {
 public:
  explicit KindTest(ComponentTest cast) : cast_(cast) {}

  bool operator()(Component& component) {
    const std::type_info* kind = &typeid(component);
    for (size_t i = Hash(kind);; ++i) {
      const Slot& slot = slots_[i & (slots_.size() - 1)];
      if (slot.kind == kind) return slot.is;
      if (!slot.kind) return Learn(component);
    }
  }

 private:
  struct Slot {
    const std::type_info* kind = nullptr;
    bool is = false;
  };
  static size_t Hash(const std::type_info* kind) {
    return (reinterpret_cast<std::uintptr_t>(kind) >> 3) * 0x9E3779B97F4A7C15u >> 40;
  }
  bool Learn(Component& component);
  void Keep(const Slot& slot);

  ComponentTest cast_;
  std::vector<Slot> slots_ = std::vector<Slot>(64);  // a power of two, never more than half full
  size_t learnt_ = 0;
};

template <class T>
bool IsA(Component& component) {
  // Type relations never change, so the answers may outlive a boot.
  static KindTest test(+[](Component& tested) { return dynamic_cast<T*>(&tested) != nullptr; });
  return test(component);
}

using ComponentFactory = std::unique_ptr<Component> (*)();
template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::unique_ptr<Component>(new T);
}

// The canvas, in canvas units, y up from the lower left corner.
inline constexpr Rect kCanvas{{0, 0}, {1920, 1080}};

// An interface object's rectangle. The anchors are fractions of the parent's rectangle (of the
// canvas, for the outermost one); `size` is added to the space between them; the object's position
// is its pivot's offset from them.
struct Frame {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, size;
};

enum class Search { ActiveOnly, Everything };

class Object final : public Tracked {
 public:
  static Ref<Object> Create(std::string name, const Ref<Object>& parent = {});
  Object();
  Object(const Object&) = delete;
  ~Object() override;

  // Takes effect at the end of the frame: disable hooks, then destroy hooks, children included.
  void Destroy();
  void DestroyAfter(float seconds);
  // The whole tree this object is in survives scene loads.
  void KeepAcrossScenes();

  bool ActiveSelf() const { return activeSelf_; }
  // Itself and all its ancestors. Never true in a template.
  bool Active() const { return active_; }
  void SetActive(bool active);

  // Empty at the top of a scene.
  Ref<Object> Parent() const;
  // Keeps the object where it is in the world.
  void SetParent(const Ref<Object>& parent);
  std::vector<Ref<Object>> Children() const;
  // A descendant by names, "Model/Hand"; inactive ones too. "." is the object itself.
  Ref<Object> Find(std::string_view path) const;
  // Names from the top of the tree, for messages.
  std::string Path() const;

  Vec2 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec2 position);
  // In the world, or on the canvas for an interface object.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees);
  // A turn about the vertical axis, which shows the flat object edge-on at 90 degrees.
  float Yaw() const { return yaw_; }
  void SetYaw(float degrees);
  // A negative x mirrors the object with its children, anchors and colliders.
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale);
  // The product of the scales up the tree.
  Vec2 WorldScale() const;
  const Affine& ToWorld() const;
  // Counts every change of parent in the tree, so that what is worked out from an object's
  // ancestors can be kept until it may have changed.
  static std::uint64_t Reparentings();

  const std::optional<Frame>& frame() const { return frame_; }
  void SetFrame(const Frame& frame);
  // The frame's rectangle, around the object's own origin.
  Rect Bounds() const;

  // T may be any base class or interface. Lookups come back empty when nothing matches.
  template <class T>
  Ref<T> Get() const {
    return dynamic_cast<T*>(Own(&IsA<T>));
  }
  // This object first, then depth first.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    return dynamic_cast<T*>(FirstBelow(&IsA<T>, search));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> matches;
    for (Component* component : ComponentsBelow(search, &IsA<T>))
      matches.push_back(dynamic_cast<T*>(component));
    return matches;
  }
  // This object first.
  template <class T>
  Ref<T> GetInParents() const {
    return dynamic_cast<T*>(FirstAbove(&IsA<T>));
  }
  Component* FirstBelow(ComponentTest test, Search search) const;
  // Depth first; with a test, only those that pass it.
  std::vector<Component*> ComponentsBelow(Search search, ComponentTest test = nullptr) const;
  // The same, added to `found`, whose room a caller that walks often can keep.
  void ComponentsBelow(Search search, ComponentTest test, std::vector<Component*>& found) const;

  // On an active object, the creation and enable hooks have run when this returns.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(MakeComponent<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);

  // Moves on whenever an object or a component joins or leaves a tree, or an object is switched on
  // or off: what a walk of the tree found holds for as long as this stands still.
  static std::uint64_t TreeChanges();

  // For walks that change nothing.
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  std::string name, tag;
  // The physics layer, 0 to 31.
  int layer = 0;
  // An index into the settings' draw layers; children that name none inherit it.
  std::optional<int> drawLayer;
  // Everything below this object sorts by this object's y, as one figure.
  bool feet = false;
  // Added to the y that a sprite sorts by, down the tree: a lower z is drawn in front.
  float z = 0;

 private:
  friend class Stage;
  friend class TreeBuilder;

  Component* Own(ComponentTest test) const;
  Component* FirstAbove(ComponentTest test) const;
  Component& Attach(std::unique_ptr<Component> component);
  Object& Adopt(std::unique_ptr<Object> child);
  static void TreeChanged();
  std::unique_ptr<Object> Detach();
  // Brings `active_` in line with the tree, and runs the hooks that follow from that.
  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& changed);
  static void SettleAll(std::vector<Component*> changed);
  // The point in the parent's space that the local position is measured from.
  Vec2 AnchorPoint() const;
  Rect ParentBounds() const;
  void Moved();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 position_, scale_{1, 1};
  float rotation_ = 0, yaw_ = 0;
  std::optional<Frame> frame_;
  mutable Affine toWorld_;
  mutable bool moved_ = true;
  bool activeSelf_ = true, active_ = false, kept_ = false, dying_ = false;
};

// The nameless parent of everything in the world.
Object& WorldRoot();

// The first active component of a type, in any scene.
template <class T>
Ref<T> FindInWorld() {
  return WorldRoot().GetInChildren<T>();
}

// How content points at things: a path of names whose first is looked for among the object's
// children, then among its parent's, and so on up. "." is the object, ".." its parent, and
// "path#label" picks among components of one type.
Object& ResolveObject(const Value& path, const Reading& reading);
Component& ResolveComponent(const Value& path, const Reading& reading, const std::type_info& type,
                            ComponentTest matches);

// While a tree is being copied: which copy stands for which original.
class Twins {
 public:
  void Add(const Tracked& original, Tracked& copy);
  void Seal();
  // What lies outside the copied tree stands for itself.
  template <class T>
  Ref<T> Of(const Ref<T>& original) const {
    Tracked* copy = Find(dynamic_cast<const Tracked*>(original.Get()));
    return copy ? Ref<T>(dynamic_cast<T*>(copy)) : original;
  }

 private:
  Tracked* Find(const Tracked* original) const;
  std::vector<std::pair<const Tracked*, Tracked*>> pairs_;
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Value& value, Ref<T>& field, const Reading& reading) {
    if (value.Is(Value::Kind::Null)) {
      field = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
      field = &ResolveObject(value, reading);
    } else {
      field = dynamic_cast<T*>(&ResolveComponent(value, reading, typeid(T), &IsA<T>));
    }
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const Twins& twins) { to = twins.Of(from); }
};

}  // namespace piying
