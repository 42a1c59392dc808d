/*
 * Turns content records into object trees and copies existing trees into the world. Both go
 * through a TreeBuilder that serves one call: it makes the objects and components, notes which
 * components still lack their fields, and fills those in once the tree is complete. While fields
 * are read from content, ResolveObject and ResolveComponent turn written paths into references
 * within the new tree. Loaded trees are shared by path, whereas each copy is a new tree that goes
 * under a parent or the world's root.
 */
#include "engine/scene/template.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/settings.h"
#include "engine/scene/registry.h"

namespace piying {

// Makes trees, from content or from other trees. Either way all objects and components are made
// first and their fields set afterwards, so that a field can point anywhere in the tree.
class TreeBuilder {
 public:
  // The record must outlive this call's second pass, since unread_ points into it. Validation has
  // a loop of its own so that a component can rely on the fields of others having been read.
  std::unique_ptr<Object> Build(const Value& record) {
    auto root = BuildObject(record);
    for (auto& [component, fields] : unread_) {
      Fields described = Fields::Of(*component);
      described("enabled", component->enabled_);
      described.Read(*fields, {.object = component->object_});
    }
    for (auto& [component, fields] : unread_) Blaming(*fields, [&] { component->Validate(); });
    return root;
  }

  // The steps after the copying depend on their order. The twins are sealed before fields are
  // copied through them, the world position is set once the parent is known, and activity is
  // refreshed last, so that hooks find a finished copy. A sleeping copy is switched off before
  // that refresh.
  Ref<Object> Instantiate(const Object& original, const Placement& placement) {
    auto tree = CopyObject(original);
    twins_.Seal();
    for (const auto& [from, to] : uncopied_) Fields::Of(*to).CopyFrom(Fields::Of(*from), twins_);
    Object& copy = (placement.parent ? *placement.parent : WorldRoot()).Adopt(std::move(tree));
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.asleep) copy.activeSelf_ = false;
    copy.RefreshActivity();
    return &copy;
  }

  static bool HasLabel(const Component& component, std::string_view label) {
    return component.label_ == label;
  }

 private:
  // A capital letter marks a component, as in "AudioSource", and "scale" is a property. An empty
  // key counts as a property too, and ReadProperty then rejects it.
  static bool NamesComponent(const Value& member) {
    return member.Key()[0] >= 'A' && member.Key()[0] <= 'Z';
  }

  std::unique_ptr<Object> BuildObject(const Value& record) {
    auto object = std::make_unique<Object>();
    for (const Value& member : record.Members()) {
      if (member.Is(Value::Kind::Null)) continue;  // takes back what a base template gave
      if (NamesComponent(member)) {
        BuildComponent(*object, member);
      } else if (member.Key() == "children") {
        for (const Value& child : member.List()) BuildChild(*object, child);
      } else {
        ReadProperty(*object, member);
      }
    }
    return object;
  }

  void BuildChild(Object& parent, const Value& record) {
    if (const Value* removed = record.Find("removed"); removed && removed->Bool()) return;
    const Value* copies = record.Find("copies");
    if (!copies) {
      parent.Adopt(BuildObject(record));
      return;
    }
    // The record is built anew for each place, so every copy has its own components and children.
    // An empty list yields no child.
    for (const Value& place : copies->List()) {
      const auto& numbers = place.List(2, 3);
      Object& copy = parent.Adopt(BuildObject(record));
      // The place is an offset: a record at [1, 2] with the place [10, 0] ends up at (11, 2).
      copy.position_ += {numbers[0].Float(), numbers[1].Float()};
      const float scale = numbers.size() > 2 ? numbers[2].Float() : 1;
      // Only x keeps the sign, so a third number of -2 makes the copy twice as large and mirrors
      // it left to right without turning it upside down.
      copy.scale_ = copy.scale_ * Vec2{scale, std::abs(scale)};
    }
  }

  // The key "AudioSource#music" names the type and a label, by which paths can tell apart several
  // components of one type on an object. The fields are only noted here, as the objects they point
  // to may not exist yet.
  void BuildComponent(Object& object, const Value& fields) {
    const auto words = Split(fields.Key(), '#');
    const Registry::Factory factory = Registry::Find(words[0]);
    if (!factory) fields.Fail("unknown component");
    Component& component = object.Attach(factory());
    if (words.size() > 1) component.label_ = words[1];
    unread_.emplace_back(&component, &fields);
  }

