// The timer manager, tick by tick.
#include "framework/timers.h"

#include <set>

#include "engine/core/clock.h"
#include "engine/witness.h"

namespace piying {
namespace {

using Mode = Vix_UpdateTimeMode;

class Timers : public WitnessTest {
 protected:
  // The ticks, counted from this call, at which `fire` ran.
  std::vector<int> Firings(int ticks = 120) {
    fired.clear();
    for (tick = 1; tick <= ticks; ++tick) Step();
    return fired;
  }

  Ref<Vix_TimerManager> timers = Vix_TimerManager::Instance();
  Ref<Object> owner = Object::Create("owner");
  int tick = 0;
  std::vector<int> fired;
  std::function<void()> fire = [this] { fired.push_back(tick); };
};

TEST_F(Timers, FireOnTheTicksThatTheirClockDelayAndCountGive) {
  const struct {
    float timeScale, period, delay;
    Mode mode;
    int count;
    std::vector<int> ticks;
  } cases[] = {{1, 3, 0, Mode::帧计算, 2, {3, 6}},
               {1, 2.5f, 0, Mode::帧计算, 3, {3, 5, 8}},  // the remainder carries over
               {1, 0, 0, Mode::默认, 3, {1, 2, 3}},       // once a tick at most
               {1, 0.11f, 0, Mode::默认, 0, {7}},
               {1, 1, 0, Mode::默认, 2, {60, 120}},  // on the frame that each is due
               {1, 1, 0.1f, Mode::帧计算, 1, {7}},   // so is the end of the delay
               {0.5f, 0.11f, 0, Mode::默认, -1, {14}},
               {1, 1, 0.04f, Mode::帧计算, 1, {4}},  // the tick that ends the delay adds nothing
               {0, 0.11f, 0, Mode::默认, 1, {}},
               {0, 0.11f, 0, Mode::未缩放时间, 1, {7}},
               {0, 0.11f, 0.1f, Mode::未缩放时间, 1, {}}};  // the delay is always scaled
  for (const auto& c : cases) {
    Clock::SetTimeScale(c.timeScale);
    const int id = timers->AddTimer(owner, c.period, fire, c.delay, c.mode, c.count);
    EXPECT_EQ(Firings(), c.ticks) << "case " << &c - cases;
    timers->RemoveTimer(id);
  }
  // Summed as floats, twenty seconds of frames fall short by more than the tolerance.
  Clock::SetTimeScale(1);
  timers->AddTimer(owner, 20, fire);
  EXPECT_THAT(Firings(1300), ElementsAre(1200));
}

TEST_F(Timers, AFixedIdIsRestartedEvenFromItsOwnCallback) {
  const auto restart = [&](std::function<void()> callback) {
    timers->RemoveTimer(10001);
    timers->AddTimer(owner, 10001, 10, callback, 0, Mode::帧计算);
  };
  restart([] { FAIL(); });
  Step(9);
  restart([&] {
    fire();
    restart(fire);
  });
  EXPECT_THAT(Firings(), ElementsAre(10, 20));
}

TEST_F(Timers, FreshIdsComeFromTheSeedAndSpareTheFixedOnes) {
  const auto ids = [this] {
    std::set<int> made;
    for (int i = 0; i < 2000; ++i) made.insert(Vix_TimerManager::Instance()->AddTimer(owner, 1));
    return made;
  };
  const std::set<int> first = ids();
  EXPECT_EQ(first.size(), 2000);
  EXPECT_FALSE(first.contains(0));
  EXPECT_EQ(first.lower_bound(10001), first.upper_bound(10005));
  Reboot();
  EXPECT_EQ(ids(), first);
}

TEST_F(Timers, NeedTheirOwnerAliveButNotActive) {
  auto plain = std::make_unique<Tracked>();
  timers->AddTimer(plain.get(), 1, fire, 0, Mode::帧计算, 9);
  timers->AddTimer(nullptr, 1, fire, 0, Mode::帧计算);
  timers->AddTimer(owner, 5, fire, 0, Mode::帧计算);
  owner->SetActive(false);
  EXPECT_THAT(Firings(2), ElementsAre(1, 2));
  plain.reset();
  EXPECT_THAT(Firings(), ElementsAre(3));
}

TEST_F(Timers, StandStillWithoutTheFocus) {
  engine->Post(FocusEvent{false});
  timers->AddTimer(owner, 2, fire, 0, Mode::帧计算);
  EXPECT_THAT(Firings(), IsEmpty());
  engine->Post(FocusEvent{true});
  EXPECT_THAT(Firings(), ElementsAre(2));
}

TEST_F(Timers, AFailingCallbackEndsTheTickAndUsesUpItsFiring) {
  timers->AddTimer(
      owner, 1, 1, [] { throw std::runtime_error("broken"); }, 0, Mode::帧计算);
  timers->AddTimer(owner, 2, 1, fire, 0, Mode::帧计算);
  EXPECT_THAT(Firings(), ElementsAre(2));
  EXPECT_THAT(TakeFaults(), ElementsAre("broken"));
}

}  // namespace
}  // namespace piying
