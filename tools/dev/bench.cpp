// How quick the game is where it is slowest. Each figure is measured in a process of its own, so
// that none finds what another left loaded, cached or allocated; the first process only gathers
// their lines. Each map's load has a process of its own too.
#include "dev/bench.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <ranges>
#include <thread>

#include "dev/autoplay/hands.h"
#include "dev/commands.h"
#include "dev/readings.h"
#include "dev/session.h"
#include "enemy/boss.h"
#include "enemy/enemy_ai.h"
#include "enemy/map_object.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/services/host.h"
#include "engine/services/preferences.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/map_manager.h"
#include "game/tables.h"
#include "level/ally.h"
#include "level/arena.h"
#include "level/clones.h"
#include "player/player_controller.h"
#include "player/player_data.h"
#include "ui/hud.h"
#include "ui/ui_manager.h"

namespace piying::dev {
namespace {

using Time = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kFightFrames = 30 * 60, kCrowdFrames = 10 * 60, kWarmUpFrames = 60;
// Long enough for an autosave, every spell and the boss's moves to come round.
constexpr int kPlayFrames = 8 * 60;
constexpr int kSwitches = 200;
constexpr int kCrowds[] = {20, 200, 2000};
// The busiest map to draw, whose boss fight the game's window shows unless the frames name another.
constexpr int kBusiestMap = 316;
// Real enemies of the first chapters, on a long road of the first.
constexpr int kCrowdMap = 102;
// A road of this map holds this many of them without a pile, and the next road starts this far
// past its end.
constexpr int kCrowdPerRoad = 200;
constexpr float kPastTheEnd = 40;
// A spread crowd costs what the processor's caches let it, which moves with whatever else the
// machine runs: its sizes are measured in turn this many times, and each one's median is taken. A
// pile of 2000 takes a minute, and is measured once.
constexpr int kSpreadRounds = 3;
constexpr const char* kCrowdTemplates[] = {
    "templates/enemies/chapter1/wolf_swordsman", "templates/enemies/chapter1/wolf_scout",
    "templates/enemies/chapter1/wolf_archer", "templates/enemies/chapter1/small_frog"};

double SecondsSince(Time::time_point start) { return Seconds(Time::now() - start).count(); }

// The processor's time that this process has taken. Other programs on a busy machine stretch it
// too, if less than the clock's: they share its caches, its memory and its speed.
double CpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The peak of this process, which measures one figure.
std::string AtPeak() { return Format("{:.0f} MB at peak", PeakOfThisProcess()); }

double MegabytesResident() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

std::vector<int> AllMaps() {
  std::vector<int> maps;
  for (const DataInfo_Map& map : MapManager::_Data_Map()._List_Map_Infp) maps.push_back(map._MapID);
  return maps;
}

// Everything he can learn, both allies at his side, and no harm that can end a measurement.
void Equip() {
  UnlockAll();
  UIManager::Instance()->Hud().F_设置技能的显示();
  GameManager::Instance()->F_开始游戏Args();
  GameManager::_免疫伤害 = true;
}

// Fights like a player who has every spell: clones whenever they are ready, the other spells in
// turn, and blows in between. Mana never runs out.
class Brawler {
 public:
  void Act(Engine& engine, const Ref<EnemyAI_Boss>& boss) {
    PlayerController& hero = Hero();
    Player_StateData& stats = *hero._Data();
    stats._Curr法力(stats._Max法力());
    if (chord_) {
      hands_.Hold("rightTrigger");
      hands_.Tap(*chord_);
      chord_.reset();
    } else if (hero._能否操作() && hero._Is_正常移动()) {
      const Vec2 gap = boss ? boss->object().Position() - HeroAt() : Vec2{};
      if (stats._IsOk_身外身法()) {
        Chord("south");
      } else if (stats._IsOk_定身术() && boss) {
        Chord("west");
      } else if (stats._IsOk_聚形散气() && Clock::Frame() % 600 == 0) {
        Chord("north");
      } else if (boss && std::abs(gap.x) > 2.5f) {
        hands_.Walk(gap);
      } else if (Clock::Frame() % 8 == 0) {
        hands_.Tap("west");
      }
    }
    hands_.Commit(engine);
  }

