/*
 * Tries to load every picture, sound and JSON document, then tries to locate the names that the
 * settings refer to. Each attempt runs in its own try block, so one failure is reported and the
 * rest still run.
 */
#include <set>

#include "dev/commands.h"
#include "engine/core/log.h"
#include "engine/data/settings.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/services/audio.h"
#include "engine/services/intermission.h"

namespace piying::dev {

bool CheckContent() {
  // A broken base fails everything that extends it, with the same message.
  std::set<std::string> reported;
  // Holds the JSON assets until the return, so they are all in memory together.
  std::vector<std::shared_ptr<const void>> loaded;
  const auto check = [&](const auto& load) {
    try {
      load();
    } catch (const std::exception& error) {
      // Three files failing with one message make one fault, as insert is true only the first
      // time.
      if (reported.insert(error.what()).second) ReportFault(error.what());
    }
  };

  for (const std::string& path : Resources::List("", ".svg"))
    check([&] { Asset<Picture>::Load(path); });
  for (const std::string& path : Resources::List("", ".ogg"))
    check([&] { Asset<Sound>::Load(path); });
  for (const std::string& path : Resources::List("", ".json")) {
    check([&] {
      // An abstract document is not loaded by itself. Finding that out is inside the check too, so
      // a throw from Document is reported.
      if (path != "settings" && !Resources::Document(path)->Find("abstract"))
        loaded.push_back(Registry::LoadAny(path));
    });
  }

  const Settings& settings = Settings::Get();
  // The result is dropped: a name fails only if Locate throws.
  for (const auto& alias : settings.aliases) check([&] { Resources::Locate(alias.name, ".json"); });
  for (const std::string& path : settings.preload) check([&] { Resources::Locate(path, ".json"); });
  for (const std::string& scene : settings.scenes)
    check([&] { Resources::Locate("scenes/" + scene, ".json"); });
  // Nothing else asks for it until a player wants a reward.
  check([&] { Template<Intermission>::Load(settings.rewardedVideo.intermission); });
  // Only exceptions caught above count here.
  return reported.empty();
}

}  // namespace piying::dev
