// An installed game runs from wherever it is started, on the content that was installed with it,
// and the desktop finds it by its entry and icon.
#include "support/virtual_display.h"

namespace piying {
namespace {

using testing::HasSubstr;

TEST(Installed, RunsOnItsOwnContentAndHasAnEntryAndIconForTheDesktop) {
  TemporaryFolder prefix;
  Process install({"cmake", "--install", PIYING_PROGRAMS, "--prefix", prefix.path()});
  ASSERT_EQ(install.ExitCode(), 0) << install.Output();

  const std::string game = prefix.path() + "/bin/piying";
  const std::string entry = prefix.Read("share/applications/piying.desktop");
  EXPECT_THAT(entry, HasSubstr("\nExec=\"" + game + "\"\n"));
  EXPECT_THAT(entry, HasSubstr("\nIcon=piying\n"));
  EXPECT_THAT(entry, HasSubstr("\nCategories=Game;"));
  EXPECT_THAT(prefix.Read("share/icons/hicolor/scalable/apps/piying.svg"), HasSubstr("<svg"));

  {
    VirtualDisplay display;
    Process& played = display.Run({game, "--log"});
    // What the title's menu says as it opens.
    EXPECT_TRUE(played.Says("_已三连")) << played.Output();
    EXPECT_EQ(played.Quit(), 0);
  }

  // Not the checkout's content, which lies elsewhere and is whole.
  prefix.Write("share/piying/content/settings.json", "{ torn");
  Process broken({game});
  EXPECT_NE(broken.ExitCode(), 0);
  EXPECT_THAT(broken.Output(), HasSubstr("settings.json"));
}

}  // namespace
}  // namespace piying
