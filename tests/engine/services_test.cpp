// The preference store under every mishap, sound commands, links and the publisher.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/canvas/controls.h"
#include "engine/core/clock.h"
#include "engine/input/actions.h"
#include "engine/services/application.h"
#include "engine/services/intermission.h"
#include "engine/services/preferences.h"
#include "engine/services/publisher.h"
#include "engine/witness.h"

namespace piying {
namespace {

using testing::AllOf;

// The preference tests share a data folder inside the test's own temporary folder, so what one
// boot writes the next boot reads, and tests can plant or inspect the files directly.
class PreferenceStore : public WitnessTest {
 protected:
  PreferenceStore() {
    // The base constructor has already booted once without this folder, so the option takes effect
    // only through the Reboot that follows it.
    options.dataFolder = files.path() + "/data";
    Reboot();
  }
  // The body of a derived destructor runs before the members of its base are destroyed, so this
  // last reboot still finds the folder that `files` holds.
  ~PreferenceStore() override { Reboot(); }
};

// There is no Flush here: the reboot alone must carry the values over. The float is compared
// exactly, so its text form may lose no bits, and a key that holds a string answers an integer
// read with the given default.
TEST_F(PreferenceStore, OutlivesTheBoot) {
  Preferences::SetString("存档", "{\"名\": \"悟空\\n\"}");
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetInt("least", INT_MIN);
  Preferences::SetInt("gone", 1);
  Preferences::Delete("gone");
  Reboot();
  EXPECT_EQ(Preferences::GetString("存档"), "{\"名\": \"悟空\\n\"}");
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetInt("least"), INT_MIN);
  EXPECT_EQ(Preferences::GetInt("存档", 7), 7);
  EXPECT_FALSE(Preferences::Has("gone"));
}

// The length of "bulk" is worked out from "n", so the two betray a mixture of flushes: n = 8 goes
// with 50000 + 1 * 9000 = 59000 characters. A torn file, or an "n" from one flush beside a "bulk"
// of another length, breaks the equation checked after each kill.
TEST_F(PreferenceStore, HoldsOneWholeFlushWheneverTheGameIsKilled) {
  const auto save = [](int n) {
    Preferences::SetString("bulk", std::string(50000 + n % 7 * 9000, 'x'));
    Preferences::SetInt("n", n);
    Preferences::Flush();
  };
  // Without a first complete save, a game killed before its first flush ended would leave no
  // "bulk" at all, and its size of 0 would not match the 50000 expected for n = 0.
  save(0);
  for (int round = 0; round < 30; ++round) {
    const pid_t game = fork();
    // A failed fork gives -1, and kill with -1 signals every process it may reach, so the test has
    // to stop before that.
    ASSERT_GE(game, 0);
    // Only the child has game == 0, and it saves until it is killed, so it never runs the rest of
    // the test. The parent skips the loop.
    for (int n = 0; game == 0; ++n) save(n);
    // The wait grows from 1000 to 11730 microseconds over the rounds, so that the kill falls at
    // different moments of a write.
    usleep(1000 + round * 370);
    kill(game, SIGKILL);
    // The child must be gone before the parent opens the store, or it could still be writing while
    // the parent reads.
    waitpid(game, nullptr, 0);
    Reboot();
    ASSERT_EQ(Preferences::GetString("bulk").size(), 50000 + Preferences::GetInt("n") % 7 * 9000);
  }
  // The drafts of the killed games are swept away.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.path() + "/data"), {}), 1);
}

// A player who starts the game twice has two of them flushing into one folder.
TEST_F(PreferenceStore, TwoGamesOnOneStoreNeverMixTheirFlushes) {
  // Here too the length follows from "n": n = 4 goes with 40000 + 4 * 30000 = 160000 characters.
  // The lengths differ widely, so a short flush written over a long one would show.
  for (int round = 0; round < 20; ++round) {
    pid_t games[2];
    for (const int game : {0, 1}) {
      games[game] = fork();
      ASSERT_GE(games[game], 0);
      // The first child never leaves this loop and so never reaches the second fork; both games
      // are children of the test.
      for (int n = 0; games[game] == 0; ++n) {
        Preferences::SetString("bulk", std::string(40000 + n % 5 * 30000, "ab"[game]));
        Preferences::SetInt("n", n);
        Preferences::Flush();
      }
    }
    usleep(25000);
    // Both games are ended and reaped before the reboot, so nobody else writes while the store is
    // read.
    for (const pid_t game : games) {
      kill(game, SIGKILL);
      waitpid(game, nullptr, 0);
    }
    Reboot();
    ASSERT_EQ(Preferences::GetString("bulk").size(), 40000 + Preferences::GetInt("n") % 5 * 30000);
  }
}

// The full disk is imitated by a limit on file size. The failed save must leave the old file byte
// for byte, remove its own draft, and keep the new value waiting for a later write.
TEST_F(PreferenceStore, KeepsItsLastGoodContentsOnAFullDiskAndTriesAgain) {
  Preferences::SetInt("level", 1);
  Preferences::Flush();
  Preferences::Settle();
  const std::string good = files.Read("data/preferences.json");

  // The new file is cut off half way.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The text {"level":2} takes 11 bytes, so a limit of 8 stops it in the middle. Only the soft
  // limit is lowered; with the hard limit untouched it can be raised again.
  const rlimit full{8, usual.rlim_max};
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that the store can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  Preferences::SetInt("level", 2);
  setrlimit(RLIMIT_FSIZE, &full);
  Preferences::Flush();
  // The write has to end while the limit still holds; if the limit were lifted first, the save
  // might succeed.
  Preferences::Settle();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("cannot save")));
  EXPECT_EQ(files.Read("data/preferences.json"), good);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.path() + "/data"), {}), 1);

  // The file still says 1, so the 2 read after this reboot can only come from the unsaved value
  // being written once there is room.
  Reboot();
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferenceStore, SetsGarbageAsideAndNeverOverwritesIt) {
  // An empty file, a text cut short, valid JSON that is not an object, and bytes with a zero among
  // them. The last needs its length of 3, since a string made from the bare literal would end at
  // the zero.
  const std::string wrecks[] = {"", "{\"level\": 1", "[1]", std::string("\xff\0\xfe", 3)};
  for (const std::string& wreck : wrecks) {
    files.Write("data/preferences.json", wreck);
    Reboot();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_FALSE(Preferences::Has("level"));
    Preferences::SetInt("level", 1);
    // Saving now leaves nothing pending for the next round's reboot to write in place of the next
    // wreck.
    Preferences::Flush();
    Preferences::Settle();
  }
  // The names count from 1 in the order of the boots, so wrecks[0] is found under "-1". Had a
  // number been used twice, an earlier wreck would be lost.
  for (size_t i = 0; i < std::size(wrecks); ++i)
    EXPECT_EQ(files.Read(Format("data/preferences.json.unreadable-{}", i + 1)), wrecks[i]);
}

