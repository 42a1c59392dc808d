// The autoplayer's one walk of the world a frame answers as the walks it stands in for.
#include "dev/autoplay/survey.h"

#include <functional>
#include <utility>

#include "support/engine_fixture.h"
#include "support/kinds.h"

namespace piying {
namespace {

using namespace kinds;
using testing::ElementsAreArray;

template <class T>
std::vector<T*> Pointers(const std::vector<Ref<T>>& refs) {
  std::vector<T*> pointers;
  for (const auto& ref : refs) pointers.push_back(ref.Get());
  return pointers;
}

using Surveying = EngineTest;

TEST_F(Surveying, AnswersAsTheWalksOfTheWorldDoFromOneWalkAFrame) {
  const auto root = Make(R"({"name": "root", "children": [{"name": "child"}]})");
  const auto child = root->Find("child");
  AddKinds(*root, *child, std::make_integer_sequence<int, 80>());

  const auto walked = Pointers(WorldRoot().GetAllInChildren<Marked>());
  ASSERT_EQ(walked.size(), 80);
  {
    const dev::Survey survey;
    EXPECT_THAT(Pointers(dev::Survey::All<Marked>()), ElementsAreArray(walked));
    EXPECT_THAT(Pointers(dev::Survey::All<Kind<41>>()),
                ElementsAreArray(Pointers(WorldRoot().GetAllInChildren<Kind<41>>())));
    EXPECT_EQ(dev::Survey::First<Marked>().Get(), walked.front());
    // Asked again in the same survey, the same.
    EXPECT_THAT(Pointers(dev::Survey::All<Marked>()), ElementsAreArray(walked));
  }
  // The world changes between surveys, and each finds it as it is.
  child->SetActive(false);
  {
    const dev::Survey survey;
    EXPECT_TRUE(dev::Survey::All<Marked>().empty());
    EXPECT_EQ(dev::Survey::All<Kind<41>>().size(), 1);
  }
  // Without a survey every question walks the world.
  child->SetActive(true);
  EXPECT_THAT(Pointers(dev::Survey::All<Marked>()), ElementsAreArray(walked));
  EXPECT_FALSE(dev::Survey::First<Kind<80>>());
}

// A survey takes the last one's walk while the tree stands still, so every change to the tree must
// be seen by the next.
TEST_F(Surveying, FindsTheTreeAsAFreshWalkDoesAfterEveryKindOfChange) {
  const auto root = Make(R"({"name": "root", "children": [
      {"name": "on"}, {"name": "off", "active": false}, {"name": "leaving"}]})");
  const auto on = root->Find("on"), off = root->Find("off"), leaving = root->Find("leaving");
  on->Add<Kind<1>>();
  off->Add<Kind<2>>();
  leaving->Add<Kind<3>>();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a component added", [&] { on->Add<Kind<4>>(); }},
      {"an object made", [&] { Object::Create("made", root)->Add<Kind<5>>(); }},
      {"an object switched on", [&] { off->SetActive(true); }},
      {"an object switched off", [&] { on->SetActive(false); }},
      {"an object moved below another", [&] { leaving->SetParent(off); }},
      {"an object destroyed",
       [&] {
         leaving->Destroy();
         Step();
       }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    { const dev::Survey before; }
    make();
    const dev::Survey after;
    EXPECT_THAT(Pointers(dev::Survey::All<Component>()),
                ElementsAreArray(Pointers(WorldRoot().GetAllInChildren<Component>())));
  }
}

}  // namespace
}  // namespace piying
