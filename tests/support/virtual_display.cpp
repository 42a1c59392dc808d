/*
 * Runs programs as child processes on a private X server and works them through xdotool. Process
 * forks, redirects the child's output to a file in its temporary home, and reaps it;
 * VirtualDisplay holds one Process for the server and one for the program under test, and starts a
 * short-lived one for each xdotool call. Since members go in reverse order, the program ends
 * before the server, and the server before the folder that holds its screen. Waiting is done by
 * polling with Eventually.
 */
#include "support/virtual_display.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace piying {

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& done, float seconds) {
  using Time = std::chrono::steady_clock;
  const auto deadline = Time::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the clock, so it gets one try even with a time of 0.
  for (; !done(); std::this_thread::sleep_for(10ms)) {
    if (Time::now() > deadline) return false;
  }
  return true;
}

// Both sides of the fork run on from here: the parent returns with the child's id, while the child
// stays in this body until execvp or _exit. home_ is declared before id_, so the folder exists
// before the fork and both know its path.
Process::Process(std::vector<std::string> command, Environment environment) : id_(fork()) {
  if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
  if (id_ > 0) return;

  // This setting outlasts execvp, so the program is told to end if the test dies without running
  // the destructor.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int output = open((home_.path() + "/output").c_str(), O_WRONLY | O_CREAT, 0600);
  // Both streams share one open file and its offset, so neither overwrites the other.
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  // SDL loads this library, which keeps memory to the end.
  home_.Write("leaks", "leak:libdbus-1.so\n");
  // Inserting into a map leaves existing keys alone, so the caller's values win over these
  // defaults.
  environment.insert(
      {{"LSAN_OPTIONS", "print_suppressions=0:suppressions=" + home_.path() + "/leaks"},
       {"DISPLAY", ""},
       {"WAYLAND_DISPLAY", ""},
       {"SDL_VIDEODRIVER", ""},
       {"SDL_RENDER_DRIVER", "software"},
       {"SDL_AUDIODRIVER", "dummy"},
       {"HOME", home_.path()},
       {"XDG_DATA_HOME", home_.path()},
       {"XDG_RUNTIME_DIR", home_.path()}});
  for (const auto& [name, value] : environment)
    value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);

  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  // The program starts in its home, so relative paths in its arguments resolve there. execvp
  // returns only on failure; _exit then leaves without running the exit handlers copied from the
  // test.
  if (chdir(home_.path().c_str()) == 0) execvp(words[0], words.data());
  std::perror(words[0]);
  _exit(127);
}

// Asked first, so that an X server takes its socket with it.
Process::~Process() {
  if (!Running()) return;
  kill(id_, SIGTERM);
  // Five seconds to end by itself; after that SIGKILL, which cannot be caught, so the blocking
  // waitpid comes back.
  if (Eventually([&] { return !Running(); }, 5)) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

bool Process::Says(std::string_view text) {
  const auto said = [&] { return Output().find(text) != std::string::npos; };
  // The output is read once more at the end, because the process may write the text and exit
  // between the two checks in the poll.
  return Eventually([&] { return said() || !Running(); }) && said();
}

bool Process::Running() {
  // A child can be reaped only once, so its code is kept and later calls do not ask again. An exit
  // with 3 gives 3; an end by SIGTERM, signal 15, gives 143.
  if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return !exitCode_;
}

int Process::ExitCode() {
  return Eventually([&] { return !Running(); }, 120) ? *exitCode_ : -1;
}

int Process::Quit() {
  if (Running()) kill(id_, SIGTERM);
  return ExitCode();
}

double Process::ProcessorSeconds() const {
  std::ifstream stat(Format("/proc/{}/stat", id_));
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The fields after the name, which is in brackets and may hold spaces.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
  // These start at the line's third field; user and system time are its 14th and 15th.
  if (field.size() < 13) return 0;
  // field[0] is the line's third field, so the 14th is at 14 - 3 = 11. The times are in clock
  // ticks: 250 ticks at 100 a second are 2.5 s.
  return static_cast<double>(std::stoll(field[11]) + std::stoll(field[12])) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string Program(const std::string& name) { return PIYING_PROGRAMS "/" + name; }

// The server picks a free display, and prints its number on a line when it is ready.
VirtualDisplay::VirtualDisplay(Vec2i size)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", frames_.path(),
               "-screen", "0", Format("{}x{}x24", size.x, size.y)}) {
  const auto ready = [&] {
    const std::string output = server_.Output();
    for (const std::string_view line : Split(output, '\n')) {
      // Waits for the newline, or the first digit of "12" could be taken for display 1. Messages
      // share this output, so lines that are not all digits are skipped.
      if (output.ends_with('\n') && !line.empty() && std::ranges::all_of(line, isdigit))
        name_ = Format(":{}", line);
    }
    // A dead server ends the wait early, and the empty name then leads to the exception below.
    return !name_.empty() || !server_.Running();
  };
  if (!Eventually(ready) || name_.empty())
    throw std::runtime_error("Xvfb did not start: " + server_.Output());
}

