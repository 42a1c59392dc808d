#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/global.h"

namespace piying {
namespace {

// A fault that recurs every frame must not eat the memory of a game nobody is checking on.
constexpr size_t kMostFaultsKept = 1000;

Global<bool> enabled{true};
Global<std::function<void(Log::Level, const std::string&)>> sink;
Global<std::vector<std::string>> faults;

// A fault may quote what it could not read, which can be anything up to megabytes long.
std::string Readable(const std::string& what) {
  constexpr size_t kLongest = 600;
  if (what.size() <= kLongest) return what;
  size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(what[cut]) & 0xc0) == 0x80) --cut;
  return Format("{}… ({} bytes in all)", what.substr(0, cut), what.size());
}

}  // namespace

bool Log::Enabled() { return enabled; }
void Log::SetEnabled(bool on) { enabled = on; }
void Log::SetSink(std::function<void(Level, const std::string&)> to) { sink = std::move(to); }

void Log::Write(Level level, std::string_view text, std::initializer_list<Printable> args) {
  if (!enabled) return;
  const std::string line = args.size() > 0 ? FormatList(text, args) : std::string(text);
  if (*sink) return (*sink)(level, line);
  std::fprintf(stderr, "[%s] %s\n", NameOf(level).c_str(), line.c_str());
}

void ReportFault(const std::string& what) {
  const std::string line = Readable(what);
  std::fprintf(stderr, "fault: %s\n", line.c_str());
  if (faults->size() < kMostFaultsKept) faults->push_back(line);
}

std::vector<std::string> TakeFaults() { return std::exchange(*faults, {}); }

}  // namespace piying
