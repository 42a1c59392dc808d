// The order of a frame, and what happens to objects that die, sleep or throw in the middle of one.
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/delay.h"
#include "engine/scene/loading.h"
#include "engine/witness.h"

namespace piying {
namespace {

using Lifetime = WitnessTest;

// Witness and line are taken by value, so the coroutine's own frame holds them; a reference could
// dangle by the time the pause ends.
Routine NoteAfter(Ref<Witness> witness, Pause pause, std::string line) {
  co_await pause;
  witness->Note(line);
}

TEST_F(Lifetime, AFrameRunsInOrderAndAPauseLeavesOutWhatIsScaled) {
  Make(R"({"name": "wall", "Collider": {}})");
  const auto a = Watch("a", R"("Collider": {"trigger": true})");
  a->ticks = true;
  a->Start(NoteAfter(a, EndOfFrame(), "end"));
  // A frame lasts 1/60 s, so a wait of 0.01 s is due in the first frame that its clock counts.
  a->Start(NoteAfter(a, Seconds(0.01f), "routine"));
  TweenValue(a, 0, 1, 0.01f, [&](float) { a->Note("tween"); });
  Delay::Call(0.01f, {a, &Witness::Ping});
  a->Start(NoteAfter(a, RealSeconds(0.01f), "real"));

  // At scale 0 there is no physics step, and the scaled routine, the tween and the delayed call
  // stay pending; the real wait ends all the same.
  Clock::SetTimeScale(0);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a: start", "a: frame", "a: real", "a: after", "a: end"));

  Clock::SetTimeScale(1);
  // Destruction waits for the end of the frame: the object still steps, meets the wall and ends
  // its pending waits before its disable and destroy hooks run.
  a->object().Destroy();
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a: step", "a: enter wall", "a: frame", "a: routine", "a: ping",
                                   "a: tween", "a: after", "a: disable", "a: destroy"));
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Ping(), std::runtime_error);
}

TEST_F(Lifetime, AParentPutsItsChildrenToSleepAndTheyStartOnlyOnce) {
  const auto parent = Make(R"({"children": [{"name": "a", "Witness": {}},
                                            {"name": "b", "active": false, "Witness": {}}]})");
  Step();
  // Off and on again between two frames raises both hooks but no second start. The child b,
  // inactive from the outset, is not even heard as created.
  parent->SetActive(false);
  parent->SetActive(true);
  Step();
  parent->Destroy();
  parent->Destroy();
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a: create", "a: enable", "a: start", "a: disable", "a: enable",
                                   "a: disable", "a: destroy"));
}

TEST_F(Lifetime, HooksMayDestroyCreateAndReparentWhileTheyAreDispatched) {
  const auto a = Watch("a", R"("children": [{"name": "heir"}])"), b = Watch("b"), c = Watch("c");
  const auto heir = a->object().Find("heir");
  a->ticks = b->ticks = true;
  a->on["frame"] = [&] {
    a->object().Destroy();
    // The frame hook of a runs before that of b, so b is asleep by its turn and notes no frame.
    b->object().SetActive(false);
    for (int i = 0; i < 50; ++i) Object::Create("crowd")->Add<Witness>();
  };
  a->on["destroy"] = [&] {
    c->object().Destroy();
    // Taken out from under its dying parent, heir outlives it, while c, destroyed from the same
    // hook, still dies within this frame.
    heir->SetParent(nullptr);
  };
  Step();
  EXPECT_THAT(Heard({"frame", "destroy"}), ElementsAre("a: frame", "a: destroy", "c: destroy"));
  EXPECT_TRUE(heir->Active());
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsHookAndCountsWithTheLogOff) {
  Log::SetEnabled(false);
  const auto a = Watch("a"), b = Watch("b");
  a->on["start"] = [] { throw std::runtime_error("broken"); };
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a: start", "b: start"));
  EXPECT_THAT(TakeFaults(), ElementsAre("broken"));
}

