/*
 * Maps class names, C++ types and path prefixes to the functions that make components or load
 * resources. Registration fills one shared set of tables and the lookups read them, so a type or
 * prefix must be added before content that needs it is loaded or copied.
 */
#include "engine/scene/registry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/global.h"
#include "engine/scene/template.h"

namespace piying::Registry {
namespace {

struct Types {
  std::map<std::string, Factory, std::less<>> byName;
  std::unordered_map<std::type_index, Factory> byType;
  std::map<std::string, Loader, std::greater<>> loaders;  // of two matches the longer comes first
};
Global<Types> types;

}  // namespace

void AddFactory(const std::type_info& type, Factory factory) {
  types->byName[TypeName(type)] = types->byType[type] = factory;
}

void AddLoader(std::string pathPrefix, Loader loader) {
  types->loaders[std::move(pathPrefix)] = loader;
}

Factory Find(std::string_view name) {
  const auto found = types->byName.find(name);
  return found == types->byName.end() ? nullptr : found->second;
}

Factory Find(const std::type_info& type) {
  const auto found = types->byType.find(type);
  return found == types->byType.end() ? nullptr : found->second;
}

std::shared_ptr<const void> LoadAny(const std::string& path) {
  for (const auto& [prefix, loader] : types->loaders) {
    // With the prefixes "a/" and "a/b/", the path "a/b/c" goes to the loader of "a/b/". A path
    // that no prefix fits is taken for an object tree.
    if (path.starts_with(prefix)) return loader(path);
  }
  return LoadTree(path);
}

}  // namespace piying::Registry