 private:
  void Chord(const std::string& button) {
    hands_.Hold("rightTrigger");
    chord_ = button;
  }

  Hands hands_;
  std::optional<std::string> chord_;
};

// To a map's fight: the hero a few steps from its boss. False where there is no boss to fight.
bool ComeToTheFight(Session& session, int map) {
  session.GoTo(map);
  const auto boss = BossHere();
  if (!boss) return false;
  Hero().F_SetPos(boss->object().Position() + Vec2{-4, 0});
  GameManager::Instance()->F_开始游戏Args();
  return true;
}

// Those with a boss to fight; of `only`, if it is not 0.
std::vector<int> BossMaps(Session& session, int only) {
  std::vector<int> maps;
  for (const int map : only ? std::vector{only} : AllMaps()) {
    session.GoTo(map);
    if (BossHere()) maps.push_back(map);
  }
  return maps;
}

// Without drawing: game time per real time in each boss's fight, and the slowest.
void MeasureFights(Engine& engine, int only) {
  Session session(engine);
  Equip();
  double slowest = INFINITY;
  int where = 0;
  for (const int map : BossMaps(session, only)) {
    if (!ComeToTheFight(session, map)) continue;
    Brawler brawler;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
      brawler.Act(engine, BossHere());
      engine.Step();
    }
    double spent = 0;
    size_t most = 0, clones = 0, allies = 0;
    for (int frame = 0; frame < kFightFrames; ++frame) {
      brawler.Act(engine, BossHere());
      const double start = CpuSeconds();
      engine.Step();
      spent += CpuSeconds() - start;
      most = std::max(most, WorldRoot().GetAllInChildren<Component>().size());
      clones = std::max(clones, WorldRoot().GetAllInChildren<EnemyAI_猴子猴孙>().size());
      allies = std::max(allies, WorldRoot().GetAllInChildren<NPCAI_猪八戒>().size());
    }
    const double speed = kFightFrames * Clock::kUnscaledDelta / spent;
    Note(Format("  fight in map {}: {:.0f} x real time; up to {} components, {} clones, {} allies",
                map, speed, most, clones, allies));
    if (speed < slowest) slowest = speed, where = map;
  }
  Report(Format("heaviest fight (map {}), boss with clones, allies and hazards, without drawing, "
                "in processor time",
                where),
         Format("{:.0f} x real time, {}", slowest, AtPeak()), "at least 50 x", slowest >= 50);
}

// The same real enemies at the same places: the first `count` of one long list. Piled, they all
// stand on the map's own road, however many; spread, each next group of as many as the road holds
// has a road as long of its own, the next past the end of the last, as a long map would place them.
std::vector<Ref<Object>> Crowd(int count, bool spread) {
  const auto map = MapManager::Instance()->_Last_MapC;
  const auto& scenery = *map->_GSC;
  const float left = scenery._Tsf_左边界->Position().x + 4,
              right = scenery._Tsf_右边界->Position().x - 4;
  // Between the highest and the lowest of the enemies that the map places itself.
  float top = -INFINITY, bottom = INFINITY;
  for (const auto& enemy : map->_List_Tsf_Enemys->GetAllInChildren<EnemyAI_Base>()) {
    top = std::max(top, enemy->object().Position().y);
    bottom = std::min(bottom, enemy->object().Position().y);
  }
  // Past the wall at the map's right end.
  const float roadAfterRoad = right - left + kPastTheEnd;
  Random::Seed(7);
  std::vector<Ref<Object>> crowd;
  for (int i = 0; i < count; ++i) {
    const float road = spread ? static_cast<float>(i / kCrowdPerRoad) : 0;
    const Vec2 at{Random::Range(left, right) + road * roadAfterRoad, Random::Range(bottom, top)};
    // Placed as the map places its own, which remember where they were made.
    const auto enemy = Template<EnemyAI_Base>::Load(kCrowdTemplates[i % std::size(kCrowdTemplates)])
                           .Instantiate({.parent = map->_List_Tsf_Enemys.Get(), .position = at});
    if (const auto shown = Ref<EnemyAI_Base>(enemy).As<IEnemy>()) shown->F_显示();
    crowd.push_back(&enemy->object());
  }
  return crowd;
}

double MeanFrame(Engine& engine, int count, bool spread) {
  auto crowd = Crowd(count, spread);
  for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.Step();
  const double start = CpuSeconds();
  for (int frame = 0; frame < kCrowdFrames; ++frame) engine.Step();
  const double mean = (CpuSeconds() - start) / kCrowdFrames;
  for (const auto& enemy : crowd) {
    if (enemy) enemy->Destroy();
  }
  engine.Step();
  return mean;
}

void MeasureCrowds(Engine& engine) {
  Session session(engine);
  GameManager::_免疫伤害 = true;
  session.GoTo(kCrowdMap);
  // In the middle of the road, where those about him see him and come.
  const auto& scenery = *MapManager::Instance()->_Last_MapC->_GSC;
  Hero().F_SetPos(
      {(scenery._Tsf_左边界->Position().x + scenery._Tsf_右边界->Position().x) / 2, HeroAt().y});
  // Their own enemies stay: what a crowd costs is what it adds to the map as it is.
  const double bare = MeanFrame(engine, 0, false);
  for (const bool spread : {false, true}) {
    // What an enemy adds, in each round, for each size of crowd.
    std::vector<std::array<double, std::size(kCrowds)>> rounds;
    for (int round = 0; round < (spread ? kSpreadRounds : 1); ++round) {
      auto& perEnemy = rounds.emplace_back();
      for (size_t i = 0; i < std::size(kCrowds); ++i) {
        const double frame = MeanFrame(engine, kCrowds[i], spread);
        perEnemy[i] = (frame - bare) / kCrowds[i];
        Note(
            Format("a frame over map {} with {} enemies more, {}, without drawing, in processor "
                   "time: {:.2f} ms against {:.2f} ms, {:.1f} us an enemy",
                   kCrowdMap, kCrowds[i], spread ? "spread" : "piled", frame * 1e3, bare * 1e3,
                   perEnemy[i] * 1e6));
      }
    }
    // What the largest crowd adds to a frame, against what one a tenth its size adds.
    const auto growth = [](const std::array<double, std::size(kCrowds)>& perEnemy) {
      return perEnemy[2] * kCrowds[2] / (perEnemy[1] * kCrowds[1]);
    };
    std::array<double, std::size(kCrowds)> median;
    for (size_t i = 0; i < median.size(); ++i) {
      std::vector<double> each;
      for (const auto& perEnemy : rounds) each.push_back(perEnemy[i]);
      std::ranges::nth_element(each, each.begin() + static_cast<std::ptrdiff_t>(each.size() / 2));
      median[i] = each[each.size() / 2];
    }
    const auto [least, most] = std::ranges::minmax(rounds | std::views::transform(growth));
    Report(Format("what a crowd of {} adds to a frame against one of {}, {}", kCrowds[2],
                  kCrowds[1], spread ? "spread" : "piled"),
           Format("{:.1f} x ({:.1f} us an enemy against {:.1f} us; {:.1f} us in one of {}){}, {}",
                  growth(median), median[2] * 1e6, median[1] * 1e6, median[0] * 1e6, kCrowds[0],
                  rounds.size() > 1 ? Format("; the median of {} rounds in turn, which read "
                                             "{:.1f} to {:.1f} x",
                                             rounds.size(), least, most)
                                    : "",
                  AtPeak()),
           "at most 12 x", growth(median) <= 12);
  }
}

// Against the game's time, which its frames step by a sixtieth of a second each, whatever the time
// scale makes of it in play.
void MeasurePlaythrough(Engine& engine) {
  AutoplayOptions options;
  options.lastChapter = ChapterCount();
  options.cheats = true;
  const auto start = Time::now();
  const double cpuAtStart = CpuSeconds(), playedAtStart = Clock::UnscaledNow();
  const std::int64_t frameAtStart = Clock::Frame();
  Autoplay(engine, options);
  const double spent = CpuSeconds() - cpuAtStart, onTheClock = SecondsSince(start),
               played = Clock::UnscaledNow() - playedAtStart;
  Report(
      "whole playthrough with cheats, without drawing: the game's time against the processor's "
      "and the clock's",
      Format("{:.0f} x and {:.0f} x real time ({:.0f} s of the game's time, {} frames, in {:.1f} "
             "s of processor time and {:.1f} s on the clock), {}",
             played / spent, played / onTheClock, played, Clock::Frame() - frameAtStart, spent,
             onTheClock, AtPeak()),
      "at least 200 x in processor time", played / spent >= 200);
}

// A frame as the player gets it: run, then drawn at the size of the screen.
double DrawnFrame(Engine& engine) {
  const auto start = Time::now();
  engine.Step();
  Host::Get().Render(engine.Draw());
  return SecondsSince(start);
}

bool Settled() {
  const auto ui = UIManager::Instance();
  return !ui->_已经在切换中 && ui->_当前状态_只读 == Enum_UIState::游戏主界面;
}

// A map as it comes the first time, in a process that has seen only the map it comes from and the
// title: from the request to its first picture, in that frame's time and the frames' before it.
// The first map comes from the second, and the others from the first.
void MeasureLoad(Engine& engine, int map) {
  Session session(engine, false, map == kFirstMap ? kFirstMap + 1 : kFirstMap);
  // The hero, the interface and the map he is in are drawn once before anything is counted.
  DrawnFrame(engine);
  MyDataManager::Instance()->F_判断并保存该章节提示(map / 100 - 1);
  UIManager::Instance()->F_通过传送区域切换场景(map, 0);
  double spent = 0;
  for (int frame = 0;
       frame == 0 || MapManager::Instance()->_Last_MapC->_MapID() != map || !Settled(); ++frame) {
    if (frame > 600) throw std::runtime_error(Format("map {} never came", map));
    const auto start = Time::now();
    engine.Step();
    spent += SecondsSince(start);
  }
  // The fades' frames are few and quick, but the first picture rasterises the map.
  spent += DrawnFrame(engine);
  std::cout << "load\t" << map << '\t' << spent << '\t' << PeakOfThisProcess() << std::endl;
}

// Every boss map's fight, drawn: the worst frame in play, with the first sight of every effect
// there and an autosave. The map whose frames cost most is named for the window's measurement.
void MeasureFrames(Engine& engine, int only) {
  Session session(engine);
  Equip();
  double worst = 0, busiest = 0;
  int worstMap = 0, worstFrame = 0, busiestMap = 0, saves = 0;
  const std::vector<int> maps = BossMaps(session, only);
  for (const int map : maps) {
    if (!ComeToTheFight(session, map)) continue;
    // The map's first picture is its loading's, measured apart.
    DrawnFrame(engine);
    Brawler brawler;
    double spent = 0;
    std::string lastSave = Preferences::GetString(MyDataManager::_PlayerData_Key);
    for (int frame = 0; frame < kPlayFrames; ++frame) {
      brawler.Act(engine, BossHere());
      const double taken = Settled() ? DrawnFrame(engine) : (engine.Step(), 0.0);
      spent += taken;
      if (taken > worst) worst = taken, worstMap = map, worstFrame = frame;
      if (std::string save = Preferences::GetString(MyDataManager::_PlayerData_Key);
          save != lastSave) {
        lastSave = std::move(save);
        ++saves;
      }
    }
    if (spent > busiest) busiest = spent, busiestMap = map;
  }
  double slowestSave = 0, allSaves = 0;
  for (int i = 0; i < 20; ++i) {
    const auto start = Time::now();
    MyDataManager::Instance()->F_保存数据();
    slowestSave = std::max(slowestSave, SecondsSince(start));
    allSaves += SecondsSince(start);
  }
  Note(Format("  an autosave on its own: {:.1f} ms on average, {:.1f} ms at worst, of 20",
              allSaves / 20 * 1e3, slowestSave * 1e3));
  Report(Format("worst frame in play, drawn at 1280 x 720, in {} boss fights with {} autosaves "
                "(map {}, its frame {}), on the clock",
                maps.size(), saves, worstMap, worstFrame),
         Format("{:.1f} ms, {}", worst * 1e3, AtPeak()), "at most 16.7 ms", worst <= 1.0 / 60);
  Note(Format("  the busiest map to draw: {}, {:.1f} ms a frame", busiestMap,
              busiest / kPlayFrames * 1e3));
  std::cout << "busiest\t" << busiestMap << std::endl;
}

// Which maps are cached changes what is resident, so what is compared is the mean of what is
// resident over each whole round of every map: the second, once all have been seen, and the last.
void MeasureSwitches(Engine& engine) {
  Session session(engine);
  const std::vector<int> maps = AllMaps();
  const int round = static_cast<int>(maps.size());
  // A step that shares no factor with the number of maps comes to each once a round.
  int stride = 7;
  while (std::gcd(stride, round) != 1) ++stride;
  std::vector<double> means;
  double peak = 0;
  for (int i = 0; i < kSwitches; ++i) {
    session.GoTo(maps[static_cast<size_t>(i * stride % round)]);
    DrawnFrame(engine);
    if (i % round == 0) means.push_back(0);
    means.back() += MegabytesResident() / round;
    peak = std::max(peak, MegabytesResident());
  }
  if (kSwitches % round != 0) means.pop_back();
  if (means.size() < 3) throw std::runtime_error("too few switches for two whole rounds");
  std::string rounds;
  for (const double mean : means | std::views::drop(1)) rounds += Format(", {:.0f}", mean);
  const double growth = means.back() - means[1];
  Report(Format("memory over {} map switches, the mean resident in each whole round of all {} "
                "maps after the first",
                kSwitches, round),
         Format("{} MB; {}", rounds.substr(2), AtPeak()), "no growth, within 5 MB", growth <= 5);
  Report(Format("memory over {} map switches, the most resident after any", kSwitches),
         Format("{:.0f} MB, {}", peak, AtPeak()), "at most 150 MB", peak <= 150);
}

// What this program was started with, but for what to measure, which is given anew.
std::vector<std::string> ArgumentsApart(const std::vector<std::string>& arguments) {
  std::vector<std::string> kept;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool given = argument == "--only" || argument == "--map" || argument == "--one-load";
    if (given) {
      ++i;
    } else if (!argument.starts_with("--only=") && !argument.starts_with("--map=") &&
               !argument.starts_with("--one-load=")) {
      kept.push_back(argument);
    }
  }
  return kept;
}

