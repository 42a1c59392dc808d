// Input actions.
#include "engine/input/actions.h"
#include "engine/witness.h"

namespace piying {
namespace {

// Every action of the map notes when it starts and when it is cancelled. Jump shares a button with
// spell, and grip shares the trigger that spell needs as its modifier, so the tests can watch how
// shared controls behave.
class Actions : public WitnessTest {
 protected:
  Actions() {
    for (InputAction& action : actions.Map("play").actions) {
      action.started.Add(a, [&](const InputAction& it) { a->Note("started", it.name()); });
      action.cancelled.Add(a, [&](const InputAction& it) { a->Note("cancelled", it.name()); });
    }
    actions.Enable();
  }

  // All events are posted before the one step, so the actions meet them in the same frame.
  std::vector<std::string> After(std::vector<DeviceEvent> events) {
    for (const DeviceEvent& event : events) engine->Post(event);
    Step();
    return Heard({"started", "cancelled"});
  }

  Ref<Witness> a = Watch("a");
  InputActions actions{R"({"maps": [{"name": "play", "actions": [
    {"name": "walk", "bindings": [{"stick": "gamepad/leftStick"},
      {"up": ["keyboard/w"], "left": ["keyboard/a"], "right": ["keyboard/d"]}]},
    {"name": "jump", "bindings": [{"control": "keyboard/space"}, {"control": "gamepad/south"}]},
    {"name": "grip", "bindings": [{"control": "gamepad/rightTrigger"}]},
    {"name": "spell", "bindings": [{"control": "gamepad/south", "modifier": "gamepad/rightTrigger"}]}]}]})",
                       "test"};
  // These refer into the action set and must stay declared after it.
  InputAction &walk = *actions.Find("walk"), &jump = *actions.Find("play/jump");
};

TEST_F(Actions, ATapShorterThanAFrameIsNotLost) {
  // Press and release arrive in one frame, yet both are told in order, and the action still counts
  // as pressed for that frame.
  EXPECT_THAT(After({ControlEvent{"keyboard/space", 1}, ControlEvent{"keyboard/space", 0}}),
              ElementsAre("a: started jump", "a: cancelled jump"));
  EXPECT_TRUE(jump.PressedThisFrame());
  Step();
  EXPECT_FALSE(jump.PressedThisFrame());
}

TEST_F(Actions, TakenControlsReachNoActionAndWhatIsHeldThroughCountsOnceLetGo) {
  After({ControlEvent{"keyboard/space", 1}});
  Controls::Take();
  // No step has run since the controls were taken, so the held jump is cancelled by the taking
  // itself.
  EXPECT_THAT(Heard({"started", "cancelled"}), ElementsAre("a: cancelled jump"));
  EXPECT_THAT(After({ControlEvent{"keyboard/d", 1}, ControlEvent{"gamepad/rightTrigger", 1}}),
              IsEmpty());
  EXPECT_TRUE(Controls::PressedThisFrame("keyboard/d")) << "whoever took them reads them";
  Controls::GiveBack();
  // The key went down while the controls were taken, so letting it go tells nothing; it just makes
  // the key ready to count again. Space needs the same release before its next press. The trigger
  // gets none, so grip stays off.
  EXPECT_THAT(After({ControlEvent{"keyboard/d", 0}}), IsEmpty());
  EXPECT_THAT(After({ControlEvent{"keyboard/d", 1}, ControlEvent{"keyboard/space", 0},
                     ControlEvent{"keyboard/space", 1}}),
              ElementsAre("a: started walk", "a: started jump"));
  EXPECT_FALSE(actions.Find("grip")->Held()) << "the trigger has not been let go";
}

TEST_F(Actions, CompositesAreNormalisedAndSticksHaveADeadZone) {
  EXPECT_THAT(After({ControlEvent{"gamepad/leftStick/left", 0.15f}}), IsEmpty());
  After({ControlEvent{"keyboard/w", 1}, ControlEvent{"keyboard/d", 1}});
  // Up and right together give (1, 1), scaled to length 1: 0.7071 each way.
  EXPECT_THAT(walk.Read(), IsAt(0.7071f, 0.7071f));
  After({ControlEvent{"keyboard/w", 0}, ControlEvent{"keyboard/a", 1}});
  // Left and right are now both down and add up to nothing, so walk is not held. The stick can
  // still drive it, as the next read shows.
  EXPECT_FALSE(walk.Held());
  After({ControlEvent{"gamepad/leftStick/left", 1}});
  EXPECT_THAT(walk.Read(), IsAt(-1, 0));
}

TEST_F(Actions, AChordNeedsItsModifierFirstAndDoesNotSwallowTheButton) {
  // The button goes down before its modifier, and 0.3 is too light a pull to press the trigger, so
  // jump alone starts.
  EXPECT_THAT(After({ControlEvent{"gamepad/south", 1}, ControlEvent{"gamepad/rightTrigger", 0.3f}}),
              ElementsAre("a: started jump"));
  // A pull of 0.6 presses the trigger, and easing back to 0.45 does not release it. Spell stays
  // silent, because its button was already down when the modifier came.
  EXPECT_THAT(After({ControlEvent{"gamepad/rightTrigger", 0.6f},
                     ControlEvent{"gamepad/rightTrigger", 0.45f}}),
              ElementsAre("a: started grip"));
  Release("gamepad/south");
  // Reading here clears the notes of the release, so the next check sees just the new press.
  Heard();
  EXPECT_THAT(After({ControlEvent{"gamepad/south", 1}}),
              ElementsAre("a: started jump", "a: started spell"));
}

TEST_F(Actions, LosingAGamepadOrTheFocusCancelsWhatItHeld) {
  // The button comes from gamepad 7. Losing gamepad 8 must change nothing, and losing 7 must
  // cancel jump but leave the walk held by the keyboard.
  After({ControlEvent{"keyboard/d", 1}, ControlEvent{"gamepad/south", 1, 7}});
  EXPECT_THAT(After({GamepadLostEvent{8}}), IsEmpty());
  EXPECT_THAT(After({GamepadLostEvent{7}}), ElementsAre("a: cancelled jump"));
  EXPECT_THAT(After({FocusEvent{false}}), ElementsAre("a: cancelled walk"));
}

TEST_F(Actions, OneThatItsHandlerDisablesIsNotPerformedAndWaitsForAFreshPress) {
  // Disabling the action inside its own started handler cancels it at once, so performed must not
  // follow.
  a->on["started"] = [&] { jump.Disable(); };
  jump.performed.Add(a, [](const InputAction&) { FAIL(); });
  EXPECT_THAT(After({ControlEvent{"keyboard/space", 1}}),
              ElementsAre("a: started jump", "a: cancelled jump"));
  jump.Enable();
  // Space has been down all along. Enabling the action again and an event from another key must
  // not make it start.
  EXPECT_THAT(After({ControlEvent{"keyboard/x", 1}}), IsEmpty());
  // The handler is still in place and disables the action again, so a cancelled note may follow;
  // the check asks just for the start.
  EXPECT_THAT(After({ControlEvent{"keyboard/space", 0}, ControlEvent{"keyboard/space", 1}}),
              testing::Contains("a: started jump"));
}

}  // namespace
}  // namespace piying
