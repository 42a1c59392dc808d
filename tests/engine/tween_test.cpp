// Tweens and sequences.
#include "engine/animation/tween.h"

#include "engine/core/clock.h"
#include "engine/drawing/sprite.h"
#include "engine/witness.h"

namespace piying {
namespace {

class Tweens : public WitnessTest {
 protected:
  // Heard() empties the whole journal, so each call counts only the completions since the last
  // one.
  size_t Completions() { return Heard({"ping"}).size(); }

  // The order matters: members are initialized as declared, `ping` is built from `witness`, and
  // `sprite` is taken from `thing`.
  Ref<Witness> witness = Watch("a");
  Handler<> ping{witness, &Witness::Ping};
  Ref<Object> thing = Make(R"({"Sprite": {}})");
  Ref<Sprite> sprite = thing->Get<Sprite>();
};

TEST_F(Tweens, EasesShapeTheWayAndAllEndOnTime) {
  // Each pair gives a shape and the value expected at half time. Unshaped tweens slow down towards
  // the end, at 0.75; InCubic gives 0.5 cubed, 0.125; and a curve may overshoot the target, here
  // to 2.
  const std::pair<std::function<void(Tween)>, float> cases[] = {
      {[](Tween) {}, 0.75f},
      {[](Tween t) { t.Eased(Ease::Linear); }, 0.5f},
      {[](Tween t) { t.Eased(Ease::InCubic); }, 0.125f},
      {[](Tween t) { t.Eased(Ease::OutSine); }, 0.7071f},
      {[](Tween t) {
         t.Eased(Curve{{{0, 0}, {0.5f, 2}, {1, 1}}});
       },
       2}};
  for (const auto& [shape, halfway] : cases) {
    thing->SetPosition({});
    shape(MoveXTo(thing, 1, 1).Then(ping));
    Step(30);
    EXPECT_THAT(thing->Position(), IsAt(halfway, 0));
    Step(29);
    EXPECT_EQ(Completions(), 0);
    Step();
    EXPECT_EQ(thing->Position().x, 1);
    EXPECT_EQ(Completions(), 1);
  }
}

// The later tweens take only y and alpha from the earlier ones, which go on with x and the other
// colours. The first move still completes once, though it lost a part of its way.
TEST_F(Tweens, TheLaterOneWinsOnlyWhatTheyShare) {
  MoveTo(thing, {4, 4}, 1).Then(ping);
  TintTo(sprite, {1, 0, 0, 1}, 1);
  Step(10);
  MoveYTo(thing, -1, 0.1f);
  FadeTo(sprite, 0, 0.1f);
  RunFor(1);
  EXPECT_THAT(thing->Position(), IsAt(4, -1));
  EXPECT_EQ(sprite->color, (Color{1, 0, 0, 0}));
  EXPECT_EQ(Completions(), 1);
}

// The first fade is stopped by the pause while the later, unscaled one runs to its end. When time
// resumes, the first must not take the alpha back to 0.
TEST_F(Tweens, OnlyUnscaledOnesRunInAPauseAndStillWinAfterIt) {
  Clock::SetTimeScale(0);
  FadeTo(sprite, 0, 0.1f).Then(ping);
  FadeTo(sprite, 0.5f, 0.1f).Unscaled();
  RunFor(1);
  EXPECT_EQ(Completions(), 0);
  Clock::SetTimeScale(1);
  RunFor(1);
  EXPECT_EQ(sprite->color.a, 0.5f);
}

TEST_F(Tweens, ASequenceAppendsJoinsAndHolds) {
  // The fade runs beside the first move, so that stage lasts 1 second and not 0.5. The hold fills
  // the time from 1 to 2 and the way back from 2 to 3, so x is 1 at 2.5.
  Sequence()
      .Append(MoveXTo(thing, 2, 0.5f))
      .Join(FadeTo(sprite, 0, 1))
      .Hold(1)
      .Append(MoveXTo(thing, 0, 1).Eased(Ease::Linear))
      .Then(ping);
  RunFor(2);
  EXPECT_THAT(thing->Position(), IsAt(2, 0));
  EXPECT_EQ(sprite->color.a, 0);
  RunFor(0.5f);
  EXPECT_THAT(thing->Position(), IsAt(1, 0));
  RunFor(0.5f);
  EXPECT_EQ(Completions(), 1);
}

TEST_F(Tweens, KillingOrDestroyingSkipsCompletionButSleepDoesNot) {
  // Killing the sprite's tweens also ends the sequence, though its running part moves the object,
  // because a later part fades that sprite. Destroying comes last, as nothing can use the object
  // after it.
  const std::pair<std::function<void()>, size_t> cases[] = {{[&] { thing->SetActive(false); }, 2},
                                                            {[&] { KillTweens(sprite); }, 0},
                                                            {[&] { thing->Destroy(); }, 0}};
  for (const auto& [interfere, completions] : cases) {
    FadeTo(sprite, 0, 1).Then(ping);
    Sequence().Append(MoveXTo(thing, 1, 0.5f)).Append(FadeTo(sprite, 1, 0.5f)).Then(ping);
    Step(5);
    interfere();
    RunFor(2);
    EXPECT_EQ(Completions(), completions);
  }
}

// The completion kills the sequence it is called from, so the move along y never begins, while the
// tween started after the kill survives.
TEST_F(Tweens, ACompletionMayKillAndStartOthers) {
  witness->on["ping"] = [&] {
    KillTweens(thing);
    MoveXTo(thing, 5, 0.1f);
  };
  Sequence().Append(MoveXTo(thing, 1, 0.1f).Then(ping)).Append(MoveYTo(thing, 1, 0.1f));
  RunFor(1);
  EXPECT_THAT(thing->Position(), IsAt(5, 0));
}

TEST_F(Tweens, AYoyoNeverEndsAndAShakeEndsWhereItBegan) {
  ScaleTo(thing, {2, 2}, 0.5f).Yoyo().Then(ping);
  thing->SetPosition({3, 0});
  Shake(thing, 0.5f, 1, 10);
  Step(5);
  EXPECT_GT(Distance(thing->Position(), {3, 0}), 0.5);
  // With the 5 steps before, this makes 150, or 2.5 seconds: five legs of half a second, which end
  // at the far scale. Another 30 steps lead back to 1.
  Step(145);
  EXPECT_THAT(thing->Position(), IsAt(3, 0));
  EXPECT_THAT(thing->LocalScale(), IsAt(2, 2));
  Step(30);
  EXPECT_THAT(thing->LocalScale(), IsAt(1, 1));
  EXPECT_EQ(Completions(), 0);
}

}  // namespace
}  // namespace piying
