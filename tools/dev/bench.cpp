// How quick the game is where it is slowest. Each figure is measured in a process of its own, so
// that none finds what another left loaded, cached or allocated; the first process only gathers
// their lines.
#include <time.h>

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
#include "platform/window.h"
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
constexpr double kWindowSeconds = 20;
constexpr int kCrowds[] = {20, 200, 2000};
// Real enemies of the first chapters, on a long road of the first.
constexpr int kCrowdMap = 102;
constexpr const char* kCrowdTemplates[] = {
    "templates/enemies/chapter1/wolf_swordsman", "templates/enemies/chapter1/wolf_scout",
    "templates/enemies/chapter1/wolf_archer", "templates/enemies/chapter1/small_frog"};

double SecondsSince(Time::time_point start) { return Seconds(Time::now() - start).count(); }

// The processor's time that this process has taken, which other programs on a busy machine do not
// stretch as they stretch the clock's.
double CpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// One figure: what was measured, its value, and the target it is held to.
void Report(const std::string& what, const std::string& value, const std::string& target,
            bool met) {
  std::cout << "bench\t" << what << ": " << value << " (target " << target << ") "
            << (met ? "met" : "NOT MET") << std::endl;
}
void Note(const std::string& line) { std::cout << "bench\t" << line << std::endl; }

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

PlayerController& Hero() { return *GameManager::Instance()->_PC(); }
Vec2 HeroAt() { return Hero().object().Position(); }

// Everything he can learn, both allies at his side, and no harm that can end a measurement.
void Equip() {
  PlayerItemDataInfo& save = MyDataManager::Instance()->_Data_SL();
  save._解锁_定身术 = save._解锁_聚形散气 = save._解锁_化形_广智 = save._解锁_身外身法 = true;
  save._解锁_猪八戒 = save._解锁_四姐 = true;
  UIManager::Instance()->Hud().F_设置技能的显示();
  GameManager::Instance()->F_开始游戏Args();
  GameManager::_免疫伤害 = true;
}

// The boss of the map that is shown, if one is there to fight. Spawners make theirs in the world.
Ref<EnemyAI_Boss> BossHere() {
  for (const auto& boss : WorldRoot().GetAllInChildren<EnemyAI_Boss>()) {
    if (!boss->_Data()._Is死亡) return boss;
  }
  return nullptr;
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
         Format("{:.0f} x real time", slowest), "at least 50 x", slowest >= 50);
}

// The same real enemies at the same places: the first `count` of one long list.
std::vector<Ref<Object>> Crowd(int count) {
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
  Random::Seed(7);
  std::vector<Ref<Object>> crowd;
  for (int i = 0; i < count; ++i) {
    const Vec2 at{Random::Range(left, right), Random::Range(bottom, top)};
    // Placed as the map places its own, which remember where they were made.
    const auto enemy = Template<EnemyAI_Base>::Load(kCrowdTemplates[i % std::size(kCrowdTemplates)])
                           .Instantiate({.parent = map->_List_Tsf_Enemys.Get(), .position = at});
    if (const auto shown = Ref<EnemyAI_Base>(enemy).As<IEnemy>()) shown->F_显示();
    crowd.push_back(&enemy->object());
  }
  return crowd;
}

double MeanFrame(Engine& engine, int count) {
  auto crowd = Crowd(count);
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
  const double bare = MeanFrame(engine, 0);
  std::vector<double> perEnemy;
  for (const int count : kCrowds) {
    const double frame = MeanFrame(engine, count);
    perEnemy.push_back((frame - bare) / count);
    Note(
        Format("a frame over map {} with {} enemies more, without drawing, in processor time: "
               "{:.2f} ms against {:.2f} ms, {:.1f} us an enemy",
               kCrowdMap, count, frame * 1e3, bare * 1e3, perEnemy.back() * 1e6));
  }
  const double growth = perEnemy.back() / perEnemy.front();
  Report(Format("what an enemy adds to a frame in a crowd of {} against one of {}", kCrowds[2],
                kCrowds[0]),
         Format("{:.2f} x ({:.1f} us against {:.1f} us)", growth, perEnemy.back() * 1e6,
                perEnemy.front() * 1e6),
         "at most 2 x", growth <= 2);
}

