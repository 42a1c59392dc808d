#include "platform/desktop.h"

#include <sys/utsname.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/canvas/controls.h"
#include "engine/core/log.h"
#include "engine/services/application.h"
#include "platform/devices.h"
#include "platform/speakers.h"
#include "platform/window.h"

namespace piying::platform {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::nanoseconds(1s) / 60;
// A frame this nearly due runs now, so a display that paces us at 60 Hz gets one for each picture.
constexpr auto kSlack = 2ms;
// A machine that cannot keep up with this many frames to a picture runs the game slower instead.
constexpr int kMostFramesPerPicture = 5;

double Milliseconds(Time::duration time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

class Desktop final : public Host {
 public:
  void Open(const WindowOptions& options) {
    window_.emplace(options);
    speakers_.emplace();
    gamepadSystem_.emplace(SDL_INIT_GAMECONTROLLER);
  }

  void Run(Engine& engine) {
    const bool tellLateness = Application::Option("log").has_value();
    for (auto due = Time::now(); Poll(engine);) {
      for (int frames = 0; frames == 0 || due <= Time::now() + kSlack; ++frames) {
        const auto behind = Time::now() - due;
        if (frames == kMostFramesPerPicture) {
          if (tellLateness)
            Log::Info("{}{:.1f} ms", kFellBehindLine, Milliseconds(std::max(behind, {})));
          due = Time::now();
          break;
        }
        // Caught up or not, a frame stepped after its time was late by all of it.
        if (tellLateness && behind > kSlack)
          Log::Info("{}{:.1f} ms", kLateFrameLine, Milliseconds(behind));
        engine.Step();
        if (engine.QuitRequested()) return;
        due += kFrameTime;
      }
      // The game steps on while nobody can see it, but draws nothing.
      if (window_->Seen()) {
        window_->Show(engine.Draw());
        CountPicture();
      }
      ListenForTyping();
      std::this_thread::sleep_until(due - kSlack / 2);
    }
  }

  void Play(const SoundCommand& command) override { speakers_->Play(command); }
  Bitmap Render(const DrawList& list) override { return window_->Render(list); }
  void SetVerticalSync(bool on) override { window_->SetVerticalSync(on); }
  float DrawnFramesPerSecond() const override { return picturesPerSecond_; }
  Pictures Shown() const override { return shown_; }

  void OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0)
      ReportFault(Format("cannot open {}: {}", url, SDL_GetError()));
  }

  DeviceInfo Device() const override {
    utsname system{};
    uname(&system);
    return {Format("{} {}", system.sysname, system.machine), system.nodename};
  }

 private:
  // False once the game has quit or is told to.
  bool Poll(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // A signal, or the end of the session: there is nobody to ask.
      if (event.type == SDL_QUIT) return false;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
        engine.RequestClose();
        continue;
      }
      if (event.type == SDL_CONTROLLERDEVICEADDED)
        gamepads_.emplace_back(SDL_GameControllerOpen(event.cdevice.which));
      if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        std::erase_if(gamepads_, [](const auto& gamepad) {
          return !SDL_GameControllerGetAttached(gamepad.get());
        });
      }
      for (DeviceEvent& translated : Translate(event, window_->Size()))
        engine.Post(std::move(translated));
    }
    return !engine.QuitRequested();
  }

  // Only while a field wants it: an input method would swallow the keys that fight.
  static void ListenForTyping() {
    const Ref<Object> selected = Interface::Selected();
    const bool wanted = selected && selected->Get<InputField>();
    if (wanted != static_cast<bool>(SDL_IsTextInputActive()))
      wanted ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  void CountPicture() {
    const auto now = Time::now();
    shown_ = {shown_.shown + 1, std::chrono::duration<float>(now - lastPicture_).count()};
    lastPicture_ = now;
    ++pictures_;
    const std::chrono::duration<float> counted = Time::now() - countingSince_;
    if (counted < 500ms) return;
    picturesPerSecond_ = static_cast<float>(std::exchange(pictures_, 0)) / counted.count();
    countingSince_ = Time::now();
  }

  std::optional<Window> window_;
  std::optional<Speakers> speakers_;
  std::optional<Subsystem> gamepadSystem_;
  std::vector<Owned<SDL_GameController, SDL_GameControllerClose>> gamepads_;
  Time::time_point countingSince_ = Time::now();
  int pictures_ = 0;
  float picturesPerSecond_ = 60;
  Pictures shown_;
  Time::time_point lastPicture_ = Time::now();
};

}  // namespace

void Play(BootOptions boot, const WindowOptions& window) {
  Desktop desktop;
  boot.host = &desktop;
  Engine engine(std::move(boot));
  if (window.scene.empty()) engine.Preload();
  desktop.Open(window);
  engine.OpenScene(window.scene);
  desktop.Run(engine);
}

std::string UserDataFolder() {
  // SDL takes a relative XDG_DATA_HOME as it stands, and the save would follow the working folder
  // about; the desktop's rules say to ignore one, as an empty one, for $HOME/.local/share.
  if (const char* home = std::getenv("XDG_DATA_HOME");
      home && !std::filesystem::path(home).is_absolute())
    unsetenv("XDG_DATA_HOME");
  const Owned<char, SDL_free> folder(Checked(
      SDL_GetPrefPath("", "piying"), "there is no folder to save in; give one with --data-dir"));
  return folder.get();
}

// An installed game keeps its content under share/, a built one lies in build/<preset>/ of its
// checkout; either way it still finds the content when the whole has been moved.
std::string ContentFolder() {
  const Owned<char, SDL_free> program(SDL_GetBasePath());
  const std::filesystem::path folder(program ? program.get() : "");
  for (const char* place : {PIYING_INSTALLED_CONTENT, "../../content"}) {
    const auto content = (folder / place).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(content, error)) return content.string();
  }
  return PIYING_CONTENT;
}

std::optional<Vec2i> ParseSize(std::string_view text) {
  const auto side = [](std::string_view digits, int least) {
    int value = 0;
    const bool whole = std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end();
    return whole && value >= least && value <= 7680 ? value : 0;
  };
  const auto sides = Split(text, 'x');
  const Vec2i size{side(sides.front(), 320), side(sides.back(), 180)};
  return sides.size() == 2 && size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace piying::platform
