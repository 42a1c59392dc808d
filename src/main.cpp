// piying: the game.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <random>

#include "engine/services/application.h"
#include "game/types.h"
#include "platform/desktop.h"

// Reads the command line into plain variables, turns them into boot and window options, and plays
// until the game ends. An exception on the way is printed and gives exit code 1.
int main(int argc, char** argv) {
  using namespace piying;
  platform::WindowOptions window{"皮影西游"};
  std::string size = "1280x720", dataFolder, layout;
  bool testPanel = false, log = false;

  CLI::App app("皮影西游: a shadow-puppet Journey to the West.", "piying");
  app.set_version_flag("--version", std::string("piying ") + Application::Version());
  app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
  app.add_option("--size", size, "The window's size")
      ->type_name("WxH")
      ->capture_default_str()
      ->check([](const std::string& text) {
        // To CLI11 an empty string means valid, and other text is the error to print. 1280x100 is
        // refused, as its height is under 180.
        return platform::ParseSize(text) ? ""
                                         : "expected a size such as 1280x720, at least 320x180";
      });
  app.add_option("--data-dir", dataFolder, "Keep the save and the settings here")
      ->type_name("DIR")
      ->check([](const std::string& folder) {
        std::error_code error;
        // Creating the folder is the test: one that already exists sets no error, while a path
        // that cannot be made is reported before the game starts.
        std::filesystem::create_directories(folder, error);
        return error ? "cannot use " + folder + ": " + error.message() : "";
      });
  app.add_option("--layout", layout, "The screen layout")->check(CLI::IsMember({"touch", "pc"}));
  app.add_flag("--test-panel", testPanel, "Offer the developers' test panel and frame rate");
  app.add_flag("--log", log, "Write the game's log to standard error");
  // The macro returns from main by itself after --help, --version or a bad argument.
  CLI11_PARSE(app, argc, argv);

  try {
    BootOptions boot{.content = {platform::ContentFolder()},
                     .registerTypes = RegisterTypes,
                     .dataFolder = dataFolder.empty() ? platform::UserDataFolder() : dataFolder,
                     .seed = std::random_device()()};
    // Only options that were given are entered, so an absent one can be told from one that is set.
    if (!layout.empty()) boot.options["layout"] = layout;
    if (testPanel) boot.options["test-panel"] = "on";
    if (log) boot.options["log"] = "on";
    // The dereference relies on the check above, which a given size has passed; the default,
    // 1280x720, parses too.
    window.size = *platform::ParseSize(size);
    platform::Play(std::move(boot), window);
  } catch (const std::exception& error) {
    std::cerr << "piying: " << error.what() << '\n';
    return 1;
  }
}
