// The save slot: its text, reading it back, and what may never be lost.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/services/preferences.h"
#include "framework/events.h"
#include "game/launcher.h"
#include "game/map_controller.h"
#include "game/notices.h"
#include "player/player_controller.h"
#include "support/game_fixture.h"
#include "ui/save_notice.h"
#include "ui/ui_manager.h"

namespace piying {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Puts good, damaged and absurd save texts under this key and checks what the game reads, mends,
// keeps aside and writes back. Save works on the store directly, SaveOnDisk moves it into a
// temporary folder, and BadSave plants a file there and goes through the title as a player would.
// The usual order is to store a text, let the first use of the record read it, and then collect
// the faults, the notice and the text kept aside. Taking faults or notices empties them, so each
// round of a loop sees its own. Levelling checks the points bought against a small table.
constexpr const char* kKey = "PlayerData-0.2";

// Nothing is at its default, and no two numbers are alike.
constexpr const char* kFullSave = R"({
  "_周目": 2, "_Player等级": 7, "_Player经验": 12.5, "_上香地图ID": 104, "_该存档游玩时间": 321.25,
  "_钟1": [true, false, true],
  "_解锁_定身术": true, "_解锁_聚形散气": true, "_解锁_化形_广智": true, "_解锁_身外身法": true,
  "_解锁_精魄_幽魂": true, "_当前使用精魄": 1007,
  "_Dict_精魄解锁状态": {"pairs": [{"key": 1007, "value": true}, {"key": 1005, "value": true}]},
  "_解锁_出租云": true, "_解锁_AK": true, "_解锁_猪八戒": true, "_解锁_四姐": true,
  "_List_对话类型_ID_已完成": [1002, 1001], "_List_章节提示_ID_已经触发": [0],
  "_List_打坐点_ID_已经打坐": [11], "_List_所有上香的地图ID": [101, 104],
  "_List_已开启箱子ID_旧": [21], "_List_已开启箱子ID_新": [21, 22], "_List_Boss已击败": [20101],
  "_Dict_宝箱位置": {"pairs": [{"key": 23, "value": {"x": 1.5, "y": -3}}]},
  "_Player_BuffInfo_永久": {"_攻击力": 31, "_生命值": 32, "_法力值": 33, "_气力值": 34},
  "_Player_LevelInfo": {"_Dict_BtnID_点数": {"pairs": [{"key": 1001, "value": 4}]}},
  "_猪员外_阶段": 3, "_获得醒酒石": true, "_获得金片": true, "_获得石之厉": true,
  "_地窖入口已开启": true, "_道具_102": 42, "_道具_103": 43, "_道具_104": 44, "_道具_105": 45
})";

// Members stay in the order written.
std::string Compact(std::string_view json) { return Value::Parse(json, "test").Print(); }

class Save : public GameTest {
 protected:
  // The raw text in the store, so that a check sees what was written and not what the record holds
  // in memory.
  static std::string Stored() { return Preferences::GetString(kKey); }
};

// Nothing reads the save before F_保存数据 is called, so equal text also means that saving read it
// first. The text is compared as a whole: a member that moved, or a 12.5 printed in another form,
// would fail.
TEST_F(Save, ItsTextKeepsEveryMemberInItsFormAndPlace) {
  Preferences::SetString(kKey, kFullSave);
  data()->F_保存数据();
  EXPECT_EQ(Stored(), Compact(kFullSave));
  // A member dropped from both the record and kFullSave would slip past the comparison above; the
  // count catches it.
  EXPECT_EQ(Value::Parse(Stored(), "the save").Members().size(), 36u);
}

// One known member is enough for a save. The unknown "later" raises no trouble, and the old flag
// _解锁_精魄_幽魂 becomes the entry 1005 in the dictionary that took its place.
TEST_F(Save, MissingMembersTakeTheirDefaultsAndTheOldSpiritFlagStillCounts) {
  Preferences::SetString(kKey, R"({"_Player等级": 3, "_解锁_精魄_幽魂": true, "later": 1})");
  EXPECT_EQ(record()._Player等级, 3);
  EXPECT_TRUE(record()._Dict_精魄解锁状态.At(1005));
  EXPECT_EQ(record()._周目, 1);
  EXPECT_EQ(record()._上香地图ID, -1);
  EXPECT_EQ(record()._当前使用精魄, 1005);
  EXPECT_EQ(record()._猪员外_阶段, 1);
  EXPECT_THAT(record()._钟1, ElementsAre(false, false, false));
}

// The rounds share one running game, so the kept texts are numbered 1, 2 and 3. An empty text
// counts as a wreck too, unlike a key that is absent.
TEST_F(Save, TextThatIsNoSaveAtAllIsKeptAsideWholeAndTheGameGoesOn) {
  const std::pair<const char*, const char*> wrecks[] = {
      {R"({"_周目": 3, "_Player)", "PlayerData-0.2.unreadable-1"},
      {"[1, 2]", "PlayerData-0.2.unreadable-2"},
      {"", "PlayerData-0.2.unreadable-3"}};
  for (const auto& [text, backup] : wrecks) {
    Preferences::SetString(kKey, text);
    // Asked for outright, because from the second round on a record is already in memory and the
    // new text would go unread.
    data()->F_读取数据();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(backup)));
    EXPECT_THAT(Notices::Take(), ElementsAre(HasSubstr(backup)));
    // Finishing a dialogue saves at once, which replaces the wreck under the key. The cycle is
    // then 1, not the 3 that could still be made out in the first wreck.
    data()->F_完成对话(1001);
    EXPECT_EQ(StoredRecord()._周目, 1);
  }
  // Looked at after the last round, so that a later wreck written over an earlier one would show.
  for (const auto& [text, backup] : wrecks) EXPECT_EQ(Preferences::KeptAside(backup), text);
}

