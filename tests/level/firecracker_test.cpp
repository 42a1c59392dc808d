// The firecracker fight: picking one up, carrying it, throwing it, its fuse, kicking it, the
// spawner that drops them one at a time, and none of them outliving the hero or the map.
#include "level/firecracker.h"

#include "engine/physics/physics.h"
#include "game/ids.h"
#include "player/hitbox.h"
#include "support/hero_fixture.h"
#include "ui/widgets.h"

namespace piying {
namespace {

constexpr const char* kInteract = "keyboard/e";

// One burst counter and one table row serve a whole test. The counter starts at zero with the
// fixture and nothing resets it, so a test that drops several firecrackers sees their bursts added
// together.
class Firecrackers : public HeroTest {
 protected:
  Firecrackers() {
    Begin();
    row = data()->_SOData_Enemy->F_基础数值(static_cast<int>(Enum_Enemy::爆竹));
  }

  // Dropped where it is to lie, and landed.
  Ref<C_爆竹> Drop(Vec2 at) {
    const auto firecracker = Spawn<C_爆竹>("templates/level/firecracker", at);
    firecracker->F_空降();
    // Added before the second of landing, so a burst on the way down would be counted too.
    firecracker->_Event_引爆.Add(this, [this] { ++bursts; });
    RunFor(1);
    return firecracker;
  }

  Ref<C_爆竹> PickUp() {
    const auto firecracker = Drop({1, 0});
    // One unit from the hero is near enough for the prompt to take the key. The step after the tap
    // gives the pick-up a frame to take effect before a test looks at his state.
    Tap(kInteract);
    Step();
    return firecracker;
  }

  static size_t Blasts() {
    size_t blasts = 0;
    for (const auto& hitbox : WorldRoot().GetAllInChildren<C_攻击判断>(Search::Everything)) {
      // Other attacks use the same hitbox type, so the blast is told from them by its object's
      // name.
      if (hitbox->object().name == "FirecrackerBlast") ++blasts;
    }
    return blasts;
  }
  static std::string Shown(const Ref<ItemUI_文本>& label) {
    // A hidden label and an empty one both give "", so the tests can compare text without asking
    // about visibility first.
    return label->_可见性() ? label->_Text_文本->text : "";
  }