// Runs this program again with these options, and passes on its lines.
std::vector<std::string> RunWith(const std::vector<std::string>& arguments,
                                 const std::string& options, const std::string& what) {
  const auto quoted = [](const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  };
  std::string command = quoted(std::filesystem::read_symlink("/proc/self/exe").string());
  for (const std::string& argument : ArgumentsApart(arguments)) command += " " + quoted(argument);
  command += " " + options;
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (line.starts_with("bench\t")) std::cout << line.substr(6) << std::endl;
    lines.push_back(std::exchange(line, {}));
  }
  if (const int status = pclose(pipe); status != 0)
    std::cout << what << ": the measurement failed (status " << status << ")" << std::endl;
  return lines;
}

// Runs this program again for one figure, and passes on its lines.
std::vector<std::string> RunApart(const std::vector<std::string>& arguments,
                                  const std::string& figure, int map = 0) {
  return RunWith(arguments, Format("--only {}", figure) + (map ? Format(" --map {}", map) : ""),
                 figure + (map ? Format(" in map {}", map) : ""));
}

// Every map's load, or only `only`'s, each in a process of its own.
void MeasureLoads(Engine& engine, const std::vector<std::string>& arguments, int only) {
  std::vector<int> maps = {only};
  if (!only) {
    Session session(engine);
    maps = AllMaps();
  }
  std::vector<std::pair<double, int>> times;
  double peak = 0;
  for (const int map : maps) {
    for (const std::string& line :
         RunWith(arguments, Format("--one-load {}", map), Format("the load of map {}", map))) {
      const auto fields = Split(line, '\t');
      if (fields.size() != 4 || fields[0] != "load") continue;
      times.emplace_back(std::stod(std::string(fields[2])), map);
      peak = std::max(peak, std::stod(std::string(fields[3])));
    }
  }
  if (times.size() != maps.size())
    throw std::runtime_error(Format("only {} of {} maps were measured", times.size(), maps.size()));
  std::ranges::sort(times, std::greater());
  std::string slowest;
  for (const auto& [spent, map] : times | std::views::take(5))
    slowest += Format(" {} in {:.3f} s", map, spent);
  Note("  slowest maps:" + slowest);
  const auto [worst, where] = times.front();
  Report(Format("slowest map to be ready, uncached, each of {} in a fresh process (map {}), on the "
                "clock",
                maps.size(), where),
         Format("{:.3f} s, {:.0f} MB at peak in the heaviest of those processes", worst, peak),
         "at most 0.3 s", worst <= 0.3);
}

