// Routines that stop themselves or each other, throw, or lose their host.
#include "engine/core/clock.h"
#include "engine/scene/loading.h"
#include "engine/witness.h"

namespace piying {
namespace {

class Routines : public WitnessTest {
 protected:
  Routine Nap(Pause pause) {
    co_await pause;
    a->Note("woke");
  }

  // `act` runs in the second frame, in the middle of the routine.
  Routine Move(std::function<void()> act) {
    // Living across the waits, local sits in the coroutine's frame, and the Ref to it turns false
    // once that frame is destroyed.
    const Tracked local;
    frame = &local;
    co_await NextFrame();
    act();
    a->Note(frame ? "ran-on" : "freed");
    co_await NextFrame();
    a->Note("woke");
  }

  // An awaited child belongs to its parent's frame, while a started one is a routine of the host,
  // which the parent merely waits for through the handle.
  Routine Parent(Routine child, bool started) {
    if (started) {
      handle = a->Start(std::move(child));
      co_await handle;
    } else {
      co_await child;
    }
    a->Note("resumed");
  }

  std::vector<std::string> After(int frames) {
    Step(frames);
    return Heard({"woke", "ran-on", "freed", "resumed"});
  }

  Ref<Witness> a = Watch("a");
  RoutineHandle handle;
  Ref<const Tracked> frame;
};

TEST_F(Routines, OneThatIsStoppedWhileItRunsGoesOnToItsNextWait) {
  // Destroying comes last, since the host is gone for any way after it. The handle is the outer
  // routine's, so stopping it must end the awaited child too.
  const std::function<void()> ways[] = {[&] { handle.Stop(); }, [&] { a->StopAllRoutines(); },
                                        [&] {
                                          a->object().SetActive(false);
                                          a->object().SetActive(true);
                                        },
                                        [&] { a->object().Destroy(); }};
  for (const auto& stop : ways) {
    handle = a->Start(Parent(Move(stop), false));
    EXPECT_THAT(After(1), ElementsAre("a: ran-on"));
    // The frame outlives the call that stops it, and is freed by the end of the same step.
    EXPECT_FALSE(frame);
    EXPECT_THAT(After(3), IsEmpty());
    handle.Stop();
  }
}

TEST_F(Routines, AMoveMayStopEverythingAndStartTheNext) {
  // A second witness on the same object notes under the same name; stopping all routines of the
  // first leaves its nap alone, hence one "woke" early on.
  const auto neighbour = a->object().Add<Witness>();
  a->Start(Move([&] {
    a->StopAllRoutines();
    a->Start(Nap(Seconds(1)));
  }));
  a->Start(Nap(NextFrame()));
  neighbour->Start(Nap(NextFrame()));
  EXPECT_THAT(After(60), ElementsAre("a: ran-on", "a: woke"));
  // The new nap begins in frame 1 and lasts 60 frames, so it wakes in frame 61.
  EXPECT_THAT(After(1), ElementsAre("a: woke"));
}

TEST_F(Routines, NestingCostsNoFrames) {
  a->Start(Parent(Parent(Parent(Nap(Seconds(0.5f)), false), true), false));
  EXPECT_THAT(After(29), IsEmpty());
  // Half a second is 30 frames, and all three parents resume in the very frame in which the
  // innermost nap ends.
  EXPECT_THAT(After(1), ElementsAre("a: woke", "a: resumed", "a: resumed", "a: resumed"));
}

TEST_F(Routines, AStartedChildSurvivesItsParentAndAnAwaitedOneDoesNot) {
  a->Start(Parent(Nap(NextFrame()), false)).Stop();
  EXPECT_THAT(After(2), IsEmpty());
  // Start runs the parent up to its first wait at once, so the child has already been started when
  // Stop comes.
  a->Start(Parent(Nap(NextFrame()), true)).Stop();
  EXPECT_THAT(After(2), ElementsAre("a: woke"));
}

TEST_F(Routines, StoppingAChildLetsItsParentGoOn) {
  a->Start(Parent(Nap(Seconds(9)), true));
  handle.Stop();
  EXPECT_THAT(After(1), ElementsAre("a: resumed"));
}

TEST_F(Routines, AnExceptionEndsAStepWithItsParentAndNothingElse) {
  a->Start(Parent(Move([] { throw std::runtime_error("broken"); }), false));
  a->Start(Nap(NextFrame()));
  // The parent that awaits the throwing child ends with it and never notes "resumed"; the nap on
  // the same host still wakes.
  EXPECT_THAT(After(3), ElementsAre("a: woke"));
  EXPECT_THAT(TakeFaults(), ElementsAre("broken"));
  EXPECT_FALSE(frame);
}

TEST_F(Routines, NoneStartsOnAnInactiveHost) {
  a->object().SetActive(false);
  EXPECT_FALSE(a->Start(Nap(NextFrame())).Running());
}

TEST_F(Routines, AnEndOfFrameWaitBegunAtTheEndOfAFrameLastsAFrame) {
  // The hook runs inside Note, at the end of a frame. Were the new wait to end in that same frame,
  // it would start another without end; instead three frames give three wakes.
  a->on["woke"] = [&] { a->Start(Nap(EndOfFrame())); };
  a->Start(Nap(EndOfFrame()));
  EXPECT_EQ(After(3).size(), 3);
}

Routine Fetch(std::string path) {
  Loading<Template<>> loading(path);
  (co_await loading).Instantiate();
}

TEST_F(Routines, ALoadEndsInTheNextFrameEvenInAPause) {
  files.Write("thing.json", R"({"Witness": {}})");
  Clock::SetTimeScale(0);
  a->Start(Fetch("thing"));
  Step();
  EXPECT_THAT(Heard({"create"}), ElementsAre("thing: create"));
}

}  // namespace
}  // namespace piying