  // Expected damage, stagger and fuse are read from this row, so they move with the table when it
  // is retuned.
  DataInfo_Enemy基础数值 row;
  int bursts = 0;
};

TEST_F(Firecrackers, PickedUpItIsCarriedAloftWithItsFuseCountingDownOverHisHead) {
  const auto firecracker = Drop({1, 0});
  ASSERT_TRUE(firecracker->_ItemUI_交互键()->_可见性()) << "the prompt, as he stands at it";
  const auto label = firecracker->_ItemUI_倒计时();
  EXPECT_EQ(Shown(label), "") << "no fuse until it is picked up";

  Tap(kInteract);
  Step();
  EXPECT_EQ(state(), 爆竹);
  EXPECT_EQ(hero()->_Curr爆竹, firecracker);
  EXPECT_FALSE(firecracker->object().Active()) << "the real one is off the floor";
  EXPECT_FALSE(firecracker->_ItemUI_交互键()->_可见性());
  EXPECT_TRUE(hero()->object().Find("HeldFirecracker")) << "he shows it over his head";
  EXPECT_EQ(parts()._Ani->State(), "举爆竹_站立");
  RunFor(0.5f);
  // 2.5 left after half a second in his hands puts the whole fuse at about three seconds, counted
  // from the pick-up and not from the drop.
  EXPECT_EQ(Shown(label), "2.5");

  Press(kRight);
  RunFor(0.5f);
  EXPECT_EQ(parts()._Ani->State(), "举爆竹_移动");
  EXPECT_TRUE(parts()._Rb2D->velocity.x > 5 && parts()._Rb2D->velocity.x < 8)
      << "slowly, with his load: " << parts()._Rb2D->velocity.x;
  Release(kRight);
  EXPECT_EQ(state(), 爆竹);
}

TEST_F(Firecrackers, AThrowPassesOnTheFuseLeftAndItBurstsWhereItLies) {
  const auto firecracker = PickUp();
  RunFor(1.2f);
  Press(kLight);
  Step();
  // Read from the label, so it is rounded to a tenth. The tolerance of 0.1 further down covers
  // that rounding and the frame that passes before the timer is compared.
  const float left = std::stof(Shown(firecracker->_ItemUI_倒计时()));
  Release(kLight);
  Step();
  EXPECT_EQ(state(), 正常移动);
  EXPECT_FALSE(hero()->_Curr爆竹);
  EXPECT_FALSE(hero()->object().Find("HeldFirecracker"));
  ASSERT_TRUE(firecracker->object().Active());
  EXPECT_NEAR(firecracker->_倒计时Timer, left, 0.1f) << "the fuse goes on where it was";
  EXPECT_EQ(Shown(firecracker->_ItemUI_倒计时()).size(), 3u) << "one decimal";

  const float thrownFrom = position().x;
  // Of about 3 s, 1.2 went by in his hands, which leaves some 1.8. After 1.5 s it must still lie
  // there, and 0.4 s more takes it past the end. A fuse started afresh by the throw would fail the
  // second check.
  RunFor(1.5f);
  EXPECT_GT(firecracker->object().Position().x, thrownFrom + 5) << "ahead of him, the way he faced";
  EXPECT_EQ(bursts, 0);
  RunFor(0.4f);
  EXPECT_EQ(bursts, 1);
  EXPECT_FALSE(firecracker);
  EXPECT_EQ(Blasts(), 1u);
  EXPECT_EQ(stats()._Curr生命(), stats()._Max生命()) << "the blast is on his side";
}

// A second of fuse is sixty frames, however the sum of their times rounds.
TEST_F(Firecrackers, ItsFuseRunsOutOnTheFrameItIsDue) {
  const auto firecracker = Drop({4, 0});
  firecracker->F_被丢出(1, {4, 0}, {1, 0});
  // 59 frames stop just short of the second and the sixtieth completes it, so a burst one frame
  // early or one frame late fails one of the two counts.
  Step(59);
  EXPECT_EQ(bursts, 0);
  Step();
  EXPECT_EQ(bursts, 1);
}

TEST_F(Firecrackers, AThrownOneBurstsOnTheFirstEnemyItMeetsAndTheBlastHitsIt) {
  // Stands in the line of the throw, close enough to be met within 0.4 s, while more than two
  // seconds of fuse remain.
  const auto enemy = StrawMan::Raise({4.5f, 0});
  const auto firecracker = PickUp();
  Tap(kHeavy);
  RunFor(0.4f);
  EXPECT_FALSE(firecracker) << "long before its fuse ran out";
  EXPECT_EQ(bursts, 1);
  // A single blow shows that the flying firecracker deals no damage of its own before its blast
  // does.
  ASSERT_EQ(enemy->blows.size(), 1u);
  EXPECT_EQ(enemy->blows[0].atk_生命, row._攻击力);
  EXPECT_EQ(enemy->blows[0].atk_僵直, row._僵直数值);
  EXPECT_EQ(enemy->blows[0].atk_击退力度, 10);
}

TEST_F(Firecrackers, HeldTooLongItBurstsInHisHandsAndThrowsHimBack) {
  // Within the blast's reach but beside him, so the same burst can be checked on both: the enemy
  // takes a blow, while the hero loses the amount in _僵直增幅.
  const auto enemy = StrawMan::Raise({1.2f, 0});
  const auto firecracker = PickUp();
  const float health = stats()._Curr生命();
  // _生命值 holds the fuse in seconds, and 0.05 s more lets the burst happen whichever frame it falls
  // on.
  RunFor(row._生命值 + 0.05f);
  EXPECT_EQ(stats()._Curr生命(), health - row._僵直增幅);
  EXPECT_EQ(state(), 受击);
  EXPECT_LT(parts()._Rb2D->velocity.x, -5) << "back, away from his hands";
  EXPECT_EQ(bursts, 1);
  // The burst is counted at once, but the object and its blast are looked for a frame later.
  Step();
  EXPECT_FALSE(firecracker);
  EXPECT_EQ(Blasts(), 1u);
  EXPECT_FALSE(hero()->object().Find("HeldFirecracker"));
  EXPECT_EQ(enemy->blows.size(), 1u) << "what stands by him is caught too";
}

TEST_F(Firecrackers, AStruckOneIsKickedAwayOnAShortFuseAndOnlyOnce) {
  const auto firecracker = Drop({6, 0});
  AttackInfo blow(10);
  // The blow comes from x 5 and the firecracker lies at 6, so it is driven to the right, away from
  // the blow.
  blow.atk_Pos = {5, 0};
  firecracker->BeAttack(blow);
  EXPECT_EQ(firecracker->_Rb2D->velocity, (Vec2{30, 0}));
  // The kick sets the speed at once, while the countdown first appears on the next frame.
  EXPECT_EQ(Shown(firecracker->_ItemUI_倒计时()), "");
  Step();
  EXPECT_EQ(Shown(firecracker->_ItemUI_倒计时()), "0.7");

  // From x 20 this blow would drive it back to the left if it counted, so the sign of the speed
  // tells whether it did.
  blow.atk_Pos = {20, 0};
  firecracker->BeAttack(blow);
  EXPECT_GT(firecracker->_Rb2D->velocity.x, 0) << "a second blow changes nothing";
  // With the frame stepped above, 0.6 s stays under the 0.7 s fuse, and 0.15 s more goes beyond
  // it. A fuse restarted by the second blow would still pass here, as both blows fall within a
  // frame.
  RunFor(0.6f);
  EXPECT_EQ(bursts, 0);
  RunFor(0.15f);
  EXPECT_EQ(bursts, 1);
  EXPECT_EQ(Blasts(), 1u);
}

TEST_F(Firecrackers, NoneIsTakenUpWhileHeIsBusyAndThePromptStays) {
  const auto firecracker = Drop({1, 0});
  Tap(kRoll);
  Step();
  ASSERT_EQ(state(), 翻滚);
  Tap(kInteract);
  Step();
  EXPECT_TRUE(firecracker->object().Active());
  EXPECT_TRUE(firecracker->_ItemUI_交互键()->_可见性());
  WaitFor(正常移动);
  // Where the roll left him, on top of it or beside it, is the floor's business.
  hero()->F_SetPos({0, 0});
  Step();
  // The same key now works, so the refusal during the roll left the firecracker ready to be taken.
  Tap(kInteract);
  Step();
  EXPECT_EQ(state(), 爆竹);
}

// A firecracker held by a hero who dies, or lying when he leaves the map, went on with its fuse
// over his head, and the arena waited for ever for its burst.
TEST_F(Firecrackers, NoneOutlivesTheHerosDeathOrTheMap) {
  const auto carried = PickUp();
  // Held apart from the firecracker, because the label has to be checked after its owner is gone.
  const auto label = carried->_ItemUI_倒计时();
  AttackInfo lethal(stats()._Curr生命() + 1);
  hero()->BeAttack(lethal);
  EXPECT_EQ(state(), 死亡);
  EXPECT_EQ(bursts, 1) << "the arena hears that it is gone";
  Step();
  EXPECT_FALSE(carried);
  EXPECT_FALSE(label) << "and the countdown with it";
  EXPECT_EQ(Blasts(), 0u) << "it goes out without a bang";
  EXPECT_FALSE(hero()->_Curr爆竹);

  const auto lying = Drop({8, 0});
  // Two ways out are tried, the map switch on one that lies unlit and the return home on one whose
  // fuse a kick has started, so that a countdown has to go as well.
  EventArgs_切换地图_开始::Trigger();
  Step();
  EXPECT_FALSE(lying);
  const auto kicked = Drop({8, 0});
  AttackInfo blow(1);
  kicked->BeAttack(blow);
  const auto kickedLabel = kicked->_ItemUI_倒计时();
  EventArgs_回到主页::Trigger();
  Step();
  EXPECT_FALSE(kicked);
  EXPECT_FALSE(kickedLabel);
}

// Both ends of the interval are 2, which fixes the wait and makes the timings below exact. The
// area's centre lies at (10, -4) and its scale of 8 by 4 spans x from 6 to 14 and y from -6 to -2.
class FirecrackerSpawner : public Firecrackers {
 protected:
  FirecrackerSpawner() {
    spawner = Make(R"({"name": "Firecrackers", "position": [0, -4],
      "C_年兽爆竹生成器": {"_Tsf_生成范围": "Area", "_爆竹Prefab": "templates/level/firecracker", "_生成间隔": [2, 2]},
      "children": [{"name": "Area", "position": [10, 0], "scale": [8, 4]}]})")
                  ->Get<C_年兽爆竹生成器>();
  }
  static std::vector<Ref<C_爆竹>> Lying() { return WorldRoot().GetAllInChildren<C_爆竹>(); }