// What the game's window needs that this machine lacks, if anything.
std::optional<std::string> WhyNoWindow() {
  if (!std::getenv("DISPLAY")) return "DISPLAY is not set (run Xvfb and set it)";
  if (std::system("xdotool version >/dev/null 2>&1") != 0)
    return "xdotool, which presses the game's keys, is not installed";
  return std::nullopt;
}

}  // namespace

std::string AtLoad() { return Format("at load {:.1f}", LoadAverage(ReadText("/proc/loadavg"))); }

double PeakOfThisProcess() { return PeakMegabytes(ReadText("/proc/self/status")); }

void Report(const std::string& what, const std::string& value, const std::string& target,
            bool met) {
  std::cout << "bench\t" << what << ": " << value << ", " << AtLoad() << " (target " << target
            << ") " << (met ? "met" : "NOT MET") << std::endl;
}

void Note(const std::string& line) {
  std::cout << "bench\t" << line << ", " << AtLoad() << std::endl;
}

PlayerController& Hero() { return *GameManager::Instance()->_PC(); }
Vec2 HeroAt() { return Hero().object().Position(); }

Ref<EnemyAI_Boss> BossHere() {
  for (const auto& boss : WorldRoot().GetAllInChildren<EnemyAI_Boss>()) {
    if (!boss->_Data()._Is死亡) return boss;
  }
  return nullptr;
}

