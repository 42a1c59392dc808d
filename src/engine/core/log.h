// The game's log, which can be switched off, and faults, which cannot.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/text.h"

namespace piying {

namespace Log {

PIYING_ENUM(Level, Info, Warning, Error);

bool Enabled();
void SetEnabled(bool enabled);
// Lines go to standard error until a sink is set.
void SetSink(std::function<void(Level, const std::string&)> sink);
// Without arguments the text is written as it stands, braces and all.
void Write(Level level, std::string_view text, std::initializer_list<Printable> args);

template <class... Args>
void Info(std::string_view text, const Args&... args) {
  Write(Level::Info, text, {args...});
}
template <class... Args>
void Warning(std::string_view text, const Args&... args) {
  Write(Level::Warning, text, {args...});
}
template <class... Args>
void Error(std::string_view text, const Args&... args) {
  Write(Level::Error, text, {args...});
}

}  // namespace Log

// Something went wrong that play survives: a caught exception, a missing clip, a failed write.
// It is written to standard error and counted, and tests and tools fail on it.
void ReportFault(const std::string& what);
// The faults since the last call.
std::vector<std::string> TakeFaults();

// How the engine calls into the game: an exception ends the call, and the frame goes on.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportFault(error.what());
  }
}

}  // namespace piying
