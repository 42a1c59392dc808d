// Finding components by what they are: through bases and interfaces, however many kinds the world
// holds, and only where the search may look.
#include <utility>

#include "support/engine_fixture.h"

namespace piying {
namespace {

using testing::ElementsAreArray;

class Marked {
 public:
  virtual ~Marked() = default;
};
template <int N>
class Kind : public Component {};
// The interface comes second, so that finding it moves the pointer.
template <int N>
class MarkedKind final : public Kind<N>, public Marked {};

using Searching = EngineTest;

// More kinds than a search first has room to remember, each plain and marked, on children in turn.
template <int... N>
std::vector<Marked*> AddKinds(Object& root, Object& child, std::integer_sequence<int, N...>) {
  (root.Add<Kind<N>>(), ...);
  std::vector<Marked*> marked;
  (marked.push_back(child.Add<MarkedKind<N>>().Get()), ...);
  return marked;
}

TEST_F(Searching, FindsEveryKindThroughItsBasesAndInterfacesWhereItMayLook) {
  const auto root = Make(R"({"name": "root", "children": [{"name": "child"}]})");
  const auto child = root->Find("child");
  const std::vector<Marked*> marked =
      AddKinds(*root, *child, std::make_integer_sequence<int, 80>());

  std::vector<Marked*> found;
  for (const auto& one : root->GetAllInChildren<Marked>()) found.push_back(one.Get());
  EXPECT_THAT(found, ElementsAreArray(marked));
  EXPECT_EQ(root->GetAllInChildren<Kind<41>>().size(), 2);
  EXPECT_EQ(root->GetInChildren<Marked>().Get(), marked.front());
  EXPECT_FALSE(root->Get<Marked>());
  EXPECT_EQ(child->Get<Kind<79>>().Get(), dynamic_cast<Kind<79>*>(marked.back()));

  child->SetActive(false);
  EXPECT_TRUE(root->GetAllInChildren<Marked>().empty());
  EXPECT_EQ(root->GetAllInChildren<Marked>(Search::Everything).size(), marked.size());
  EXPECT_EQ(root->GetAllInChildren<Kind<41>>().size(), 1);
}

}  // namespace
}  // namespace piying
