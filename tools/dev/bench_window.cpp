// The game as a player runs it, in its own window and with its sound, measured from outside: the
// processor's time that it takes on its title and in a boss fight, against what piying-floor, a
// bare window showing as many new pictures, takes in the same run; how late its frames come, as its
// own log tells; and its peak memory. It comes to the fight as a player does, by continuing a save
// from the title and walking in, with keys that xdotool presses.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>

#include "dev/bench.h"
#include "dev/commands.h"
#include "dev/readings.h"
#include "dev/session.h"
#include "enemy/boss.h"
#include "game/data_manager.h"
#include "game/tables.h"
#include "player/player_controller.h"
#include "player/state_base.h"

extern char** environ;

namespace piying::dev {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

// Each measurement's span, and the time let pass before it: for the title, its music and its
// animation; for the fight, its first moves.
constexpr auto kSpan = 20s, kSettling = 3s;
// For the game to come to where it is measured, on a busy machine.
constexpr auto kPatience = 120s;
constexpr double kFrameTime = 1.0 / 60;

// What the game's log says when its title is up, when a map switch begins, and when the new map is
// shown and its mask begins to lift.
constexpr std::string_view kTitleShown = "GameManager._已三连",
                           kSwitchBegins = "UIState_切换地图<<OnEnter",
                           kMapShown = "UIState_切换地图<<OnExit";
// SDL's thread that feeds the sound device, which the mixer runs on.
constexpr std::string_view kSoundThread = "SDLAudio";

// Enough for the hero to last the span, as the health that chest items give him for good.
constexpr float kHealthBonus = 1e5f;
// A player's hands in one round of the fight: the clones, the spell that holds the boss still and
// light blows; every few rounds, the stealth spell too.
const std::vector<std::string> kRound = {"3", "j", "j", "j", "1", "j",
                                         "j", "j", "j", "j", "j", "j"};
constexpr int kStealthEvery = 8;
constexpr const char* kKeyGap = "100";  // ms
// The hero stops this short of the boss, as the headless fights begin.
constexpr float kStandOff = 4;

std::string Beside(const std::string& program) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
}

double SecondsOf(Time::duration time) { return std::chrono::duration<double>(time).count(); }