// What is in the store's place, and what the game must say of it.
TEST_F(PreferenceStore, SaysWhyItCouldNotBeReadAndSetsItAsideUnread) {
  const std::string data = files.path() + "/data", store = data + "/preferences.json";
  // Each case puts something in the store's path, then names the reason and a part of the detail
  // expected. The zero device never ends, so it must be known by its kind and not by reading it; 9
  // << 20 is the 9437184 bytes of the next case; and "oops" stands after two spaces in the third
  // line, hence 3:3.
  const struct {
    const char* what;
    std::function<void()> make;
    StoreTrouble why;
    const char* detail;
  } cases[] = {
      {"a folder", [&] { std::filesystem::create_directories(store + "/inside"); },
       StoreTrouble::NotAFile, "folder"},
      {"the endless zero device", [&] { std::filesystem::create_symlink("/dev/zero", store); },
       StoreTrouble::NotAFile, "not a plain file"},
      {"too large", [&] { files.Write("data/preferences.json", std::string(9 << 20, ' ')); },
       StoreTrouble::TooLarge, "9437184 bytes"},
      {"not JSON", [&] { files.Write("data/preferences.json", "{\n  \"level\": 1,\n  oops\n}"); },
       StoreTrouble::NotJson, "preferences.json:3:3: syntax error"},
  };
  int n = 0;
  for (const auto& wreck : cases) {
    SCOPED_TRACE(wreck.what);
    wreck.make();
    Reboot();
    EXPECT_EQ(Preferences::Opened().why, wreck.why);
    EXPECT_THAT(Preferences::Opened().detail, HasSubstr(wreck.detail));
    // The counter goes up here, once a case, and from then on also serves as the level saved and
    // read back in that case.
    EXPECT_EQ(Preferences::Opened().keptAs, Format("preferences.json.unreadable-{}", ++n));
    EXPECT_THAT(TakeFaults(),
                ElementsAre(AllOf(HasSubstr("cannot be read"), HasSubstr(NameOf(wreck.why)))));
    // The game goes on, and saves anew beside what it set aside.
    Preferences::SetInt("level", n);
    Preferences::Flush();
    Preferences::Settle();
    EXPECT_EQ(Preferences::LastWrite(), StoreTrouble::None);
    Reboot();
    EXPECT_EQ(Preferences::GetInt("level"), n);
    EXPECT_EQ(Preferences::Opened().why, StoreTrouble::None);
    // The path must be free for the next case, because create_symlink fails where something
    // already exists.
    std::filesystem::remove(store);
  }
  // The folder still has its contents and the link is still a link, so things are moved aside as
  // they are and not copied through.
  EXPECT_TRUE(std::filesystem::is_directory(data + "/preferences.json.unreadable-1/inside"));
  EXPECT_TRUE(std::filesystem::is_symlink(data + "/preferences.json.unreadable-2"));
}

