#include "engine/services/preferences.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/data/value.h"
#include "engine/phases.h"

namespace piying {
namespace {

namespace fs = std::filesystem;

void WriteWhole(const fs::path& file, std::string_view text);

// Writes the store's file away from the game's frames: a flush hands over the text, and the wait
// for the disk, which a sync makes tens of milliseconds long on a busy one, is this thread's.
class Writer {
 public:
  Writer() = default;
  Writer(const Writer&) = delete;
  ~Writer() {
    Stop();
    if (live == this) live = nullptr;
  }

  // Each text is the whole store, so one still waiting gives way to the newer.
  void Hand(fs::path file, std::string text) {
    {
      const std::scoped_lock lock(mutex_);
      waiting_.emplace(std::move(file), std::move(text));
    }
    if (!thread_) Start();
    changed_.notify_all();
  }

  // Until nothing waits and nothing is being written.
  void Settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !waiting_ && !writing_; });
  }

  // How each write that has ended since the last call went, oldest first; no error for one that
  // wrote.
  std::vector<std::error_code> Ended() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(ended_, {});
  }

 private:
  void Start() {
    // A process forked from the game (a test's, or the game's own) would have this thread's
    // mutex and condition as they were, without the thread: it is ended before a fork, and each
    // process starts its own when it next has something to write.
    static const bool registered = [] {
      pthread_atfork(
          [] {
            if (live) live->Stop();
          },
          nullptr, nullptr);
      return true;
    }();
    std::ignore = registered;
    live = this;
    thread_ = std::make_unique<std::thread>([this] { Run(); });
  }

  // Writes what was handed over, and ends the thread.
  void Stop() {
    if (!thread_) return;
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_->join();
    thread_.reset();
    stopping_ = false;
  }

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return waiting_ || stopping_; });
      if (!waiting_) return;
      const auto [file, text] = *std::exchange(waiting_, std::nullopt);
      writing_ = true;
      lock.unlock();
      std::error_code outcome;
      try {
        WriteWhole(file, text);
      } catch (const std::system_error& error) {
        outcome = error.code();
      }
      lock.lock();
      writing_ = false;
      ended_.push_back(outcome);
      changed_.notify_all();
    }
  }

  static inline Writer* live = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::pair<fs::path, std::string>> waiting_;
  bool writing_ = false, stopping_ = false;
  std::vector<std::error_code> ended_;
  std::unique_ptr<std::thread> thread_;
};

struct Store {
  fs::path file;  // empty for a store that lives in memory only
  Value values{Value::Kind::Record};
  bool changed = false;
  Preferences::Opening opened;
  StoreTrouble lastWrite = StoreTrouble::None;
  int writes = 0;
  std::vector<std::pair<std::string, std::string>> keptInMemory;
  // Why a store that could not be set aside takes no saves.
  StoreTrouble abandoned = StoreTrouble::None;
  // Last, so that it has written what it holds before the rest goes.
  Writer writer;
};
Global<Store> store;

// Why it went wrong, as a player could act on it.
StoreTrouble TroubleOf(const std::error_code& error) {
  switch (error.value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return StoreTrouble::NoRoom;
    case EACCES:
    case EPERM:
      return StoreTrouble::NoPermission;
    case EROFS:
      return StoreTrouble::ReadOnly;
    case EISDIR:
    case ENOTDIR:
      return StoreTrouble::NotAFile;
    default:
      return StoreTrouble::Other;
  }
}

