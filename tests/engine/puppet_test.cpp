// A character's page is laid over its rig, so a misspelt joint becomes a new one: it is named.
// And every character's clips, drawn frame by frame, keep him whole between their poses.
#include "support/figure_camera.h"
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

// A figure that turned round between two poses was drawn edge-on for a frame: a sliver. What is
// measured is the area drawn, which a staff swung upright leaves as it was.
TEST_F(PuppetPages, NoCharacterThinsBetweenTwoPosesToLessThanEither) {
  FigureCamera camera({{-12, -4}, {24, 16}}, 8);
  int clips = 0;
  for (const std::string& path : Resources::List("puppets", ".json")) {
    const auto page = Resources::Document(path);
    if (!page->Find("clips") || page->Find("abstract")) continue;  // a rig, or a base
    const auto puppet = Asset<Puppet>::Load(path);
    for (const auto& [name, clip] : puppet->animations().clips) {
      ++clips;
      for (size_t key = 1; key < clip.poses.size(); ++key) {
        const Clip::PoseKey &from = clip.poses[key - 1], &to = clip.poses[key];
        const float least = std::min(camera.Measure(*puppet, from.pose).area,
                                     camera.Measure(*puppet, to.pose).area);
        for (float time = from.time; time < to.time; time += 1 / 60.f) {
          EXPECT_GE(camera.Measure(*puppet, puppet->PoseAt(clip, time)).area, least * 0.6f)
              << path << " " << name << " at " << time << " s";
        }
      }
    }
  }
  EXPECT_GT(clips, 500);
}

}  // namespace
}  // namespace piying