void UnlockAll() {
  PlayerItemDataInfo& save = MyDataManager::Instance()->_Data_SL();
  save._解锁_定身术 = save._解锁_聚形散气 = save._解锁_化形_广智 = save._解锁_身外身法 = true;
  save._解锁_猪八戒 = save._解锁_四姐 = true;
}

std::string BenchDataFolder() {
  static std::filesystem::path folder;
  if (folder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "piying-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the save");
    folder = pattern;
    std::atexit([] {
      std::error_code error;
      std::filesystem::remove_all(folder, error);
    });
  }
  return folder.string();
}

const std::vector<std::string>& BenchFigures() {
  static const std::vector<std::string> figures = {"fights", "crowds",   "playthrough", "loads",
                                                   "frames", "switches", "window"};
  return figures;
}

void Bench(Engine& engine, const BenchOptions& options) {
  if (options.only == "fights") return MeasureFights(engine, options.map);
  if (options.only == "crowds") return MeasureCrowds(engine);
  if (options.only == "playthrough") return MeasurePlaythrough(engine);
  if (options.oneLoad) return MeasureLoad(engine, options.oneLoad);
  if (options.only == "loads") return MeasureLoads(engine, options.arguments, options.map);
  if (options.only == "frames") return MeasureFrames(engine, options.map);
  if (options.only == "switches") return MeasureSwitches(engine);
  if (options.only == "window") {
    if (const auto lack = WhyNoWindow()) return Note("window: not measured, for " + *lack);
    return MeasureGameWindow(engine, options.map ? options.map : kBusiestMap);
  }

  std::cout << Format(
                   "Costs are in the processor's time, which a busy machine stretches as it "
                   "stretches the clock's; beside each figure is the machine's load, the last "
                   "minute's average from /proc/loadavg, of {} cores.",
                   sysconf(_SC_NPROCESSORS_ONLN))
            << std::endl;
  int busiest = options.map;
  for (const std::string& figure : BenchFigures()) {
    if (figure != "window") {
      for (const std::string& line : RunApart(options.arguments, figure, options.map)) {
        if (line.starts_with("busiest\t") && !options.map) busiest = std::stoi(line.substr(8));
      }
    } else if (const auto lack = WhyNoWindow()) {
      std::cout << "window: not measured, for " << *lack << std::endl;
    } else {
      RunApart(options.arguments, figure, busiest ? busiest : kBusiestMap);
    }
  }
}

}  // namespace piying::dev