// A store that cannot be read, and why.
struct Unreadable {
  StoreTrouble why;
  std::string detail;
};

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : descriptor_(Check(::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  void Write(std::string_view text) const {
    while (!text.empty())
      text.remove_prefix(
          static_cast<size_t>(Check(::write(descriptor_, text.data(), text.size()))));
  }
  void Sync() const { Check(::fsync(descriptor_)); }

  // The whole of a plain file of at most `most` bytes; anything else is Unreadable.
  std::string ReadAll(long long most) const {
    struct stat status {};
    Check(::fstat(descriptor_, &status));
    if (S_ISDIR(status.st_mode)) throw Unreadable{StoreTrouble::NotAFile, "it is a folder"};
    if (!S_ISREG(status.st_mode))
      throw Unreadable{StoreTrouble::NotAFile, "it is not a plain file"};
    if (status.st_size > most)
      throw Unreadable{StoreTrouble::TooLarge, Format("it holds {} bytes", status.st_size)};
    // One more than it holds, to see it grow.
    std::string text(static_cast<size_t>(status.st_size) + 1, '\0');
    size_t got = 0;
    while (got < text.size()) {
      const auto read = Check(::read(descriptor_, text.data() + got, text.size() - got));
      if (read == 0) break;
      got += static_cast<size_t>(read);
    }
    // It grew while it was read.
    if (got > static_cast<size_t>(status.st_size))
      throw Unreadable{StoreTrouble::TooLarge, "it grew while it was read"};
    text.resize(got);
    return text;
  }

 private:
  template <class Result>
  static Result Check(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
  }

  int descriptor_;
};

void WriteWhole(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  // A draft of our own: a second game flushing into the same folder must not write into ours.
  const fs::path draft = fs::path(file) += Format(".{}.new", ::getpid());
  try {
    const OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    out.Write(text);
    out.Sync();
  } catch (const std::system_error&) {
    // A torn draft would only hold on to the little room that a full disk has left.
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
  fs::rename(draft, file);
  // So that the new name, too, outlasts a power cut. Without it the old file still stands.
  try {
    OpenFile(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
  } catch (const std::system_error&) {
  }
}

Value ReadStore(const fs::path& file) {
  std::string text;
  try {
    // Not blocking: the name may stand for a pipe that nobody writes to.
    text = OpenFile(file, O_RDONLY | O_NONBLOCK | O_NOCTTY).ReadAll(Preferences::kLargestStore);
  } catch (const std::system_error& error) {
    throw Unreadable{TroubleOf(error.code()), error.code().message()};
  }
  try {
    Value values = Value::Parse(text, file.filename().string());
    values.Members();
    return values;
  } catch (const ContentError& error) {
    throw Unreadable{StoreTrouble::NotJson, error.what()};
  }
}

// Under a name that no earlier wreck has.
void SetAside(const fs::path& file, const Unreadable& why) {
  std::error_code error;
  fs::path aside;
  for (int n = 1;
       aside.empty() || fs::symlink_status(aside, error).type() != fs::file_type::not_found; ++n)
    aside = fs::path(file) += Format(".unreadable-{}", n);
  fs::rename(file, aside, error);
  store->opened = {why.why, why.detail, error ? "" : aside.filename().string()};
  if (error) {
    store->file.clear();
    store->abandoned = TroubleOf(error);
  }
  ReportFault(Format(
      "the preference store cannot be read ({}: {}); {}", NameOf(why.why), why.detail,
      error ? "it is left alone, and nothing will be saved" : "it is kept as " + aside.string()));
}

template <class T>
T Get(const std::string& key, T otherwise, T (*read)(const Value&)) {
  try {
    const Value* value = store->values.Find(key);
    return value ? read(*value) : otherwise;
  } catch (const ContentError&) {
    return otherwise;
  }
}

void Set(const std::string& key, Value value) {
  store->values.Set(key, std::move(value));
  store->changed = true;
}

// What a game that was killed while it flushed left behind.
void SweepDrafts(const fs::path& file) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
    // Drafts of the store and of what was kept beside it: "<name>.<pid>.new".
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".new")) continue;
    const size_t dot = name.rfind('.', name.size() - 5);
    if (dot == name.npos) continue;
    const std::string drafted = name.substr(0, dot);
    if (drafted != file.filename().string() && drafted.find(".unreadable-") == drafted.npos)
      continue;
    const std::string pid = name.substr(dot + 1, name.size() - dot - 5);
    const bool digits =
        !pid.empty() && pid.size() < 10 && pid.find_first_not_of("0123456789") == pid.npos;
    if (digits && ::kill(std::stoi(pid), 0) != 0 && errno == ESRCH) fs::remove(entry, error);
  }
}

bool HoldsExactly(const fs::path& file, std::string_view text) {
  std::error_code error;
  if (fs::file_size(file, error) != text.size() || error) return false;
  try {
    return OpenFile(file, O_RDONLY | O_NONBLOCK).ReadAll(Preferences::kLargestStore) == text;
  } catch (...) {
    return false;
  }
}

}  // namespace

