#include "engine/services/preferences.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/data/value.h"
#include "engine/phases.h"

namespace piying {
namespace {

namespace fs = std::filesystem;

struct Store {
  fs::path file;  // empty for a store that lives in memory only
  Value values{Value::Kind::Record};
  bool changed = false;
};
Global<Store> store;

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

// Under a name that no earlier wreck has.
void SetAside(const fs::path& file, const std::string& why) {
  std::error_code error;
  fs::path aside;
  for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
    aside = fs::path(file) += Format(".unreadable-{}", n);
  fs::rename(file, aside, error);
  if (error) store->file.clear();
  ReportFault(Format(
      "the preference store cannot be read ({}); {}", why,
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
    const std::string name = entry.path().filename().string(),
                      head = file.filename().string() + ".";
    if (!name.starts_with(head) || !name.ends_with(".new")) continue;
    const std::string pid = name.substr(head.size(), name.size() - head.size() - 4);
    const bool digits =
        !pid.empty() && pid.size() < 10 && pid.find_first_not_of("0123456789") == pid.npos;
    if (digits && ::kill(std::stoi(pid), 0) != 0 && errno == ESRCH) fs::remove(entry, error);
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
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    Value values = Value::Parse(text.str(), file);
    values.Members();
    store->values = std::move(values);
  } catch (const std::exception& error) {
    SetAside(file, error.what());
  }
}

bool Preferences::Has(const std::string& key) { return store->values.Find(key); }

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

void Preferences::Flush() {
  if (store->file.empty() || !store->changed) return;
  try {
    WriteWhole(store->file, store->values.Print());
    store->changed = false;
  } catch (const std::system_error& error) {
    ReportFault(Format("cannot save {}: {}", store->file.string(), error.code().message()));
  }
}

}  // namespace piying
