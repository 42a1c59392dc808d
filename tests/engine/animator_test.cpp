// Clips, above all the hit windows that they open and must close again.
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/witness.h"

namespace piying {
namespace {

// The actor carries an animator, an arm for the clips to move and a hitbox that their windows
// switch on. The jar gives the blade something to touch, so an open window shows up as an "enter"
// note and a clip event as a "mark" note.
class Animators : public WitnessTest {
 protected:
  Animators() { Make(R"({"name": "jar", "Collider": {}})"); }

  // Reading the notes also clears them, so each call tells what happened since the last one. Sixty
  // frames make one second.
  std::vector<std::string> Blows(int frames) {
    Step(frames);
    return Heard({"enter", "mark"});
  }

  // The windows of flurry last 0.005 seconds, less than a frame of about 0.017. Its first two
  // windows and the event between them all lie between frame 6 (0.1) and frame 7 (0.117), so
  // sampling once a frame would miss them. The hitbox and its blade both start inactive, so a
  // window has to switch on the whole path.
  Ref<Witness> actor = Watch("actor", R"(
    "Animator": {"animations": {
      "default": "stand",
      "clips": {
        "stand": {"length": 1, "loop": true},
        "walk": {"length": 0.5, "loop": true, "events": [[0, "Mark", 0]]},
        "run": {"length": 0.25, "loop": true},
        "bow": {"length": 0.5, "keys": {"arm": {"position": [[0, [0, 1]], [0.5, [0, 3], "Linear"]]}}},
        "chop": {"length": 1, "keys": {"arm": {"rotation": 45}}, "windows": [[0.2, 0.8, "hitbox/blade"]],
                 "events": [[0.5, "Mark", 1], [0.6, "Mark", 2]]},
        "flurry": {"length": 0.3, "next": "stand",
                   "windows": [[0.1, 0.105, "hitbox/blade"], [0.11, 0.115, "hitbox/blade"],
                               [0.29, 0.3, "hitbox/blade"]],
                   "events": [[0.107, "Mark", 1], [0.3, "Mark", 2]]}},
      "states": {"move": {"parameter": "pace", "clips": {"walk": 0, "run": 1}}},
      "transitions": [{"from": "stand", "to": "bow", "trigger": "greet"},
                      {"from": "bow", "to": "stand", "flag": "proud"}]}},
    "children": [
      {"name": "arm"},
      {"name": "hitbox", "active": false, "Witness": {"hitbox": true},
       "children": [{"name": "blade", "active": false, "Collider": {"trigger": true}}]}])");
  // These handles are looked up through the actor and must stay declared after it, since members
  // are initialised in order of declaration.
  Ref<Animator> animator = actor->object().Get<Animator>();
  Ref<Object> arm = actor->object().Find("arm"), hitbox = actor->object().Find("hitbox");
};

TEST_F(Animators, AnInterruptedBlowLeavesNothingBehind) {
  // The three ways out of a clip are playing another state, switching the object off and on, and
  // playing another state from within one of the clip's own events.
  const std::function<void()> interruptions[] = {[&] { animator->Play("stand"); },
                                                 [&] {
                                                   actor->object().SetActive(false);
                                                   actor->object().SetActive(true);
                                                 },
                                                 [&] {
                                                   actor->on["mark"] = [&] {
                                                     animator->Play("stand");
                                                   };
                                                   // The clip is at 0.3 seconds when this starts, so it
                                                   // reaches 0.55: past the event at 0.5 whose handler
                                                   // plays "stand", short of the one at 0.6.
                                                   RunFor(0.25f);
                                                 }};
  for (const auto& interrupt : interruptions) {
    animator->Play("chop");
    // Eighteen frames are 0.3 seconds, inside the window from 0.2 to 0.8 and before the first
    // event at 0.5.
    EXPECT_THAT(Blows(18), ElementsAre("hitbox: enter jar"));
    // The clip has keys for the arm's rotation but not for its scale. Leaving it must put the
    // rotation back to 0 and keep a scale set by someone else.
    arm->SetLocalScale({2, 2});
    interrupt();
    EXPECT_FALSE(hitbox->ActiveSelf() || hitbox->Find("blade")->ActiveSelf());
    EXPECT_EQ(arm->LocalRotation(), 0);
    EXPECT_THAT(arm->LocalScale(), IsAt(2, 2));
    EXPECT_EQ(animator->State(), "stand");
    // Sixty more frames run well past 0.6, where the second event of the abandoned clip would have
    // sounded.
    EXPECT_THAT(Blows(60), testing::Not(testing::Contains("actor: mark 2")));
  }
}

TEST_F(Animators, AHitboxMayPlaySomethingElseAsItIsSwitchedOff) {
  animator->Play("chop");
  RunFor(0.3f);
  // Playing "stand" closes the open window, which disables the hitbox, whose handler then calls
  // Play while the outer Play is still at work. The inner call must win, and the arm must end on
  // the last key of "bow".
  hitbox->Get<Witness>()->on["disable"] = [&] { animator->Play("bow"); };
  animator->Play("stand");
  RunFor(1);
  EXPECT_EQ(animator->State(), "bow");
  EXPECT_THAT(arm->Position(), IsAt(0, 3));
}

TEST_F(Animators, NoWindowOrEventIsSkippedAtAnySpeed) {
  // At speed 1000 one frame covers over 16 seconds of clip time, so all of flurry passes at once.
  // At 0.5 the sixty frames cover 0.5 seconds, still enough for its 0.3.
  for (const float speed : {0.5f, 1.f, 7.f, 1000.f}) {
    animator->speed = speed;
    animator->Play("flurry");
    // The last window closes at 0.3, the very time of the last event, so either order of those two
    // is accepted.
    EXPECT_THAT(Blows(60), ElementsAre("hitbox: enter jar", "actor: mark 1", "hitbox: enter jar",
                                       testing::AnyOf("hitbox: enter jar", "actor: mark 2"),
                                       testing::AnyOf("hitbox: enter jar", "actor: mark 2")))
        << speed;
    EXPECT_EQ(animator->State(), "stand");
  }
}

TEST_F(Animators, APauseDoesNotSwallowAWindowThatHasJustOpened) {
  // One frame at this speed is 1.67 seconds of clip time, longer than the whole clip, so the
  // window opens and is due to close within a single step. The touch must still be noticed after
  // five frames with time stopped.
  animator->speed = 100;
  animator->Play("chop");
  Step();
  Clock::SetTimeScale(0);
  Step(5);
  Clock::SetTimeScale(1);
  EXPECT_THAT(Blows(5), testing::Contains("hitbox: enter jar"));
}

TEST_F(Animators, SpeedZeroHaltsEventsAndWindows) {
  animator->Play("chop");
  Blows(18);
  animator->speed = 0;
  // Two seconds pass with the clip held at 0.3: the event at 0.5 stays silent, and the window
  // neither closes nor strikes again.
  EXPECT_THAT(Blows(120), IsEmpty());
  EXPECT_TRUE(hitbox->Active());
}

TEST_F(Animators, PlayingTheCurrentStateRestartsItOnlyWhenAskedOrEnded) {
  // Fifteen frames are 0.25 seconds, half of "bow", which puts the arm halfway from 1 to 3. If
  // each call restarted the clip, the arm would stay near 1.
  for (int frame = 0; frame < 15; ++frame, Step()) animator->Play("bow");
  EXPECT_THAT(arm->Position(), IsAt(0, 2));
  RunFor(1);
  EXPECT_THAT(arm->Position(), IsAt(0, 3));
  // The clip has ended and holds its last key, so the same call now restarts it, and the first key
  // applies at once without a step.
  animator->Play("bow");
  EXPECT_THAT(arm->Position(), IsAt(0, 1));

  // Starting at 0.55 lands inside the window and past the event at 0.5. Six frames lead to 0.65,
  // so the window opens and the second event sounds, but not the first.
  animator->Play("chop", 0.55f);
  EXPECT_THAT(Blows(6), ElementsAre("hitbox: enter jar", "actor: mark 2"));
}

TEST_F(Animators, ParametersTakeTransitionsAndChooseClips) {
  animator->Play("move");
  // No transition leads out of "move" on this trigger, so it stays set until "stand" is played
  // further down, which then gives way to "bow".
  animator->SetTrigger("greet");
  // Seventy frames are 1.17 seconds. The walk clip loops every 0.5 and marks at its start, so
  // marks fall at 0, 0.5 and 1.
  EXPECT_EQ(Blows(70).size(), 3);
  // A pace of 0.8 lies nearer to run at 1 than to walk at 0, and run has no events.
  animator->SetFloat("pace", 0.8f);
  EXPECT_THAT(Blows(60), IsEmpty());

  animator->Play("stand");
  Step();
  EXPECT_EQ(animator->State(), "bow");
  animator->SetBool("proud", true);
  // The second step would lead back to "bow" if the trigger had not been used up by the first
  // transition.
  Step(2);
  EXPECT_EQ(animator->State(), "stand");
}

TEST_F(Animators, APlayRightAfterActivationWinsAndAnUnknownStateIsAFault) {
  actor->object().SetActive(false);
  // The handler plays "bow" during activation, when the default state "stand" is also due to
  // start; the explicit call must win.
  actor->on["enable"] = [&] { animator->Play("bow"); };
  actor->object().SetActive(true);
  // An unknown name is reported as a fault and leaves the current state running, as the arm's
  // final position shows.
  animator->Play("dance");
  // An unscaled animator keeps going although the time scale is 0.
  animator->unscaled = true;
  Clock::SetTimeScale(0);
  RunFor(1);
  EXPECT_THAT(arm->Position(), IsAt(0, 3));
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("dance")));
}

}  // namespace
}  // namespace piying
