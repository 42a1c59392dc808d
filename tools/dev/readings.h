// What the bench reads of a process and of the machine, from the texts that /proc gives and from
// the game's log. Each takes the text, so that it can be tried on any.
#pragma once

#include <string>
#include <string_view>

namespace piying::dev {

// The whole of a file such as /proc/self/status; empty if it cannot be read.
std::string ReadText(const std::string& path);

// The peak resident size that /proc/PID/status gives (VmHWM), in MB; 0 if it gives none, as a
// process that has ended gives none.
double PeakMegabytes(std::string_view status);
// The processor's seconds that /proc/PID/stat counts, in user and system time, over all the
// process's threads.
double ProcessorSeconds(std::string_view stat, long ticksPerSecond);
// The average number of runnable tasks over the last minute, from /proc/loadavg.
double LoadAverage(std::string_view loadavg);

// The frames that a game's log says were late, and the time it gave up on catching up.
struct Lateness {
  int frames = 0;
  double worst = 0, total = 0;  // in seconds
  double givenUp = 0;
};
Lateness LatenessIn(std::string_view log);

}  // namespace piying::dev
