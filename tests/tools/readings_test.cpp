// What the bench reads of /proc and of the game's log: the right field of each, and nothing where a
// text lacks it.
#include "dev/readings.h"

#include <gmock/gmock.h>

namespace piying::dev {
namespace {

TEST(Readings, PeakIsTheHighWaterMarkNotWhatIsResidentNow) {
  EXPECT_DOUBLE_EQ(PeakMegabytes("Name:\tpiying\nVmPeak:\t  900000 kB\nVmHWM:\t   90112 kB\n"
                                 "VmRSS:\t   79872 kB\n"),
                   88);
  // An ended process, whose status has no memory lines.
  EXPECT_EQ(PeakMegabytes("Name:\tpiying\nState:\tZ (zombie)\n"), 0);
  EXPECT_GT(PeakMegabytes(ReadText("/proc/self/status")), 1);
}

TEST(Readings, ProcessorSecondsAddUserAndSystemTimeAfterAnyName) {
  // Fields 14 and 15, counted from the process's id, after a name that holds brackets and blanks.
  const std::string fields = " R 1 2 3 4 5 6 7 8 9 10 250 50 7 7 20 0 1 0";
  EXPECT_DOUBLE_EQ(ProcessorSeconds("4242 (piying)" + fields, 100), 3);
  EXPECT_DOUBLE_EQ(ProcessorSeconds("4242 (a) b (c d)" + fields, 100), 3);
  EXPECT_EQ(ProcessorSeconds("4242 (piying) R 1 2 3", 100), 0);
  EXPECT_EQ(ProcessorSeconds("", 100), 0);
}

TEST(Readings, LoadIsTheLastMinutesAverage) {
  EXPECT_DOUBLE_EQ(LoadAverage("8.29 12.44 12.41 3/1234 56789\n"), 8.29);
  EXPECT_GE(LoadAverage(ReadText("/proc/loadavg")), 0);
}

TEST(Readings, EveryLateFrameCountsItsWholeLateness) {
  const Lateness late = LatenessIn(
      "[Info] 玩家>>被攻击<<36\n"
      "[Info] frame late by 40.0 ms\n"
      // The frames stepped after it to catch up, each late by less.
      "[Info] frame late by 23.3 ms\n"
      "[Info] frame late by 6.6 ms\n"
      "[Info] fell behind, and let go of 120.5 ms\n");
  EXPECT_EQ(late.frames, 3);
  EXPECT_DOUBLE_EQ(late.worst, 0.040);
  EXPECT_NEAR(late.total, 0.0699, 1e-9);
  EXPECT_DOUBLE_EQ(late.givenUp, 0.1205);
  EXPECT_EQ(LatenessIn("[Info] 玩家>>被攻击<<36\n").frames, 0);
}

}  // namespace
}  // namespace piying::dev
