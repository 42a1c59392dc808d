// Templates: object trees that lie outside the world, never run a hook, and are there to be copied.
// docs/content.md describes their files.
#pragma once

#include "engine/data/resources.h"
#include "engine/scene/object.h"

namespace piying {

std::shared_ptr<Object> BuildTree(const Value& record);
std::shared_ptr<Object> LoadTree(const std::string& path);

struct Placement {
  Ref<Object> parent = {};
  // In the world. Without one, the copy keeps the original's local position.
  std::optional<Vec2> position = {};
  // The copy starts inactive, whatever the original says.
  bool asleep = false;
};

// Copies a template or a live object into the world. The copy has its position, parent and fields
// before its creation and enable hooks run, and those have run when this returns.
Ref<Object> CopyTree(const Object& original, const Placement& placement = {});

// A template whose root is, or carries, a T. Writing to it changes later instances.
template <class T = Object>
class Template {
 public:
  Template() = default;
  explicit Template(std::shared_ptr<Object> tree) : tree_(std::move(tree)) {
    if (!Pick(tree_.get())) {
      throw std::runtime_error("the template " + tree_->name + " has no " + TypeName(typeid(T)));
    }
  }
  template <class U>
  Template(const Template<U>& other) : Template(other ? Template(other.tree_) : Template()) {}
  static Template Load(const std::string& path) { return Template(LoadTree(path)); }

  explicit operator bool() const { return tree_ != nullptr; }
  T* operator->() const { return &*Pick(tree_.get()); }

  Ref<T> Instantiate(const Placement& placement = {}) const {
    return Pick(CopyTree(*Ref<Object>(tree_.get()), placement));
  }
  Ref<T> InstantiateAt(Vec2 position) const { return Instantiate({.position = position}); }
  Ref<T> InstantiateUnder(Object& parent) const { return Instantiate({.parent = &parent}); }

 private:
  template <class>
  friend class Template;

  static Ref<T> Pick(const Ref<Object>& root) {
    if constexpr (std::is_same_v<T, Object>) {
      return root;
    } else {
      return root->Get<T>();
    }
  }

  std::shared_ptr<Object> tree_;
};

// A path, null, or the tree itself written in place.
template <class T>
struct Codec<Template<T>> {
  static void Read(const Value& value, Template<T>& field, const Reading&) {
    if (value.Is(Value::Kind::Record)) {
      field = Template<T>(BuildTree(Resources::Extended(value)));
    } else {
      field = value.Is(Value::Kind::Null) ? Template<T>() : Template<T>::Load(value.String());
    }
  }
};

}  // namespace piying
