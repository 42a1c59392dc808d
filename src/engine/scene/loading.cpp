/*
 * Runs queued loads in one batch and swaps scenes. Load records a single pending scene, whose
 * template arrives when FinishLoads runs the queue; SwitchScene then opens it, unless it is held
 * or has no result yet. OpenScene replaces the current scene and can also be called directly by
 * name.
 */
#include "engine/scene/loading.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/data/settings.h"
#include "engine/phases.h"
#include "engine/scene/stage.h"

namespace piying {
namespace {

struct PendingScene {
  std::string name;
  Loading<Template<>> loading;
  bool held;
};

Global<std::vector<std::function<void()>>> queue;
Global<std::optional<PendingScene>> pending;
Global<std::string> current;

std::string PathOfScene(const std::string& name) { return "scenes/" + name; }

}  // namespace

void QueueLoad(std::function<void()> load) { queue->push_back(std::move(load)); }

void Scenes::Load(const std::string& name, Activation activation) {
  pending =
      PendingScene{name, Loading<Template<>>(PathOfScene(name)), activation == Activation::Held};
}

void Scenes::LoadNext() {
  const auto& scenes = Settings::Get().scenes;
  const auto here = std::ranges::find(scenes, *current);
  // The last scene and a scene missing from the list both throw: the distance to the end is then 1
  // or 0, and here[1] needs at least 2.
  if (scenes.end() - here < 2) throw std::runtime_error("no scene follows " + *current);
  Load(here[1]);
}

float Scenes::Progress() { return !*pending ? 1 : (*pending)->loading.Result() ? 0.9f : 0; }

void Scenes::AllowActivation() {
  if (*pending) (*pending)->held = false;
}

const std::string& Scenes::Current() { return current; }

void phases::FinishLoads() {
  for (const auto& load : std::exchange(*queue, {})) Guarded(load);
}

void phases::OpenScene(const std::string& name) {
  // Loaded before anything is doomed, so a load that throws leaves the old scene standing.
  const auto scene = Template<>::Load(PathOfScene(name));
  Stage::Get().DoomScene();
  Stage::Get().DestroyDoomed();
  current = name;
  Stage::Get().Unpack(*scene.Instantiate({.asleep = true}));
  Stage::Get().DestroyDoomed();
}

void phases::SwitchScene() {
  if (!*pending || (*pending)->held || !(*pending)->loading.Result()) return;
  // Cleared before opening, so a Load made meanwhile stays pending instead of being wiped
  // afterwards.
  const PendingScene scene = *std::exchange(*pending, std::nullopt);
  OpenScene(scene.name);
}

}  // namespace piying