TEST_F(PreferenceStore, AStoreThatMayNotBeReadIsSaidToBeSo) {
  files.Write("data/preferences.json", R"({"level": 3})");
  std::filesystem::permissions(files.path() + "/data/preferences.json",
                               std::filesystem::perms::none);
  // Permission bits do not hold back the superuser, so the check is made as a plain user. Its
  // three conditions are joined into the one result that the callback returns.
  EXPECT_TRUE(AsPlainUser(files, [&] {
    Reboot();
    return Preferences::Opened().why == StoreTrouble::NoPermission &&
           Preferences::Opened().keptAs == "preferences.json.unreadable-1" &&
           !Preferences::Has("level");
  }));
}

// Each round sets a different level, so each flush has something to write and counts as a try,
// while the same trouble is reported only the first time.
TEST_F(PreferenceStore, AFailedFlushSaysWhyOnceAndCountsEveryTry) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{8, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  for (int n = 1; n <= 3; ++n) {
    Preferences::SetInt("level", n);
    Preferences::Flush();
    Preferences::Settle();
    EXPECT_EQ(Preferences::LastWrite(), StoreTrouble::NoRoom);
    EXPECT_EQ(Preferences::Writes(), n);
  }
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("cannot save")));
  // Nothing was set since the last failure, yet this flush still writes: the level 3 that could
  // not be saved is still pending, which makes it the fourth try.
  Preferences::Flush();
  Preferences::Settle();
  EXPECT_EQ(Preferences::LastWrite(), StoreTrouble::None);
  EXPECT_EQ(Preferences::Writes(), 4);
  // Nothing new to write is no try.
  Preferences::Flush();
  Preferences::Settle();
  EXPECT_EQ(Preferences::Writes(), 4);
}

// The disk's wait is not the frame's: a flush returns while the write it handed over is held up,
// and what that write came to is known once it has ended.
TEST_F(PreferenceStore, AFlushReturnsWhileTheDiskIsBusyAndItsOutcomeComesLater) {
  Preferences::SetInt("level", 1);
  Preferences::Flush();
  Preferences::Settle();
  // The next draft's name holds a pipe, whose writer waits until someone reads it; and a pipe
  // cannot be synced, so that write fails.
  const std::string draft = files.path() + Format("/data/preferences.json.{}.new", getpid());
  // Opening a pipe for writing blocks until a reader opens it, so the write stays held up for the
  // second that the reader sleeps. The name must match the store's draft exactly, with the process
  // id in it.
  ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
  std::string drafted;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const int pipe = open(draft.c_str(), O_RDONLY);
    char buffer[256];
    // A read gives 0 once the writer has closed the pipe, so the loop ends with the whole draft
    // collected.
    for (ssize_t got; (got = read(pipe, buffer, sizeof buffer)) > 0;)
      drafted.append(buffer, static_cast<size_t>(got));
    close(pipe);
  });
  Preferences::SetInt("level", 2);
  const auto start = std::chrono::steady_clock::now();
  Preferences::Flush();
  // The write cannot go on for about a second, so a flush that waited for it would exceed these
  // 500 milliseconds. The count and the outcome still belong to the first flush.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(Preferences::Writes(), 1);
  EXPECT_EQ(Preferences::LastWrite(), StoreTrouble::None);
  // The text belongs to the reader thread until it is joined; only then may it be compared here.
  reader.join();
  Preferences::Settle();
  EXPECT_EQ(drafted, R"({"level":2})");
  EXPECT_EQ(Preferences::Writes(), 2);
  EXPECT_EQ(Preferences::LastWrite(), StoreTrouble::Other);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("cannot save")));
  // The failed write is tried again, and the pipe is gone with its draft.
  Preferences::Flush();
  Preferences::Settle();
  EXPECT_EQ(Preferences::LastWrite(), StoreTrouble::None);
  Reboot();
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

