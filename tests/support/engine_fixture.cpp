/*
 * Boots the real engine for each test and drives it frame by frame. Every way of passing time and
 * every button or click ends in Step, which runs one frame and then waits for saves to settle.
 * Sounds go to the recording host and log lines to `log`. Faults are checked when the engine is
 * replaced and when the test ends, so a test that expects one must take it first.
 */
#include "support/engine_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/services/preferences.h"
#include "game/types.h"
#include "platform/desktop.h"

namespace piying {

namespace fs = std::filesystem;

int RecordingHost::TimesPlayed(const std::string& path) const {
  return static_cast<int>(std::ranges::count_if(sounds, [&](const SoundCommand& command) {
    // A command may come without a sound, so that is tested before its path is read.
    return command.sound && command.sound->path == path;
  }));
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "piying-XXXXXX") {
  // mkdtemp replaces the X's inside path_ itself, so path() then gives the folder's real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() { fs::remove_all(path_); }

bool AsPlainUser(const TemporaryFolder& folder, const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  // The folder is that user's own, as a player's data folder is theirs.
  constexpr uid_t kNobody = 65534;
  // lchown changes a link itself and not what it points to, so nothing outside the folder changes
  // hands.
  for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return false;
  if (lchown(folder.path().c_str(), kNobody, kNobody) != 0) return false;
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    // The group goes first: once the user is no longer root, the process may not change its group.
    const bool passed = setgid(kNobody) == 0 && setuid(kNobody) == 0 && check();
    // _exit leaves without the exit handlers and destructors that the child has copied from the
    // test program. Only this one bit reaches the parent, so what `check` changes in memory is
    // lost.
    _exit(passed ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void TemporaryFolder::Write(const std::string& name, std::string_view text) const {
  const fs::path file = fs::path(path_) / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A file that is missing reads as empty text.
std::string TemporaryFolder::Read(const std::string& name) const {
  std::ostringstream text;
  text << std::ifstream(fs::path(path_) / name, std::ios::binary).rdbuf();
  return text.str();
}

EngineTest::EngineTest()
    : options{
          .content = {platform::ContentFolder()}, .registerTypes = RegisterTypes, .host = &host} {
  Reboot();
}

EngineTest::~EngineTest() { EXPECT_THAT(TakeFaults(), testing::IsEmpty()); }

void EngineTest::Reboot() {
  if (engine) {
    // Taken before the old engine goes, so that its faults are not lost with it or laid to the new
    // one.
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  }
  // emplace destroys the old engine before it builds the next, so two never exist at once.
  engine.emplace(options);
  Log::SetSink([this](Log::Level, const std::string& line) { log.push_back(line); });
}

void EngineTest::RebootWithSettings(
    const TemporaryFolder& folder,
    const std::vector<std::pair<std::string, std::string>>& changes) {
  std::ostringstream text;
  // The last folder is the lowest layer, hence the shipped settings, even when an earlier call has
  // already put a changed file on top. Changes therefore do not add up from call to call.
  text << std::ifstream(fs::path(options.content.back()) / "settings.json", std::ios::binary)
              .rdbuf();
  std::string settings = text.str();
  // Replaces the first place found, one change after another, so a later change sees the text as
  // the earlier ones left it.
  for (const auto& [from, to] : changes) {
    const size_t at = settings.find(from);
    if (at == std::string::npos) throw std::runtime_error("the settings do not say " + from);
    settings.replace(at, from.size(), to);
  }
  folder.Write("settings.json", settings);
  // A second call with the same folder does not list it twice.
  if (options.content.front() != folder.path())
    options.content.insert(options.content.begin(), folder.path());
  Reboot();
}

Ref<Object> EngineTest::Make(std::string_view json, const Placement& placement) {
  return CopyTree(*BuildTree(Resources::Extended(Value::Parse(json, "test"))), placement);
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    engine->Step();
    Preferences::Settle();
  }
}

// Rounded to whole frames: 0.25 seconds are 15, and anything under half a frame is none.
void EngineTest::RunFor(float seconds) { Step(RoundToInt(seconds / Clock::kUnscaledDelta)); }

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
  // Asks before each frame, so a condition that already holds costs no time. The last question,
  // after the loop, catches one that came true on the final frame, and means that `done` may be
  // asked twice in a row.
  for (int left = RoundToInt(seconds / Clock::kUnscaledDelta); left > 0 && !done(); --left) Step();
  return done();
}

void EngineTest::Press(const std::string& control) {
  engine->Post(ControlEvent{control, 1});
  Step();
}

void EngineTest::Release(const std::string& control) {
  engine->Post(ControlEvent{control, 0});
  Step();
}

void EngineTest::Tap(const std::string& control) {
  Press(control);
  Release(control);
}

void EngineTest::Click(const Object& object, int pointer) {
  // Worked out once, before the press: if the object moves when pressed, the release still lands
  // on the old spot.
  const Vec2 middle = object.ToWorld()(object.Bounds().Center());
  for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
    engine->Post(PointerEvent{phase, middle, pointer});
    Step();
  }
}

}  // namespace piying