void phases::OpenPreferences(const std::string& folder) {
  if (folder.empty()) return;
  const fs::path file = store->file = fs::absolute(folder) / "preferences.json";
  SweepDrafts(file);
  if (std::error_code error; fs::symlink_status(file, error).type() == fs::file_type::not_found)
    return;
  try {
    store->values = ReadStore(file);
  } catch (const Unreadable& why) {
    SetAside(file, why);
  }
}

bool Preferences::Has(const std::string& key) { return store->values.Find(key); }

std::vector<std::string> Preferences::Keys() {
  std::vector<std::string> keys;
  for (const Value& member : store->values.Members()) keys.push_back(member.Key());
  return keys;
}

std::string Preferences::GetString(const std::string& key, const std::string& otherwise) {
  return Get<std::string>(key, otherwise, [](const Value& value) { return value.String(); });
}

int Preferences::GetInt(const std::string& key, int otherwise) {
  return Get<int>(key, otherwise, [](const Value& value) { return value.Int(); });
}

float Preferences::GetFloat(const std::string& key, float otherwise) {
  return Get<float>(key, otherwise, [](const Value& value) { return value.Float(); });
}

std::string Preferences::GetText(const std::string& key) {
  const Value* value = store->values.Find(key);
  if (!value) return "";
  return value->Is(Value::Kind::String) ? value->String() : value->Print();
}

void Preferences::SetString(const std::string& key, std::string value) {
  Set(key, Value(std::move(value)));
}
void Preferences::SetInt(const std::string& key, int value) { Set(key, Value(value)); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, Value(value)); }

void Preferences::Delete(const std::string& key) {
  store->values.Erase(key);
  store->changed = true;
}

namespace {

// Takes in how the writes that have ended went.
void Collect() {
  for (const std::error_code& error : store->writer.Ended()) {
    const StoreTrouble before = store->lastWrite;
    ++store->writes;
    if (!error) {
      store->lastWrite = StoreTrouble::None;
      continue;
    }
    store->lastWrite = TroubleOf(error);
    // The next flush tries again.
    store->changed = true;
    // Once for each run of failures, not at every try.
    if (store->lastWrite != before)
      ReportFault(Format("cannot save {}: {}", store->file.string(), error.message()));
  }
}

}  // namespace

void Preferences::Flush() {
  Collect();
  if (!store->changed) return;
  // A store left where it was is never written over: every flush fails, and says why.
  if (store->file.empty() && store->abandoned != StoreTrouble::None) {
    ++store->writes;
    store->lastWrite = store->abandoned;
    return;
  }
  if (store->file.empty()) return;
  store->changed = false;
  store->writer.Hand(store->file, store->values.Print());
}

void Preferences::Settle() {
  store->writer.Settle();
  Collect();
}

const Preferences::Opening& Preferences::Opened() { return store->opened; }
StoreTrouble Preferences::LastWrite() {
  Collect();
  return store->lastWrite;
}
int Preferences::Writes() {
  Collect();
  return store->writes;
}

std::string Preferences::KeepAside(const std::string& name, std::string_view text) {
  const auto nth = [&](int n) { return Format("{}.unreadable-{}", name, n); };
  if (store->file.empty()) {
    auto& kept = store->keptInMemory;
    for (const auto& [fileName, held] : kept) {
      if (held == text && fileName.starts_with(name + ".")) return fileName;
    }
    return kept.emplace_back(nth(static_cast<int>(kept.size()) + 1), text).first;
  }
  const fs::path folder = store->file.parent_path();
  try {
    for (int n = 1;; ++n) {
      const fs::path aside = folder / nth(n);
      std::error_code error;
      if (fs::symlink_status(aside, error).type() == fs::file_type::not_found) {
        WriteWhole(aside, text);
        return aside.filename().string();
      }
      if (HoldsExactly(aside, text)) return aside.filename().string();
    }
  } catch (const std::system_error& error) {
    ReportFault(Format("cannot keep the unreadable {} beside {}: {}", name, store->file.string(),
                       error.code().message()));
    return "";
  }
}

std::string Preferences::KeptAside(const std::string& fileName) {
  if (store->file.empty()) {
    for (const auto& [name, text] : store->keptInMemory) {
      if (name == fileName) return text;
    }
    return "";
  }
  try {
    return OpenFile(store->file.parent_path() / fileName, O_RDONLY | O_NONBLOCK)
        .ReadAll(kLargestStore);
  } catch (...) {
    return "";
  }
}

}  // namespace piying