// The same text under the same name gets back the file it already has, while a new text gets the
// next number. "broken" is thus "-1" both times, although "other" came between.
TEST_F(PreferenceStore, KeepsATextAsideOnceInAFileOfItsOwn) {
  Preferences::SetInt("level", 1);
  Preferences::Flush();
  Preferences::Settle();
  const std::string store = files.Read("data/preferences.json");
  EXPECT_EQ(Preferences::KeepAside("save", "broken"), "save.unreadable-1");
  EXPECT_EQ(Preferences::KeepAside("save", "other"), "save.unreadable-2");
  EXPECT_EQ(Preferences::KeepAside("save", "broken"), "save.unreadable-1");
  EXPECT_EQ(files.Read("data/save.unreadable-1"), "broken");
  EXPECT_EQ(Preferences::KeptAside("save.unreadable-2"), "other");
  // The store itself does not carry it, so no later flush writes it again.
  EXPECT_EQ(files.Read("data/preferences.json"), store);
}

using Services = WitnessTest;

TEST_F(Services, OnlyWebLinksOpen) {
  files.Write("settings.json", R"({"drawLayers": ["a"], "actorLayer": "a",
    "links": {"web": "https://example.org", "empty": "", "file": "file:///etc/passwd"}})");
  // The settings were written after the fixture's boot, so they count only from this reboot on. Of
  // the three links, the empty one neither opens nor raises a fault.
  Reboot();
  for (const char* link : {"web", "empty", "file"}) Application::OpenLink(link);
  EXPECT_THAT(host.urls, ElementsAre("https://example.org"));
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("\"file\"")));
}

// The offline stand-in's rewarded video, two seconds of it here, over a menu of one button.
class RewardedVideos : public WitnessTest {
 protected:
  // Both files must be there before the reboot, and the witness and menu can only be made after
  // it, since they live in the world of that boot.
  RewardedVideos() {
    files.Write("settings.json", R"({"drawLayers": ["a"], "actorLayer": "a",
      "rewardedVideo": {"intermission": "video", "seconds": 2}})");
    files.Write("video.json", R"({"anchor": [0, 0, 1, 1], "Canvas": {"order": 9, "modal": true},
      "Image": {"takesPointer": true}, "Intermission": {"countdown": "left", "leave": "leave"},
      "children": [{"name": "left", "size": [200, 60], "Text": {}},
        {"name": "leave", "anchor": [0.5, 0], "position": [0, 100], "size": [200, 80], "Button": {}}]})");
    Reboot();
    a = Watch("a");
    menu = Make(R"({"Canvas": {}, "anchor": [0, 0, 1, 1],
      "children": [{"name": "go", "size": [200, 80], "Button": {}}]})");
    menu->Find("go")->Get<Button>()->onClick.Add(a, [this] { a->Note("click", "go"); });
    Publisher::Get().SetRewardHandler(
        "wine", {a, [this](const std::string& id) { a->Note("reward", id); }});
  }
  // Looked up anew at every call, so it is empty once the video has closed. Left() relies on one
  // being shown.
  static Ref<Intermission> Showing() { return FindInWorld<Intermission>(); }
  static std::string Left() { return Showing()->object().Find("left")->Get<Text>()->text; }

  Ref<Witness> a;
  Ref<Object> menu;
};