// Earlier games kept a wreck in the store, which every save then wrote again.
TEST_F(Save, AWreckKeptInTheStoreMovesToAFileOfItsOwn) {
  // The old key has a hyphen before "unreadable"; the file it moves to has a dot there and a
  // number at the end. Reading the record is what moves it, although the save itself is good.
  Preferences::SetString("PlayerData-0.2-unreadable", "{\"_周目\": 3, ");
  Preferences::SetString(kKey, kFullSave);
  EXPECT_EQ(record()._周目, 2);
  EXPECT_FALSE(Preferences::Has("PlayerData-0.2-unreadable"));
  EXPECT_EQ(Preferences::KeptAside("PlayerData-0.2.unreadable-1"), "{\"_周目\": 3, ");
}

// The key exists but holds an integer, so there is no text to parse. It is kept as its printed
// form, "5", and the record starts blank.
TEST_F(Save, ANumberWhereTheTextShouldBeIsKeptToo) {
  Preferences::SetInt(kKey, 5);
  EXPECT_EQ(record()._周目, 1);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("cannot be read")));
  EXPECT_EQ(Preferences::KeptAside("PlayerData-0.2.unreadable-1"), "5");
}

// Each call is made on a freshly booted game that has read nothing yet. Were one to work on the
// blank record, the level would come out as 0 instead of 7, and a call that saves would put that 0
// over the player's progress.
TEST_F(Save, WhateverComesFirstReadsTheSaveFirst) {
  const std::function<void()> firstCalls[] = {
      [] { data()->F_保存数据(); }, [] { data()->F_重置数据_再入轮回(); },
      [] { EXPECT_EQ(data()->F_Get_BtnID_加点点数(1001), 4); },
      [] {
        // Buying needs the levelling table and a point to spend, so both are supplied here. The
        // save has 4 points on button 1001, and one more makes 5; a purchase on an unread record
        // would end at 1.
        bool enough;
        data()->_SOData_PlayerLevel = Asset<SOData_PlayerLevel>::Load("tables/levelling");
        data()->_修行点(1);
        EXPECT_TRUE(data()->F_添加BtnID点数(1001, enough));
        EXPECT_EQ(data()->F_Get_BtnID_加点点数(1001), 5);
      }};
  for (const auto& call : firstCalls) {
    Reboot();
    Preferences::SetString(kKey, kFullSave);
    call();
    EXPECT_EQ(record()._Player等级, 7);
    EXPECT_EQ(StoredRecord()._Player等级, 7);
  }
}

// The expected text is the full save with ten members overridden, so it states both halves of the
// rule: those ten change, the cycle from 2 to 3 among them, and the others, such as level 7 and
// the chests in _List_已开启箱子ID_旧, must come out as they went in.
TEST_F(Save, ANewCycleBringsTheWorldBackAndLeavesTheHeroAsHeIs) {
  Preferences::SetString(kKey, kFullSave);
  data()->F_重置数据_再入轮回();
  Value expected = Value::Parse(kFullSave, "test");
  expected.Merge(Value::Parse(R"({
    "_周目": 3, "_上香地图ID": -1, "_List_Boss已击败": [], "_List_已开启箱子ID_新": [],
    "_Dict_宝箱位置": {"pairs": []}, "_猪员外_阶段": 1,
    "_获得醒酒石": false, "_获得金片": false, "_获得石之厉": false, "_地窖入口已开启": false})",
                              "test"));
  EXPECT_EQ(Stored(), expected.Print());
}

TEST_F(Save, ANewGameStartsBlankOrFromThePreparedSave) {
  const TemporaryFolder content;
  content.Write("CustomPlayData.json", R"({"_Player等级": 40})");
  // The front of the list is searched first, so this folder's CustomPlayData.json hides the one
  // the game ships. Reboot makes the changed list take effect.
  options.content.insert(options.content.begin(), content.path());
  Reboot();
  Preferences::SetString(kKey, kFullSave);
  // The prepared save lies ready but the flag is off, so the reset gives level 0 and writes it
  // over the stored level 7.
  data()->F_重置数据();
  EXPECT_EQ(record()._Player等级, 0);
  EXPECT_EQ(StoredRecord()._Player等级, 0);

  Lunch::_直接到第六章 = true;
  data()->F_重置数据();
  EXPECT_EQ(record()._Player等级, 40);
  // The prepared save is held in memory alone at this point: the reset clears the key and leaves
  // it to a later save to write it.
  EXPECT_FALSE(Preferences::Has(kKey));

  // The one the game ships starts where the last chapter ends: at its first shrine, with every
  // boss before it beaten and the quests done.
  options.content.erase(options.content.begin());
  Reboot();
  Lunch::_直接到第六章 = true;
  data()->F_重置数据();
  EXPECT_THAT(TakeFaults(), IsEmpty());
  const PlayerItemDataInfo& prepared = record();
  EXPECT_EQ(prepared._上香地图ID, 401);
  EXPECT_THAT(prepared._List_所有上香的地图ID, Contains(401));
  EXPECT_THAT(prepared._List_Boss已击败, IsSupersetOf({20103, 20206, 20309}));
  EXPECT_EQ(prepared._猪员外_阶段, 4);
  EXPECT_TRUE(prepared._解锁_出租云 && prepared._解锁_身外身法);
}