// Another program, in this one's environment, writing into a file. It is stopped when this goes.
class Child {
 public:
  Child(const std::vector<std::string>& command, const std::string& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    const int error = posix_spawnp(&id_, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
      throw std::runtime_error(Format("cannot start {}: {}", command[0], std::strerror(error)));
  }
  Child(const Child&) = delete;
  ~Child() { Stop(); }

  bool Running() {
    if (!ended_ && waitpid(id_, &status_, WNOHANG) == id_) ended_ = true;
    return !ended_;
  }
  // Waits for it to end by itself; false if it does not in time.
  bool Wait(Time::duration most) {
    for (const auto deadline = Time::now() + most; Running(); std::this_thread::sleep_for(20ms)) {
      if (Time::now() > deadline) return false;
    }
    return true;
  }
  bool Succeeded() { return !Running() && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
  // As a signal asks it to; the game then quits at once, as it does at the session's end.
  void Stop() {
    if (!Running()) return;
    kill(id_, SIGTERM);
    if (Wait(10s)) return;
    kill(id_, SIGKILL);
    waitpid(id_, &status_, 0);
    ended_ = true;
  }

  double ProcessorSeconds() const {
    return dev::ProcessorSeconds(Read("stat"), sysconf(_SC_CLK_TCK));
  }
  // Only while it runs: an ended process has none.
  double PeakMegabytes() const { return dev::PeakMegabytes(Read("status")); }
  // Whether one of its threads has a name that begins so.
  bool HasThread(std::string_view name) const {
    std::error_code error;
    for (const auto& thread :
         std::filesystem::directory_iterator(Format("/proc/{}/task", id_), error)) {
      if (ReadText((thread.path() / "comm").string()).starts_with(name)) return true;
    }
    return false;
  }
  int Id() const { return id_; }

 private:
  std::string Read(const std::string& file) const {
    return ReadText(Format("/proc/{}/{}", id_, file));
  }

  pid_t id_ = 0;
  bool ended_ = false;
  int status_ = 0;
};

// Runs xdotool to its end, and tells what it printed; nothing if it failed.
std::optional<std::string> Xdotool(std::vector<std::string> words) {
  const std::string output = BenchDataFolder() + "/xdotool";
  words.insert(words.begin(), "xdotool");
  Child tool(words, output);
  if (!tool.Wait(kPatience) || !tool.Succeeded()) return std::nullopt;
  return ReadText(output);
}

// The game's log as it grows.
class GameLog {
 public:
  explicit GameLog(std::string path) : path_(std::move(path)) {}

  size_t Size() const { return ReadText(path_).size(); }
  std::string Since(size_t from) const { return ReadText(path_).substr(from); }

  // Waits for a line with `text` after those waited for before, doing `meanwhile` every half a
  // second. Throws, with the log's end, if it never comes.
  void Await(std::string_view text, Child& game, const std::function<void()>& meanwhile = {}) {
    for (const auto deadline = Time::now() + kPatience; game.Running() && Time::now() < deadline;) {
      const std::string log = ReadText(path_);
      if (const size_t at = log.find(text, read_); at != std::string::npos) {
        read_ = at + text.size();
        return;
      }
      if (meanwhile) meanwhile();
      std::this_thread::sleep_for(500ms);
    }
    const std::string log = ReadText(path_);
    throw std::runtime_error(Format("the game never said {}; its log ends:\n{}", text,
                                    log.substr(log.size() - std::min<size_t>(log.size(), 2000))));
  }

 private:
  std::string path_;
  size_t read_ = 0;
};

// What a program took over one span, and what the game's log said meanwhile.
struct Span {
  double seconds = 0, processor = 0;
  std::string log;

  double Cores() const { return processor / seconds; }
};

// Over `kSpan`, doing `meanwhile` over and over, or nothing.
Span Measure(Child& program, const GameLog* log, const std::function<void()>& meanwhile = {}) {
  const size_t from = log ? log->Size() : 0;
  const double before = program.ProcessorSeconds();
  const auto start = Time::now();
  while (Time::now() - start < kSpan) meanwhile ? meanwhile() : std::this_thread::sleep_for(50ms);
  Span span{.seconds = SecondsOf(Time::now() - start),
            .processor = program.ProcessorSeconds() - before,
            .log = {}};
  if (log) span.log = log->Since(from);
  if (!program.Running()) throw std::runtime_error("it ended before it was measured:\n" + span.log);
  return span;
}

// What the game's log says of the frames in the span.
std::string LateFrames(const Span& span) {
  const Lateness late = LatenessIn(span.log);
  const int due = static_cast<int>(span.seconds / kFrameTime);
  return Format("{} frames of {} late, {:.1f} ms at worst, {:.2f} s in all; {:.2f} s given up",
                late.frames, due, late.worst * 1e3, late.total, late.givenUp);
}

// How the hero, woken in the map, comes to its boss: the key to hold, and for how long.
struct Approach {
  std::string key;
  double seconds = 0;
};

// Writes a save in which the hero wakes in `map`, at its shrine or else where its first way in
// leads, with every spell and both allies and the health to last; and finds, in this process's
// game, how he comes to the boss from there.
Approach PrepareSave(Engine& engine, int map) {
  Session session(engine);
  const auto data = MyDataManager::Instance();
  PlayerItemDataInfo& save = data->_Data_SL();
  UnlockAll();
  save._上香地图ID = map;
  save._List_所有上香的地图ID = {map};
  save._Player_BuffInfo_永久._生命值 = kHealthBonus;
  session.Wake(map);
  const auto boss = BossHere();
  if (!boss) throw std::runtime_error(Format("there is no boss to fight in map {}", map));
  const float gap = boss->object().Position().x - HeroAt().x;
  data->F_保存数据();
  return {gap > 0 ? "d" : "a", std::max(0.f, std::abs(gap) - kStandOff) / HeroTable().正常移动速度};
}

// The keys go to the window that has the keyboard, which a window takes when it opens.
void FocusOn(const Child& game) {
  const auto windows =
      Xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(game.Id())});
  if (!windows) throw std::runtime_error("xdotool found no window of the game's");
  Xdotool({"windowfocus", std::string(Trim(Split(*windows, '\n').front()))});
}

