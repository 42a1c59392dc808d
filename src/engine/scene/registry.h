// The component types that content may name, and the kinds of resource it holds.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/data/resources.h"
#include "engine/scene/object.h"

namespace piying::Registry {

using Factory = ComponentFactory;
using Loader = std::shared_ptr<const void> (*)(const std::string& path);

void AddFactory(const std::type_info& type, Factory factory);
void AddLoader(std::string pathPrefix, Loader loader);

// Content knows each type by its class name.
template <class... Components>
void Add() {
  (AddFactory(typeid(Components), &MakeComponent<Components>), ...);
}

// JSON files whose path begins with the prefix hold a T. Any other holds an object tree.
template <class T>
void AddAsset(std::string pathPrefix) {
  AddLoader(std::move(pathPrefix), [](const std::string& path) -> std::shared_ptr<const void> {
    return Asset<T>::Load(path).Hold();
  });
}

// Null for a type that was not added.
Factory Find(std::string_view name);
Factory Find(const std::type_info& type);

// Loads a JSON resource as whatever it is; it stays loaded while the result is held.
std::shared_ptr<const void> LoadAny(const std::string& path);

}  // namespace piying::Registry