TEST_F(Save, ProgressIsRecordedOnceAndAtOnce) {
  // Dialogue 0 counts as finished even in a blank record. The bells are numbered 0 to 2, so 3 and
  // -1 fall outside and change nothing.
  EXPECT_TRUE(data()->F_判断对话(0));
  data()->F_敲钟(3);
  data()->F_敲钟(-1);
  data()->F_保存空降宝箱位置(7, {1, 2});
  data()->F_保存空降宝箱位置(7, {3, 4});
  // Noting where a chest landed does not save by itself. It waits in the record and reaches the
  // store with the next thing that does, as the check on chest 7 at the end shows.
  EXPECT_FALSE(Preferences::Has(kKey));

  // The second pass repeats everything: the two questions now answer false, and the lists below
  // must still hold each ID once.
  for (const bool first : {true, false}) {
    EXPECT_EQ(data()->F_判断并保存该打坐点(5), first);
    EXPECT_EQ(data()->F_判断并保存该章节提示(5), first);
    data()->F_敲钟(2);
    data()->F_击败Boss(20101);
    data()->F_上香(102);
    data()->F_打开宝箱_新(8);
    data()->F_打开宝箱_旧(9);
  }
  const PlayerItemDataInfo stored = StoredRecord();
  EXPECT_THAT(stored._钟1, ElementsAre(false, false, true));
  EXPECT_THAT(stored._List_Boss已击败, ElementsAre(20101));
  EXPECT_THAT(stored._List_所有上香的地图ID, ElementsAre(102));
  // Opening chest 9 the old way enters it in both lists, while chest 8, opened the new way, stands
  // in the new list alone.
  EXPECT_THAT(stored._List_已开启箱子ID_新, ElementsAre(8, 9));
  EXPECT_THAT(stored._List_已开启箱子ID_旧, ElementsAre(9));
  // The first place noted for a chest holds; the second call with {3, 4} did not move it.
  EXPECT_EQ(stored._Dict_宝箱位置.At(7), (Vec2{1, 2}));
}

// A store on disk, read back as the game reads it when it starts.
class SaveOnDisk : public GameTest {
 protected:
  // The base fixture is complete before this body runs, so the folder comes into use through the
  // Reboot.
  SaveOnDisk() {
    options.dataFolder = folder.path();
    Reboot();
  }
  // Before the folder goes, since shutting down writes to it.
  ~SaveOnDisk() override { engine.reset(); }

  TemporaryFolder folder;
};

// The nth save of a game that saves without end. Its length changes with n, so that a torn file
// could not pass for a whole one.
PlayerItemDataInfo NthSave(int n) {
  PlayerItemDataInfo save;
  // Carries n itself, so that whoever loads the save can tell which one it is and build the same
  // record again to compare.
  save._道具_102 = n;
  save._该存档游玩时间 = static_cast<float>(n) / 4;
  // Save 1 lists 40 dialogues, 1000 to 1039, save 36 lists 1440 and save 37 none, so a save is
  // often much shorter or longer than the one it replaces.
  for (int id = 0; id < n % 37 * 40; ++id) save._List_对话类型_ID_已完成.push_back(n * 1000 + id);
  return save;
}

// Each round forks a game that saves in a loop, kills it after a random moment and loads what the
// folder then holds. The two sides talk through a pipe, whose contents outlive the killed writer.
TEST_F(SaveOnDisk, AGameKilledWhileItSavesStartsFromItsLastSaveOrTheOneBefore) {
  // A fixed seed repeats the same delays in each run, though where a kill falls still depends on
  // the machine.
  std::mt19937 random(20261229);
  int last = 0;      // what the folder held before this round
  int cutShort = 0;  // rounds in which the game was killed in the middle of a save
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(Format("round {}", round));
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      // The child says when each save begins (n) and when it is written (-n).
      close(report[0]);
      for (int n = last + 1;; ++n) {
        record() = NthSave(n);
        // Sent before the save starts, so a save that was under way when the kill came is known to
        // the parent. _exit leaves without running the test's own teardown in the child.
        if (write(report[1], &n, sizeof n) != sizeof n) _exit(1);
        data()->F_保存数据();
        // The report of -n goes out after Settle, so that the parent may count the save as being
        // on disk.
        Preferences::Settle();
        const int done = -n;
        if (write(report[1], &done, sizeof done) != sizeof done) _exit(1);
      }
    }
    // Without this the parent would hold a writing end of its own, and the loop that drains the
    // pipe would wait for ever instead of meeting its end.
    close(report[1]);
    // From the moment the first save begins.
    int first = 0;
    ASSERT_EQ(read(report[0], &first, sizeof first), sizeof first);
    usleep(std::uniform_int_distribution(0, 6000)(random));
    kill(game, SIGKILL);
    // Waits until the child is gone, so that it cannot still be writing when the parent opens the
    // folder.
    waitpid(game, nullptr, 0);
    int begun = first, finished = last;
    // With last at 5, first is 6; if -6 and 7 follow, finished is 6 and begun is 7, and the kill
    // fell within save 7. If nothing follows, finished stays 5 and begun 6.
    for (int said; read(report[0], &said, sizeof said) == sizeof said;)
      (said > 0 ? begun : finished) = std::abs(said);
    close(report[0]);

    Reboot();
    const int loaded = record()._道具_102;
    // The newest save may have landed just before the kill cut off its report, so the one begun is
    // as good as the one finished. Anything older means that a finished save was lost.
    if (loaded != finished) {
      ASSERT_EQ(loaded, begun) << "the last save ended as " << finished;
    }
    ASSERT_LE(begun - finished, 1);
    cutShort += begun != finished;
    // The number alone could survive a tear, so the whole record is compared with the one that n
    // stands for.
    PlayerItemDataInfo expected = NthSave(loaded);
    ASSERT_EQ(ToJson(record()), ToJson(expected)) << "a torn save";
    // The next game counts on from what the folder really holds, which may be one more than was
    // reported finished.
    last = loaded;
  }
  // Nothing was set aside, and the drafts of the killed games are gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  // If no kill had fallen inside a save, the rounds above would have shown nothing about torn
  // ones.
  EXPECT_GT(cutShort, 0);
}

