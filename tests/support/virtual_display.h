// The built programs, run as a player runs them: in a window on a screen of their own, worked with
// real key presses and clicks. Nothing here touches the user's display, speakers or save.
#pragma once

#include <map>

#include "support/engine_fixture.h"

namespace piying {

// Polls in real time. False if it has not come true within the time.
[[nodiscard]] bool Eventually(const std::function<bool()>& done, float seconds = 30);

// A child process, killed when this goes or the test dies. It has no display, a silent sound device
// and an empty home unless `environment` says otherwise; an empty value unsets a variable.
class Process {
 public:
  using Environment = std::map<std::string, std::string>;

  explicit Process(std::vector<std::string> command, Environment environment = {});
  Process(const Process&) = delete;
  ~Process();

  // Standard output and standard error so far.
  std::string Output() const { return home_.Read("output"); }
  // Gives up as soon as the process has ended without saying it.
  [[nodiscard]] bool Says(std::string_view text);
  bool Running();
  // Waits for the end. 128 plus the signal if one ended it; -1 if it does not end.
  int ExitCode();
  // Asks it to end, as closing its window does.
  int Quit();
  // The processor's seconds it has used so far, in user and system time.
  double ProcessorSeconds() const;
  int Id() const { return id_; }

 private:
  TemporaryFolder home_;
  int id_;
  std::optional<int> exitCode_;
};

// The file of "piying", "piying-dev" or "piying-showcase".
std::string Program(const std::string& name);

// An X server on a free display. Points are pixels of its screen, y down.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(Vec2i size = {1280, 720});

  // Returns once its window has the keyboard; throws, with its output, if that never happens.
  Process& Run(std::vector<std::string> command, Process::Environment environment = {});

  // Keys have their X names: "d", "Return", "Escape", "space", "Up".
  void Press(const std::string& key) { Do({"keydown", key}); }
  void Release(const std::string& key) { Do({"keyup", key}); }
  void Tap(const std::string& key) { Do({"key", key}); }
  void Click(Vec2i point);
  // Puts the window in the screen's upper left corner, at this size.
  void ResizeWindow(Vec2i size);
  // Takes the program's window off the screen, as minimising does, or puts it back.
  void HideWindow(bool hidden);

  Bitmap Screen() const;

 private:
  // Runs xdotool, and tells whether it succeeded.
  bool Try(std::vector<std::string> words) const;
  void Do(std::vector<std::string> words) const;

  TemporaryFolder frames_;
  Process server_;
  std::string name_;
  std::optional<Process> program_;
};

// 0xRRGGBB.
std::uint32_t PixelAt(const Bitmap& picture, Vec2i point);
// The share of the pixels that are plainly different, from 0 to 1.
float Difference(const Bitmap& a, const Bitmap& b);

}  // namespace piying