  Ref<C_年兽爆竹生成器> spawner;
};

TEST_F(FirecrackerSpawner, DropsTheNextOnlyOnceTheLastHasBurst) {
  RunFor(3);
  EXPECT_TRUE(Lying().empty()) << "not until it is started";
  spawner->F_开始生成();
  // An interval of 2 s less one second: nothing after 0.9 s, one firecracker after 1.1 s.
  RunFor(0.9f);
  EXPECT_TRUE(Lying().empty()) << "the first comes a second sooner";
  RunFor(0.2f);
  ASSERT_EQ(Lying().size(), 1u);
  const Vec2 at = Lying()[0]->object().Position();
  EXPECT_TRUE(at.x >= 6 && at.x <= 14 && at.y >= -6 && at.y <= -2) << "within its area";

  // More than two intervals pass and no second one comes, since the wait starts with the burst and
  // not with the drop.
  RunFor(5);
  EXPECT_EQ(Lying().size(), 1u) << "one at a time";
  Lying()[0]->F_引爆(at);
  RunFor(1.9f);
  EXPECT_TRUE(Lying().empty());
  RunFor(0.2f);
  EXPECT_EQ(Lying().size(), 1u) << "the next, an interval after the burst";

  // Stopped before the burst, so the burst must not start another wait; 3 s would be enough for
  // one.
  spawner->F_停止生成();
  Lying()[0]->F_引爆(at);
  RunFor(3);
  EXPECT_TRUE(Lying().empty());
}

}  // namespace
}  // namespace piying
