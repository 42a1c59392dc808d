#include "dev/readings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/text.h"
#include "platform/desktop.h"

namespace piying::dev {
namespace {

// The number at the start of `text`, after any blanks; 0 if there is none.
double NumberAt(std::string_view text) {
  text = Trim(text);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Calls `each` with the time that each line holding `opening` gives after it, in milliseconds, in
// seconds.
template <class Each>
void ForEachTime(std::string_view log, std::string_view opening, Each each) {
  for (const std::string_view line : Split(log, '\n')) {
    const size_t at = line.find(opening);
    if (at != std::string_view::npos) each(NumberAt(line.substr(at + opening.size())) / 1e3);
  }
}

}  // namespace

std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

double PeakMegabytes(std::string_view status) {
  constexpr std::string_view kField = "VmHWM:";
  for (const std::string_view line : Split(status, '\n')) {
    if (line.starts_with(kField)) return NumberAt(line.substr(kField.size())) / 1024;
  }
  return 0;
}

double ProcessorSeconds(std::string_view stat, long ticksPerSecond) {
  // The fields after the name, which is in brackets and may hold anything, brackets too.
  const size_t name = stat.rfind(')');
  if (name == std::string_view::npos) return 0;
  std::istringstream fields{std::string(stat.substr(name + 1))};
  // From the state, the third field, on; user and system time are the 14th and the 15th.
  std::string field;
  for (int number = 3; number < 14 && fields >> field; ++number) {
  }
  long long user = 0, system = 0;
  if (!(fields >> user >> system)) return 0;
  return static_cast<double>(user + system) / static_cast<double>(ticksPerSecond);
}

double LoadAverage(std::string_view loadavg) { return NumberAt(loadavg); }

Lateness LatenessIn(std::string_view log) {
  Lateness lateness;
  ForEachTime(log, platform::kLateFrameLine, [&](double late) {
    ++lateness.frames;
    lateness.worst = std::max(lateness.worst, late);
    lateness.total += late;
  });
  ForEachTime(log, platform::kFellBehindLine, [&](double lost) { lateness.givenUp += lost; });
  return lateness;
}

}  // namespace piying::dev
