// piying-dev check, on the shipped content and on copies of it with one mistake each.
#include <fstream>
#include <regex>

#include "dev/commands.h"
#include "engine/animation/played.h"
#include "engine/scene/mentions.h"
#include "engine/scene/registry.h"
#include "game/ids.h"
#include "game/tables.h"
#include "level/strikables.h"
#include "platform/desktop.h"
#include "support/engine_fixture.h"

namespace piying {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using GameCheck = EngineTest;

// Runs the checker over unaltered content, as the counterpart to the tests below that plant one
// mistake each. CheckContent is asserted, so CheckGame runs only once it has succeeded.
TEST_F(GameCheck, TheShippedContentPasses) {
  ASSERT_TRUE(dev::CheckContent());
  dev::CheckGame(*engine);
}

// Each row plants its mistake by swapping one piece of text in one content file, then looks for
// words of the fault. The fault may name a different map from the one edited: sending the exit of
// map 104 to 113 instead of 112 leaves 112 with no way in, so the report is about 112.
TEST_F(GameCheck, NamesEachKindOfMistake) {
  const struct {
    const char *file, *right, *wrong, *fault;
  } mistakes[] = {
      {"maps/chapter1/101", R"("_Next_MapID": 102)", R"("_Next_MapID": 199)",
       "map 199, which does not exist"},
      {"maps/chapter1/101", R"("_Next_传送点ID": 0)", R"("_Next_传送点ID": 9)",
       "point 9 of map 102"},
      {"maps/chapter1/104", R"("_Next_MapID": 112)", R"("_Next_MapID": 113)",
       "map 112 cannot be reached"},
      {"maps/chapter1/111", R"("_目标点": 201)", R"("_目标点": 106)",
       "map 106, which has no shrine"},
      {"maps/chapter2/201", R"("传送点")", R"("Exits")", "map 201: it has no zone 0"},
      {"maps/chapter1/101", "[0, -4]", "[-17, -4]", "touches the wall Cliff"},
      {"maps/chapter1/101", "[29, -0.8]", "[53, -0.8]", "touches the zone Exit"},
      {"templates/level/arena_with_cloud", "[25, -4]", "[-25, -4]", "touches the cloud"},
      {"maps/chapter1/106", "chapter1/guangzhi", "chapter1/ghost",
       "the spawner of 广智 makes 幽魂"},
      {"templates/level/arena", R"(, ["RightWall", "F_Boss死亡"])", "",
       "F_Boss死亡 of RightWall is not bound"},
      {"templates/level/arena", "[6, -4]", "[60, -4]", "cannot see"},
      {"templates/enemies/base", R"("_阵营": 2)", R"("_阵营": 0)", "Hitbox has no faction"},
      {"maps/chapter1/102", R"("_宝箱ID": 1021)", R"("_宝箱ID": 1006)",
       "spirit id 1006 is already used in map 102"},
      {"maps/chapter1/107", R"("_打坐点ID": 107)", R"("_打坐点ID": 104)",
       "meditation id 104 is already used"},
      {"maps/chapter1/102", R"("_物品ID": 103)", R"("_物品ID": 7)", "there is no item 7"},
      {"maps/chapter1/109", R"("_铜钟ID": 3)", R"("_铜钟ID": 2)", "needs the bells"},
      {"maps/chapter1/102", "定身术教程", "场景1教程", "nothing starts dialogue 1002"},
      {"tables/dialogue", R"("_对话ID": 1004)", R"("_对话ID": 1014)", "no dialogue 击败广智对话"},
      {"tables/dialogue", R"("_回调事件ID": 4)", R"("_回调事件ID": 0)", "ends in 解锁_聚形散气"},
      {"tables/dialogue", R"(101, "_说话人Name")", R"(9, "_说话人Name")", "no speaker 101"},
      {"tables/enemies", R"("_EnemyID": 10211,)", R"("_EnemyID": 10299,)",
       "there is no enemy 宝箱蟹"},
      {"templates/effects/ripple", "F_销毁", "F_Ani_Play_爆炸", "does not end by itself"},
      {"templates/effects/base", R"("C_特效": {},)", "", "outlives a map switch"},
      // Only code plays it.
      {"puppets/chapter4/chong_xiaowei", R"("攻击_二连")", R"("攻击_两连")",
       R"(EnemyAI_虫校尉 on 虫校尉 plays "攻击_二连")"},
      // Only code names this clip.
      {"tables/audio", R"("key": "广智小曲")", R"("key": "小曲")", "没有BGM>>广智小曲"},
  };
  for (const auto& [file, right, wrong, fault] : mistakes) {
    SCOPED_TRACE(fault);
    // Back to the shipped folder alone before reading, so that the text comes from the unaltered
    // file and not from the overlay of the row before, whose temporary folder is already gone.
    options.content = {platform::ContentFolder()};
    Reboot();
    const std::string text = Resources::ReadText(file);
    // If the content has moved on and no longer holds this text, ReplaceAll would change nothing
    // and the row would fail for want of a fault. Stopping here shows that the row itself is out
    // of date.
    ASSERT_THAT(text, HasSubstr(right));
    const TemporaryFolder overlay;
    overlay.Write(std::string(file) + ".json", ReplaceAll(text, right, wrong));
    // The overlay goes in front so that its one file is found before the shipped file of the same
    // name, while all else still comes from the shipped folder.
    options.content.insert(options.content.begin(), overlay.path());
    Reboot();
    dev::CheckGame(*engine);
    // One mistake can bring several faults with it, so the expected words need only be in one of
    // them.
    EXPECT_THAT(TakeFaults(), Contains(HasSubstr(fault)));
  }
}

// An id that code names is in the game where a component whose code names it stands in a map.
TEST_F(GameCheck, CountsWhatTheCodeOfAComponentInAMapNames) {
  // Declared inside this test alone, so no map has one standing in it.
  struct InNoMap : Component {};
  const char* file = "templates/enemies/chapter2/treasure_crab";
  const char* unplaced = "nothing brings in enemy 10211 (宝箱蟹)";
  options.content = {platform::ContentFolder()};
  Reboot();
  const TemporaryFolder overlay;
  // The crab's template now makes a 狸侍长, so the content no longer brings in a 宝箱蟹 and only a
  // mention in code can account for it.
  overlay.Write(
      std::string(file) + ".json",
      ReplaceAll(Resources::ReadText(file), R"("_EnemyID": "宝箱蟹")", R"("_EnemyID": "狸侍长")"));
  options.content.insert(options.content.begin(), overlay.path());
  Reboot();

  dev::CheckGame(*engine);
  EXPECT_THAT(TakeFaults(), Contains(HasSubstr(unplaced)));
  // A mention counts only through a component that stands in a map, so this one must leave the
  // fault as it was.
  Registry::AddMentions<InNoMap>(Enum_Enemy::宝箱蟹);
  dev::CheckGame(*engine);
  EXPECT_THAT(TakeFaults(), Contains(HasSubstr(unplaced)));
  // Bells hang in chapter one.
  Registry::AddMentions<C_铜钟>(Enum_Enemy::宝箱蟹);
  dev::CheckGame(*engine);
  // TakeFaults hands over the faults and clears them. Otherwise the same fault from the two checks
  // before would still be here.
  EXPECT_THAT(TakeFaults(), Not(Contains(HasSubstr(unplaced))));
}

// Lights a flame whose clips come with the template.
struct Lamp : Component {
  // The name given here is the key under which a template sets the reference, as "../火苗" does
  // below.
  void Describe(Fields& f) override { f("_Ani_火苗", _Ani_火苗); }
  Ref<Animator> _Ani_火苗;
};

// A state that only code plays is looked for on the animator that the code plays it on, in
// whatever template the component stands.
TEST_F(GameCheck, NamesAStateThatTheCodeOfAComponentPlaysAndItsAnimatorLacks) {
  const TemporaryFolder overlay;
  // The flame's animator has the clip 亮 and no other. The Lamp on 灯座 points at that animator, the
  // one on 灯罩 points at nothing, and neither has an animator on its own object.
  overlay.Write("templates/lamp.json", R"({"name": "灯笼", "children": [
    {"name": "火苗", "Animator": {"animations": {"default": "亮", "clips": {"亮": {"length": 1}}}}},
    {"name": "灯座", "Lamp": {"_Ani_火苗": "../火苗"}},
    {"name": "灯罩", "Lamp": {}}]})");
  options.content = {overlay.path(), platform::ContentFolder()};
  Reboot();
  Registry::Add<Lamp>();
  // Of these two, 亮 is in the flame's clips and 灭 is not, so the Lamp on 灯座 gets a fault for 灭
  // alone.
  Registry::AddClips<Lamp>(&Lamp::_Ani_火苗, {"亮", "灭"});
  Registry::AddClips<Lamp>(Registry::OwnAnimator, {"摇"});
  // Played only where the lamp has a flame.
  Registry::AddClips<Lamp>(&Lamp::_Ani_火苗, {"亮"}, kOptional);

  dev::CheckGame(*engine);
  // Kept in a variable because taking the faults empties the list, and several expectations read
  // it.
  const auto faults = TakeFaults();
  EXPECT_THAT(faults, Contains("templates/lamp: Lamp on 灯笼/灯座 plays \"灭\", which the animator "
                               "on 灯笼/火苗 lacks"));
  EXPECT_THAT(faults, Not(Contains(HasSubstr("\"亮\""))));
  EXPECT_THAT(faults, Contains("templates/lamp: Lamp on 灯笼/灯罩 has no animator for the states "
                               "that it plays"));
  // Each once, and nothing more.
  EXPECT_EQ(
      std::ranges::count_if(
          faults, [](const std::string& fault) { return fault.find("Lamp") != std::string::npos; }),
      4);
}

// No visit to a map plays them all, so the names are read from where the game keeps them.
TEST_F(GameCheck, EverySoundThatTheGameNamesHasARow) {
  const auto table = Asset<SOData_Audio>::Load("tables/audio");
  // The raw string needs the delimiter re because the pattern itself holds a bracket followed by a
  // quote, which would end a plain one. The group captures the name between the quotes, which is
  // the key to look up in the table.
  const std::regex call(R"re(F_Play_(?:BGM|SFX|UISFX)\("([^"]+)")re");
  std::ifstream header(platform::ContentFolder() + "/../src/game/audio_manager.h");
  int names = 0;
  for (std::string line; std::getline(header, line);) {
    if (std::smatch match; std::regex_search(line, match, call)) {
      EXPECT_TRUE(table->_Dict_Audio.Contains(match[1])) << match[1];
      ++names;
    }
  }
  // A header that failed to open, or calls written in another form, would leave the loop with
  // nothing to test, and the test would pass without this.
  EXPECT_GT(names, 0);
}

}  // namespace
}  // namespace piying