// What a player who starts the game with this save does in its first seconds.
class BadSave : public SaveOnDisk {
 protected:
  // Straight into the file, as another program or a failing disk would leave it.
  void Store(const std::string& text) const {
    // The save is a string inside the store's own JSON, so a broken save text still makes a sound
    // store. The file is read when the game starts, hence the Reboot that follows each call.
    Value store(Value::Kind::Record);
    store.Set(kKey, Value(text));
    folder.Write("preferences.json", store.Print());
  }
  // What was kept aside of the save, as it is on disk once the game has shut down.
  std::string KeptSave() {
    // There is no running game after this, so the hero, the map and the record must be looked at
    // before it, and the next round has to Reboot.
    engine.reset();
    return folder.Read("PlayerData-0.2.unreadable-1");
  }
  // The line at the top of the screen.
  static std::string Notice() { return UIManager::Instance()->Notice().Showing(); }
  // Spends at least 3.1 seconds in play: 0.8 walking, eighteen keys a tenth of a second apart, and
  // half a second to let the last of them work.
  void Play() {
    Press("keyboard/d");
    RunFor(0.8f);
    Release("keyboard/d");
    for (const std::string key : {"j", "j", "k", "l", "i", "o", "r", "f", "1", "2", "3", "4", "g",
                                  "tab", "escape", "u", "escape", "escape"}) {
      Tap("keyboard/" + key);
      RunFor(0.1f);
    }
    RunFor(0.5f);
  }
};

// A save with the tutorial seen, which the cases below spoil one member at a time.
std::string Spoilt(const std::string& member, std::string_view value) {
  // The value is JSON too, so a text needs its own quotes: "high" in quotes is a string, while 7.5
  // is a number. The result still parses, unlike a piece from CutAt.
  Value save = Value::Parse(kFullSave, "test");
  save.Set(member, Value::Parse(value, "test"));
  return save.Print();
}

// Cut where a character ends: the store's file, JSON, cannot hold half of one.
std::string CutAt(const std::string& text, size_t at) {
  while (at > 0 && (text[at] & 0xc0) == 0x80) --at;
  // In UTF-8 the bytes after a character's first look like 10xxxxxx, and the loop steps back over
  // them. "周目" takes six bytes; a cut at 4 moves to 3 and leaves "周" whole.
  return text.substr(0, at);
}

TEST_F(BadSave, NoneStopsTheGameAndEachIsKeptAsItWas) {
  const std::string full = Compact(kFullSave);
  // The first cases are no save at all, the next hold members of a wrong kind or size, and the
  // later ones are well formed but name levels, maps, spirits or buttons that the game does not
  // have. All of them must be noticed, kept and survived.
  const std::pair<std::string, std::string> cases[] = {
      {"cut short", CutAt(full, full.size() / 3)},
      {"cut in a name", CutAt(full, full.find("_Dict_宝箱位置") + 9)},
      {"not JSON", "PlayerData"},
      {"a list", "[1, 2]"},
      {"null", "null"},
      {"a text in quotes", R"("{}")"},
      {"not a number", R"({"_Player经验": NaN})"},
      {"endless", R"({"_Player等级": 1e999})"},
      {"a level as text", Spoilt("_Player等级", R"("high")")},
      {"bells not a list", Spoilt("_钟1", "true")},
      {"a fractional level", Spoilt("_Player等级", "7.5")},
      {"a level past the int", Spoilt("_Player等级", "1e30")},
      {"a cycle past the int", Spoilt("_周目", "2147483648")},
      {"a number past the float", Spoilt("_Player经验", "3.5e39")},
      {"a pair without its value", Spoilt("_Dict_精魄解锁状态", R"({"pairs": [{"key": 1}]})")},
      {"a key twice", Spoilt("_Dict_精魄解锁状态", R"({"pairs": [{"key": 1005, "value": true},
                                                              {"key": 1005, "value": false}]})")},
      {"level far past the table", Spoilt("_Player等级", "99999")},
      {"level below nothing", Spoilt("_Player等级", "-7")},
      {"no cycle", Spoilt("_周目", "0")},
      {"the last cycle", Spoilt("_周目", "2147483647")},
      {"experience below nothing", Spoilt("_Player经验", "-50")},
      {"the biggest experience", Spoilt("_Player经验", "3.4e38")},
      {"a shrine that does not exist", Spoilt("_上香地图ID", "7777")},
      {"a shrine map below the first", Spoilt("_上香地图ID", "-5")},
      {"taxi to nowhere", Spoilt("_List_所有上香的地图ID", "[7777, 101, -1]")},
      {"a spirit that does not exist", Spoilt("_当前使用精魄", "9999")},
      {"spirits that do not exist",
       Spoilt("_Dict_精魄解锁状态", R"({"pairs": [{"key": 9999, "value": true}]})")},
      {"buttons that do not exist", Spoilt("_Player_LevelInfo", R"({"_Dict_BtnID_点数": {"pairs": [
          {"key": 9999, "value": 3}, {"key": 1001, "value": -4}, {"key": 1002, "value": 2000000000}
       ]}})")},
      {"one bell", Spoilt("_钟1", "[true]")},
      {"no bells", Spoilt("_钟1", "[]")},
      {"a quest stage past its end", Spoilt("_猪员外_阶段", "99")},
      {"items below nothing", Spoilt("_道具_102", "-5")},
      {"the biggest bonuses", Spoilt("_Player_BuffInfo_永久", R"({"_攻击力": 3.4e38,
          "_生命值": 3.4e38, "_法力值": -3.4e38, "_气力值": 3.4e38})")},
      {"a chest far away",
       Spoilt("_Dict_宝箱位置", R"({"pairs": [{"key": 23, "value": {"x": 1e30, "y": -1e30}}]})")},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    // Clears the name, so that this round's text is again kept under number 1.
    std::filesystem::remove(folder.path() + "/PlayerData-0.2.unreadable-1");
    Store(text);
    Reboot();
    // An exception fails this case with its name from the trace, and the remaining cases still
    // run.
    try {
      BootToTitle();
      RunFor(0.1f);
      EXPECT_THAT(Notice(), HasSubstr("PlayerData-0.2.unreadable-1"));
      UIManager::Instance()->开始游戏();
      WaitForPlay();
      Play();
      ASSERT_TRUE(hero());
      const Vec2 where = hero()->object().Position();
      // Values near the largest float can overflow to infinity or NaN once they are calculated
      // with, and would show in where the hero stands.
      EXPECT_TRUE(std::isfinite(where.x) && std::isfinite(where.y));
      // A good save now takes the place of the bad one in the store, so the copy kept aside is the
      // last trace of it.
      data()->F_保存数据();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // Each also accepts an empty list: what it rules out is a fault about something other than the
    // save.
    EXPECT_THAT(TakeFaults(), Each(HasSubstr("the save")));
    EXPECT_EQ(KeptSave(), text) << "the bad save is lost";
  }
}