void MeasurePlaythrough(Engine& engine) {
  AutoplayOptions options;
  options.lastChapter = ChapterCount();
  options.cheats = true;
  const auto start = Time::now();
  const double cpuAtStart = CpuSeconds();
  Autoplay(engine, options);
  const double spent = CpuSeconds() - cpuAtStart, played = Clock::UnscaledNow();
  Report("whole playthrough with cheats, without drawing",
         Format("{:.0f} x real time ({:.0f} s of play in {:.1f} s of processor time, {:.1f} s on "
                "the clock)",
                played / spent, played, spent, SecondsSince(start)),
         "at least 100 x", played / spent >= 100);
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

// Each map as it comes the first time: from the request to its first picture, in that frame's
// time and the frames' before it. Every map before it in the table has been seen, so what they
// share is loaded; the first of each chapter is first to find most of it.
void MeasureLoads(Engine& engine) {
  Session session(engine);
  // The hero, the interface and the first map are drawn once before anything is counted.
  DrawnFrame(engine);
  double worst = 0;
  int where = 0;
  std::vector<std::pair<double, int>> times;
  for (const int map : AllMaps()) {
    if (MapManager::Instance()->F_Get地图(map)) continue;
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
    times.emplace_back(spent, map);
    if (spent > worst) worst = spent, where = map;
  }
  std::ranges::sort(times, std::greater());
  std::string slowest;
  for (const auto& [spent, map] : times | std::views::take(5))
    slowest += Format(" {} in {:.3f} s", map, spent);
  Note("  slowest maps:" + slowest);
  Report(Format("slowest map to be ready, uncached (map {})", where), Format("{:.3f} s", worst),
         "at most 0.3 s", worst <= 0.3);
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
                "(map {}, its frame {})",
                maps.size(), saves, worstMap, worstFrame),
         Format("{:.1f} ms", worst * 1e3), "at most 33 ms", worst <= 0.033);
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
  for (int i = 0; i < kSwitches; ++i) {
    session.GoTo(maps[static_cast<size_t>(i * stride % round)]);
    DrawnFrame(engine);
    if (i % round == 0) means.push_back(0);
    means.back() += MegabytesResident() / round;
  }
  if (kSwitches % round != 0) means.pop_back();
  if (means.size() < 3) throw std::runtime_error("too few switches for two whole rounds");
  std::string rounds;
  for (const double mean : means | std::views::drop(1)) rounds += Format(", {:.0f}", mean);
  const double growth = means.back() - means[1];
  Report(Format("memory over {} map switches, the mean resident in each whole round of all {} "
                "maps after the first",
                kSwitches, round),
         Format("{} MB", rounds.substr(2)), "no growth, within 5 MB", growth <= 5);
}

// In a real window at 60 frames a second, as long as the machine can keep up.
void MeasureWindow(Engine& engine, int map) {
  Session session(engine);
  Equip();
  if (!ComeToTheFight(session, map)) session.GoTo(map);
  platform::WindowOptions shape;
  shape.title = "piying-dev bench";
  shape.size = {1280, 720};
  platform::Window window(shape);
  Brawler brawler;
  constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
  const auto start = Time::now();
  const double cpuAtStart = CpuSeconds();
  int pictures = 0, late = 0;
  double largest = 0, stepped = 0, drawn = 0;
  for (auto due = start; SecondsSince(start) < kWindowSeconds; ++pictures) {
    brawler.Act(engine, BossHere());
    const auto stepping = Time::now();
    engine.Step();
    const auto drawing = Time::now();
    window.Show(engine.Draw());
    stepped += Seconds(drawing - stepping).count();
    drawn += SecondsSince(drawing);
    due += kFrameTime;
    if (Time::now() > due) {
      ++late;
      due = Time::now();
    }
    std::this_thread::sleep_until(due);
    largest = std::max(largest, MegabytesResident());
  }
  const double seconds = SecondsSince(start), cores = (CpuSeconds() - cpuAtStart) / seconds,
               rate = pictures / seconds;
  Report(Format("map {} in a 1280 x 720 window, drawn without a graphics card", map),
         Format("{:.1f} frames a second ({} late of {}; {:.1f} ms a frame to run, {:.1f} ms to "
                "draw and show), {:.2f} cores, {:.0f} MB",
                rate, late, pictures, stepped / pictures * 1e3, drawn / pictures * 1e3, cores,
                largest),
         "60 a second on at most 1.5 cores and 200 MB",
         rate >= 59 && cores <= 1.5 && largest <= 200);
}

// Runs this program again for one figure, and passes on its lines.
std::vector<std::string> RunApart(const std::vector<std::string>& arguments,
                                  const std::string& figure, const std::string& extra = "") {
  const auto quoted = [](const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  };
  std::string command = quoted(std::filesystem::read_symlink("/proc/self/exe").string());
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  command += " --only " + figure + extra;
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
    std::cout << figure << ": the measurement failed (status " << status << ")" << std::endl;
  return lines;
}

}  // namespace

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
  if (options.only == "loads") return MeasureLoads(engine);
  if (options.only == "frames") return MeasureFrames(engine, options.map);
  if (options.only == "switches") return MeasureSwitches(engine);
  // On its own, without the others to name the busiest map, the first map stands in.
  if (options.only == "window") return MeasureWindow(engine, options.map ? options.map : kFirstMap);
  int busiest = options.map;
  for (const std::string& figure : BenchFigures()) {
    if (figure != "window") {
      for (const std::string& line : RunApart(options.arguments, figure)) {
        if (line.starts_with("busiest\t") && !options.map) busiest = std::stoi(line.substr(8));
      }
    } else if (!std::getenv("DISPLAY")) {
      std::cout << "window: not measured, for DISPLAY is not set (run Xvfb and set it)"
                << std::endl;
    } else {
      RunApart(options.arguments, figure,
               options.map ? "" : Format(" --map {}", busiest ? busiest : kFirstMap));
    }
  }
}

}  // namespace piying::dev
