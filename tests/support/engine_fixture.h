// The fixture under all tests: the real engine and content, without a window and without a save.
// A test fails on any fault that it has not taken with TakeFaults().
#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "engine/services/host.h"

namespace piying {

// Hears what would have been played or opened.
struct RecordingHost : Host {
  void Play(const SoundCommand& command) override { sounds.push_back(command); }
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  // How often a sound was started, by its path under content/.
  int TimesPlayed(const std::string& path) const;

  std::vector<SoundCommand> sounds;
  std::vector<std::string> urls;
};

// A fresh folder that goes with the test.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }
  // Makes the folders on the way.
  void Write(const std::string& name, std::string_view text) const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

// Runs `check` as a user without the rights of root, in a child process when the tests run as
// root, so that permissions hold as they do for players. The folder is made that user's own.
// True if the check passed.
bool AsPlainUser(const TemporaryFolder& folder, const std::function<bool()>& check);

class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Shuts down and boots afresh, into an empty world, with `options` as they are now.
  void Reboot();
  // The same, with the shipped settings changed: where they say each `first`, which must be there,
  // they say its `second`. The changed file lies in `folder`, over the content.
  void RebootWithSettings(const TemporaryFolder& folder,
                          const std::vector<std::pair<std::string, std::string>>& changes);

  // Instantiates an object tree written in place.
  static Ref<Object> Make(std::string_view json, const Placement& placement = {});

  // Test frames come far faster than the disk: each waits for the save under way, so that its
  // outcome is known on the frame after it, as it would be at sixty frames a second.
  void Step(int frames = 1);
  // In unscaled time.
  void RunFor(float seconds);
  // False if it has not come true within the time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 10);

  // Controls are named as in device_event.h. Each of these takes one frame, Tap two.
  void Press(const std::string& control);
  void Release(const std::string& control);
  void Tap(const std::string& control);
  // The mouse, or a finger, on the middle of an interface object.
  void Click(const Object& object, int pointer = kMousePointer);

  BootOptions options;
  RecordingHost host;
  std::vector<std::string> log;
  std::optional<Engine> engine;
};

}  // namespace piying