// One member of the wrong kind costs only that member, which is what a new game has, however the
// game is started.
TEST_F(BadSave, AMemberOfTheWrongKindTakesWhatANewGameHasAndTheRestStays) {
  PlayerItemDataInfo blankRecord;
  const Value blank = Value::Parse(ToJson(blankRecord), "blank");
  const Value full = Value::Parse(kFullSave, "test");
  for (const Value& member : full.Members()) {
    // A number becomes the text "7" and everything else becomes the number 7. A digit in quotes is
    // therefore not taken for a number.
    const std::string wreck = Spoilt(member.Key(), member.Is(Value::Kind::Number) ? R"("7")" : "7");
    SCOPED_TRACE(wreck);
    std::filesystem::remove(folder.path() + "/PlayerData-0.2.unreadable-1");
    Store(wreck);
    Reboot();
    BootToTitle();
    RunFor(0.1f);
    Value expected = Value::Parse(kFullSave, "test");
    // The spoilt member is expected at its blank value, and the others as the full save has them.
    expected.Set(member.Key(), *blank.Find(member.Key()));
    // The old flag for the ghost's spirit still counts.
    if (member.Key() == "_Dict_精魄解锁状态")
      expected.Set(member.Key(), Value::Parse(R"({"pairs": [{"key": 1005, "value": true}]})", "x"));
    // The levelling screen has noted the buttons that nothing was spent on.
    const Value read = Value::Parse(ToJson(record()), "read");
    for (const Value& kept : read.Members()) {
      if (kept.Key() != "_Player_LevelInfo") {
        EXPECT_EQ(kept.Print(), expected.Find(kept.Key())->Print()) << kept.Key();
      }
    }
    // Button 1001 keeps its 4 points unless the levelling member is the one spoilt, which leaves
    // it with none.
    EXPECT_EQ(record()._Player_LevelInfo.F_Get_BtnID_加点点数(1001),
              member.Key() == "_Player_LevelInfo" ? 0 : 4);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("which is mended")));
    EXPECT_THAT(Notice(), HasSubstr("PlayerData-0.2.unreadable-1"));
    EXPECT_EQ(KeptSave(), wreck);
  }
}

// Through the way a player starts: only what is wrong is lost.
TEST_F(BadSave, AWrongMemberIsMendedAndTheRestOfTheProgressStays) {
  // Levels count from 0, so the highest is one less than the number of rows. It is worked out when
  // the check runs, because the table belongs to the game booted in that round.
  const auto top = [] {
    return static_cast<int>(data()->_SOData_Player->_List_Player等级.size()) - 1;
  };
  // A number is brought to the nearest usable one: 1e12 comes down to the table's top level and
  // 1.5 becomes 2. A text for a level, or a number for a list, gives nothing to go by and yields 0
  // or the empty list.
  const struct {
    const char* member;
    const char* written;
    std::function<bool()> mended;
  } cases[] = {
      {"_Player等级", "1e12", [&] { return record()._Player等级 == top(); }},
      {"_周目", "1.5", [] { return record()._周目 == 2; }},
      {"_Player等级", R"("ten")", [] { return record()._Player等级 == 0; }},
      {"_List_Boss已击败", "5", [] { return record()._List_Boss已击败.empty(); }},
  };
  for (const auto& [member, written, mended] : cases) {
    SCOPED_TRACE(Format("{}: {}", member, written));
    std::filesystem::remove(folder.path() + "/PlayerData-0.2.unreadable-1");
    const std::string text = Spoilt(member, written);
    Store(text);
    Reboot();
    BootToTitle();
    RunFor(0.1f);
    EXPECT_THAT(Notice(), AllOf(HasSubstr("修好"), HasSubstr("PlayerData-0.2.unreadable-1")));
    UIManager::Instance()->开始游戏();
    WaitForPlay();
    EXPECT_TRUE(mended());
    // The rest is as it was: the hero wakes at his shrine with what he had learnt.
    EXPECT_EQ(map()->_MapID(), 104);
    EXPECT_THAT(record()._List_对话类型_ID_已完成, ElementsAre(1002, 1001));
    EXPECT_TRUE(record()._解锁_四姐);
    EXPECT_EQ(record()._道具_105, 45);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("which is mended")));
    EXPECT_EQ(KeptSave(), text);
  }
}

// Whatever stands where the store should be, the title says so, names what it kept, and a new
// game begins beside it.
TEST_F(BadSave, AStoreThatCannotBeReadIsSetAsideAndTheTitleSaysSo) {
  Store(Compact(kFullSave));
  const std::string whole = folder.Read("preferences.json");
  const std::string store = folder.path() + "/preferences.json";
  // The garbage is given with its length because the zero byte in it would otherwise end the
  // string. The large file is the good store with nine mebibytes of spaces behind it, still valid
  // JSON, so its size is the one thing against it.
  const struct {
    const char* what;
    std::function<void()> make;
    const char* told;
  } cases[] = {
      {"torn", [&] { folder.Write("preferences.json", whole.substr(0, whole.size() / 2)); },
       "内容已经损坏"},
      {"garbage",
       [&] { folder.Write("preferences.json", std::string("\x7f\xff\0\x13garbage", 11)); },
       "内容已经损坏"},
      {"a folder", [&] { std::filesystem::create_directories(store + "/saves"); }, "不是一个文件"},
      {"too large", [&] { folder.Write("preferences.json", whole + std::string(9 << 20, ' ')); },
       "大得不像存档"},
  };
  for (const auto& [what, make, told] : cases) {
    SCOPED_TRACE(what);
    // The game must be down before the file is replaced, since shutting down writes to the folder.
    // The store may be a directory from the round before, hence remove_all.
    engine.reset();
    std::filesystem::remove_all(store);
    std::filesystem::remove_all(store + ".unreadable-1");
    make();
    // Noted before the Reboot, which moves whatever stands there out of the way.
    const bool isFile = std::filesystem::is_regular_file(store);
    const std::string wreck = isFile ? folder.Read("preferences.json") : "";
    Reboot();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("cannot be read")));
    BootToTitle();
    RunFor(0.1f);
    EXPECT_THAT(Notice(), AllOf(HasSubstr(told), HasSubstr("preferences.json.unreadable-1")));
    UIManager::Instance()->开始游戏();
    WaitForPlay();
    EXPECT_EQ(map()->_MapID(), kFirstMap);
    data()->F_保存数据();
    engine.reset();
    if (isFile) {
      EXPECT_EQ(folder.Read("preferences.json.unreadable-1"), wreck);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(store));
  }
}