void Sleep(Time::duration time) { std::this_thread::sleep_for(time); }

}  // namespace

void MeasureGameWindow(Engine& engine, int map) {
  const Approach approach = PrepareSave(engine, map);
  const std::string folder = BenchDataFolder();

  // The floor first, alone, as long as each of the game's measurements.
  Child floor({Beside("piying-floor"), "--seconds", Format("{}", SecondsOf(kSettling + kSpan) + 3)},
              folder + "/floor");
  Sleep(kSettling);
  const Span bare = Measure(floor, nullptr);
  const double floorPeak = floor.PeakMegabytes();
  if (!floor.Wait(kPatience) || !floor.Succeeded())
    throw std::runtime_error("piying-floor failed: " + ReadText(folder + "/floor"));
  int pictures = 0;
  double shown = 0;
  std::sscanf(ReadText(folder + "/floor").c_str(), "piying-floor: %d pictures in %lf", &pictures,
              &shown);
  const double rate = pictures / shown;
  Report(
      "the floor: piying-floor's bare 1280 x 720 window, a new full picture 60 times a second "
      "through its surface, as the game shows without a graphics card",
      Format("{:.3f} cores, {:.1f} pictures a second, {:.0f} MB at peak", bare.Cores(), rate,
             floorPeak),
      "60 a second", rate >= 59);

  const std::string logFile = folder + "/game.log";
  Child game({Beside("piying"), "--log", "--data-dir", folder, "--size", "1280x720"}, logFile);
  GameLog log(logFile);
  log.Await(kTitleShown, game);
  Sleep(kSettling);
  if (!game.HasThread(kSoundThread)) {
    Note(
        "window: not measured, for the game found no sound device (under Xvfb, "
        "SDL_AUDIODRIVER=dummy gives it one)");
    return;
  }
  const Span title = Measure(game, &log);
  const auto ofFloor = [&](const Span& span) {
    return Format("{:.2f} cores, {:.1f} x the floor's", span.Cores(), span.Cores() / bare.Cores());
  };
  Report("the game's title, in its own 1280 x 720 window with its sound, in processor time",
         Format("{}; {}", ofFloor(title), LateFrames(title)), "at most 1.5 cores",
         title.Cores() <= 1.5);

  FocusOn(game);
  log.Await(kSwitchBegins, game, [] { Xdotool({"key", "Return"}); });
  log.Await(kMapShown, game);
  Sleep(1s);  // the mask lifts
  Xdotool({"keydown", approach.key});
  std::this_thread::sleep_for(std::chrono::duration<double>(approach.seconds));
  Xdotool({"keyup", approach.key});
  int rounds = 0;
  const auto fight = [&] {
    std::vector<std::string> words = {"key", "--delay", kKeyGap};
    words.insert(words.end(), kRound.begin(), kRound.end());
    if (++rounds % kStealthEvery == 0) words.push_back("2");
    Xdotool(words);
  };
  for (const auto start = Time::now(); Time::now() - start < kSettling;) fight();
  const Span boss = Measure(game, &log, fight);
  const double peak = game.PeakMegabytes();
  game.Stop();

  size_t falls = 0;
  for (size_t at = 0; (at = boss.log.find(kSwitchBegins, at)) != std::string::npos; ++at) ++falls;
  Report(Format("map {}'s boss fight, in the game's own window with its sound, continued from a "
                "save and fought with keys, in processor time",
                map),
         Format("{}; the hero fell {} times", ofFloor(boss), falls), "at most 5 x the floor's",
         boss.Cores() <= 5 * bare.Cores());
  const Lateness late = LatenessIn(boss.log);
  Report(Format("frames late in map {}'s boss fight, as the game's own log tells, counting each "
                "late frame's whole lateness though the game catches up",
                map),
         LateFrames(boss), "none a frame late, none given up",
         late.worst < kFrameTime && late.givenUp == 0);
  Report(Format("the game's peak memory (VmHWM), from its start through map {}'s fight", map),
         Format("{:.0f} MB, {:.1f} x the floor's {:.0f} MB", peak, peak / floorPeak, floorPeak),
         "at most 60 MB", peak <= 60);
}

}  // namespace piying::dev