TEST_F(Lifetime, DelayedCallsStackRepeatOutliveSleepAndDieWithTheirOwner) {
  const auto asleep = Watch("asleep"), dead = Watch("dead"), drum = Watch("drum");
  // Half a second is 30 frames: nothing is heard for 29, then asleep pings twice, once for each
  // call. The third call is lost, as its owner dies at 0.25 s.
  for (const auto& owner : {asleep, asleep, dead}) Delay::Call(0.5f, {owner, &Witness::Ping});
  asleep->object().SetActive(false);
  dead->object().DestroyAfter(0.25f);
  Step(29);
  EXPECT_THAT(Heard({"ping"}), IsEmpty());
  Step();
  EXPECT_THAT(Heard({"ping"}), ElementsAre("asleep: ping", "asleep: ping"));

  Delay::Repeat(0.1f, 0.2f, {drum, &Witness::Ping});
  // The first delay is 0.1 s and the interval 0.2 s, so pings fall at 0.1, 0.3 and 0.5 s.
  RunFor(0.5f);
  EXPECT_EQ(Heard().size(), 3);
  // The same pair of owner and method names the call to cancel, here from inside the call itself,
  // so one more ping is heard.
  drum->on["ping"] = [&] { Delay::Cancel({drum, &Witness::Ping}); };
  RunFor(1);
  EXPECT_EQ(Heard().size(), 1);
}

TEST_F(Lifetime, MirroringAndReparentingKeepPlacesRight) {
  const auto hero =
      Make(R"({"position": [10, 0], "children": [{"name": "hand", "position": [1, 2]}]})");
  const auto hand = hero->Find("hand");
  hero->SetLocalScale({-2, 1});
  // The mirrored, doubled scale acts on the child's offset: 10 + (-2 * 1) = 8, and 0 + 1 * 2 = 2.
  EXPECT_THAT(hand->Position(), IsAt(8, 2));
  EXPECT_THROW(hero->SetParent(hand), std::logic_error);
  // Leaving the parent keeps the place in the world, so the parent's scale passes into the hand's
  // own.
  hand->SetParent(nullptr);
  EXPECT_THAT(hand->Position(), IsAt(8, 2));
  EXPECT_THAT(hand->LocalScale(), IsAt(-2, 1));
}

TEST_F(Lifetime, AHeldSceneWaitsAndThenReplacesAllThatIsNotKept) {
  files.Write("scenes/next.json", R"({"children": [{"name": "new", "Witness": {}}]})");
  const auto old = Watch("old"), kept = Watch("kept");
  kept->object().KeepAcrossScenes();
  Clock::SetTimeScale(0);
  Scenes::Load("next", Scenes::Activation::Held);
  EXPECT_EQ(Scenes::Progress(), 0);
  Step(5);
  // A held load goes on while time stands still, but stops at 0.9 with the old scene alive until
  // activation is allowed.
  EXPECT_EQ(Scenes::Progress(), 0.9f);
  EXPECT_TRUE(old);

  Scenes::AllowActivation();
  Step();
  EXPECT_THAT(Heard({"create", "destroy"}), ElementsAre("old: destroy", "new: create"));
  EXPECT_EQ(Scenes::Current(), "next");
}

TEST_F(Lifetime, AFailedLoadIsAFaultAndLeavesTheWorldAlone) {
  const auto old = Watch("old");
  Scenes::Load("nowhere");
  // The failure comes as a fault during the frames, not as an exception from Load.
  Step(3);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("scenes/nowhere.json")));
  EXPECT_TRUE(old);
}

TEST_F(Lifetime, ASecondBootIsFreshAndShuttingDownRunsNoHook) {
  const auto first = Random::Bits();
  const auto a = Watch("a", R"("Body": {}, "Collider": {})");
  // Note runs the hook named after its line, so "ping" catches both the routine and the delayed
  // call if either outlives the reboot.
  a->on["disable"] = a->on["destroy"] = a->on["ping"] = [] { FAIL(); };
  a->Start(NoteAfter(a, Seconds(0.1f), "ping"));
  Delay::Call(0.1f, {a, &Witness::Ping});
  Physics::SetLayersCollide(20, 21, false);
  Step();
  Clock::SetTimeScale(0);
  EXPECT_THROW(Engine{options}, std::logic_error);

  Reboot();
  // One second is well past both waits of 0.1 s. The clock reads 1 only if it began at zero again
  // and lost the scale of 0.
  RunFor(1);
  EXPECT_FALSE(a);
  EXPECT_NEAR(Clock::Now(), 1, 1e-4);
  EXPECT_EQ(Random::Bits(), first);
  EXPECT_TRUE(Physics::LayersCollide(20, 21));
  EXPECT_THAT(Physics::OverlapCircle({}, 5), IsEmpty());
}

}  // namespace
}  // namespace piying