// The times lie close on either side of the two seconds: 1 + 0.95 and a single step fall just
// short of them, and another 0.1 passes them. The second request while one shows adds neither a
// video nor a reward.
TEST_F(RewardedVideos, PayOnlyOnceSatOutAndNothingIfLeftEarly) {
  Publisher::Get().ShowRewardedVideo("wine");
  Publisher::Get().ShowRewardedVideo("wine");
  Step();
  EXPECT_EQ(WorldRoot().GetAllInChildren<Intermission>().size(), 1u) << "one at a time";
  EXPECT_EQ(Left(), "2");
  RunFor(1);
  EXPECT_EQ(Left(), "1");
  RunFor(0.95f);
  EXPECT_THAT(Heard({"reward"}), IsEmpty());
  RunFor(0.1f);
  EXPECT_THAT(Heard({"reward"}), ElementsAre("a: reward wine"));
  EXPECT_FALSE(Showing());

  // Nor does it count while the window is behind another.
  Publisher::Get().ShowRewardedVideo("wine");
  engine->Post(FocusEvent{false});
  // These five seconds would end the video twice over if they counted. After them 1.9 seconds are
  // still too few, and 0.2 more are enough.
  RunFor(5);
  engine->Post(FocusEvent{true});
  RunFor(1.9f);
  EXPECT_TRUE(Showing());
  RunFor(0.2f);
  EXPECT_THAT(Heard({"reward"}), ElementsAre("a: reward wine"));

  for (const std::string way : {"keyboard/escape", "gamepad/east", "leave"}) {
    Publisher::Get().ShowRewardedVideo("wine");
    RunFor(1.5f);
    way == "leave" ? Click(*Showing()->object().Find("leave"), 1) : Tap(way);
    EXPECT_FALSE(Showing()) << way;
    // Together with the 1.5 seconds already watched this passes the full length, so a countdown
    // still running after the exit would pay here.
    RunFor(2);
    EXPECT_THAT(Heard({"reward"}), IsEmpty()) << way;
  }
}

// As under a video on a phone; and what it found is given back as it was.
TEST_F(RewardedVideos, WhileOneShowsTheGameStandsStillHearsNothingAndIsSilent) {
  // A scale other than 1 shows that the earlier value is put back, and not merely the usual one.
  Clock::SetTimeScale(0.5f);
  Make(R"({"AudioSource": {"ignoresListenerPause": true}})");
  InputActions actions(R"({"maps": [{"name": "m", "actions": [
    {"name": "strike", "bindings": [{"control": "keyboard/j"}]}]}]})",
                       "test");
  actions.Find("strike")->started.Add(a, [this](const InputAction&) { a->Note("strike"); });
  actions.Enable();
  Interface::Select(menu->Find("go"));
  // Emptied so that the last sound looked at below was reported after the video began.
  host.sounds.clear();

  Publisher::Get().ShowRewardedVideo("wine");
  EXPECT_EQ(Clock::TimeScale(), 0);
  ASSERT_FALSE(host.sounds.empty());
  EXPECT_TRUE(host.sounds.back().paused) << "even music that ignores the listener's pause";
  Tap("keyboard/j");
  Tap("keyboard/enter");
  Click(*menu->Find("go"));
  Tap("keyboard/down");
  EXPECT_EQ(Interface::Selected(), Showing()->object().Find("leave")) << "arrows reach only it";
  EXPECT_THAT(Heard({"strike", "click"}), IsEmpty());

  // The key goes down during the video and stays down past its end. The action must not start when
  // input returns, only at the next press after a release.
  Press("keyboard/j");
  // Game time stands still at scale 0, yet the video ends after its two seconds, so its countdown
  // does not follow the scaled clock.
  RunFor(2);
  EXPECT_FALSE(Showing());
  EXPECT_EQ(Clock::TimeScale(), 0.5f);
  EXPECT_FALSE(host.sounds.back().paused);
  EXPECT_EQ(Interface::Selected(), menu->Find("go"));
  EXPECT_THAT(Heard({"strike"}), IsEmpty()) << "a key held through it counts once let go";
  Release("keyboard/j");
  Tap("keyboard/j");
  EXPECT_THAT(Heard({"strike"}), ElementsAre("a: strike"));
}

TEST_F(Services, ACopiedSourceIsItsOwnAndMayIgnoreTheListenersPause) {
  const auto effects = Make(R"({"AudioSource": {}})");
  // The flag is set on the copy alone. The pause then reaches the first source and not the second,
  // which shows that they share neither the setting nor the voice.
  CopyTree(*effects)->Get<AudioSource>()->SetIgnoresListenerPause(true);
  host.sounds.clear();
  SetListenerPaused(true);
  ASSERT_EQ(host.sounds.size(), 2);
  EXPECT_NE(host.sounds[0].source, host.sounds[1].source);
  EXPECT_TRUE(host.sounds[0].paused);
  EXPECT_FALSE(host.sounds[1].paused);
}

}  // namespace
}  // namespace piying