// Permission bits do not hold back root, so the boot and its check run as a plain user, and the
// answer comes back as one bool.
TEST_F(BadSave, AStoreThatMayNotBeReadIsSaidToBeSo) {
  Store(Compact(kFullSave));
  std::filesystem::permissions(folder.path() + "/preferences.json", std::filesystem::perms::none);
  engine.reset();
  EXPECT_TRUE(AsPlainUser(folder, [&] {
    Reboot();
    BootToTitle();
    RunFor(0.1f);
    return Notice().find("没有读取的权限") != std::string::npos &&
           Notice().find("preferences.json.unreadable-1") != std::string::npos;
  }));
}

// The hero wakes at the nearest shrine whose map loads, and the save says so.
TEST_F(BadSave, AShrineWhoseMapWillNotLoadGivesWayToTheNearestThatDoes) {
  const TemporaryFolder content;
  // The front folder wins, so this broken text stands in for map 104, where the full save has its
  // shrine. Of the shrines in its list, 101 is left.
  content.Write("maps/chapter1/104.json", R"({"name": "104", "children": [)");
  options.content.insert(options.content.begin(), content.path());
  Store(Compact(kFullSave));
  Reboot();
  BootToTitle();
  UIManager::Instance()->开始游戏();
  WaitForPlay();
  EXPECT_EQ(map()->_MapID(), 101);
  EXPECT_EQ(StoredRecord()._上香地图ID, 101);
  // Shrine 104 stays in the list; only the place to wake at has changed.
  EXPECT_THAT(StoredRecord()._List_所有上香的地图ID, ElementsAre(101, 104));
  RunFor(0.1f);
  EXPECT_THAT(Notice(), AllOf(HasSubstr("翠竹坞"), HasSubstr("香炉前醒来")));
  EXPECT_THAT(TakeFaults(), Contains(HasSubstr("the map of the shrine at 104")));
}

// The line never stops play, and goes at a key, a pad's button, a touch, or in time.
TEST_F(BadSave, TheNoticeLeavesPlayAloneAndGoesAtAKeyAPadATouchOrInTime) {
  Store(Spoilt("_周目", "1.5"));
  Reboot();
  BootToTitle();
  RunFor(0.1f);
  const std::string told = Notice();
  EXPECT_THAT(told, HasSubstr("修好"));
  UIManager::Instance()->开始游戏();
  WaitForPlay();
  // The line put up at the title is carried over into play.
  EXPECT_EQ(Notice(), told);
  const float from = hero()->object().Position().x;
  Press("keyboard/d");
  RunFor(0.5f);
  Release("keyboard/d");
  EXPECT_GT(hero()->object().Position().x, from + 2);

  SaveNotice& notice = UIManager::Instance()->Notice();
  const std::function<void()> dismissals[] = {
      [&] { Tap("keyboard/backspace"); }, [&] { Tap("gamepad/select"); },
      [&] { Click(*notice.object().Find("Note")); }, [&] { RunFor(SaveNotice::kLasts + 0.5f); }};
  for (const auto& dismiss : dismissals) {
    // The walk above, or the round before, may have taken the line down already. A fresh one is
    // then put up, so that each way of dismissing it has something to dismiss.
    if (Notice().empty()) notice.Tell("一行字");
    Step();
    ASSERT_FALSE(Notice().empty());
    dismiss();
    EXPECT_EQ(Notice(), "");
  }
  TakeFaults();
}

// A disk that has no room left, for as long as it lives.
class FullDisk {
 public:
  // A write that passes the file size limit raises SIGXFSZ, which by default ends the process.
  // Ignored, it leaves the write to fail with an error that the game can handle.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Eight bytes are too few for any save. The hard limit stays as it was, because a process
    // without privileges could not raise it again.
    const rlimit full{8, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  // The limit goes first: with the old handler back while the limit still held, a write could end
  // the process.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_{};
  void (*handler_)(int);
};

TEST_F(BadSave, AFailedAutosaveIsToldAtOnceAndTheLastGoodSaveStays) {
  Store(Compact(kFullSave));
  Reboot();
  BootToTitle();
  UIManager::Instance()->开始游戏();
  WaitForPlay();
  // Saved while the disk still has room, so that the file is in the form this game writes and can
  // be compared byte for byte later.
  data()->F_保存数据();
  const std::string good = folder.Read("preferences.json");
  const float autosave = GameManager::kAutosavePeriod;
  {
    const FullDisk full;
    // Gives the autosave a change to write, and a value to look for once saving works again.
    record()._道具_102 = 99;
    EXPECT_TRUE(RunUntil([] { return !Notice().empty(); }, autosave + 1));
    EXPECT_THAT(Notice(), HasSubstr("磁盘已满"));
    EXPECT_EQ(folder.Read("preferences.json"), good);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("cannot save")));

    // Dismissed, it is not told again while the saves go on failing.
    Tap("keyboard/backspace");
    EXPECT_EQ(Notice(), "");
    RunFor(2 * autosave);
    EXPECT_EQ(Notice(), "");

