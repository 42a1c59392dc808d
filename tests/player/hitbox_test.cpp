/*
 * Checks how often a hitbox hurts a foe who stays inside it, and what lets it hurt him again:
 * leaving and returning, reopening, or an explicit call for everyone in range. Straw men raised at
 * the origin, inside its one shape, record the blows they take.
 */
#include "support/hero_fixture.h"

namespace piying {
namespace {

class Hitbox : public EngineTest, public Tracked {
 protected:
  // Its owner stands at (-2, 0), and its one shape covers the origin.
  Ref<Object> owner = Make(R"({"position": [-2, 0], "children": [{
    "position": [1, 0], "C_攻击判断": {"_阵营": 1, "_伤害": 7, "_是地面伤害": true},
    "children": [{"layer": 8, "position": [1, 0], "Collider": {"trigger": true, "size": 3}}]}]})");
  Ref<C_攻击判断> hitbox = owner->GetInChildren<C_攻击判断>();
};

TEST_F(Hitbox, HitsEachFoeOnceUntilItLeavesOrTheHitboxReopens) {
  const auto foe = StrawMan::Raise({}), ally = StrawMan::Raise({}, kHeroFaction);
  hitbox->_攻击命中回调.Add(this, [&] { hitbox->_伤害 += 1; });
  Step(10);
  ASSERT_EQ(foe->blows.size(), 1);
  EXPECT_EQ(foe->blows[0].atk_生命, 8) << "the callback comes before the damage";
  EXPECT_EQ(foe->blows[0].atk_Pos, owner->Position());
  EXPECT_TRUE(foe->blows[0].atk_Is地面);

  // One step away at x = 9 makes the hitbox forget him, and one step back at 0 brings the second
  // blow.
  for (const float x : {9.f, 0.f}) {
    foe->object().SetPosition({x, 0});
    Step();
  }
  EXPECT_EQ(foe->blows.size(), 2);

  hitbox->object().SetActive(false);
  hitbox->object().SetActive(true);
  Step(10);
  EXPECT_EQ(foe->blows.size(), 3);
  EXPECT_TRUE(ally->blows.empty());
}

TEST_F(Hitbox, ALingeringHazardHurtsWhoeverIsStillThere) {
  const auto gone = StrawMan::Raise({}), staying = StrawMan::Raise({});
  Step();
  gone->object().Destroy();
  Step();
  hitbox->_攻击命中回调.Add(this, [] { ADD_FAILURE(); });
  // The first step gave `staying` one blow and this call gives the second. It must pass over the
  // man destroyed inside, and it does not run the callback.
  hitbox->F_对范围人员造成伤害();
  EXPECT_EQ(staying->blows.size(), 2);
}

}  // namespace
}  // namespace piying