  static void ReadProperty(Object& object, const Value& value) {
    const std::string& key = value.Key();
    // The frame comes into being with the first of size, pivot or anchor, so an object whose
    // record has none of them stays without one.
    const auto frame = [&]() -> Frame& {
      return object.frame_ ? *object.frame_ : object.frame_.emplace();
    };
    if (key == "name") {
      object.name = value.String();
    } else if (key == "tag") {
      object.tag = value.String();
    } else if (key == "active") {
      object.activeSelf_ = value.Bool();
    } else if (key == "position") {
      object.position_ = ReadAs<Vec2>(value);
    } else if (key == "z") {
      object.z = value.Float();
    } else if (key == "rotation") {
      object.rotation_ = value.Float();
    } else if (key == "scale") {
      object.scale_ = ReadAs<Vec2>(value);
    } else if (key == "feet") {
      object.feet = value.Bool();
    } else if (key == "layer") {
      object.layer = value.Int();
      if (object.layer < 0 || object.layer > 31) value.Fail("expected 0 to 31");
    } else if (key == "draw") {
      const auto& layers = Settings::Get().drawLayers;
      const auto found = std::ranges::find(layers, value.String());
      if (found == layers.end()) value.Fail("expected one of the settings' drawLayers");
      // Stored as the position in the settings' list: with the layers "back" and "front", "front"
      // becomes 1.
      object.drawLayer = static_cast<int>(found - layers.begin());
    } else if (key == "size") {
      frame().size = ReadAs<Vec2>(value);
    } else if (key == "pivot") {
      frame().pivot = ReadAs<Vec2>(value);
    } else if (key == "anchor") {
      const auto& numbers = value.List(2, 4);
      if (numbers.size() == 3) value.Fail("expected [x, y] or [left, bottom, right, top]");
      frame().anchorMin = {numbers[0].Float(), numbers[1].Float()};
      // Counted from the end, so that two numbers serve for both corners: [0.5, 1] gives (0.5, 1)
      // twice, while [0, 0, 1, 1] gives (0, 0) and (1, 1).
      frame().anchorMax = {numbers.end()[-2].Float(), numbers.back().Float()};
    } else if (key == "abstract") {
      // Even false fails here. Only null gets past, because BuildObject skips it.
      value.Fail("this template is only a base for others to extend");
    } else if (key != "copies" && key != "removed") {
      value.Fail(
          "unknown field; expected a component or one of name, tag, active, position, z, rotation, "
          "scale, feet, layer, draw, size, pivot, anchor, extends, copies, removed, children");
    }
  }

  // Copies the object's own properties at once, but of a component only its enabled state. The
  // rest waits in uncopied_ until each original has its twin, since a field may point to a part of
  // the tree that is copied later.
  std::unique_ptr<Object> CopyObject(const Object& original) {
    auto copy = std::make_unique<Object>();
    twins_.Add(original, *copy);
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->drawLayer = original.drawLayer;
    copy->feet = original.feet;
    copy->z = original.z;
    copy->activeSelf_ = original.activeSelf_;
    copy->position_ = original.position_;
    copy->rotation_ = original.rotation_;
    copy->yaw_ = original.yaw_;
    copy->scale_ = original.scale_;
    copy->frame_ = original.frame_;
    for (const auto& component : original.components_) {
      const Component& from = *component;
      // Taken through a reference, typeid gives the component's actual class and not the Component
      // base.
      const Registry::Factory factory = Registry::Find(typeid(from));
      if (!factory) throw std::logic_error(TypeName(typeid(from)) + " is not in the registry");
      Component& twin = copy->Attach(factory());
      twin.enabled_ = from.enabled_;
      twins_.Add(from, twin);
      uncopied_.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.children_) copy->Adopt(CopyObject(*child));
    return copy;
  }

  std::vector<std::pair<Component*, const Value*>> unread_;
  std::vector<std::pair<Component*, Component*>> uncopied_;
  Twins twins_;
};

std::shared_ptr<Object> BuildTree(const Value& record) { return TreeBuilder().Build(record); }

std::shared_ptr<Object> LoadTree(const std::string& path) {
  return std::static_pointer_cast<Object>(Resources::Shared(path, typeid(Object), [&] {
    auto tree = BuildTree(*Resources::Document(path));
    // A nameless tree loaded from "maps/town" is called "town".
    if (tree->name.empty()) tree->name = Split(path, '/').back();
    return tree;
  }));
}

Ref<Object> CopyTree(const Object& original, const Placement& placement) {
  return TreeBuilder().Instantiate(original, placement);
}

// Looks from the object that holds the field, then from each parent in turn, so the nearest match
// wins. For a field on Hand, below Arm, below Body, "Head" is sought from Hand, Arm and Body, but
// "./Head" from Hand alone. A label after "#" is left to ResolveComponent.
Object& ResolveObject(const Value& value, const Reading& reading) {
  const std::string_view path = Split(value.String(), '#')[0];
  for (Ref<Object> scope = reading.object; scope; scope = scope->Parent()) {
    if (const auto found = scope->Find(path)) return *found;
    if (path.starts_with('.')) break;
  }
  value.Fail(Format("there is no object \"{}\" to be found from here", path));
}

Component& ResolveComponent(const Value& path, const Reading& reading, const std::type_info& type,
                            ComponentTest matches) {
  const auto words = Split(path.String(), '#');
  for (const auto& component : ResolveObject(path, reading).components()) {
    if (!matches(*component)) continue;
    // Without a label the first component that passes the test is taken; "Door#left" passes over
    // those labelled otherwise.
    if (words.size() == 1 || TreeBuilder::HasLabel(*component, words[1])) return *component;
  }
  path.Fail(Format("\"{}\" has no {}", path.String(), TypeName(type)));
}

}  // namespace piying
