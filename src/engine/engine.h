// One boot of the engine. There is one at a time, and the game reaches it through free functions;
// only the program that drives the frames holds it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/drawing/draw_list.h"
#include "engine/input/device_event.h"

namespace piying {

class Host;

struct BootOptions {
  // Folders to look for content in; the first that has a file wins.
  std::vector<std::string> content;
  // Adds the game's components and kinds of asset to the registry.
  std::function<void()> registerTypes = {};
  // Where the preference store lies. Without one it lasts only as long as the boot.
  std::string dataFolder = {};
  std::uint64_t seed = 1;
  // Must outlive the engine. Without one, nothing is seen or heard.
  Host* host = nullptr;
  // See Application::Option.
  std::map<std::string, std::string> options = {};
};

class Engine {
 public:
  // Boots into an empty world. Throws if the settings are missing or wrong.
  explicit Engine(BootOptions options);
  Engine(const Engine&) = delete;
  ~Engine();

  // Loads what the settings say the game cannot do without. Throws if any of it is broken.
  void Preload();
  // Throws if the scene is broken. Without a name, the first of the settings.
  void OpenScene(const std::string& name = "");

  // Takes effect at the start of the next frame.
  void Post(DeviceEvent event) { events_.push_back(std::move(event)); }
  // Runs one frame.
  void Step();
  DrawList Draw() const;
  bool QuitRequested() const;
  // The window is being closed. The game's guard, if it has one, hears of it in the next frame.
  void RequestClose() { closeRequested_ = true; }

 private:
  void HandleInput();

  std::vector<DeviceEvent> events_;
  bool closeRequested_ = false;
};

}  // namespace piying