    // Going home now would lose what the failed saves held: the player is asked, and may stay.
    Tap("keyboard/escape");
    WaitUntil("the pause",
              [] { return UIManager::Instance()->_当前状态_只读 == Enum_UIState::游戏暂停界面; });
    RunFor(0.5f);
    UIManager::Instance()->F_InGame_返回主页();
    EXPECT_TRUE(UIManager::Instance()->Notice().Asking());
    RunFor(0.5f);
    EXPECT_EQ(UIManager::Instance()->_当前状态_只读, Enum_UIState::游戏暂停界面);
    Tap("keyboard/escape");
    EXPECT_FALSE(UIManager::Instance()->Notice().Asking());
    RunFor(0.5f);
    EXPECT_EQ(UIManager::Instance()->_当前状态_只读, Enum_UIState::游戏暂停界面)
        << "the key that answers does not also go on with the game";
    EXPECT_EQ(folder.Read("preferences.json"), good);
  }
  // Once a save has gone through, the next failure is told again.
  UIManager::Instance()->F_InGame_继续游戏();
  WaitForPlay();
  EXPECT_TRUE(
      RunUntil([] { return Preferences::LastWrite() == StoreTrouble::None; }, autosave + 1));
  const Value onDisk = Value::Parse(folder.Read("preferences.json"), "store");
  // Unwrapped twice, first the store and then the save in it. The 99 set while the disk was full
  // was not lost with the failed saves.
  EXPECT_EQ(FromJson<PlayerItemDataInfo>(onDisk.Find(kKey)->String(), "save")._道具_102, 99);
  const FullDisk full;
  record()._道具_102 = 100;
  EXPECT_TRUE(RunUntil([] { return !Notice().empty(); }, autosave + 1));
  // Closing the window asks as well; closing it again means it.
  engine->RequestClose();
  Step();
  EXPECT_TRUE(UIManager::Instance()->Notice().Asking());
  EXPECT_FALSE(engine->QuitRequested());
  engine->RequestClose();
  Step();
  EXPECT_TRUE(engine->QuitRequested());
  TakeFaults();
}

// Where nothing can be written, the wreck is kept in the store and the store is left as it was:
// the title says so, and so does play, at the first save, and leaving asks.
TEST_F(BadSave, InAFolderThatTakesNothingTheTitleAndPlaySaySo) {
  // Takes the write permission from the folder, not from the file. Making, renaming and removing
  // files needs it, so neither a new save nor a wreck can get a file of its own.
  const auto readOnly = [&] {
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
  };
  Store(Spoilt("_周目", "1.5"));
  engine.reset();
  EXPECT_TRUE(AsPlainUser(folder, [&] {
    readOnly();
    Reboot();
    BootToTitle();
    RunFor(0.1f);
    return Notice().find("preferences.json 中的 PlayerData-0.2-unreadable") != std::string::npos;
  }));
  folder.Write("preferences.json", "garbage");
  EXPECT_TRUE(AsPlainUser(folder, [&] {
    readOnly();
    Reboot();
    BootToTitle();
    RunFor(0.1f);
    if (Notice().find("也挪不开它") == std::string::npos) return false;
    // Takes the title's line down, so that what is read after the save can only be about the save.
    Tap("keyboard/backspace");
    UIManager::Instance()->开始游戏();
    WaitForPlay();
    data()->F_保存数据();
    Step();
    return Notice().find("没有写入的权限") != std::string::npos &&
           UIManager::Instance()->Notice().AskBeforeLeaving({});
  }));
  EXPECT_EQ(folder.Read("preferences.json"), "garbage");
}

TEST_F(BadSave, AReadOnlyFolderIsToldInPlay) {
  Store(Compact(kFullSave));
  engine.reset();
  // Read after the shutdown, which may itself have written to the file.
  const std::string good = folder.Read("preferences.json");
  EXPECT_TRUE(AsPlainUser(folder, [&] {
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    Reboot();
    BootToTitle();
    UIManager::Instance()->开始游戏();
    WaitForPlay();
    record()._道具_102 = 99;
    // The first autosave comes after ten seconds of play.
    const bool told = RunUntil([] { return !Notice().empty(); }, 11);
    return told && Notice().find("没有写入的权限") != std::string::npos;
  }));
  EXPECT_EQ(folder.Read("preferences.json"), good);
}

// Valid JSON, but without a single member that a save knows, so it is kept aside whole instead of
// being read as a save full of defaults.
TEST_F(Save, ARecordWithNothingOfASaveIsNoSaveAndNumbersPastAnyValueAreMended) {
  Preferences::SetString(kKey, R"({"name": "piying", "version": 2})");
  data()->F_读取数据();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("holds none of the things that a save holds")));
  EXPECT_THAT(Notices::Take(), ElementsAre(HasSubstr("PlayerData-0.2.unreadable-1")));

  Reboot();
  // 1e999 is too large even for a double, so it is put in by editing the text, since Spoilt would
  // parse it. The search relies on the compact form, which has no space after the colon.
  std::string huge = Compact(kFullSave);
  const std::string experience = "\"_Player经验\":12.5";
  huge.replace(huge.find(experience), experience.size(), "\"_Player经验\":1e999");
  Preferences::SetString(kKey, huge);
  EXPECT_EQ(record()._Player经验, FLT_MAX);
  EXPECT_EQ(record()._上香地图ID, 104);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("which is mended")));
}

// Each of these is set aside whole, and the game goes on as new.
TEST_F(Save, EveryCutIsKeptAsideWhole) {
  const std::string full = Compact(kFullSave);
  PlayerItemDataInfo blank;
  // The cut always falls short of the end, so at least the closing brace is missing. The first
  // piece is the empty text.
  for (size_t at = 0; at < full.size(); at += 3) {
    const std::string wreck = CutAt(full, at);
    SCOPED_TRACE(wreck);
    Reboot();
    Preferences::SetString(kKey, wreck);
    data()->F_读取数据();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_EQ(ToJson(record()), ToJson(blank));
    EXPECT_EQ(Preferences::KeptAside("PlayerData-0.2.unreadable-1"), wreck);
  }
}

