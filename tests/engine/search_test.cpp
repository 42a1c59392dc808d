// Finding components by what they are: through bases and interfaces, however many kinds the world
// holds, and only where the search may look.
#include <utility>

#include "support/engine_fixture.h"
#include "support/kinds.h"

namespace piying {
namespace {

using namespace kinds;
using testing::ElementsAreArray;

using Searching = EngineTest;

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
