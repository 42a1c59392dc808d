// piying-dev: the developers' tool, on the game's own engine and content. It needs no display, and
// never touches the user's save.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "dev/commands.h"
#include "engine/core/log.h"
#include "game/types.h"
#include "platform/desktop.h"
#include "platform/offscreen.h"

namespace piying {
namespace {

// What the command line asks for. The parser writes each command's options here as it reads them.
struct Request {
  // Options that the engine must know at boot, such as the layout, go straight in here, since main
  // moves this into the Engine before it runs the command.
  BootOptions boot{.content = {}, .registerTypes = RegisterTypes};
  std::string size = "1280x720";
  // What to do once the engine runs. A fuzz boots engines of its own instead.
  std::function<void(Engine&)> command;
  // When true, `command` stays empty and must not be called.
  bool fuzzing = false;

  dev::ShotOptions shot;
  dev::SheetOptions sheet;
  // The four raw numbers of --area, kept apart until the sheet's callback has checked them; empty
  // means that the sheet's own default area stands.
  std::vector<float> area;
  // Play runs to the last chapter unless --through-chapter says less, which is also the top of
  // that option's range.
  dev::AutoplayOptions autoplay{
      .lastChapter = dev::ChapterCount(), .shots = {}, .save = {}, .from = {}};
  dev::FuzzOptions fuzz;
  dev::BenchOptions bench;
};

// A number in this range. CLI11's own ranges let a NaN through.
CLI::Validator Between(double least, double most) {
  // CLI11 takes an empty string as a pass and any other as the error to show.
  return {[=](const std::string& text) {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // A NaN fails both comparisons, so it is refused like a number out of range. For "5x",
            // `end` stops at the x and the text is refused. Empty text needs its own test, because
            // strtod gives 0 for it with `end` on the closing null, and 0 may lie in the range.
            const bool fits = !text.empty() && *end == 0 && value >= least && value <= most;
            return fits ? std::string() : Format("expected a number from {} to {}", least, most);
          },
          Format("[{} - {}]", least, most)};
}

// Seeds are read as CLI11 reads them, in any base, but it would take one that does not fit as the
// largest there is, and a negative one as it wraps around.
std::string CheckSeed(const std::string& text) {
  // strtoull sets errno only when it fails, so an ERANGE left by an earlier call would refuse a
  // good seed.
  errno = 0;
  std::strtoull(text.c_str(), nullptr, 0);
  // The minus sign is looked for by hand, because strtoull turns "-1" into the largest value
  // without reporting ERANGE.
  const bool fits = errno != ERANGE && text.find('-') == text.npos;
  return fits ? "" : "expected a seed from 0 to " + std::to_string(UINT64_MAX);
}

// As in the other Add functions, the callbacks keep references into `request`, which therefore has
// to stay where it is in main until the command has run. Parsing only stores the command; nothing
// is run yet.
void AddCheck(CLI::App& app, Request& request) {
  app.add_subcommand("check", "Load all content and report what is wrong with it")->callback([&] {
    request.command = [](Engine& engine) {
      // The game is checked only if the content passed, as CheckContent's result guards the second
      // call.
      if (dev::CheckContent()) dev::CheckGame(engine);
    };
  });
}

void AddShot(CLI::App& app, Request& request) {
  dev::ShotOptions& shot = request.shot;
  CLI::App* shotCommand = app.add_subcommand("shot", "Run a scene or a map and write a PNG");
  CLI::Option* scene =
      shotCommand->add_option("--scene", shot.scene, "The scene, if not the game's first");
  // A map is reached by starting a game, so it cannot be combined with --scene. The options below
  // that need a map are refused without one.
  CLI::Option* map = shotCommand->add_option("--map", shot.map, "Start a game and go to this map")
                         ->excludes(scene);
  shotCommand->add_option("--point", shot.point, "The exit to come in by")
      ->check(CLI::NonNegativeNumber)
      ->needs(map);
  shotCommand
      ->add_option_function<std::pair<float, float>>(
          "--at",
          [&](const auto& at) {
            // Called by the parser with both numbers, so "--at 3,1.5" gives Vec2{3, 1.5}.
            shot.at = Vec2{at.first, at.second};
          },
          "Where the hero then stands: x,y")
      ->delimiter(',')
      ->needs(map);
  shotCommand->add_flag("--dialogues", shot.dialogues, "Let dialogues start")->needs(map);
  shotCommand->add_flag("--beaten", shot.beaten, "With all bosses beaten and all bells rung")
      ->needs(map);
  shotCommand->add_option("--level", shot.level, "The hero's level, with its points to spend")
      ->check(CLI::NonNegativeNumber)
      ->needs(map);
  shotCommand->add_flag("--unlocked", shot.unlocked, "With every spell and spirit learnt")
      ->needs(map);
  shotCommand
      ->add_option("--keys", shot.keys,
                   "Controls to tap in turn before the picture, as keyboard/tab")
      ->delimiter(',');
  shotCommand->add_option("--gap", shot.gap, "Frames to run after each of those taps")
      ->check(CLI::NonNegativeNumber);
  // This and --test-panel write to the boot options instead of `shot`, because they have to be set
  // before the engine is built.
  shotCommand
      ->add_option_function<std::string>(
          "--layout", [&](const std::string& layout) { request.boot.options["layout"] = layout; },
          "The screen layout")
      ->check(CLI::IsMember({"touch", "pc"}));
  shotCommand->add_flag_function(
      "--test-panel", [&](std::int64_t) { request.boot.options["test-panel"] = "on"; },
      "Offer the developers' test panel");
  shotCommand->add_option("--hold", shot.hold,
                          "A control held down from then on, as gamepad/rightTrigger");
  shotCommand
      ->add_option("--click", shot.clicks,
                   "Interface objects to click in turn after the taps, by the end of their path")
      ->delimiter(',');
  shotCommand->add_option("--frames", shot.frames, "Frames to run")->check(CLI::NonNegativeNumber);
  shotCommand->add_option("--size", request.size, "The picture's size")
      ->type_name("WxH")
      ->check([](const std::string& text) {
        // A text that cannot be parsed gives an empty result, which is tested before its sides are
        // read.
        const auto parsed = platform::ParseSize(text);
        // Cross-multiplying keeps the ratio exact: 1280 * 9 and 720 * 16 are both 11520, while
        // 1024x768 gives 9216 against 12288 and is refused.
        return parsed && parsed->x * 9 == parsed->y * 16 ? ""
                                                         : "expected a 16:9 size such as 1280x720";
      });
  shotCommand->add_option("--out", shot.out, "The PNG to write")->required();
  shotCommand->callback(
      [&] { request.command = [&](Engine& engine) { dev::TakeShot(engine, shot); }; });
}

void AddSheet(CLI::App& app, Request& request) {
  dev::SheetOptions& sheet = request.sheet;
  std::vector<float>& area = request.area;
  CLI::App* sheetCommand =
      app.add_subcommand("sheet", "Draw a character's clips, with hitboxes, as a contact sheet");
  sheetCommand->add_option("template", sheet.subject, "The character's template, such as Player")
      ->required();
  sheetCommand->add_option("--clips", sheet.clips, "Only these clips")->delimiter(',');
  sheetCommand->add_option("--frames", sheet.frames, "Pictures of each clip")
      ->check(CLI::Range(1, 32));
  sheetCommand
      ->add_option("--area", area, "What each shows, in world units: left,bottom,width,height")
      ->delimiter(',')
      ->expected(4);
  sheetCommand->add_option("--cell", sheet.cellWidth, "The width of each, in pixels")
      ->check(CLI::Range(32, 2048));
  sheetCommand->add_flag("--plain", sheet.plain, "Draw the figure alone, for a line-up of figures");
  sheetCommand->add_option("--out", sheet.out, "The PNG to write")->required();
  sheetCommand->callback([&] {
    // Four numbers are certain here, by expected(4): the first two place the area and the last two
    // are its size.
    if (!area.empty()) sheet.area = {{area[0], area[1]}, {area[2], area[3]}};
    const Vec2 shape = sheet.area.size;
    // Written as a negated whole so that a NaN side, which fails every comparison, is refused too.
    // A size of 16 by 9 passes, as 9 lies between 2 and 128; 8 by 1 does not, as 1 is not above 1.
    if (!(shape.x > 0 && shape.y > shape.x / 8 && shape.y < shape.x * 8)) {
      throw CLI::ValidationError(
          "--area", "expected a width and a height above 0, neither 8 times the other");
    }
    // Else every picture is blank.
    if (!std::ranges::all_of(area, [](float side) { return std::isfinite(side); }))
      throw CLI::ValidationError("--area", "expected finite numbers");
    // MakeSheet is not handed the engine, but it still runs only once main has booted one.
    request.command = [&](Engine&) { dev::MakeSheet(sheet); };
  });
}

void AddAutoplay(CLI::App& app, Request& request) {
  dev::AutoplayOptions& autoplay = request.autoplay;
  CLI::App* autoplayCommand = app.add_subcommand("autoplay", "Play the game from its title screen");
  autoplayCommand->add_option("--through-chapter", autoplay.lastChapter, "Stop after this chapter")
      ->check(CLI::Range(1, dev::ChapterCount()));
  autoplayCommand->add_flag("--cheats", autoplay.cheats, "Take no damage, and deal much more");
  autoplayCommand->add_flag("--mash", autoplay.mash,
                            "Meet each boss first standing still and striking only; fail if one "
                            "falls to that");
  autoplayCommand->add_option("--shots", autoplay.shots, "Write a picture here every two seconds")
      ->type_name("DIR");
  autoplayCommand
      ->add_option("--save", autoplay.save,
                   "Go on to the next chapter's shrine, pray there, and write the save here")
      ->type_name("FILE");
  autoplayCommand
      ->add_option("--from", autoplay.from, "Continue this save, from the chapter of its shrine")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  autoplayCommand
      ->add_option("--cycles", autoplay.cycles,
                   "Win the game, then play it again as a new cycle until this many are done")
      ->check(CLI::Range(1, 9));
  // Runs after all the options are read, so their order does not matter: "--cycles 3
  // --through-chapter 1" still plays to the last chapter.
  autoplayCommand->callback([&] {
    // Only a won game offers the next cycle.
    if (autoplay.cycles > 1) autoplay.lastChapter = dev::ChapterCount();
    request.command = [&](Engine& engine) { dev::Autoplay(engine, autoplay); };
  });
}

void AddFuzz(CLI::App& app, Request& request) {
  dev::FuzzOptions& fuzz = request.fuzz;
  CLI::App* fuzzCommand = app.add_subcommand(
      "fuzz", "Play badly from saves all over the game, and fail on whatever breaks");
  // From a few frames to a season.
  fuzzCommand->add_option("--minutes", fuzz.minutes, "Of play")->check(Between(0.001, 1e5));
  fuzzCommand
      ->add_option("--episode", fuzz.firstEpisode, "Begin with this episode, as the run played it")
      ->check(CLI::NonNegativeNumber);
  // Only the flag is set. main has to look at it before it calls `command`, since calling an empty
  // std::function throws.
  fuzzCommand->callback([&] { request.fuzzing = true; });
}

void AddBench(CLI::App& app, Request& request) {
  dev::BenchOptions& bench = request.bench;
  CLI::App* benchCommand =
      app.add_subcommand("bench", "Measure how quick the game is, against its targets");
  benchCommand->add_option("--only", bench.only, "Measure only this, here")
      ->check(CLI::IsMember(dev::BenchFigures()));
  benchCommand
      ->add_option("--map", bench.map,
                   "Fight and load only here, and show this map's fight in the game's window")
      ->check(CLI::PositiveNumber);
  // For the bench itself, which measures each map's load in a process of its own.
  benchCommand->add_option("--one-load", bench.oneLoad)->check(CLI::PositiveNumber)->group("");
  benchCommand->callback([&] {
    // Set while parsing, so that the engine boots with this folder; the other commands leave the
    // default.
    request.boot.dataFolder = dev::BenchDataFolder();
    request.command = [&](Engine& engine) { dev::Bench(engine, bench); };
  });
}

}  // namespace
}  // namespace piying