Process& VirtualDisplay::Run(std::vector<std::string> command, Process::Environment environment) {
  environment["DISPLAY"] = name_;
  // emplace first ends the program of an earlier Run, so a reference returned by that call is no
  // longer valid.
  Process& program = program_.emplace(std::move(command), std::move(environment));
  const auto settled = [&] {
    // getwindowpid works on the window that getwindowfocus found, so both must be in one xdotool
    // call.
    return !program.Running() || Try({"getwindowfocus", "getwindowpid"});
  };
  if (!Eventually(settled) || !program.Running())
    throw std::runtime_error("no window opened: " + program.Output());
  return program;
}

void VirtualDisplay::Click(Vec2i point) {
  Do({"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1"});
}

void VirtualDisplay::ResizeWindow(Vec2i size) {
  Do({"getwindowfocus", "windowmove", "0", "0", "windowsize", std::to_string(size.x),
      std::to_string(size.y)});
}

void VirtualDisplay::HideWindow(bool hidden) {
  // Searched by process id, as a hidden window does not have the focus. Run must have come first.
  // Started directly because the output is needed, where Try tells only success.
  Process search({"xdotool", "search", "--pid", std::to_string(program_->Id())},
                 {{"DISPLAY", name_}});
  if (search.ExitCode() != 0) throw std::runtime_error("xdotool found no window to hide");
  const std::string window(Split(search.Output(), '\n').front());
  Do({hidden ? "windowunmap" : "windowmap", window});
}

// The server keeps its screen in a file: a header of big-endian numbers, a palette, the pixels.
Bitmap VirtualDisplay::Screen() const {
  // Positions in the header, counted in numbers of four bytes: kColors is at byte 19 * 4 = 76.
  enum Field { kHeaderSize = 0, kWidth = 4, kHeight = 5, kRowSize = 12, kColors = 19 };
  constexpr int kColorSize = 12;
  const std::string file = frames_.Read("Xvfb_screen0");
  const auto read = [&](Field field) {
    int number = 0;
    // The bytes must be unsigned, or those from 128 up would turn negative. 0, 0, 5, 0 give 5 *
    // 256 = 1280.
    for (const unsigned char byte : file.substr(field * 4, 4)) number = number << 8 | byte;
    return number;
  };

  Bitmap screen{{read(kWidth), read(kHeight)}, {}};
  screen.pixels.resize(screen.size.x * screen.size.y);
  const char* row = &file.at(read(kHeaderSize) + read(kColors) * kColorSize);
  // Steps by the row size from the header, which may be more than the four bytes a pixel that are
  // copied.
  for (int y = 0; y < screen.size.y; ++y, row += read(kRowSize))
    std::memcpy(&screen.pixels[y * screen.size.x], row, screen.size.x * 4);
  return screen;
}

bool VirtualDisplay::Try(std::vector<std::string> words) const {
  words.insert(words.begin(), "xdotool");
  return Process(std::move(words), {{"DISPLAY", name_}}).ExitCode() == 0;
}

void VirtualDisplay::Do(std::vector<std::string> words) const {
  // Try works on its own copy, so words[0] is still the xdotool command and not "xdotool".
  if (!Try(words)) throw std::runtime_error("xdotool failed at " + words[0]);
}

std::uint32_t PixelAt(const Bitmap& picture, Vec2i point) {
  // Drops the top byte, which is not part of the colour.
  return picture.pixels.at(point.y * picture.size.x + point.x) & 0xffffff;
}

// Pixels are paired by index, so the pictures should have the same size; a shorter `b` throws.
float Difference(const Bitmap& a, const Bitmap& b) {
  constexpr int kPlainly = 24;
  int different = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const int one = a.pixels[i] & 0xffffff, other = b.pixels.at(i) & 0xffffff;
    // Compares one colour channel: 100 against 124 is still alike, 100 against 125 is not. One
    // such channel is enough for the pixel to count.
    const auto apart = [&](int shift) {
      return std::abs((one >> shift & 0xff) - (other >> shift & 0xff)) > kPlainly;
    };
    different += one != other && (apart(0) || apart(8) || apart(16));
  }
  return static_cast<float>(different) / static_cast<float>(a.pixels.size());
}

}  // namespace piying
