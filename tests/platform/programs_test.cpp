// Whatever is wrong with what a program is given, it says so in one message and fails.
#include <filesystem>
#include <thread>

#include "platform/desktop.h"
#include "support/virtual_display.h"

namespace piying {
namespace {

using testing::HasSubstr;

void ExpectRefusal(std::vector<std::string> command, const char* naming,
                   Process::Environment environment = {}) {
  SCOPED_TRACE(command.back());
  Process program(std::move(command), std::move(environment));
  EXPECT_THAT(program.ExitCode(), testing::AllOf(testing::Gt(0), testing::Lt(127)));
  EXPECT_THAT(program.Output(), HasSubstr(naming));
  // The second line may point to --help.
  EXPECT_LE(std::ranges::count(program.Output(), '\n'), 2) << program.Output();
}

TEST(Programs, AnswerHelpAndVersion) {
  for (const auto& [name, option, answer] : {std::array{"piying", "--help", "--data-dir"},
                                             std::array{"piying", "--version", "piying 0."},
                                             std::array{"piying-dev", "--help", "sheet"}}) {
    Process program({Program(name), option});
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_THAT(program.Output(), HasSubstr(answer));
  }
}

TEST(Programs, RefuseBadOptions) {
  const std::string game = Program("piying"), tool = Program("piying-dev");
  ExpectRefusal({game, "--nonsense"}, "--nonsense");
  ExpectRefusal({game, "--size", "0x0"}, "--size");
  ExpectRefusal({game, "--data-dir", "/dev/null/save"}, "/dev/null/save");
  ExpectRefusal({tool, "shot", "--out", "a.png", "--scene", "Nowhere"}, "Nowhere");
  ExpectRefusal({tool, "shot", "--frames", "0", "--out", "/dev/null/a.png"}, "/dev/null/a.png");
  ExpectRefusal({tool, "sheet", "--out", "a.png", "nobody"}, "nobody");
}

TEST(Programs, NeedADisplayAndTheFont) {
  const std::string game = Program("piying");
  ExpectRefusal({game}, "no display");
  // Also where no Wayland display could ever be: one line, and it is ours.
  Process bare({game}, {{"XDG_RUNTIME_DIR", ""}});
  EXPECT_NE(bare.ExitCode(), 0);
  EXPECT_THAT(bare.Output(), testing::StartsWith("piying: there is no display"));
  EXPECT_EQ(std::ranges::count(bare.Output(), '\n'), 1) << bare.Output();
  TemporaryFolder share;
  ExpectRefusal({game}, "fonts-lxgw-wenkai", {{"XDG_DATA_DIRS", share.path()}});
  share.Write("fonts/LXGWWenKai-Bold.ttf", "not a font");
  ExpectRefusal({game}, "LXGWWenKai-Bold.ttf", {{"XDG_DATA_HOME", share.path()}});
}

// A relative one would follow the working folder about: the save with it, and any font in it.
TEST(Programs, PassOverRelativeDataFolders) {
  TemporaryFolder home, share;
  share.Write("fonts/LXGWWenKai-Bold.ttf", "not a font");
  // The same folder, from wherever the program is started.
  std::string relative = share.path().substr(1);
  for (int up = 0; up < 32; ++up) relative.insert(0, "../");
  Process game({Program("piying")}, {{"HOME", home.path()},
                                     {"XDG_DATA_HOME", relative},
                                     {"XDG_DATA_DIRS", relative + ":/usr/local/share:/usr/share"}});
  EXPECT_NE(game.ExitCode(), 0);
  EXPECT_THAT(game.Output(), HasSubstr("no display"));
  EXPECT_TRUE(std::filesystem::is_directory(home.path() + "/.local/share/piying"));
}

TEST(Programs, OpenAWindowOfTheSizeAskedForOrFillTheScreen) {
  for (const char* option : {"--size=800x450", "--fullscreen"}) {
    SCOPED_TRACE(option);
    // Larger than the window that a game opens when it is told nothing.
    VirtualDisplay display({1600, 900});
    Process& game = display.Run({Program("piying"), option});
    const auto shows = [&](Vec2i point) { return PixelAt(display.Screen(), point) != 0; };
    ASSERT_TRUE(Eventually([&] { return shows({800, 450}); }));
    EXPECT_EQ(shows({50, 50}), std::string_view(option) == "--fullscreen");
    EXPECT_TRUE(shows({450, 250}));
    EXPECT_EQ(shows({350, 200}), std::string_view(option) == "--fullscreen");
    EXPECT_EQ(game.Quit(), 0);
  }
}

TEST(Programs, ShrinkAWindowThatTheScreenCannotHold) {
  // The window that a game opens when it is told nothing is larger than this screen.
  const auto picture = [](std::vector<std::string> options) {
    VirtualDisplay display({1024, 576});
    options.insert(options.begin(), Program("piying"));
    Process& game = display.Run(options);
    EXPECT_TRUE(Eventually([&] { return PixelAt(display.Screen(), {512, 288}) != 0; }));
    // Past the loading bar, however slowly this machine runs, the title's animation settles.
    Bitmap screen = display.Screen();
    EXPECT_TRUE(Eventually([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      Bitmap later = display.Screen();
      const bool settled = Difference(screen, later) < 0.02f;
      screen = std::move(later);
      return settled;
    }));
    EXPECT_EQ(game.Quit(), 0);
    return screen;
  };
  EXPECT_LT(Difference(picture({}), picture({"--fullscreen"})), 0.05f);
}

// Minimised, the game goes on but draws nothing, which is nearly all that a frame costs.
TEST(Programs, DrawNothingWhileTheWindowIsHidden) {
  VirtualDisplay display;
  Process& game = display.Run({Program("piying"), "--log"});
  ASSERT_TRUE(game.Says("_已三连")) << game.Output();
  const auto cost = [&](bool hidden) {
    display.HideWindow(hidden);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double before = game.ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    return game.ProcessorSeconds() - before;
  };
  const double shown = cost(false), hidden = cost(true);
  EXPECT_LT(hidden, shown / 3) << "shown " << shown << " s, hidden " << hidden << " s";
  // Shown again, it draws again.
  display.HideWindow(false);
  EXPECT_TRUE(Eventually([&] { return PixelAt(display.Screen(), {640, 360}) != 0; }));
  EXPECT_EQ(game.Quit(), 0);
}

TEST(Programs, NameABrokenOrMissingFileBeforeAnyWindowOpens) {
  namespace fs = std::filesystem;
  for (const std::string file :
       {"settings.json", "tables/enemies.json", "puppets/hero.svg", "audio/effects/drink.ogg"}) {
    // A program takes the content of the checkout it lies in.
    TemporaryFolder checkout;
    const std::string game = checkout.path() + "/build/release/piying",
                      content = checkout.path() + "/content";
    checkout.Write("build/release/piying", "");
    fs::copy(Program("piying"), game, fs::copy_options::overwrite_existing);
    fs::copy(platform::ContentFolder(), content, fs::copy_options::recursive);

    checkout.Write("content/" + file, "{ torn");
    ExpectRefusal({game}, file.c_str());
    fs::remove(content + "/" + file);
    ExpectRefusal({game}, file.c_str());
  }
}

}  // namespace
}  // namespace piying