TEST_F(Save, ANumberTakesTheNearestThatItsMemberCanHold) {
  // Halves go to the even neighbour: 1.5 and 2.5 both become 2. Here the record is read without
  // starting play, so a level of 1e12 stops at INT_MAX and is not yet brought down to the table.
  const struct {
    const char* member;
    const char* written;
    std::function<bool(const PlayerItemDataInfo&)> read;
  } cases[] = {
      {"_周目", "1.5", [](auto& save) { return save._周目 == 2; }},
      {"_周目", "2.5", [](auto& save) { return save._周目 == 2; }},
      {"_Player等级", "1e12", [](auto& save) { return save._Player等级 == INT_MAX; }},
      {"_Player经验", "3.5e39", [](auto& save) { return save._Player经验 == FLT_MAX; }},
      {"_List_Boss已击败", R"([20101, "二", 20102.4])",
       [](auto& save) {
         // The text in the middle is dropped and 20102.4 is rounded, while the sound entry stays.
         return save._List_Boss已击败 == std::vector{20101, 20102};
       }},
      {"_Dict_精魄解锁状态",
       R"({"pairs": [{"key": 1007, "value": true}, {"key": 1007, "value": false}]})",
       [](auto& save) { return save._Dict_精魄解锁状态.At(1007); }},
  };
  for (const auto& [member, written, read] : cases) {
    SCOPED_TRACE(Format("{}: {}", member, written));
    Reboot();
    Preferences::SetString(kKey, Spoilt(member, written));
    EXPECT_TRUE(read(record()));
    EXPECT_EQ(record()._上香地图ID, 104);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("which is mended")));
  }
  // A float keeps a decimal only as closely as it can, which is no fault of the save.
  Reboot();
  // 1438.143 has no exact float, yet rounding it is not reported as mending, or nearly every play
  // time would raise a notice.
  Preferences::SetString(kKey, Spoilt("_该存档游玩时间", "1438.143"));
  EXPECT_EQ(record()._该存档游玩时间, 1438.143f);
  EXPECT_THAT(TakeFaults(), IsEmpty());
}

// One button, whose points cost 1, 2 and 1, and a fourth beyond its cap.
class Levelling : public GameTest {
 protected:
  Levelling() {
    // Buff 10 names no cost and takes 1 point, buff 20 takes 2. The list has four entries but the
    // cap is 3, so the last cannot be bought.
    data()->_SOData_PlayerLevel = ReadAs<Asset<SOData_PlayerLevel>>(Value::Parse(R"({
      "_Dict_PlayerLevel_Info_Btn": {"pairs": [
        {"key": 1, "value": {"_BtnID": 1, "_Btn_等级上限": 3, "_List_BuffID": [10, 20, 10, 10]}}]},
      "_Dict_PlayerLevel_Info": {"pairs": [
        {"key": 10, "value": {"_BuffID": 10, "_每一级数值": 1.5}},
        {"key": 20, "value": {"_BuffID": 20, "_每一级数值": 7, "_每一级消耗点数": 2}}]}})",
                                                                                 "test"));
    Step();
  }

  // Whether it was bought, and whether the points sufficed.
  static std::pair<bool, bool> Buy() {
    bool enough = false;
    const bool bought = data()->F_添加BtnID点数(1, enough);
    return {bought, enough};
  }
  static void Reach(int level) {
    data()->_玩家等级(level);
    EventArgs_Player_等级_Change::Trigger(level);
  }
};

// Each level brings one point. At level 2 the first purchase leaves 1, too little for buff 20. At
// level 6 there are 5 to spend; 2 and 1 go, and 2 remain when the cap refuses the fourth.
TEST_F(Levelling, PointsComeWithLevelsAndBuyBonusesInOrder) {
  Reach(2);
  EXPECT_EQ(Buy(), std::pair(true, true));
  EXPECT_EQ(Buy(), std::pair(false, false));
  EXPECT_EQ(data()->F_Get_PlayerLevel_Buff(1)._BuffID, 10);
  EXPECT_EQ(data()->F_Get_PlayerLevel_Buff_预选(1)._BuffID, 20);

  Reach(6);
  EXPECT_EQ(Buy(), std::pair(true, true));
  EXPECT_EQ(Buy(), std::pair(true, true));
  EXPECT_EQ(Buy(), std::pair(false, true));
  EXPECT_EQ(data()->_修行点(), 2);
  EXPECT_EQ(data()->F_Get_PlayerLevel_BuffVal(10), 0);

  // Bought bonuses count from the next start of the game: two of buff 10 make 3, where the value
  // was still 0 before.
  EventArgs_开始游戏::Trigger();
  EXPECT_EQ(data()->_修行点(), 2);
  EXPECT_EQ(data()->F_Get_PlayerLevel_BuffVal(10), 3);
  EXPECT_EQ(data()->F_Get_PlayerLevel_BuffVal(20), 7);

  data()->F_重置修行点();
  EXPECT_EQ(data()->_修行点(), 6);
  EXPECT_EQ(data()->F_Get_PlayerLevel_BuffVal(10), 0);
}

TEST_F(Levelling, ASaveThatDisagreesWithTheTableGainsNothingByIt) {
  auto& bought = record()._Player_LevelInfo;
  bought._Dict_BtnID_点数[2] = 1;  // a button that the table has lost since
  bought._Dict_BtnID_点数[1] = 9;
  data()->F_开始游戏_计算玩家加点();
  EXPECT_EQ(TakeFaults().size(), 1u);
  // Nine purchases count as the three that the cap allows, two of which are buff 10: 2 times 1.5
  // is 3, not 4.5.
  EXPECT_EQ(data()->F_Get_PlayerLevel_BuffVal(10), 3);
  EXPECT_EQ(bought._已用技能点数(), 5);

  bool enough;
  EXPECT_ANY_THROW(data()->F_添加BtnID点数(3, enough));
  // A refused button must not leave an empty entry behind, which would go into the save.
  EXPECT_FALSE(bought._Dict_BtnID_点数.Contains(3));
}

}  // namespace
}  // namespace piying
