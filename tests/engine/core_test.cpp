// Handles, handlers, numbers and text.
#include <set>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/witness.h"

namespace piying {
namespace {

using EngineCore = WitnessTest;

TEST_F(EngineCore, AnEventRunsASnapshotAndSkipsTheDead) {
  const auto a = Watch("a"), b = Watch("b");
  auto mortal = std::make_unique<Tracked>();
  Event<> event;
  event.Add(a, &Witness::Ping);
  event.Add(b, &Witness::Ping);
  event.Add(a, &Witness::Ping);
  event.Add(mortal.get(), [] { FAIL(); });
  // The first handler destroys one owner and removes another's handler in mid-call. The handler of
  // b still runs, as the list was fixed at the start, but that of the destroyed owner must not.
  a->on["ping"] = [&] {
    mortal.reset();
    event.Remove(b, &Witness::Ping);
  };
  event();
  EXPECT_THAT(Heard(), ElementsAre("a: ping", "b: ping", "a: ping"));

  // The same handler was added twice for a, and one removal takes away one of the two.
  event.Remove(a, &Witness::Ping);
  event();
  EXPECT_THAT(Heard(), ElementsAre("a: ping"));
}

// A handle's note goes to be used again only with the last handle, however much is made after.
TEST_F(EngineCore, AHandleToTheDeadStaysEmptyThroughAllThatIsMadeAfter) {
  auto dead = std::make_unique<Tracked>(), dropped = std::make_unique<Tracked>();
  const Ref<const Tracked> held = dead.get();
  Ref<const Tracked> copy = held;
  dead.reset();
  dropped.reset();
  // One of the two handles to the dead object lets go, but the other still refers to it, so its
  // note may not pass to a new object.
  copy = nullptr;
  std::vector<std::unique_ptr<Tracked>> after;
  for (int i = 0; i < 10'000; ++i) {
    after.push_back(std::make_unique<Tracked>());
    // Every third object is destroyed at once, so that notes are given back and reused while the
    // rest pile up.
    if (i % 3 == 0) after.pop_back();
  }
  EXPECT_FALSE(held);
  EXPECT_EQ(held.Get(), nullptr);
  std::set<const Tracked*> alive;
  for (const auto& made : after) {
    const Ref<const Tracked> handle = made.get();
    EXPECT_EQ(handle.Get(), made.get());
    alive.insert(handle.Get());
  }
  // Distinct pointers in equal number show that no two living objects share a note.
  EXPECT_EQ(alive.size(), after.size());
}
TEST_F(EngineCore, RandomRangesKeepTheirEndsAndReplayFromASeed) {
  std::set<int> drawn;
  int inner = 0;
  for (int i = 0; i < 4000; ++i) {
    // The upper end of an integer range is exclusive, so 2 is never drawn. Equal ends, tested
    // below, give that value.
    drawn.insert(Random::Range(-1, 2));
    inner += Random::InsideUnitDisc().Length() < 0.5f;
  }
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
  // Half the radius encloses a quarter of the area, so an even spread puts about 4000 / 4 = 1000
  // points there. Drawing the radius evenly would put about 2000.
  EXPECT_NEAR(inner, 1000, 100);
  EXPECT_EQ(Random::Range(3, 3), 3);

  // Recorded games depend on these very numbers.
  Random::Seed(0);
  EXPECT_EQ(Random::Bits(), 0xe220a839);
}

TEST_F(EngineCore, HalvesRoundToEvenAndZeroHasNoDirection) {
  EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(-2.5f)}),
              ElementsAre(0, 2, -2));
  // Dividing by a length of zero would give NaN, so the zero vector has to come back unchanged.
  EXPECT_EQ(Vec2{}.Normalized(), Vec2{});
}

// The values start below zero and leave a large gap, so members cannot be listed by counting up
// from 0.
PIYING_ENUM(Rank, 小妖 = -1, 头目, 大王 = 20101);

// A time that is a whole number of frames ends on its frame, however floats round the sum.
TEST_F(EngineCore, ACountdownRunsOutOnTheFrameItIsDue) {
  // At 60 frames a second 0.1 takes 6 frames; a tiny remainder left by rounding must not cost a
  // seventh. A time between frames rounds up: 0.525 * 60 = 31.5 gives 32. Zero is over before any
  // tick.
  for (const auto& [seconds, frames] : {std::pair(0.1f, 6),
                                        {0.2f, 12},
                                        {0.25f, 15},
                                        {0.3f, 18},
                                        {0.525f, 32},
                                        {14.f, 840},
                                        {0.f, 0}}) {
    Clock::Countdown left(seconds);
    int ticks = 0;
    while (!left.Over()) {
      left.Tick(Clock::kUnscaledDelta);
      ++ticks;
    }
    EXPECT_EQ(ticks, frames) << seconds;
  }
}

TEST_F(EngineCore, EnumerationsAreListedAndPrinted) {
  EXPECT_THAT(MembersOf<Rank>(), ElementsAre(Rank::小妖, Rank::头目, Rank::大王));
  // A value without a name is printed as its number, and the placeholders pick their arguments by
  // index.
  EXPECT_EQ(Format("{1} {0} {2}", Rank::头目, Rank::大王, Rank{7}), "大王 头目 7");
}

TEST_F(EngineCore, Utf8SurvivesTheRoundTripAndMalformedBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé悟🐒")), "aé悟🐒");
  // A stray continuation byte becomes one replacement character. The cut-off sequence of two bytes
  // at the end becomes one as well, not two.
  EXPECT_EQ(DecodeUtf8("\x80z\xe6\x82"), U"\ufffdz\ufffd");
}

}  // namespace
}  // namespace piying
