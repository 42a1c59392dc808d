/*
 * Finds content files under the roots, resolves what they extend and shares the assets made from
 * them. A load by path goes from AssetKind::Make through Shared to fresh, which reads the record
 * that Document parsed and Extended laid over its base; the base is itself a Document, so chains
 * resolve by recursion. All of it works on one Library, whose roots phases::OpenContent must set
 * first. Underway marks what is being loaded, and so decides when parsed documents are dropped.
 */
#include "engine/data/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeindex>

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/data/settings.h"
#include "engine/phases.h"

namespace piying {
namespace {

namespace fs = std::filesystem;

struct Library {
  std::vector<std::string> roots;
  Settings settings;
  // Read while anything is being loaded, and only so long: once the outermost load is done, what
  // they were read into holds all that is wanted of them.
  std::map<std::string, std::shared_ptr<const Value>> documents;
  // The type is part of the key, so one path read as two types gives two assets.
  std::map<std::pair<std::string, std::type_index>, std::weak_ptr<void>> shared;
  std::set<std::string> underway;
};
Global<Library> library;

// Catches a file that needs itself before the stack overflows.
class Underway {
 public:
  explicit Underway(std::string what) : what_(std::move(what)) {
    // A constructor that throws runs no destructor, so the entry stays for the outer load that
    // made it.
    if (!library->underway.insert(what_).second) throw std::runtime_error(what_ + " needs itself");
  }
  ~Underway() {
    library->underway.erase(what_);
    if (library->underway.empty()) library->documents.clear();
  }

 private:
  std::string what_;
};

// Follows one step only: an alias for an alias is not resolved further.
const std::string& Unaliased(const std::string& path) {
  const std::string* target = FindNamed(library->settings.aliases, path);
  return target ? *target : path;
}

fs::path FindFile(const std::string& path, std::string_view extension) {
  for (const std::string& root : library->roots) {
    const fs::path file = fs::path(root) / (Unaliased(path) + std::string(extension));
    if (std::error_code error; fs::is_regular_file(file, error)) return file;
  }
  return {};
}

std::string NameOfChild(const Value& child) {
  const Value* name = child.Find("name");
  return name ? name->String() : "";
}

// With base children A and B and own children B and C, B is laid over the inherited B in its place
// and C goes to the end: A, B, C. Without own children, the base's stay as they are.
Value Overlaid(Value base, const Value& over) {
  std::vector<Value> children;
  if (const Value* inherited = base.Find("children")) children = inherited->List();
  const size_t inherited = children.size();

  const Value* own = over.Find("children");
  if (own) {
    for (const Value& child : own->List()) {
      const std::string name = NameOfChild(child);
      // Found anew each time, since push_back may move the items. Stopping at the inherited ones
      // keeps two own children of one name apart.
      const auto last = children.begin() + static_cast<std::ptrdiff_t>(inherited);
      const auto match =
          name.empty() ? last : std::ranges::find(children.begin(), last, name, NameOfChild);
      if (match == last) {
        children.push_back(Resources::Extended(child));
      } else {
        *match = child.Find("extends") ? Resources::Extended(child) : Overlaid(*match, child);
      }
    }
  }

  // Merge replaces lists whole, so the joined children are set after it. It also brings in the
  // "extends" of over, which is resolved by now.
  base.Merge(over);
  base.Erase("extends");
  if (own) {
    Value list(Value::Kind::List);
    for (Value& child : children) list.Append(std::move(child));
    base.Set("children", std::move(list));
  }
  return base;
}

}  // namespace

const Settings& Settings::Get() { return library->settings; }

void Settings::Describe(Fields& f) {
  f("scenes", scenes);
  f("preload", preload);
  f("aliases", aliases);
  f("links", links);
  f("rewardedVideo", rewardedVideo);
  f("layers", layers);
  f("layersApart", layersApart);
  f("walls", walls);
  f("drawLayers", drawLayers, kRequired);
  f("actorLayer", actorLayer, kRequired);
}

void RewardedVideo::Describe(Fields& f) {
  f("intermission", intermission);
  f("seconds", seconds);
}

void phases::OpenContent(std::vector<std::string> roots) {
  // The roots come first because Document searches them. A failed read leaves the former settings.
  library->roots = std::move(roots);
  library->settings = ReadAs<Settings>(*Resources::Document("settings"));
}

bool Resources::Exists(const std::string& path, std::string_view extension) {
  return !FindFile(path, extension).empty();
}

std::string Resources::Locate(const std::string& path, std::string_view extension) {
  const fs::path file = FindFile(path, extension);
  if (file.empty()) {
    throw MissingFile(
        Format("there is no file {}/{}{}", library->roots.back(), Unaliased(path), extension));
  }
  return file;
}

std::string Resources::ReadText(const std::string& path, std::string_view extension) {
  const std::string name = Locate(path, extension);
  std::ifstream file(name, std::ios::binary);
  if (!file) throw MissingFile(Format("cannot read {}", name));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Resources::List(const std::string& folder, std::string_view extension) {
  std::set<std::string> paths;
  for (const std::string& root : library->roots) {
    // A root without the folder sets error and adds nothing. The set merges a path found under
    // several roots.
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, error)) {
      if (entry.path().extension() != extension) continue;
      paths.insert(entry.path().lexically_relative(root).replace_extension());
    }
  }
  return {paths.begin(), paths.end()};
}

std::shared_ptr<const Value> Resources::Document(const std::string& path) {
  const std::string name = Locate(path, ".json");
  if (const auto known = library->documents.find(name); known != library->documents.end()) {
    return known->second;
  }
  const Underway underway(name);
  auto document = std::make_shared<const Value>(Extended(Value::Parse(ReadText(path), name)));
  // Stored before underway goes: if this was the outermost load, its destructor empties the map
  // again and the returned pointer alone keeps the value.
  library->documents[name] = document;
  return document;
}

Value Resources::Extended(const Value& record) {
  Value base(Value::Kind::Record);
  if (const Value* path = record.Find("extends")) {
    Blaming(*path, [&] { base = *Document(path->String()); });
    // The base's own mark is not inherited; the record's, if it has one, comes in with the
    // overlay.
    base.Erase("abstract");
  }
  return Overlaid(std::move(base), record);
}

std::shared_ptr<const void> AssetKind::Make(const std::string& path, const Value* record) const {
  const auto fresh = [&] {
    // Owned before it is read into, so a read that throws still frees it.
    std::shared_ptr<void> asset(make(path), free);
    if (read && record) {
      read(Resources::Extended(*record), asset.get());
    } else if (read) {
      read(*Resources::Document(path), asset.get());
    }
    return asset;
  };
  return record ? fresh() : Resources::Shared(path, type, fresh);
}

std::shared_ptr<void> Resources::Shared(const std::string& path, const std::type_info& type,
                                        const std::function<std::shared_ptr<void>()>& load) {
  // The reference outlasts nested loads, since inserting into a map moves no entries. If load
  // throws, the slot holds nothing and the next call tries again.
  std::weak_ptr<void>& slot = library->shared[{Unaliased(path), type}];
  if (auto content = slot.lock()) return content;
  const Underway underway(Format("{} {}", TypeName(type), Unaliased(path)));
  auto content = load();
  slot = content;
  return content;
}

}  // namespace piying
