// A character's page is laid over its rig, so a misspelt joint becomes a new one: it is named.
#include "support/game_fixture.h"

namespace piying {
namespace {

using PuppetPages = GameTest;

TEST_F(PuppetPages, AJointThatTheRigLacksIsNamedWithItsFile) {
  const TemporaryFolder page;
  page.Write("puppets/hero.json",
             R"({ "extends": "puppets/biped", "sheet": "puppets/hero",
                  "joints": { "torso": { "angle": -8 }, "torsoo": { "angle": -10 } },
                  "default": "站立", "clips": { "站立": { "length": 1, "poses": "standPole" } } })");
  options.content.insert(options.content.begin(), page.path());
  Reboot();
  EXPECT_THAT([&] { engine->Preload(); },
              testing::ThrowsMessage<ContentError>(
                  testing::AllOf(testing::HasSubstr("puppets/hero.json"),
                                 testing::HasSubstr(R"(the joint "torsoo" has no parent)"))));
}

}  // namespace
}  // namespace piying