int main(int argc, char** argv) {
  using namespace piying;
  Request request;
  // The command line without the program's name: "piying-dev --seed 7 bench" leaves --seed, 7 and
  // bench.
  request.bench.arguments.assign(argv + 1, argv + argc);

  CLI::App app("Checks and pictures for the developers of 皮影西游.", "piying-dev");
  // Exactly one command must be given. Falling through lets the shared options stand after it too,
  // as in "shot --seed 7". Subcommands copy this setting and the option defaults when they are
  // created, so both come before the Add calls.
  app.require_subcommand(1)->fallthrough();
  app.option_defaults()->always_capture_default();
  // One folder for each --content, which may be repeated. Otherwise "sheet --content dir Player"
  // would take Player as a second folder.
  app.add_option("--content", request.boot.content, "Look for content here first")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false);
  app.add_option("--seed", request.boot.seed, "Seeds all randomness")->check(CheckSeed);
  AddCheck(app, request);
  AddShot(app, request);
  AddSheet(app, request);
  AddAutoplay(app, request);
  AddFuzz(app, request);
  AddBench(app, request);

  // Returns from main on a bad command line, and also for --help.
  CLI11_PARSE(app, argc, argv);

  try {
    BootOptions& boot = request.boot;
    // Declared before the engine, and so destroyed after it, because the boot options hold a plain
    // pointer to it. A size that was given has already passed this same parse in its check.
    platform::Offscreen screen(*platform::ParseSize(request.size));
    boot.host = &screen;
    // Added last, so that folders from --content come before it.
    boot.content.push_back(platform::ContentFolder());
    // Each of its episodes is a boot of its own.
    if (request.fuzzing) {
      // A fuzz that fails has to throw, as returning normally counts as success.
      dev::Fuzz(boot, request.fuzz);
      return 0;
    }
    // `boot` is moved from here and must not be read afterwards.
    Engine engine(std::move(boot));
    Log::SetEnabled(false);
    request.command(engine);
    // Faults still waiting to be taken make the run fail even if the command returned normally.
    if (const size_t faults = TakeFaults().size())
      throw std::runtime_error(Format("{} fault(s)", faults));
  } catch (const std::exception& error) {
    // Whatever a command throws as a std::exception ends here, as one line and an exit code of 1.
    std::cerr << "piying-dev: " << error.what() << '\n';
    return 1;
  }
}
