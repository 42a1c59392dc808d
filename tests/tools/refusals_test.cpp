// The developers' tool never passes a run that tested nothing: whatever would leave it nothing to
// do, or more than it can hold, fails at once with one message that names it.
#include "game/ids.h"
#include "support/virtual_display.h"

namespace piying {
namespace {

using testing::HasSubstr;

TEST(DevTool, RefusesARunThatWouldTestNothingOrCannotFit) {
  TemporaryFolder saves;
  saves.Write("other.json", R"({"name": "piying", "version": 2})");
  saves.Write("done.json",
              Format(R"({{"_List_Boss已击败": [{}]}})", static_cast<int>(Enum_Enemy::金池长老)));
  const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
      {{"fuzz", "--minutes", "nan"}, "--minutes"},
      {{"fuzz", "--minutes", "1e300"}, "--minutes"},
      {{"fuzz", "--minutes", "1e-9"}, "--minutes"},
      // The largest seed is taken, and printed as it was given.
      {{"--seed", "18446744073709551615", "fuzz", "--episode", "99999"},
       "seed 18446744073709551615"},
      {{"fuzz", "--episode", "99999"}, "no episode was played"},
      {{"--seed", "18446744073709551616", "check"}, "--seed"},
      {{"--seed", "-1", "check"}, "--seed"},
      {{"sheet", "Player", "--frames", "32", "--cell", "2048", "--out", "a.png"}, "65536 x"},
      {{"sheet", "Player", "--area", "nan,0,8,7", "--out", "a.png"}, "--area"},
      {{"autoplay", "--from", "/etc/passwd"}, "not a save: /etc/passwd"},
      {{"autoplay", "--from", saves.path() + "/other.json"}, "not a save"},
      {{"autoplay", "--through-chapter", "1", "--from", saves.path() + "/done.json"},
       "nothing to play"},
  };
  for (auto [words, naming] : cases) {
    std::string said = "piying-dev";
    for (const std::string& word : words) said += " " + word;
    SCOPED_TRACE(said);
    words.insert(words.begin(), Program("piying-dev"));
    Process tool(words);
    EXPECT_THAT(tool.ExitCode(), testing::AllOf(testing::Gt(0), testing::Lt(127)));
    EXPECT_THAT(tool.Output(), HasSubstr(naming));
    EXPECT_THAT(tool.Output(), testing::Not(HasSubstr("nothing broke")));
    EXPECT_LE(std::ranges::count(tool.Output(), '\n'), 2) << tool.Output();
  }
}

}  // namespace
}  // namespace piying
